#!/usr/bin/env bash
# Builds the .deb from a build folder, checks that its dependencies were
# computed, unpacks it into a fresh folder, validates the desktop entry and
# the metainfo there, and starts the unpacked program the way its desktop
# entry says, offscreen: it must come up and keep running without an error.
#   package_check.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "the Qt libraries are missing from Depends"; exit 1; }
grep -q 'qt6-translations-l10n' <<<"$depends" || { echo "Qt's translations are missing from Depends"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop=$(ls "$root"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16x16 32x32 48x48 256x256; do
    test -s "$root/usr/share/icons/hicolor/$size/apps/$icon.png" || { echo "no $size icon"; exit 1; }
done
test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"

# The manual page, and the command line of the unpacked program with no
# display at all.
test -s "$root/usr/share/man/man1/nash2x2.1.gz" || { echo "no manual page"; exit 1; }
gzip -t "$root/usr/share/man/man1/nash2x2.1.gz"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/nash2x2" --n 0 1 -1 -1 1 -1 1 1)
expected='E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/3, q=1/2),  n=0'
[ "$answer" = "$expected" ] || { echo "the installed command line answered: $answer"; exit 1; }
echo "the installed command line answered without a display"
# The command line loads no Qt; the window's program, beside the program's
# other private files, does.
if ldd "$root/usr/bin/nash2x2" | grep -q 'libQt'; then
    echo "the installed command line links Qt"
    exit 1
fi
test -x "$root/usr/libexec/nash2x2/nash2x2" || { echo "no window program in /usr/libexec/nash2x2"; exit 1; }
# Writing SVG and printing are the program's own: Qt SVG and Qt Print
# Support are among the dependencies, and the installed program writes SVG
# with nothing else of ours installed.
grep -q 'libqt6svg6' <<<"$depends" || { echo "Qt SVG is missing from Depends"; exit 1; }
grep -q 'libqt6printsupport6' <<<"$depends" || { echo "Qt Print Support is missing from Depends"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/nash2x2" --svg "$work/svg" 0 1 -1 -1 1 -1 1 \
    && test -s "$work/svg/player1.svg" || { echo "the installed program could not write SVG"; exit 1; }
# The English translation travels inside the program.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/nash2x2" --lang en --help | grep -q '^Usage:' \
    || { echo "the installed program has no English help"; exit 1; }

# The Python module, where the build made one: in Debian's path for packaged
# modules, importable from there with no Qt loaded, and listing a game as the
# installed command line does.
if compgen -G "$build/python/nash2x2.*.so" >/dev/null; then
    compgen -G "$root/usr/lib/python3/dist-packages/nash2x2.*.so" >/dev/null \
        || { echo "no Python module in /usr/lib/python3/dist-packages"; exit 1; }
    python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")
    hawk_dove=('(n-4)/2' '(n-4)/2' n 0 0 n n/2 n/2)
    from_python=$(PYTHONPATH="$root/usr/lib/python3/dist-packages" "${python:-python3}" -c '
import sys, nash2x2
print(nash2x2.Game(sys.argv[1:]).listing())
if any("libQt" in line for line in open("/proc/self/maps")):
    sys.exit("the Python module loaded Qt")' "${hawk_dove[@]}")
    from_program=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/nash2x2" "${hawk_dove[@]}")
    [ "$from_python" = "$from_program" ] || { echo "the installed Python module listed: $from_python"; exit 1; }
    echo "the installed Python module lists as the command line does"
fi

command=$(sed -n 's/^Exec=//p' "$desktop")
set +e
PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen timeout 3 $command >"$work/run.log" 2>&1
status=$?
set -e
cat "$work/run.log"
if [ "$status" -ne 124 ]; then # 124: still running when the time ran out
    echo "the installed program ended by itself with status $status"
    exit 1
fi
if grep -qiE 'error|critical|fatal' "$work/run.log"; then
    echo "the installed program reported an error"
    exit 1
fi
echo "the installed program came up and kept running"
