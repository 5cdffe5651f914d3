# What scripts/screenshot and packaging/smoke-test share: a temporary folder, the processes they
# start, waits that poll against one generous deadline, and a virtual X display showing the
# workbench's main window. Sourced by bash with `name` set to the script's name.

# How long any one thing may take; generous, for a loaded two-core machine.
deadline=60
caption="Лабораторно-практическое занятие ''Распределение канальной нагрузки в сети PDH, режим offline\""

work=$(mktemp -d)
pids=()
# The program chooses its display from these; start_display sets the one it gets.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Ends the processes in `pids` and removes the temporary folder.
end_started() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "$name: $*" >&2
  exit 1
}

# Polls a condition until it holds or the deadline has passed.
wait_for() {
  local end=$((SECONDS + deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

# Starts a virtual X display of its own and points DISPLAY at it.
start_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1400x900x24 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
}

# The X window id of the workbench's main window, if there is one.
main_window() {
  xwininfo -root -tree | grep -F -- "\"$caption" | awk '{print $1}'
}

window_shown() {
  local id
  id=$(main_window)
  [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'
}
