#!/bin/sh
# Whole-process time of a command-line report run (FILE -R REPORT -Q) on a typical page of
# about 65 KB, side by side with its floor (a program that only starts a core application
# and reads the file) and `wc -w`, in one hyperfine run; then the same run on the 100 MB of
# real HTML of bench/engine.sh (run it once first) against the engine alone.
# Usage: bench/batch_start.sh [build folder] [earlier zumvo to compare, optional]
#   (default build folder: build-clibench, Release)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-clibench}
BEFORE=${2:-}
DATA=$ROOT/bench/data
PAGE=/usr/share/doc/python3.11/html/library/asyncio-llapi-index.html
[ -s "$PAGE" ] || { echo "missing $PAGE: run bench/engine.sh first" >&2; exit 1; }
[ -s "$DATA/real.html" ] || { echo "missing $DATA/real.html: run bench/engine.sh first" >&2; exit 1; }

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUMVO_BENCH=ON >/dev/null
cmake --build "$BUILD" -j2 --target bench_engine_files core_start zumvo >/dev/null

ZUMVO="$BUILD/src/app/zumvo"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/config"
RUN="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=$WORK/config"

# The floor runs under the same env wrapper as the program, so both pay its exec.
echo "== typical page: $(stat -c %s "$PAGE") bytes, a new report each run"
set -- "wc -w $PAGE" "$RUN $BUILD/bench/core_start $PAGE" "$RUN $ZUMVO $PAGE -R $WORK/page.txt -Q"
[ -n "$BEFORE" ] && set -- "$@" "$RUN $BEFORE $PAGE -R $WORK/before.txt -Q"
hyperfine -N -w 5 -r 100 --prepare "rm -f $WORK/page.txt $WORK/before.txt" "$@"

# Replacing a report syncs the new one to the disk first (about 1 to 20 ms on this disk).
echo "== typical page, replacing the report of the run before"
hyperfine -N -w 5 -r 50 "$RUN $ZUMVO $PAGE -R $WORK/page.txt -Q"

echo "== real.html: $(stat -c %s "$DATA/real.html") bytes"
set -- "$BUILD/bench/bench_engine_files $DATA/real.html" "$RUN $ZUMVO $DATA/real.html -R $WORK/real.txt -Q"
[ -n "$BEFORE" ] && set -- "$@" "$RUN $BEFORE $DATA/real.html -R $WORK/before.txt -Q"
hyperfine -N -w 1 -r 7 "$@"
