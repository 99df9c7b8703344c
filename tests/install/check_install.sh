#!/bin/sh
# Installs the build into a temporary prefix, checks the tree, the menu entry, the
# metainfo and the manual page, and runs the installed program.
# check_install.sh BUILD SOURCE BUILT_PROGRAM BINDIR MODULEDIR DATADIR MANDIR
set -u
build=$1 source=$2 built=$3 bindir=$4 moduledir=$5 datadir=$6 mandir=$7
sample=$source/samples/keyword-density.html

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Nothing of the person running the tests: settings, data folders, display.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_DATA_DIRS
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

# The tree, exactly: nothing missing and nothing of the tests or the build.
{
    echo "$bindir/zumvo"
    echo "$moduledir/libzumvo_window.so"
    echo "$datadir/applications/example.brellix.zumvo.desktop"
    echo "$datadir/metainfo/example.brellix.zumvo.metainfo.xml"
    for size in 16 32 48 64 128 256; do echo "$datadir/icons/hicolor/${size}x$size/apps/zumvo.png"; done
    echo "$datadir/icons/hicolor/scalable/apps/zumvo.svg"
    echo "$mandir/man1/zumvo.1.gz"
    echo "$datadir/doc/zumvo/copyright"
    for list in "$source"/resources/stopwords/*.txt; do
        echo "$datadir/Brellix/zumvo/stopwords/$(basename "$list")"
    done
    for ts in "$source"/resources/translations/zumvo_*.ts; do
        [ -e "$ts" ] && echo "$datadir/Brellix/zumvo/$(basename "$ts" .ts).qm"
    done
} | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" >&2 || fail "installed tree differs from the expected one"

[ -x "$prefix/$bindir/zumvo" ] || fail "the installed program is not executable"
for size in 16 32 48 64 128 256; do
    file -b "$prefix/$datadir/icons/hicolor/${size}x$size/apps/zumvo.png" | grep -q "PNG image data, $size x $size," ||
        fail "icon ${size}x$size is not a $size-pixel PNG"
done

desktop=$prefix/$datadir/applications/example.brellix.zumvo.desktop
desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate"
grep -qx 'MimeType=text/html;application/xhtml+xml;text/plain;' "$desktop" || fail "MimeType line"
grep -qx 'Categories=Development;WebDevelopment;' "$desktop" || fail "Categories line"
grep -qx 'Exec=zumvo %f' "$desktop" || fail "Exec line"
appstreamcli validate --no-net "$prefix/$datadir/metainfo/example.brellix.zumvo.metainfo.xml" >&2 ||
    fail "appstreamcli validate"

# The manual page: valid roff, and the options of --help in it.
man=$prefix/$mandir/man1/zumvo.1.gz
if gzip -t "$man"; then
    warnings=$(gzip -dc "$man" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warnings in the manual page: $warnings"
    text=$(gzip -dc "$man" | groff -man -Tascii -P-cbou 2>/dev/null)
    for option in "-R REPORT" "--compare" "--jobs N" "--phrases" "--min-count K" "EXIT STATUS" "keyword density"; do
        printf '%s' "$text" | grep -qF -- "$option" || fail "manual page lacks '$option'"
    done
else
    fail "the manual page is not gzip data"
fi

program=$prefix/$bindir/zumvo
[ "$("$program" --version)" = "$("$built" --version)" ] || fail "--version of the installed program"

# A report run, with the platform unset and set: the same report as the built program's.
"$built" "$sample" -R "$work/expected.txt" -Q || fail "report run of the built program"
for platform in unset offscreen; do
    if [ $platform = unset ]; then
        "$program" "$sample" -R "$work/report.txt" -Q
    else
        QT_QPA_PLATFORM=$platform "$program" "$sample" -R "$work/report.txt" -Q
    fi
    rc=$?
    [ $rc -eq 0 ] || fail "report run ($platform) ended with $rc"
    cmp -s "$work/expected.txt" "$work/report.txt" || fail "report run ($platform) wrote another report"
    rm -f "$work/report.txt"
done

# A window run finds the installed window module: it gets as far as the platform.
window_run() {
    QT_QPA_PLATFORM=offscreen "$program" "$sample" >/dev/null 2>"$work/window.err"
    echo $?
}
rc=$(window_run)
if [ "$rc" -ne 2 ] || ! grep -q "no window can be shown" "$work/window.err" ||
    grep -q "cannot be loaded" "$work/window.err"; then
    cat "$work/window.err" >&2
    fail "window run without the installed module (exit $rc)"
fi
# ...and without the module the same run says so, which is what the check above rules out.
mv "$prefix/$moduledir" "$work/moved"
rc=$(window_run)
{ [ "$rc" -eq 2 ] && grep -q "cannot be loaded" "$work/window.err"; } ||
    fail "a missing window module went unnoticed (exit $rc)"
mv "$work/moved" "$prefix/$moduledir"

# The installed German module is found in the data folder through XDG_DATA_DIRS, for a
# German user only.
modules=$prefix/$datadir/Brellix/zumvo
XDG_DATA_DIRS=$prefix/$datadir LC_ALL=de_DE.UTF-8 "$program" "$sample" -R "$work/de.txt" -Q ||
    fail "report run with a language module"
grep -q "^Wortzahl des Dokuments = " "$work/de.txt" ||
    fail "the language module in $modules was not used"
XDG_DATA_DIRS=$prefix/$datadir "$program" "$sample" -R "$work/c.txt" -Q ||
    fail "report run in the C locale"
grep -q "^Document word count = " "$work/c.txt" ||
    fail "the language module in $modules was used in the C locale"

# The installed stop-word lists are found in the data folder.
printf '<html lang="de"><p>die roten Schuhe und die roten Schuhe</p>' >"$work/de.html"
XDG_DATA_DIRS=$prefix/$datadir "$program" --phrases "$work/de.html" -R "$work/phrases.txt" -Q ||
    fail "phrase report run"
grep -q "^Stop words: [0-9]* ($modules/stopwords/de.txt)" "$work/phrases.txt" ||
    fail "the installed stop-word lists in $modules/stopwords were not used"

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "installed tree, menu entry, metainfo, manual page and program: all checks passed"
