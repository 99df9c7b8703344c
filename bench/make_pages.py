#!/usr/bin/env python3
"""Writes COUNT real-looking pages into FOLDER, built from the test and sample pages of the
project: their paragraphs, headings and links mixed with a fixed seed, 5 to 90 KB each
(most near 25 KB, as real pages are).

usage: make_pages.py FOLDER [COUNT]
"""
import glob
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def sources():
    names = glob.glob(os.path.join(ROOT, "samples", "*.html"))
    names += glob.glob(os.path.join(ROOT, "tests", "app", "golden", "*", "*.html"))
    blocks = []
    for name in sorted(names):
        text = open(name, "rb").read().decode("utf-8", "replace")
        text = text.replace("</body>", "").replace("</html>", "")
        body = text.split("<body", 1)[-1]
        # Paragraph-sized pieces: one element, or one line of text.
        blocks += [b.strip() for b in re.split(r"\n\s*\n|(?=<h[1-6])|(?=<p)", body)
                   if len(b.strip()) > 20]
    return blocks


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(7)
    blocks = sources()
    words = " ".join(re.sub(r"<[^>]*>", " ", b) for b in blocks).split()
    for i in range(count):
        size = min(90000, max(5000, int(rng.lognormvariate(10.1, 0.5))))
        title = " ".join(rng.choice(words) for _ in range(6))
        parts = ["<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">",
                 "<title>%s</title>" % title,
                 "<meta name=\"keywords\" content=\"keyword density, %s\">" % rng.choice(words),
                 "<meta name=\"description\" content=\"%s\">" % " ".join(rng.sample(words, 12)),
                 "</head><body>"]
        length = sum(map(len, parts))
        while length < size:
            block = rng.choice(blocks)
            if rng.random() < 0.3:
                block = "<p>%s <a href=\"page%d.html\">%s</a></p>" % (
                    " ".join(rng.sample(words, 40)), rng.randrange(count), rng.choice(words))
            parts.append(block)
            length += len(block) + 1
        parts.append("</body></html>\n")
        with open(os.path.join(folder, "page%03d.html" % i), "w", encoding="utf-8") as f:
            f.write("\n".join(parts))


if __name__ == "__main__":
    main()
