#!/bin/sh
# Phrase counting against the Statistics analysis of the same file, whole runs of the
# program (report written as CSV), CPU time (user + system) and peak memory (max RSS):
#   (a) about 100 MB of real HTML (Debian's Python and PostgreSQL documentation pages),
#       phrases of 2 and 3 words;
#   (b) about 100 MB with about 1,000,000 distinct words, phrases of 2 and 3 words;
#   (c) (a) as a Statistics analysis with Hide stop words and Group word forms on.
# The runs are paired (reference, then candidate, ROUNDS times) and the medians compared,
# so load from other programs on the machine hits both sides alike.
# Usage: bench/phrases.sh [build folder] [rounds]   (default: build, 5)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
ROUNDS=${2:-5}
DATA=$ROOT/bench/data
PROGRAM=$BUILD/src/app/zumvo
[ -x "$PROGRAM" ] || { echo "build $PROGRAM first (cmake --build $BUILD --target zumvo)" >&2; exit 2; }
mkdir -p "$DATA"
if [ ! -s "$DATA/real.html" ]; then
    PAGES=$(find /usr/share/doc/python3.11 /usr/share/doc/postgresql-doc-15 -name '*.html' -size +2k | sort)
    [ -n "$PAGES" ] || { echo "install python3.11-doc and postgresql-doc-15" >&2; exit 2; }
    : > "$DATA/real.html"
    while [ "$(stat -c %s "$DATA/real.html")" -lt 100000000 ]; do
        echo "$PAGES" | xargs cat >> "$DATA/real.html"
    done
    truncate -s 100000000 "$DATA/real.html"
fi
if [ ! -s "$DATA/distinct.txt" ]; then
    python3 - "$DATA/distinct.txt" <<'PY'
import random, sys
random.seed(3)
letters = "abcdefghijklmnopqrstuvwxyz"
vocab = set()
while len(vocab) < 1000000:
    vocab.add("".join(random.choice(letters) for _ in range(random.randint(4, 12))))
vocab = list(vocab)
size = 0
with open(sys.argv[1], "w") as f:
    while size < 100000000:
        line = " ".join(random.choice(vocab) for _ in range(12)) + "\n"
        f.write(line)
        size += len(line)
PY
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/plain/Brellix" "$WORK/words/Brellix"
printf '[Options]\n' >"$WORK/plain/Brellix/zumvo.conf"
printf '[Options]\nHideStopWords=1\nGroupWordForms=1\n' >"$WORK/words/Brellix/zumvo.conf"

# One run: prints "cpu_seconds max_rss_kB".
run() {
    config=$1; shift
    XDG_CONFIG_HOME=$WORK/$config LC_ALL=C.UTF-8 /usr/bin/time -f "%U %S %M" -o "$WORK/time" \
        "$PROGRAM" "$@" -R "$WORK/report.csv" -Q 2>/dev/null
    awk '{ printf "%.2f %d\n", $1 + $2, $3 }' "$WORK/time"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# compare NAME REFERENCE_CONFIG "REFERENCE ARGS" CANDIDATE_CONFIG "CANDIDATE ARGS" LIMIT
compare() {
    name=$1 refconf=$2 refargs=$3 conf=$4 args=$5 limit=$6
    : >"$WORK/ref" && : >"$WORK/cand"
    i=0
    while [ $i -lt "$ROUNDS" ]; do
        # shellcheck disable=SC2086
        run "$refconf" $refargs >>"$WORK/ref"
        # shellcheck disable=SC2086
        run "$conf" $args >>"$WORK/cand"
        i=$((i + 1))
    done
    rc=$(cut -d' ' -f1 "$WORK/ref" | median) rm=$(cut -d' ' -f2 "$WORK/ref" | median)
    cc=$(cut -d' ' -f1 "$WORK/cand" | median) cm=$(cut -d' ' -f2 "$WORK/cand" | median)
    spread=$(cut -d' ' -f1 "$WORK/ref" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }')
    awk -v n="$name" -v rc="$rc" -v rm="$rm" -v cc="$cc" -v cm="$cm" -v l="$limit" -v s="$spread" 'BEGIN {
        printf "%-34s ref %5.2f s %7.1f MB | run %5.2f s %7.1f MB | cpu x%.2f mem x%.2f (limit x%s; ref cpu range %s s)\n",
            n, rc, rm / 1024, cc, cm / 1024, cc / rc, cm / rm, l, s }'
}

echo "program: $PROGRAM, $ROUNDS paired rounds, medians; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
# The sizes read, so a figure never stands for a smaller file left in the data folder.
echo "data: real.html $(($(stat -L -c %s "$DATA/real.html") / 1000000)) MB, distinct.txt $(($(stat -L -c %s "$DATA/distinct.txt") / 1000000)) MB"
compare "phrases 2, real HTML" plain "$DATA/real.html" plain "--phrases --length 2 $DATA/real.html" 2
compare "phrases 3, real HTML" plain "$DATA/real.html" plain "--phrases --length 3 $DATA/real.html" 2
compare "phrases 2, 1,000,000 distinct" plain "$DATA/distinct.txt" plain "--phrases --length 2 $DATA/distinct.txt" 3
compare "phrases 3, 1,000,000 distinct" plain "$DATA/distinct.txt" plain "--phrases --length 3 $DATA/distinct.txt" 3
compare "stop words + forms, real HTML" plain "$DATA/real.html" words "$DATA/real.html" 1.2
