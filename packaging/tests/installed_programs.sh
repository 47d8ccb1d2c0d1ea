#!/usr/bin/env bash
# installed_programs.sh BUILD_DIR: installs the build into a scratch prefix, as a user
# or the package would, and starts every program from there: the smoke report of each
# window program, --version without any display, and morvek2-find on the installed
# examples. Nothing of the build or source tree may be needed at run time.
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
# Run from elsewhere, so that no relative path into the build tree can help.
cd "$prefix"
bin=$prefix/bin

for program in tovel tovel2 tovel3 morvek2 Ludra1 Ludra2 Ludra3; do
  if [ ! -x "$bin/$program" ]; then
    case $program in Ludra*) continue ;; esac  # built by their own modules, when present
    fail "$program is not installed"
  fi
  output=$(env LABS_SMOKE_TEST=1 QT_QPA_PLATFORM=offscreen timeout 60 "$bin/$program" 2>&1)
  rc=$?
  printf '%s\n' "$output"
  [ $rc -eq 0 ] || fail "$program ended with exit code $rc"
  grep -q '^window: ' <<<"$output" || fail "$program reported no window"
  grep -qxF 'visible: 1 maximized: 1' <<<"$output" || fail "$program's window is not up"
done

for program in tovel tovel2 tovel3 morvek2 morvek2-find Ludra1 Ludra2 Ludra3; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --version 2>&1)
  rc=$?
  echo "$version"
  [ $rc -eq 0 ] || fail "$program --version ended with exit code $rc"
  grep -qxE "$program [0-9]+(\.[0-9]+)+" <<<"$version" || fail "$program --version said: $version"
done

examples=$prefix/share/parallel-labs/examples
found=$("$bin/morvek2-find" "$examples/frame-40x60.bit" "$examples/cross.obj" "$examples/cross.msk") ||
  fail "morvek2-find failed on the installed examples"
[ "$found" = $'9 7\n45 24\n4 40' ] || fail "morvek2-find on the installed examples said: $found"

# Every desktop entry names an installed program and an icon in every size.
entries=("$prefix"/share/applications/*.desktop)
windowed=$(ls "$bin" | grep -cvx morvek2-find)
[ ${#entries[@]} -eq "$windowed" ] || fail "expected $windowed desktop entries, found ${#entries[@]}"
for entry in "${entries[@]}"; do
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$bin/$exec_name" ] || fail "$entry starts $exec_name, which is not installed"
  [ -f "$prefix/share/metainfo/$(basename "$entry" .desktop).metainfo.xml" ] || fail "no metainfo for $entry"
  [ -f "$prefix/share/man/man1/$exec_name.1.gz" ] || fail "no man page for $exec_name"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
  for side in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${side}x${side}/apps/$icon.png
    file -b "$png" | grep -q "PNG image data, $side x $side" || fail "$png is not a $side x $side PNG"
  done
done
echo "installed: every program starts from $prefix"
