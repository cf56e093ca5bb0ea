#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the tree: every file in its place,
# the desktop entry and the metadata valid, the entry's command installed. Then makes the tree
# read-only (for the super-user too, where the file system allows) and draws a case with the
# installed ombrix-render: it must find its files under share/ombrix, keep its settings in the
# user's configuration folder and leave the installed tree as it was.
# Usage: check-installed-tree.sh BUILD_DIR PREFIX APP_ID
set -euo pipefail
build="$1" prefix="$2" app_id="$3"
work="$(mktemp -d)"
root="$work/root"
tree="$root$prefix"
cleanup() {
  chattr -R -i "$root" 2> /dev/null || true
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check-installed-tree: $*" >&2
  exit 1
}

DESTDIR="$root" cmake --install "$build" --prefix "$prefix" > "$work/install.log"

for file in bin/ombrix bin/ombrix-render bin/ombrix-design bin/ombrix-wetgen \
    share/ombrix/trickle.mdb share/ombrix/help/ombrix.chm share/ombrix/Images/OmbrixLogo.jpg \
    share/ombrix/About.txt share/ombrix/disclaimer.txt share/ombrix/soils.csv \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/man/man1/ombrix.1.gz share/man/man1/ombrix-render.1.gz share/man/man1/ombrix-design.1.gz \
    share/man/man1/ombrix-wetgen.1.gz share/doc/ombrix/copyright share/doc/ombrix/changelog.gz; do
  [[ -s "$tree/$file" ]] || fail "$file is not installed"
done
# Each PNG icon is as large as its folder says (width and height from the PNG header).
for size in 16 22 24 32 48 64 128 256; do
  png="$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ "$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ')" == " $size $size" ]] ||
    fail "$png is not $size x $size"
done
desktop-file-validate "$tree/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$tree/share/metainfo/$app_id.metainfo.xml" > /dev/null
command="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$tree/share/applications/$app_id.desktop")"
[[ -x "$tree/bin/$command" ]] || fail "the desktop entry's command $command is not in bin/"
grep -q "MIT licence" "$tree/share/ombrix/About.txt" || fail "About.txt does not state the licence"

# The installed tree, unwritable; its listing with sizes, times and contents.
chmod -R a-w "$tree"
chattr -R +i "$tree" 2> /dev/null || true
snapshot() { (cd "$tree" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before="$(snapshot)"

home="$work/home"
mkdir -p "$home"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
render="$tree/bin/ombrix-render"
"$render" --list > "$work/list.txt"
grep -q "^soils: 1 " "$work/list.txt" || fail "ombrix-render --list: $(cat "$work/list.txt")"
"$render" --soil 1 --time 24 --output "$work/case.png"
"$render" --soil 1 --time 24 --buried --output "$work/case.svg"
[[ "$(od -An -c -j1 -N3 "$work/case.png" | tr -d ' ')" == "PNG" ]] || fail "case.png is no PNG"
grep -q "<svg" "$work/case.svg" || fail "case.svg is no SVG"
# The installed ombrix-design answers a case from the installed database.
"$tree/bin/ombrix-design" --soil 1 --flow 2 --placement surface --water dry --depth 0.1 \
  > "$work/design.txt" || fail "ombrix-design: $(cat "$work/design.txt")"
grep -q "^hours_to_depth: " "$work/design.txt" || fail "ombrix-design: $(cat "$work/design.txt")"
grep -q "^\[Graph Settings\]" "$XDG_CONFIG_HOME/ombrix/Quellan.ini" ||
  fail "the settings file is not in the user's configuration folder"
# The installed ombrix-wetgen reads the installed soil catalogue.
if "$tree/bin/ombrix-wetgen" case --soil "No such soil" 2> "$work/wetgen.txt"; then
  fail "ombrix-wetgen found a soil that does not exist"
fi
grep -q "no soil named" "$work/wetgen.txt" || fail "ombrix-wetgen: $(cat "$work/wetgen.txt")"

[[ "$(snapshot)" == "$before" ]] || fail "drawing a case changed the installed tree"
