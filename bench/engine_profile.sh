#!/bin/sh
# Where the engine's instructions go on the first 10 MB of bench/data/real.html: callgrind
# with instruction-level data, then the functions by their own cost and the scan loop's
# source lines. Built with -g in its own folder, so the Release build stays untouched.
# Usage: bench/engine_profile.sh [scalar|sse2|avx2] [build folder]   (default: avx2,
# build-prof). The raw output stays in $BUILD/callgrind.<path> for callgrind_annotate.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PATH_NAME=${1:-avx2}
BUILD=${2:-$ROOT/build-prof}
DATA=$ROOT/bench/data
[ -s "$DATA/real.html" ] || { echo "missing $DATA/real.html: run bench/engine.sh first" >&2; exit 1; }
[ -s "$DATA/real10.html" ] || head -c 10000000 "$DATA/real.html" > "$DATA/real10.html"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
    -DZUMVO_ENGINE_ONLY=ON >/dev/null
cmake --build "$BUILD" -j2 --target bench_engine_files >/dev/null
OUT=$BUILD/callgrind.$PATH_NAME
ZUMVO_SCAN_PATH=$PATH_NAME valgrind --tool=callgrind --dump-instr=yes --callgrind-out-file="$OUT" \
    "$BUILD/bench/bench_engine_files" "$DATA/real10.html" 2>&1 | grep -E "refs|words="
echo "== own cost by function (file:function, inlined code under the file it comes from)"
callgrind_annotate "$OUT" | sed -n '/^Ir/,$p' | sed -n '3,22p' | cut -c1-150
echo "== the scan loop, by source line"
callgrind_annotate --auto=yes --show-percs=no "$OUT" "$ROOT/src/engine/scanblocks.inc" |
    awk '/Auto-annotated source:.*scanblocks.inc/ { f = 1 } /Auto-annotated source:/ && !/scanblocks/ { f = 0 } f' |
    grep -v '^ *\. ' | head -80
