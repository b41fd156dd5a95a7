#!/usr/bin/env bash
# The program as a user installs it: `cmake --install` into a scratch prefix, then the .deb that
# CPack makes, unpacked; each time the installed launcher starts the installed stand-in on the
# installed sample world and the client headless against it, which must reach its home screen
# with its data under the XDG data folder. Every wait is on a condition with a generous limit.
#   install_run.sh BUILD_DIR
set -u
build=$1
test_name=install_run
source "$(dirname "$0")/run_lib.sh"

# The home's MATCH button is there, shown and not covered ("x y path").
home_button="MenuVer5Canvas(Clone)/MenuVer5(Clone)/MenuFooter/FooterMenu_bg/button_match"
at_home() { ask "$home_button" | grep -qE '^[0-9]+ [0-9]+ '; }

# Checks the installed tree under `root` and plays its first start to the home screen.
play_installed() {
  local root=$1 name=$2
  for file in bin/pitchside bin/pitchside-sample lib/pitchside/pitch_devserver \
    share/pitchside/resources/Texts/keys share/pitchside/sample-world \
    share/applications/pitchside.desktop share/icons/hicolor/scalable/apps/pitchside.svg; do
    [ -e "$root/$file" ] || fail "$name: $file was not installed"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/pitchside.desktop" >"$work/$name-desktop.log" 2>&1 ||
      fail "$name: the desktop entry is not valid"
  fi
  local home="$work/$name-home"
  mkdir -p "$home"
  # Nothing of the build or source tree is named: the installed program must find it all.
  (cd "$home" && exec env -u PITCH_RESOURCES HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$root/bin/pitchside-sample" --headless --frames 10000000 --tap-points "$points") \
    >"$work/$name-client.log" 2>&1 &
  client=$!
  wait_for 600 at_home || fail "$name: the installed program did not reach its home screen"
  kill "$client"
  wait "$client" 2>/dev/null
  [ -d "$home/.local/share/pitchside" ] || fail "$name: no data under XDG_DATA_HOME/pitchside"
  pgrep -f "$root/lib/pitchside/pitch_devserver" >/dev/null &&
    fail "$name: the launcher left its stand-in server running"
  return 0
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
play_installed "$work/prefix" install

command -v dpkg-deb >/dev/null || { echo "install_run: dpkg-deb is missing; the package is not checked"; exit 0; }
(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 || fail "cpack failed"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "cpack made no .deb"
dpkg-deb --field "$deb" Package Depends >"$work/deb-fields.log" || fail "the .deb cannot be read"
grep -q '^Package: pitchside' "$work/deb-fields.log" || fail "the .deb is not the pitchside package"
grep -q 'fonts-noto-cjk' "$work/deb-fields.log" || fail "the .deb does not depend on its fonts"
dpkg-deb -x "$deb" "$work/unpacked" || fail "the .deb cannot be unpacked"
play_installed "$work/unpacked/usr" deb
echo "install_run: the installed program and the .deb's both reached home"
