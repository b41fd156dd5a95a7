# What the window tests share (sourced, not run): a work folder, an X server, the stand-in
# server, screenshots and colour shares, the client's --tap-points answers, clicks on object
# paths, and the start-up road's buttons. The sourcing script sets `name` (its messages' prefix,
# kept as `test_name`: the waits name their steps `name`) before sourcing and calls start_x and
# start_server; every wait is on a condition with a generous limit. start_x exits 77
# (skipped) when Xvfb, xdotool or ImageMagick is missing or no X server starts.
test_name=${name:-window}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$test_name: $tool is not installed; skipped"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/run_lib.sh"

# An X server of its own for this script: exits 77 when none starts.
start_x() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  wait_for 30 test -s "$work/display" || { echo "$test_name: no X server started; skipped"; exit 77; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The stand-in server on the sample world (`devserver`, `world`, `keys`); its address in $url.
server_url() { sed -n 's|^pitch_devserver: listening on \(http://[^ ]*\) .*|\1|p' "$work/server.log"; }
has_server() { [ -n "$(server_url)" ]; }
start_server() {
  "$devserver" --data "$world" --keys "$keys" >"$work/server.log" 2>&1 &
  wait_for 30 has_server || fail "the stand-in server did not start"
  url=$(server_url)
}

# The window's own frame, captured whole.
window=""
shot() {
  window=$(xdotool search --name '^pitchside$' 2>/dev/null | tail -n1)
  [ -n "$window" ] && import -window "$window" "$work/$1.png" 2>/dev/null
}
# The share of the frame's pixels within 6 % of the colour (e.g. "rgb(31,107,46)").
share() {
  convert "$work/$1.png" -alpha off -fuzz 6% -fill white -opaque "$2" -fill black +opaque white \
    -format '%[fx:mean]' info: 2>/dev/null
}
# The frame is drawn: more than a few colours and not all dark.
drawn() {
  shot "$1" || return 1
  local colours mean
  colours=$(convert "$work/$1.png" -format '%k' info: 2>/dev/null)
  mean=$(convert "$work/$1.png" -format '%[fx:mean]' info: 2>/dev/null)
  [ "${colours:-0}" -gt 20 ] && awk "BEGIN { exit !(${mean:-0} > 0.05) }"
}
at_least() { awk "BEGIN { exit !($1 >= $2) }"; }
shows() { shot "$1" && at_least "$(share "$1" "$2")" "$3"; }
# Some object of these paths is there to be tapped.
present() { ask "$@" | grep -qv '^none '; }
# Fails with the step's reason and the client's last answer.
fail_step() { fail "$1 (the client answered: ${answer:-nothing})"; }
# Clicks where a tap on the first of these paths that is there and not covered lands, as a
# player would; the client's answer stays in $answer for the failure message.
answer=""
tap() {
  local x y rest
  answer=$(ask "$@")
  while read -r x y rest; do
    [[ $x =~ ^[0-9]+$ ]] || continue
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null
    echo "$rest" >>"$work/taps.log"
    return 0
  done <<<"$answer"
  return 1
}
# Taps `path` once it is there, every two seconds, until `check` holds: false after `limit`
# seconds.
tap_until() {
  local limit=$1 path=$2
  shift 2
  for ((i = 0; i < limit; i += 2)); do
    shot tapping >/dev/null
    tap "$path"
    sleep 2
    "$@" && return 0
  done
  return 1
}
error_panel="sys:GameMgr/ErrorPanel(Clone)/Backdrop"
# The step's screen is drawn and shows no error panel.
step_drawn() { drawn "$1" && ! present "$error_panel"; }

title_start="CommonManager/title_v5.6(Clone)/Canvas_UI/notBG/btn_start"
home="MenuVer5Canvas(Clone)/MenuVer5(Clone)"
match_button="$home/MenuFooter/FooterMenu_bg/button_match"
# The forward buttons of the start-up road and the home's first pop-ups, front-most first:
# the server's notice, the terms, light mode, the download, the caution, the day's login bonus,
# the notices and the big banner.
forward=("ErrorPanelGeneral-purpose(Clone)/Window/CloseButton"
  "CommonManager/confirm/btn_ok"
  "DialogLightSetting_no_close(Clone)/confirm_changed/Body/btnOk"
  "DialogLightSetting_no_close(Clone)/confirm_setting/Body/btnOk"
  "CommonManager/Windows/ConfirmConstitution/Confirm/btn_ok"
  "CommonManager/Windows/ConfirmConstitution/Confirm/approval_off"
  "CommonManager/Windows/confirm_take_over_select/button_new"
  "CommonManager/progress/completeDraw/btn_next"
  "CommonManager/btn_next"
  "LoginBonusVer5Manager/Canvas/special/button_next"
  "LoginBonusVer5Manager/Canvas/basic/button_next"
  "Canvas_information(Clone)/btn_close"
  "$home/SubMenu/MenuWindowBanner(Clone)/_btnClose"
  "$title_start")
# At home with nothing over it: its MATCH button and none of the road's buttons.
home_at_rest() { present "$match_button" && ! present "${forward[@]}"; }
# Taps the first of the paths after `--` that is there and not covered, one a second, until
# `check` holds on three looks in a row (pop-ups open one after another): false after `limit`
# seconds, or at once when an error panel shows. Each screen a tap leaves is saved as
# "<name>-<n>" before the tap and must be drawn.
forward_until() {
  local limit=$1 name=$2 rest=0 n=0 checks=()
  shift 2
  while [ "$1" != -- ]; do checks+=("$1"); shift; done
  shift
  for ((i = 0; i < limit; i++)); do
    shot "$name-now" >/dev/null
    if present "$error_panel"; then
      answer=$(ask '*')
      fail_step "$name: an error panel showed"
    fi
    if "${checks[@]}"; then
      ((++rest >= 3)) && return 0
    else
      rest=0
      if present "$@"; then
        # The screen holding the button, once its fade has ended.
        ((++n))
        wait_for 10 drawn "$name-$n" || fail_step "$name: step $n was not drawn"
        tap "$@"
      fi
    fi
    sleep 1
  done
  answer=$(ask '*')
  return 1
}
# Waits, once a second, until `check` holds: false after `limit` seconds, or at once when an
# error panel shows.
wait_without_panel() {
  local limit=$1 name=$2
  shift 2
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    shot "$name" >/dev/null
    present "$error_panel" && fail_step "$name: an error panel showed"
    sleep 1
  done
  return 1
}

# The home screen: its background over most of the frame and the team-edit button.
at_home() { shows home "rgb(22,53,94)" 0.45 && at_least "$(share home "rgb(41,107,191)")" 0.005; }

# The league road's buttons, from MATCH to the result's steps and home.
select="League2SelectManager(Clone)"
division="$select/League2Select/Scroll Camera/Scroll/League2SymbolOne(Clone)/Division/List/List"
challenge="$division/League2DivisionOne(Clone)/_case_challenge/btn_challenge"
to_league=("$home/SubMenu/MenuWindowMatch(Clone)/buttons/buttonLU" "$match_button")
to_match=("$select/GameStarting/CaptainComment/Dialog/Button"
  "$select/GameStarting/Auto_or_Manual/btn_semiauto"
  "$select/GameStarting/gameStartSubmit/btn_gamestart"
  "$select/League2TeamEdit/right/btn_submit"
  "$select/RentalSelect/RentalList/Rental/List/List/League2RentalOne(Clone)/btn_rental_submit"
  "$select/League2DivisionConfirm/right/game_start/_case_can_play/btn_game_start"
  "$challenge")
game="LeagueGame2"
halftime_dialog="$game/UIItem/HalfTimeSkipDlg/Window/Dialog/Dialog0/Dialog/btn_ok"
halftime_scene_go="LeagueHalfTime2/Canvas/scale/GotoGameButton"
result="League2ResultManager(Clone)"
result_steps=("$result/CharaConfirmSet/mvp/Mask"
  "$result/Canvas_exp_gage/TouchScreen"
  "$result/CharaConfirmSet/Scene/TouchScreen"
  "$result/GameEndSet 1/Scene/btn_next"
  "$result/CharaConfirmSet/Scene/btn_next"
  "$result/RewardConfirmSet/Scene/btn_next"
  "$result/FriendRequestSet 2/Scene/btn_go_league"
  "MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_ownerroom")
at_league_select() { present "$challenge"; }
in_match() { present "$game/UIItem/GameSpeed/off" "$game/UIItem/GameSpeed/on"; }
at_halftime() { present "$halftime_dialog" "$halftime_scene_go"; }
at_result() { present "$result/GameEndSet 1/Scene/btn_next"; }
# The half-time dialog counts down a few seconds: it is tapped the moment it shows.
to_halftime() { tap "$halftime_dialog" || present "$halftime_scene_go"; }
