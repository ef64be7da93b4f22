#!/usr/bin/env bash
# Builds the Debian package and checks it and the desktop files it carries:
#   - the AppStream metainfo and the desktop entry pass their validators with nothing to report,
#     and the manual page formats without a warning;
#   - `cpack -G DEB` makes tanvaro_<version>_amd64.deb (built with dpkg-buildflags' hardened
#     flags, the program in /usr/games as Debian has games, library dependencies from
#     dpkg-shlibdeps) and lintian finds no error and no warning in it;
#   - the package unpacked into a scratch folder starts, with a fresh home, at 100 % and 200 %,
#     and its window comes up with its pictures; it carries the voices of every language.
#
#   scripts/check-package.sh [build folder]      (default: build-package)
# The folder is (re)configured as the package is built (scripts/package-config.sh); ./test.sh
# passes its own build, configured the same way, so nothing is compiled twice.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
desktop=app/desktop
id=$(sed -n 's/^set(TANVARO_APP_ID \(.*\))$/\1/p' app/install.cmake)

echo "== AppStream metainfo and desktop entry"
appstreamcli validate --no-net --strict "$desktop/$id.metainfo.xml"
report=$(desktop-file-validate "$desktop/$id.desktop" 2>&1) || { echo "$report"; exit 1; }
[ -z "$report" ] || { echo "desktop-file-validate: $report"; exit 1; }
echo "desktop-file-validate: $id.desktop passed"
report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$desktop/tanvaro.6" 2>&1 >/dev/null)
[ -z "$report" ] || { echo "man: $report"; exit 1; }
echo "man: tanvaro.6 formats without warnings"

echo "== Debian package"
# Configured as test.sh configures its build: run after it on the same folder, this only builds
# what is missing (nothing) instead of compiling the program a second time.
. scripts/package-config.sh
configure_as_package "$dir"
cmake --build "$dir" --target tanvaro tanvaro_docs tanvaro_assets
rm -f "$dir"/tanvaro_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Tanvaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$dir/tanvaro_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb"; exit 1; }
dpkg-deb --field "$deb" Package Version Section Depends
# The sound library (SDL2) is opened by name at run time; the package must bring it.
libraries=$(sed -n 's/.*File = "\(lib[^"]*\)".*/\1/p' sound/cSdlLibrary.h)
[ -n "$libraries" ] || { echo "check-package: no library names found in sound/cSdlLibrary.h"; exit 1; }
for library in $libraries; do
    provider=$(dpkg -S "*/$library" 2>/dev/null | head -n1 | cut -d: -f1)
    dpkg-deb --field "$deb" Depends | grep -q "$provider" || { echo "the package does not depend on $provider ($library)"; exit 1; }
done
# The record's database driver is a Qt plugin, loaded by name; so is the chart's library checked.
for provider in libqt6sql6-sqlite libqt6charts6; do
    dpkg-deb --field "$deb" Depends | grep -q "$provider" || { echo "the package does not depend on $provider"; exit 1; }
done
echo "$(du -k "$deb" | cut -f1) kB: $deb"
# Lintian prints every tag it finds (warnings included) and fails on an error.
lintian --fail-on error,warning --info "$deb" 2>&1 | grep -v "^running with root privileges" || true
[ "${PIPESTATUS[0]}" -eq 0 ] || { echo "lintian reports an error or a warning"; exit 1; }

echo "== The unpacked package starts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/games/tanvaro usr/lib/x86_64-linux-gnu/tanvaro/tanvaro-chart.so usr/share/tanvaro/Cards/1s.gif "usr/share/tanvaro/Cards/small cards/13c@2x.gif" \
    usr/share/tanvaro/Sounds/startup/1.wav usr/share/tanvaro/dealer-chances.bin usr/share/tanvaro/bet-figures.txt \
    usr/share/tanvaro/strategy-charts.txt usr/share/tanvaro/translations/tanvaro_de.qm \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" "usr/share/icons/hicolor/256x256/apps/$id.png" \
    usr/share/man/man6/tanvaro.6.gz usr/share/doc/tanvaro/copyright; do
    [ -f "$root/$file" ] || { echo "missing from the package: /$file"; exit 1; }
done
# The chart's module, which the program looks for in lib/<architecture>/tanvaro beside its games/, finds every
# library it links.
if ldd "$root/usr/lib/x86_64-linux-gnu/tanvaro/tanvaro-chart.so" | grep 'not found'; then
    echo "the chart's module lacks a library"
    exit 1
fi
# Every language's voices, which the build records: each holds as many clips as English.
english=$(find "$root/usr/share/tanvaro/Sounds" -name '*.wav' -not -path '*/Sounds/[a-z][a-z]/*' | wc -l)
for lines in tools/voice-lines.*.txt; do
    language=${lines#tools/voice-lines.}
    language=${language%.txt}
    clips=$(find "$root/usr/share/tanvaro/Sounds/$language" -name '*.wav' 2>/dev/null | wc -l)
    [ "$clips" -eq "$english" ] || { echo "the package holds $clips $language clips, not $english"; exit 1; }
done
MANPATH="$root/usr/share/man" MANWIDTH=80 man 6 tanvaro | head -n 4
here=$PWD
for scale in 1 2; do
    home="$scratch/home-$scale"
    mkdir -p "$home"
    (cd "$home" && env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" SDL_AUDIODRIVER=dummy \
        QT_SCALE_FACTOR=$scale "$here/scripts/with-xvfb.sh" "$here/scripts/check-window.sh" "$root/usr/games/tanvaro")
done
# A later start takes the felt and the pay table the first kept in the player's cache, and its
# window looks the same.
for picture in felt pay-table; do
    ls "$scratch/home-1/.cache/Tanvaro/pictures/$picture@100-"*.picture >/dev/null 2>&1 ||
        { echo "the first start kept no $picture for later starts"; exit 1; }
done
(cd "$scratch/home-1" && env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$scratch/home-1" SDL_AUDIODRIVER=dummy \
    "$here/scripts/with-xvfb.sh" "$here/scripts/check-window.sh" "$root/usr/games/tanvaro")
echo "check-package: passed"
