#!/usr/bin/env python3
"""Reads JSON reports back with a second parser (Python's json module) and checks that
they say what the text reports of the same run say, and that they match the schema.

usage: readback.py ZUMVO SCHEMA PAGES_ROOT
Every document under PAGES_ROOT (the golden cases) is one page of the comparison.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def run(zumvo, args, cwd, env):
    p = subprocess.run([zumvo] + args, cwd=cwd, env=env, capture_output=True, timeout=60)
    return p.returncode, p.stderr.decode("utf-8", "replace")


def table(text_report):
    """The rows of a fixed-width text report's table, cells stripped."""
    lines = text_report.decode("utf-8", "surrogateescape").split("\r\n")
    seps = [i for i, line in enumerate(lines) if line.startswith("-") and line.endswith("| ")]
    assert len(seps) == 3, seps
    header = [c.strip() for c in lines[seps[0] + 1].split("|")[:-1]]
    rows = [[c.strip() for c in line.split("|")[:-1]] for line in lines[seps[1] + 1:seps[2]]]
    return header, rows


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def main():
    zumvo, schema_path, pages = (os.path.abspath(a) for a in sys.argv[1:4])
    schema = json.load(open(schema_path))
    try:
        import jsonschema
        validate = lambda doc: jsonschema.validate(doc, schema)
    except ImportError:
        validate = None
        print("jsonschema is not installed: the schema check is left out")

    work = tempfile.mkdtemp()
    try:
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"))
        env.pop("DISPLAY", None)
        # The text reports are read in English, whatever the tester's locale.
        env.pop("LANGUAGE", None)
        env["LC_ALL"] = "C.UTF-8"
        os.makedirs(os.path.join(work, "pages"))
        for folder, _, names in os.walk(pages):
            for name in names:
                if name not in ("zumvo.conf", "report.txt", "report.csv", "report.json"):
                    shutil.copy(os.path.join(folder, name), os.path.join(
                        work, "pages", os.path.basename(folder) + "-" + name))
        # A word whose bytes are not UTF-8, and a vanished file.
        with open(os.path.join(work, "pages", "latin.html"), "wb") as f:
            f.write(b"<title>caf\xe9 shoes</title><body>shoes caf\xe9 shoes</body>")
        files = sorted("pages/" + n for n in os.listdir(os.path.join(work, "pages")))
        files.append("pages/vanished.html")

        # Compare: every row of the text report, read back from the JSON one.
        for ext in ("txt", "json"):
            status, err = run(zumvo, ["--compare", "--keywords", "keyword density shoes",
                                      *files, "-R", "c." + ext, "-Q"], work, env)
            check(status == 1 and "pages/vanished.html" in err, "compare run: %d %s" % (status, err))
        header, rows = table(open(os.path.join(work, "c.txt"), "rb").read())
        doc = json.load(open(os.path.join(work, "c.json"), encoding="utf-8"))
        if validate:
            validate(doc)
        check(doc["report"] == "compare" and doc["keywords"] == "keyword density shoes", "head")
        check([c["header"] for c in doc["columns"]] == header, "columns")
        check(len(doc["rows"]) == len(rows) == len(files), "row count")
        for text_row, row in zip(rows, doc["rows"]):
            check(row["file"] == text_row[0], "file %s" % row["file"])
            check(row["cells"] == text_row, "cells of %s" % row["file"])
            check(text_row[1] == "%d / %d (%d)" % (row["count"], row["documentWords"],
                                                  row["shownCategoryWords"]), "count " + text_row[1])
            check(text_row[2] == "%05.2f%%(%05.2f%%)" % (row["percent"], row["shownPercent"]),
                  "percent " + text_row[2])
            for column, cell in zip(doc["columns"][3:], text_row[3:]):
                check(cell == str(row["categories"][column["slot"]]["count"]),
                      "%s of %s" % (column["slot"], row["file"]))
            shown = sum(row["categories"][c["slot"]]["words"] for c in doc["columns"][3:])
            check(shown == row["shownCategoryWords"], "shown words of " + row["file"])
        failures = {r["file"]: r["failure"] for r in doc["rows"]}
        check(failures["pages/vanished.html"] == "missing", "missing failure")
        check(failures["pages/latin.html"] is None, "latin row")

        # Checks: the folder of pages, each row's results against the failures on standard error.
        rules = ["title", "description", "heading", "alt", "first-words=20", "density=0.5-3",
                 "unique-title"]
        args = [a for r in rules for a in ("--check", r)]
        status, err = run(zumvo, ["--compare", "--keywords", "shoes", *args, "pages", "-R",
                                  "k.json", "-Q"], work, env)
        check(status == 3, "check run: %d %s" % (status, err))
        doc = json.load(open(os.path.join(work, "k.json"), encoding="utf-8"))
        if validate:
            validate(doc)
        check(doc["checks"] == rules, "check rules %s" % doc["checks"])
        said = set(line.split(": ")[0] + ": " + line.split(": ")[1]
                   for line in err.splitlines())
        failed = set()
        for row in doc["rows"]:
            check(len(row["checks"]) == (len(rules) if row["failure"] is None else 0),
                  "checks of " + row["file"])
            for result in row["checks"]:
                check(result["rule"] in rules, result["rule"])
                if not result["passed"]:
                    failed.add(row["file"] + ": " + result["rule"])
        check(failed == said, "failures %s against %s" % (sorted(failed), sorted(said)))
        check(doc["failedPages"] == len({f.split(": ")[0] for f in failed}), "failed pages")

        # Statistics: every word row, with its bytes where they are not UTF-8.
        for page in files[:-1]:
            statistics(zumvo, page, work, env, validate)
            phrases(zumvo, page, work, env, validate)
        print("ok: %d compare rows and the statistics and phrases of each page read back"
              % len(files))
    finally:
        shutil.rmtree(work)


