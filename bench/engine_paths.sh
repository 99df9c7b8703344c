#!/bin/sh
# The engine on each way over the bytes (scalar twin, SSE2, AVX2), against `wc -w`:
#   - callgrind instructions per byte on the first 10 MB of bench/data/real.html,
#   - CPU time (user + system) of whole processes, run in pairs with `wc -w` (A B A B),
#     a ratio per pair, on real.html and distinct.txt; and the plain word counter.
# Inputs are those of bench/engine.sh (run it once first).
# Usage: bench/engine_paths.sh [build folder] [pairs]   (default: build-bench, 7)
# BASELINE=/path/to/an/older/bench_engine_files adds its rows (as "before"), for a before
# and after in one run.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-bench}
PAIRS=${2:-7}
DATA=$ROOT/bench/data
[ -s "$DATA/real.html" ] || { echo "missing $DATA/real.html: run bench/engine.sh first" >&2; exit 1; }
[ -s "$DATA/real10.html" ] || head -c 10000000 "$DATA/real.html" > "$DATA/real10.html"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUMVO_ENGINE_ONLY=ON >/dev/null
cmake --build "$BUILD" -j2 --target bench_engine_files plain_word_counter >/dev/null
ENGINE="$BUILD/bench/bench_engine_files"
PLAIN="$BUILD/bench/plain_word_counter"
export LC_ALL=C

echo "== callgrind, $(stat -L -c %s "$DATA/real10.html") bytes"
for path in scalar sse2 avx2; do
    ZUMVO_SCAN_PATH=$path valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$ENGINE" "$DATA/real10.html" 2>&1 | awk -v p=$path -v n="$(stat -L -c %s "$DATA/real10.html")" \
        '/refs:/ { gsub(",", "", $4); printf "%-7s %6.1f instructions per byte\n", p, $4 / n }'
done
if [ -n "${BASELINE:-}" ]; then
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BASELINE" "$DATA/real10.html" 2>&1 |
        awk -v n="$(stat -L -c %s "$DATA/real10.html")" '/refs:/ { gsub(",", "", $4); printf "before  %6.1f instructions per byte\n", $4 / n }'
fi
valgrind --tool=callgrind --callgrind-out-file=/dev/null wc -w "$DATA/real10.html" 2>&1 |
    awk -v n="$(stat -L -c %s "$DATA/real10.html")" '/refs:/ { gsub(",", "", $4); printf "wc -w   %6.1f instructions per byte\n", $4 / n }'

# CPU seconds of one command (user + system).
cpu() { /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ print $1 + $2 }'; }
for input in real.html distinct.txt; do
    [ -s "$DATA/$input" ] || continue
    echo "== $input, $PAIRS pairs, CPU time ratio to wc -w (median, min)"
    for path in scalar sse2 avx2 plain ${BASELINE:+before}; do
        ratios=""
        i=0
        while [ $i -lt "$PAIRS" ]; do
            a=$(cpu wc -w "$DATA/$input")
            if [ $path = plain ]; then b=$(cpu "$PLAIN" "$DATA/$input")
            elif [ $path = before ]; then b=$(cpu "$BASELINE" "$DATA/$input")
            else b=$(ZUMVO_SCAN_PATH=$path cpu "$ENGINE" "$DATA/$input"); fi
            ratios="$ratios $(echo "$b $a" | awk '{ printf "%.3f", $1 / ($2 > 0 ? $2 : 0.001) }')"
            i=$((i + 1))
        done
        echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n |
            awk -v p=$path '{ r[NR] = $1 } END { printf "%-7s median %.2f  min %.2f\n", p, r[int((NR + 1) / 2)], r[1] }'
    done
done
