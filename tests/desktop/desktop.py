"""A private desktop for one test: a virtual X display, a D-Bus session bus, the
accessibility bus and, where asked, a screen reader with a silent voice. Every process
it starts, and every one those leave behind, is ended by its id when the test ends, also
when it fails.

Run by /usr/bin/python3: Debian's AT-SPI module is built for that interpreter only.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

# How long any one thing may take; generous, for a loaded two-core machine.
DEADLINE = 30.0
PR_SET_CHILD_SUBREAPER = 36
PR_SET_PDEATHSIG = 1
HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


class Case(unittest.TestCase):
    """A case that ends with a failure saying where it was, once it has run for `CASE`
    seconds: the test runner's limit, above all the cases' together, then never ends one
    without a word."""

    CASE = 90.0

    def setUp(self):
        def ran_over(signum, frame):
            raise Failure("%s ran over its %d s" % (self.id(), self.CASE))

        signal.signal(signal.SIGALRM, ran_over)
        signal.setitimer(signal.ITIMER_REAL, self.CASE)
        self.addCleanup(signal.setitimer, signal.ITIMER_REAL, 0)


class Deadline:
    def __init__(self, seconds=DEADLINE):
        self.end = time.monotonic() + seconds

    def remaining(self):
        return self.end - time.monotonic()

    def passed(self):
        return self.remaining() <= 0


def wait_for(condition, what, deadline=None, step=None):
    """Calls `condition` until it returns something true, and returns that. `step` runs
    between calls and blocks until something may have changed (an event, a line of output),
    at most for the time it is given."""
    deadline = deadline or Deadline()
    while True:
        result = condition()
        if result:
            return result
        if deadline.passed():
            raise Failure("timed out waiting for " + what)
        if step:
            step(min(deadline.remaining(), 0.25))
        else:
            time.sleep(min(deadline.remaining(), 0.02))


def _children_of(pid):
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


def _end_with_parent():
    # Killed without a chance to clean up (a test runner's timeout), the test takes its
    # processes along.
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _exit_on_term(signum, frame):
    raise SystemExit("ended by signal %d" % signum)


class Desktop:
    def __init__(self, width=1366, height=768, screen_reader=False):
        self.size = (width, height)
        self.screen_reader = screen_reader
        self.started = []  # (name, Popen), in the order of starting
        self.env = {}
        self.work = None
        self.orca_log = None
        self._orca_bytes = b""

    # -- starting --------------------------------------------------------------------------

    def __enter__(self):
        # Whatever a daemon of ours forks off comes back to this process when its parent
        # goes, so that it can be ended by its id too.
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise Failure("cannot collect orphaned processes: errno %d" % ctypes.get_errno())
        signal.signal(signal.SIGTERM, _exit_on_term)
        self.work = tempfile.mkdtemp(prefix="pdh-desktop-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        for name in list(os.environ):
            if name.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_")) or name in (
                "DISPLAY",
                "WAYLAND_DISPLAY",
            ):
                del os.environ[name]
        self.env = {
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
            "LANG": "C.UTF-8",
        }
        os.environ.update(self.env)
        self._start_display()
        self._start_session_bus()
        self._start_accessibility_bus()
        if self.screen_reader:
            self._start_screen_reader()

    def _spawn(self, name, argv, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "wb")
        process = subprocess.Popen(
            argv, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            preexec_fn=_end_with_parent, **kwargs
        )
        log.close()
        self.started.append((name, process))
        return process

    def log_of(self, name):
        try:
            with open(os.path.join(self.work, name + ".log"), errors="replace") as log:
                return log.read()[-2000:]
        except OSError:
            return ""

    def _read_line(self, name, fd, what):
        """The first line written to `fd` by the process `name`, which must stay alive."""
        process = dict(self.started)[name]
        text = b""
        deadline = Deadline()
        os.set_blocking(fd, False)
        while not text.endswith(b"\n"):
            if process.poll() is not None:
                raise Failure("%s ended before giving %s: %s" % (name, what, self.log_of(name)))
            if deadline.passed():
                raise Failure("%s gave no %s: %s" % (name, what, self.log_of(name)))

            select.select([fd], [], [], min(deadline.remaining(), 0.25))
            try:
                chunk = os.read(fd, 256)
            except BlockingIOError:
                continue
            text += chunk
        os.close(fd)
        return text.decode().strip()

    def _start_display(self):
        read, write = os.pipe()
        self._spawn(
            "xvfb",
            ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset",
             "-screen", "0", "%dx%dx24" % self.size],
            pass_fds=(write,),
        )
        os.close(write)
        self.env["DISPLAY"] = ":" + self._read_line("xvfb", read, "a display number")
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _start_session_bus(self):
        read, write = os.pipe()
        self._spawn(
            "session-bus",
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--print-address=%d" % write],
            pass_fds=(write,),
        )
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            "session-bus", read, "an address"
        )
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]

    def _bus_address_known(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True,
        )
        return reply.returncode == 0 and "unix:" in reply.stdout

    def _start_accessibility_bus(self):
        launcher = self._spawn(
            "a11y-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]
        )

        def ready():
            if launcher.poll() is not None:
                raise Failure("the accessibility bus ended: " + self.log_of("a11y-bus"))
            return self._bus_address_known()

        wait_for(ready, "the accessibility bus")
        # The accessibility registry, started by its bus, must answer before any client asks.
        wait_for(self._registry_answers, "the accessibility registry")

    def _registry_answers(self):
        import pyatspi

        try:
            return pyatspi.Registry.getDesktop(0) is not None
        except Exception:
            return False

    def _start_screen_reader(self):
        self.orca_log = os.path.join(self.work, "orca-debug.out")
        # The screen reader will not start beside another of the same user, and its
        # --replace kills every other one on the machine: it runs alone in a process
        # namespace of its own, which ends with it.
        self._spawn("orca", [
            "unshare", "--pid", "--fork", "--mount-proc", "--kill-child",
            "/usr/bin/python3", os.path.join(HERE, "orca_line_by_line.py"), self.orca_log])
        wait_for(
            lambda: "Orca: Orca is now active" in self.read_orca_log()
            or "SPEECH OUTPUT" in self.read_orca_log(),
            "the screen reader",
        )

    def read_orca_log(self):
        """What the screen reader has logged so far; read on from where the last call ended."""
        try:
            with open(self.orca_log, "rb") as log:
                log.seek(len(self._orca_bytes))
                self._orca_bytes += log.read()
        except OSError:
            pass
        return self._orca_bytes.decode(errors="replace")

    def start(self, name, argv, env=None):
        """Starts a program on this desktop; it is ended with the desktop."""
        full = dict(os.environ)
        full.update(env or {})
        return self._spawn(name, argv, env=full)

    # -- ending ----------------------------------------------------------------------------

    def end(self, process):
        """Ends a program started on this desktop before the desktop ends."""
        self.started = [(n, p) for n, p in self.started if p is not process]
        self._end(process.pid, process)

    def __exit__(self, *exc):
        for name, process in reversed(self.started):
            self._end(process.pid, process)
        # What the daemons forked off and left behind has come to us.
        for _ in range(10):
            orphans = _children_of(os.getpid())
            if not orphans:
                break
            for pid in orphans:
                self._end(pid)
        if self.work:
            shutil.rmtree(self.work, ignore_errors=True)
        return False

    @staticmethod
    def _end(pid, process=None):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        deadline = Deadline(5)
        while not deadline.passed():
            try:
                done, _ = os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                break
            if done:
                if process is not None:
                    process.returncode = 0
                return
            time.sleep(0.01)
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
