#!/bin/sh
# Builds the Debian package, lists its contents and dependencies, and runs the program
# unpacked from it.
# check_package.sh BUILD VERSION
set -u
build=$1 version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/out/zumvo_${version}_$arch.deb
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for path in ./usr/bin/zumvo ./usr/lib/zumvo/libzumvo_window.so \
    ./usr/share/applications/example.brellix.zumvo.desktop \
    ./usr/share/metainfo/example.brellix.zumvo.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/zumvo.png ./usr/share/icons/hicolor/scalable/apps/zumvo.svg \
    ./usr/share/man/man1/zumvo.1.gz ./usr/share/doc/zumvo/copyright \
    ./usr/share/Brellix/zumvo/zumvo_de.qm; do
    grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
echo "contents:" && sed 's/^/  /' "$work/contents"

[ "$(dpkg-deb -f "$deb" Package)" = zumvo ] || fail "Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "Architecture field"

# Dependencies from dpkg-shlibdeps: the widgets only come from the window module, so
# they show that it was scanned too; GIO is linked by the module alone as well.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libglib2.0-0; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" ||
        fail "Depends lacks $package"
done

# The unpacked program runs and finds its module where the package puts it.
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/zumvo
[ "$("$program" --version)" = "zumvo $version" ] || fail "--version of the packaged program"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>"$work/window.err"
rc=$?
{ [ $rc -eq 2 ] && grep -q "no window can be shown" "$work/window.err"; } ||
    { cat "$work/window.err" >&2; fail "window run of the packaged program (exit $rc)"; }

# A German user gets a German report from the packaged program and its data folder.
printf '<title>Red apple</title><p>apple</p>\n' >"$work/page.html"
env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS="$work/root/usr/share" LANG=de_DE.UTF-8 \
    "$program" "$work/page.html" -R "$work/de.txt" -Q || fail "German report run"
grep -q "^Wortzahl des Dokuments = 3" "$work/de.txt" || fail "the packaged German module was not used"

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "package $(basename "$deb"): all checks passed"
