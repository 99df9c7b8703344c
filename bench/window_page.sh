#!/bin/sh
# The window showing a page of 1,000,000 distinct words against the report run of the same
# page, side by side in one run: peak memory and wall time of each whole process.
#   bench/window_page.sh BUILD_DIR [WORDS]
set -eu
build=${1:-build}
words=${2:-1000000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir/page.html" "$words" <<'PY'
import sys
path, n = sys.argv[1], int(sys.argv[2])
letters = "abcdefghijklmnopqrstuvwxyz"
def word(i):
    w = ""
    for _ in range(5):
        w += letters[i % 26]
        i //= 26
    return w + (letters[i % 26] * (1 if i else 0))
with open(path, "w") as f:
    f.write("<html><head><title>Many words</title></head><body><p>\n")
    for i in range(n):
        f.write(word(i) + (" " if i % 12 else "\n"))
    f.write("</p></body></html>\n")
PY
measure() {
    label=$1; shift
    /usr/bin/time -v "$@" > "$dir/out" 2> "$dir/time" || true
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time")
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time")
    cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {printf "%.2f", s}' "$dir/time")
    printf '%-8s peak %7d KB  wall %s  cpu %s s  %s\n' "$label" "$peak" "$wall" "$cpu" \
        "$(head -c 60 "$dir/out" | tr '\n' ' ')"
}
export QT_QPA_PLATFORM=offscreen
measure report "$build/src/app/zumvo" "$dir/page.html" -R "$dir/r.csv" -Q
measure window "$build/bench/window_page" "$dir/page.html"
measure report "$build/src/app/zumvo" "$dir/page.html" -R "$dir/r.csv" -Q
measure window "$build/bench/window_page" "$dir/page.html"
