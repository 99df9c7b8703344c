#!/bin/sh
# Whole-process timings of the engine against `wc -w` and a plain word counter, side by
# side in one run (hyperfine). Builds its inputs itself:
#   (a) about 100 MB of real HTML, concatenated from Debian documentation packages,
#   (b) about 100 MB of generated text with about 1,000,000 distinct words,
#   (c) a folder of a few hundred real pages.
# Usage: bench/engine.sh [build folder]   (default: build-bench, configured in Release)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-bench}
DATA=$ROOT/bench/data
DOCS="python3.11-doc postgresql-doc-15"

missing=""
for p in $DOCS hyperfine; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUMVO_ENGINE_ONLY=ON >/dev/null
cmake --build "$BUILD" -j2 --target bench_engine_files plain_word_counter >/dev/null

mkdir -p "$DATA/pages"
PAGES=$(find /usr/share/doc/python3.11 /usr/share/doc/postgresql-doc-15 -name '*.html' -size +2k | sort)
if [ ! -s "$DATA/real.html" ]; then
    # (a): repeat the pages until about 100 MB.
    : > "$DATA/real.html"
    while [ "$(stat -c %s "$DATA/real.html")" -lt 100000000 ]; do
        echo "$PAGES" | xargs cat >> "$DATA/real.html"
    done
    truncate -s 100000000 "$DATA/real.html"
fi
if [ ! -s "$DATA/distinct.txt" ]; then
    # (b): words from a seeded generator, about 1,000,000 of them distinct.
    python3 - "$DATA/distinct.txt" <<'PY'
import random, sys
random.seed(3)
letters = "abcdefghijklmnopqrstuvwxyz"
vocab = set()
while len(vocab) < 1000000:
    vocab.add("".join(random.choice(letters) for _ in range(random.randint(4, 12))))
vocab = list(vocab)
out, size = [], 0
with open(sys.argv[1], "w") as f:
    while size < 100000000:
        line = " ".join(random.choice(vocab) for _ in range(12)) + "\n"
        f.write(line)
        size += len(line)
PY
fi
if [ -z "$(ls "$DATA/pages")" ]; then
    # (c): a few hundred real pages.
    echo "$PAGES" | awk 'NR % 5 == 1' | head -400 | while read -r f; do
        cp "$f" "$DATA/pages/$(echo "$f" | tr / _)"
    done
fi
set -- "$DATA"/pages/*
echo "pages in (c): $#, $(cat "$@" | wc -c) bytes"

ENGINE="$BUILD/bench/bench_engine_files"
PLAIN="$BUILD/bench/plain_word_counter"
export LC_ALL=C
for input in real.html distinct.txt; do
    echo "== $input: $(stat -c %s "$DATA/$input") bytes"
    hyperfine -N -w 2 -r 10 --export-json "$DATA/$input.json" \
        "wc -w $DATA/$input" "$PLAIN $DATA/$input" "$ENGINE $DATA/$input"
    "$ENGINE" "$DATA/$input"
done
echo "== folder of pages"
hyperfine -w 2 -r 10 --export-json "$DATA/pages.json" \
    "wc -w $DATA/pages/*" "$PLAIN $DATA/pages/*" "$ENGINE $DATA/pages/*"

python3 - "$DATA" <<'PY'
import json, sys
for name in ("real.html", "distinct.txt", "pages"):
    runs = json.load(open(f"{sys.argv[1]}/{name}.json"))["results"]
    med = [r["median"] for r in runs]
    print(f"{name:13} median s: wc {med[0]:.3f}  plain {med[1]:.3f}  engine {med[2]:.3f}  "
          f"engine/wc {med[2]/med[0]:.2f}  engine/plain {med[2]/med[1]:.2f}")
PY