def statistics(zumvo, page, work, env, validate):
        for ext in ("txt", "json"):
            status, err = run(zumvo, [page, "-R", "s." + ext, "-Q"], work, env)
            check(status == 0, "statistics run: " + err)
        raw = open(os.path.join(work, "s.txt"), "rb").read()
        header, rows = table(raw)
        doc = json.load(open(os.path.join(work, "s.json"), encoding="utf-8"))
        if validate:
            validate(doc)
        check([c["header"] for c in doc["columns"]] == header, "statistics columns")
        check(len(doc["rows"]) == len(rows), "statistics rows")
        for text_row, row in zip(rows, doc["rows"]):
            word = bytes.fromhex(row["wordBytes"]) if "wordBytes" in row else row["word"].encode()
            check(text_row[0] == word.decode("utf-8", "surrogateescape"), "word %r" % word)
            check(row["cells"][1:] == text_row[1:], "cells of %r" % word)
            check(text_row[1] == "%d / %d" % (row["count"], doc["document"]["words"]), "count")
            check(text_row[2] == "%05.2f%%" % row["percent"], "percent " + text_row[2])
            for column, cell in zip(doc["columns"][3:], text_row[3:]):
                check(cell == str(row["categories"][column["slot"]]["count"]), column["slot"])
        if page == "pages/latin.html":
            check(any(r.get("wordBytes") == "636166e9" for r in doc["rows"]), "caf\\xe9 as bytes")


def phrases(zumvo, page, work, env, validate):
        for ext in ("txt", "json"):
            status, err = run(zumvo, ["--phrases", "--min-count", "1", "--stop-words", "off",
                                      page, "-R", "p." + ext, "-Q"], work, env)
            check(status == 0, "phrase run: " + err)
        header, rows = table(open(os.path.join(work, "p.txt"), "rb").read())
        doc = json.load(open(os.path.join(work, "p.json"), encoding="utf-8"))
        if validate:
            validate(doc)
        check(doc["report"] == "phrases" and doc["length"] == 2, "phrases head")
        check([c["header"] for c in doc["columns"]] == header, "phrase columns")
        check(len(doc["rows"]) == len(rows), "phrase rows")
        for text_row, row in zip(rows, doc["rows"]):
            phrase = bytes.fromhex(row["phraseBytes"]) if "phraseBytes" in row else row["phrase"].encode()
            check(text_row[0] == phrase.decode("utf-8", "surrogateescape"), "phrase %r" % phrase)
            check(row["cells"][1:] == text_row[1:], "cells of %r" % phrase)
            check(text_row[1] == "%d / %d" % (row["count"], doc["document"]["phrases"]), "count")
            check(text_row[2] == "%05.2f%%" % row["percent"], "percent " + text_row[2])
            check(abs(row["percent"] - round(row["count"] * 2 * 100 / doc["document"]["words"], 2))
                  < 0.006, "density of %r" % phrase)
            for column, cell in zip(doc["columns"][3:], text_row[3:]):
                check(cell == str(row["categories"][column["slot"]]["count"]), column["slot"])


if __name__ == "__main__":
    main()
