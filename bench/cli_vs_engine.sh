#!/bin/sh
# Whole-process time of a command-line report run (analysis, list fill, sort, report
# written) against the engine's own analysis of the same file, side by side in one
# hyperfine run. Inputs are those of bench/engine.sh (run it once first):
#   real.html     about 100 MB of real HTML
#   distinct.txt  about 100 MB with about 1,000,000 distinct words
# Usage: bench/cli_vs_engine.sh [build folder]   (default: build-clibench, Release)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-clibench}
DATA=$ROOT/bench/data
for input in real.html distinct.txt; do
    [ -s "$DATA/$input" ] || { echo "missing $DATA/$input: run bench/engine.sh first" >&2; exit 1; }
done

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUMVO_BENCH=ON >/dev/null
cmake --build "$BUILD" -j2 --target bench_engine_files zumvo >/dev/null

ENGINE="$BUILD/bench/bench_engine_files"
ZUMVO="$BUILD/src/app/zumvo"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/config"
# No display: the program runs on the offscreen platform, as a batch job would.
RUN="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=$WORK/config"

for input in real.html distinct.txt; do
    echo "== $input: $(stat -c %s "$DATA/$input") bytes"
    hyperfine -N -w 1 -r 7 --export-json "$WORK/$input.json" \
        "$ENGINE $DATA/$input" \
        "$RUN $ZUMVO $DATA/$input -R $WORK/report.txt -Q" \
        "$RUN $ZUMVO $DATA/$input -R $WORK/report.csv -Q"
    "$ENGINE" "$DATA/$input"
    echo "report.txt: $(wc -l < "$WORK/report.txt") lines, $(stat -c %s "$WORK/report.txt") bytes"
done

python3 - "$WORK" <<'PY'
import json, sys
limits = {"real.html": 1.5, "distinct.txt": 3.0}
print()
print(f"{'input':14} {'engine s':>9} {'zumvo .txt s':>13} {'ratio':>6} {'zumvo .csv s':>13} {'ratio':>6} {'limit':>6}")
for name, limit in limits.items():
    med = [r["median"] for r in json.load(open(f"{sys.argv[1]}/{name}.json"))["results"]]
    print(f"{name:14} {med[0]:9.3f} {med[1]:13.3f} {med[1]/med[0]:6.2f} {med[2]:13.3f} {med[2]/med[0]:6.2f} {limit:6.1f}")
PY
