#!/bin/sh
# Whole-process time of the command-line comparison of about 500 real-looking pages
# (bench/make_pages.py builds them from the project's sample pages) against one `wc -w`
# over the same files, and the comparison on one worker thread against two, in one
# hyperfine run.
# Then the CPU time (user + sys) of the same commands run in turn, minimum and median: the
# machine is shared, and CPU time suffers less from the other load than wall time.
# Usage: bench/compare.sh [build folder]   (default: build, the usual RelWithDebInfo build)
# BASELINE=/path/to/an/older/zumvo bench/compare.sh adds that program's runs to both, for
# a before and after in one run.
# PAGES_FROM=/usr/share/doc/python3.11/html bench/compare.sh compares the first 500 pages
# (by name) of that folder instead: real pages, larger than the generated ones. KEYWORDS
# sets the keyword searched for (default "keyword").
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
cmake --build "$BUILD" -j2 --target zumvo >/dev/null
ZUMVO="$BUILD/src/app/zumvo"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
if [ -n "${PAGES_FROM:-}" ]; then
    mkdir -p "$WORK/pages"
    # Numbered copies: the folders' names may hold spaces, which hyperfine -N splits at.
    n=0
    find "$PAGES_FROM" -name '*.html' -type f | LC_ALL=C sort | head -n 500 |
        while IFS= read -r page; do
            n=$((n + 1))
            cp "$page" "$WORK/pages/$(printf %04d "$n").html"
        done
else
    python3 "$ROOT/bench/make_pages.py" "$WORK/pages" 500
fi
mkdir -p "$WORK/config"
echo "== $(ls "$WORK/pages" | wc -l) pages, $(du -sb "$WORK/pages" | cut -f1) bytes; $(nproc) processors"
cd "$WORK"
# hyperfine -N splits commands at spaces: the page names have none.
FILES=$(ls pages/*.html | tr '\n' ' ')
RUN="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=$WORK/config $ZUMVO"
COMPARE="--compare --keywords ${KEYWORDS:-keyword} $FILES -R out.txt -Q"
set -- -n "wc -w" "wc -w $FILES" \
    -n "compare, 2 workers" "$RUN --jobs 2 $COMPARE" \
    -n "compare, 1 worker" "$RUN --jobs 1 $COMPARE"
if [ -n "${BASELINE:-}" ]; then
    BASE="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=$WORK/config $BASELINE"
    set -- "$@" -n "baseline, 2 workers" "$BASE --jobs 2 $COMPARE" \
        -n "baseline, 1 worker" "$BASE --jobs 1 $COMPARE"
fi
hyperfine -N -w 3 -r 40 "$@"

echo "== CPU time (user + sys), 20 rounds in turn"
# The names of hyperfine's arguments, each with its command.
CPU=""
while [ $# -gt 0 ]; do
    CPU="$CPU|$(echo "$2" | tr ' ' _)=$3"
    shift 3
done
IFS='|'
# shellcheck disable=SC2086
python3 "$ROOT/bench/compare_cpu.py" 20 ${CPU#|}
