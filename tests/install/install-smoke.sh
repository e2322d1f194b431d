#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere, and plays the installed
# game there as a player would: it prints its version, plays the headless demo with every font
# and picture found, writes its pictures into a temporary folder and nothing into the home
# folder; the desktop entry and the AppStream metainfo pass their validators.
#   install-smoke.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build="$1" work="$2" version="$3"
fail() { echo "install-smoke: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/tmp" "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
prefix="$work/moved"
id=com.pexwold.fashionstudio

for file in bin/fashion-studio share/fashion-studio/fonts/Quicksand-Bold.ttf share/fashion-studio/app/icon.png \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/fashion-studio.6 \
    share/icons/hicolor/scalable/apps/$id.svg share/doc/fashion-studio/copyright; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for size in 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "the ${size} px icon was not installed"
  # A PNG's width and height stand at bytes 16-23 of its header.
  [ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" = "$(printf ' 0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) $((size % 256)))" ] ||
    fail "the ${size} px icon is not ${size} px square"
done
grep -q '{{' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" && fail "the scalable icon still names palette colours"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
if command -v man >/dev/null; then
  man --warnings -l -Tutf8 "$prefix/share/man/man6/fashion-studio.6" >/dev/null 2>"$work/man.err" || true
  [ -s "$work/man.err" ] && { cat "$work/man.err" >&2; fail "the man page has mistakes"; }
fi

game="$prefix/bin/fashion-studio"
[ "$(env -u DISPLAY "$game" --version)" = "fashion-studio $version" ] || fail "--version does not say $version"

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$work/home" TMPDIR="$work/tmp" \
  "$game" --headless >"$work/demo.out" 2>"$work/demo.err" || { cat "$work/demo.out" "$work/demo.err"; fail "the demo failed"; }
if grep -E "no sprite|no font|no icon" "$work/demo.err"; then fail "the installed game misses some of its assets"; fi
shots=("$work"/tmp/fashion-studio-*/demo-*.png)
[ -f "${shots[0]}" ] || { cat "$work/demo.out"; fail "the demo wrote no screenshot into the temporary folder"; }
[ -z "$(ls -A "$work/home")" ] || fail "the demo wrote into the home folder: $(ls -A "$work/home")"
echo "install-smoke: installed, moved and played: ${#shots[@]} screenshots, no asset missing"
