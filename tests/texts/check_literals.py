#!/usr/bin/env python3
"""Finds text a user would read written into the sources instead of the text table.

check_literals.py SRC_DIR

Every string literal outside the engine that holds two words joined by a space or
punctuation is reported, unless its file and text are allowed below with the reason.
Comments and includes are skipped.
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
WORDS = re.compile(r"[A-Za-z]{2,}[ ,;:'-]+[A-Za-z]{2,}")

# (file, text) pairs that are no message; the reason is what a reader needs to agree.
ALLOWED = {
    # Desktop icon theme names, MIME types and a settings folder name.
    ("dialogs/folderpicker.cpp", "folder-open"),
    ("dialogs/folderscan.cpp", "user-home"),
    ("dialogs/folderscan.cpp", "user-desktop"),
    ("dialogs/folderscan.cpp", "folder-documents"),
    ("dialogs/folderscan.cpp", "folder-download"),
    ("dialogs/folderscan.cpp", "folder-music"),
    ("dialogs/folderscan.cpp", "folder-pictures"),
    ("dialogs/folderscan.cpp", "folder-videos"),
    ("dialogs/folderscan.cpp", "drive-harddisk"),
    ("dialogs/folderscan.cpp", "drive-removable-media"),
    ("launcher/desktopapps.cpp", "x-scheme-handler/http"),
    ("launcher/desktopapps.cpp", "x-scheme-handler/https"),
    ("app/qtsettingsstore.cpp", "Unknown Organization"),
    # Report and cell formats that stored reports keep byte for byte.
    ("reports/statisticreport.cpp", "total cnt"),
    ("results/statisticcells.cpp", "%lld (%lld ch)"),
    # The launcher's reasons move into the table with the window work; drop these then.
    ("launcher/desktopapps.cpp", "the desktop entry "),
    ("launcher/desktopapps.cpp", " is gone"),
    # Rule names of --check, written as typed on the command line, never translated.
    ("results/sitechecks.cpp", "first-words"),
    ("results/sitechecks.cpp", "unique-title"),
    # Option names of the command line, never translated.
    ("app/commandline.cpp", "--min-count"),
    ("app/commandline.cpp", "--stop-words"),
    # Product names and the build line of the About box, never translated.
    ("texts/texts.h", "Brellix Dadarav Ziziruv Rezidaro"),
    ("app/aboutdialog.cpp", " build for Debian 12"),
}


def findings(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h") or "engine" in path.relative_to(src).parts:
            continue
        name = path.relative_to(src).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            stripped = line.strip()
            if stripped.startswith(("//", "#include")) or re.match(r"\*(\s|/|$)", stripped):
                continue
            for match in LITERAL.finditer(line):
                text = match.group(1)
                if WORDS.search(text) and (name, text) not in ALLOWED:
                    yield f"{name}:{number}: {text}"


def main():
    found = list(findings(pathlib.Path(sys.argv[1])))
    for line in found:
        print(line)
    print(f"{len(found)} text(s) outside the text table")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
