#!/usr/bin/env bash
# The .deb that cpack makes: a package "zorgant" in the games section whose
# dependencies are the Debian packages of the libraries and fonts the game needs, and
# which holds the game folder, the launcher, the desktop entry, the icon and the
# copyright file with the libraries' licences.
set -euo pipefail
: "${ZORGANT_BUILD_DIR:?the build tree}" "${ZORGANT_SOURCE_DIR:?the source tree}" "${ZORGANT_VERSION:?}"
fail() { echo "FAILED: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$ZORGANT_BUILD_DIR/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
deb="$out/zorgant_${ZORGANT_VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

[ "$(dpkg-deb -f "$deb" Package)" = zorgant ] || fail "the package is not called zorgant"
[ "$(dpkg-deb -f "$deb" Version)" = "$ZORGANT_VERSION" ] || fail "wrong version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-mixer-2.0-0 fonts-dejavu-core fonts-dejavu-extra; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$out/contents"
for file in ./usr/games/zorgant ./usr/share/applications/zorgant.desktop ./usr/share/icons/hicolor/256x256/apps/zorgant.png \
  ./usr/share/doc/zorgant/copyright ./usr/lib/games/zorgant/Зоргант ./usr/lib/games/zorgant/Install \
  ./usr/lib/games/zorgant/Автор.exe ./usr/lib/games/zorgant/Лимбус ./usr/lib/games/zorgant/pictures/title.png ./usr/lib/games/zorgant/intro.mp3; do
  grep -qxF "$file" "$out/contents" || fail "the package lacks $file"
done
for state in file.bin name.txt konec.bin data.bin; do
  ! grep -q "/$state\$" "$out/contents" || fail "the package carries $state"
done

dpkg-deb -x "$deb" "$out/root"
cmp -s "$out/root/usr/share/doc/zorgant/copyright" "$ZORGANT_SOURCE_DIR/content/copyright" || fail "the copyright file differs"
for licence in "License: zlib" "License: LGPL-3" "License: BSD-3-clause" "SDL2_mixer" "FluidSynth" "GNU C Library"; do
  grep -q "$licence" "$out/root/usr/share/doc/zorgant/copyright" || fail "the copyright file lacks $licence"
done
[ -x "$out/root/usr/games/zorgant" ] || fail "the launcher cannot be run"
grep -qxF 'Exec="/usr/games/zorgant"' "$out/root/usr/share/applications/zorgant.desktop" || fail "the menu entry does not start /usr/games/zorgant"
echo "deb package: passed ($depends)"
