#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: its files and dependencies, lintian
# (no errors), the desktop entry and metadata validators, and the installed program itself,
# unpacked into a temporary root and started from there without a display: it must answer
# --version and --help and read its schemes, completions, items, readme and help page from the
# installed data folder (there is nothing beside its executable there to fall back on).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
deb=$(ls build/package/quorel_*.deb)
id=org.quorel.Quorel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $1" >&2; exit 1; }

echo "== files of $deb"
dpkg-deb -c "$deb" | awk '{print $1, $6}' | tee "$work/contents"
expected=(
  ./usr/bin/quorel ./usr/bin/quorel-cli
  ./usr/share/quorel/Popup.txt ./usr/share/quorel/Items.txt ./usr/share/quorel/Readme.txt
  ./usr/share/quorel/Help/index.html
  ./usr/share/quorel/Syntax/CSS.sch ./usr/share/quorel/Syntax/INI.sch
  ./usr/share/quorel/Syntax/Java.sch ./usr/share/quorel/Syntax/JavaScript.sch
  ./usr/share/quorel/Syntax/Pascal.sch
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/man/man1/quorel.1.gz ./usr/share/man/man1/quorel-cli.1.gz
  ./usr/share/doc/quorel/copyright ./usr/share/doc/quorel/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
  grep -q " $path\$" "$work/contents" || fail "the package lacks $path"
done
grep -q "^-rwxr-xr-x ./usr/bin/quorel\$" "$work/contents" || fail "quorel is not executable"
# Only the install layout: nothing of a build folder and nothing beside the programs.
outside=$(grep -v '^d' "$work/contents" | awk '{print $2}' |
  grep -v -E '^\./usr/(bin|share/(quorel|applications|metainfo|icons|man|doc))/' || true)
[ -z "$outside" ] || fail "files outside the install layout: $outside"

echo "== control"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libjpeg62-turbo \
    libglib2.0-0 libc6 libstdc++6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

echo "== lintian"
lintian --display-info "$deb" > "$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q "^E: " "$work/lintian"; then fail "lintian reports errors"; fi
echo "lintian: $(grep -c '^E: ' "$work/lintian") errors, $(grep -c '^W: ' "$work/lintian") warnings"

echo "== installed into a temporary root"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

# The installed programs, with no display and an empty user data folder.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
version=$("$root/usr/bin/quorel" --version) || fail "installed quorel --version failed"
[ "$version" = "quorel $(dpkg-deb -f "$deb" Version)" ] || fail "quorel --version: $version"
"$root/usr/bin/quorel" --help | grep -q -- "--print-to-pdf" || fail "installed quorel --help"
"$root/usr/bin/quorel-cli" --version | grep -q "^quorel-cli " || fail "quorel-cli --version"
"$root/usr/bin/quorel-cli" --help | grep -q "usage: quorel-cli" || fail "quorel-cli --help"

data="$root/usr/share/quorel"
"$root/usr/bin/quorel" --side-files | tee "$work/side-files" || fail "the installed program misses side files"
for line in "Syntax: $data/Syntax/" "scheme CSS: $data/Syntax/CSS.sch" \
    "scheme JavaScript: $data/Syntax/JavaScript.sch" "Popup.txt: $data/Popup.txt" \
    "Items.txt: $data/Items.txt" "Readme.txt: $data/Readme.txt" \
    "Help/index.html: $data/Help/index.html"; do
  grep -qxF "$line" "$work/side-files" || fail "the installed program does not read \"$line\""
done
[ "$(grep -c '^scheme ' "$work/side-files")" = 5 ] || fail "not all five schemes were loaded"

# Moved as a whole, the install still finds its own data.
mv "$root/usr" "$work/elsewhere"
"$work/elsewhere/bin/quorel" --side-files | grep -qxF "Readme.txt: $work/elsewhere/share/quorel/Readme.txt" ||
  fail "a moved install does not find its data"
echo "check-package: the package is good"
