# Prints the figures of bench/run as one table, with the ratio to the baseline and whether
# the target holds. Input: the tab-separated figure lines of bench/README.md.
function number(s) { return s != "n/a" && s != "-" && s != "" }
function cell(s) { return number(s) ? sprintf("%.3f", s) : s }
# One condition: 1 when it holds, 0 when not, "n/a" or "?" when it cannot be judged.
function holds(target, median, p95, baseline, ratio,    op, limit, what, value) {
    if (!number(median)) return "n/a"
    if (match(target, /(<=|>=|<|>)/) == 0) return "?"
    op = substr(target, RSTART, RLENGTH)
    limit = substr(target, RSTART + RLENGTH) + 0
    what = substr(target, 1, RSTART - 1)
    # The ratio column is rounded text; the target holds for the ratio itself, as a number.
    if (what == "ratio") { if (!number(ratio)) return "n/a"; value = median / baseline }
    else if (what == "speedup") { if (!number(ratio)) return "n/a"; value = baseline / median }
    else if (what == "delta") { if (!number(baseline)) return "n/a"; value = median - baseline }
    else if (what == "p95") value = p95
    else if (what == "median") value = median
    else return "?"
    if (op == "<=") return value <= limit
    if (op == ">=") return value >= limit
    if (op == "<") return value < limit
    return value > limit
}
# A target is one condition or several joined by "&", which must all hold.
function verdict(target, median, p95, baseline, ratio,    parts, n, i, h, all) {
    if (target == "-") return ""
    n = split(target, parts, "&")
    all = 1
    for (i = 1; i <= n; i++) {
        h = holds(parts[i], median, p95, baseline, ratio)
        if (h == "n/a" || h == "?") return h
        all = all && h
    }
    if (all) { met++; return "met" }
    missed++
    return "MISSED"
}
BEGIN {
    format = "%-56s %10s %10s %10s %10s %10s %7s %-4s %-20s %s\n"
    printf format, "figure", "median", "min", "max", "p95", "baseline", "ratio", "unit", "target", ""
}
{
    ratio = number($2) && number($6) && $6 > 0 ? sprintf("%.2f", $2 / $6) : "-"
    v = verdict($8, $2, $5, $6, ratio)
    if (v == "n/a") unknown++
    printf format, $1, cell($2), cell($3), cell($4), cell($5), cell($6), ratio, $7, $8, v
}
END {
    printf "\nTargets: %d met, %d missed, %d not measurable on this build (n/a).\n", met, missed, unknown
}
