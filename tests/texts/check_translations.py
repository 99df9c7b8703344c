#!/usr/bin/env python3
"""Checks every language module source against the English string table.

check_translations.py STRINGS_EN_TS PROJECT_VERSION MODULE_TS...

A module must translate every English id, and nothing else, with a finished text that
keeps what the program or the reader relies on: the placeholders, the number of '&'
accelerators, the line breaks and tabs, the spaces at either end (captions are padded),
the "$$ ... $$" rows and the patterns of file filters. Its version (id "0") must be the
program's major.minor, or start-up refuses it.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|[sdn])")


def messages(path):
    table = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        table[message.get("id")] = (
            message.findtext("source") or "",
            translation.text or "" if translation is not None else "",
            translation.get("type") if translation is not None else "missing",
        )
    return table


def accelerators(text):
    return len(re.findall("&", text.replace("&&", "")))


def edges(text):
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()) :])


def filter_patterns(text):
    return text.split("|")[1::2] if text.endswith("||") else None


def problems(english, module, version):
    for id_, (source, _, _) in english.items():
        if id_ not in module:
            yield f"id {id_}: missing ({source!r})"
            continue
        _, text, kind = module[id_]
        if kind in ("unfinished", "vanished", "obsolete", "missing") or not text:
            yield f"id {id_}: not translated ({source!r})"
            continue
        checks = [
            ("placeholders", lambda t: sorted(PLACEHOLDER.findall(t))),
            ("'&' accelerators", accelerators),
            ("line breaks", lambda t: (t.count("\n"), t.count("\r"))),
            ("tabs", lambda t: t.count("\t")),
            ("spaces at the ends", edges),
            ("'$$' row shape", lambda t: t.startswith("$$ ") and t.endswith(" $$")),
            ("file filter patterns", filter_patterns),
        ]
        for what, key in checks:
            if key(source) != key(text):
                yield f"id {id_}: {what} differ: {source!r} -> {text!r}"
    for id_ in module.keys() - english.keys():
        yield f"id {id_}: not in the English table"
    wanted = ".".join(version.split(".")[:2])
    if "0" in module and module["0"][1] != wanted:
        yield f'id 0: version {module["0"][1]!r}, the program is {wanted!r}'


def main():
    english_path, version, *modules = sys.argv[1:]
    english = messages(english_path)
    failures = 0
    for path in modules:
        for problem in problems(english, messages(path), version):
            print(f"{path}: {problem}")
            failures += 1
    print(f"{len(modules)} module(s), {len(english)} ids, {failures} problem(s)")
    return 1 if failures or not modules else 0


if __name__ == "__main__":
    sys.exit(main())
