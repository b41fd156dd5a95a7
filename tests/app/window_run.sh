#!/usr/bin/env bash
# The program in a real X window (Xvfb) against the stand-in server on the sample world (the art
# set joined in), as a player sees it: the title drawn, clicks through the start-up road, the home
# screen drawn; then a `--match` run's shown match drawn mid-play (the pitch and the score board,
# not a black frame); then the league road to a result and home, a scout draw and a shop
# purchase, the home's header showing the hearts and gold each left. Every wait is on a condition with a generous limit. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is
# missing or no X server starts.
#   window_run.sh PITCHSIDE DEVSERVER SAMPLE_WORLD KEYS
set -u
program=$1 devserver=$2 world=$3 keys=$4
name=window_run
source "$(dirname "$0")/window_lib.sh"
start_x
start_server

installing() { grep -q 'InstallMgr' "$work/client2.log"; }

# The title, then clicks through the start-up road (welcome, terms, light mode, download and its
# mini game, caution, notice, login bonus) to the home screen with its team-edit button.
"$program" --server "$url" --data-dir "$work/data1" --tap-points "$points" >"$work/client1.log" 2>&1 &
client=$!
wait_for 300 drawn title || fail "the title was not drawn"
forward_until 600 road home_at_rest -- "${forward[@]}" || fail_step "the start-up road did not lead home"
# The home's colours are read from one shot: on a busy machine a shot may catch a frame before
# the home has settled, so they get a while to show.
wait_for 30 at_home || fail "the home screen was not drawn"
kill "$client"
wait "$client" 2>/dev/null

# A shown match: the pitch's green over most of the frame and the score board's panels.
"$program" --match --seed 7 --server "$url" --data-dir "$work/data2" --tap-points "$points" \
  >"$work/client2.log" 2>&1 &
client=$!
wait_for 300 drawn title2 || fail "the match run's title was not drawn"
tap_until 300 "$title_start" installing || fail "the match run's title took no click"
wait_for 600 grep -q '^t3 ' "$work/client2.log" || fail "the match did not reach its third turn"
# A cut-in may cover the pitch for a while.
wait_for 120 shows match "rgb(31,107,46)" 0.3 || fail "the shown match did not draw its pitch"
shows match "rgb(38,77,204)" 0.001 || fail "the shown match did not draw its score board"
if [ "$(grep -c 'no sound device' "$work/client2.log")" -gt 1 ]; then
  fail "the missing sound device was reported more than once"
fi
# The stand-in keeps one match at a time: this one goes before the league road's starts.
kill "$client"
wait "$client" 2>/dev/null

# The league road a player takes, on the installed client: home > MATCH > League > the division's
# challenge > its start > a rental > the deck > semi-auto > start > kick-off; the match sped up;
# half time, where the line-up dialog leads to the half-time scene and back; the second half;
# the result's steps; and home again.
"$program" --server "$url" --data-dir "$work/data1" --tap-points "$points" >"$work/client3.log" 2>&1 &
client=$!
wait_for 300 drawn title3 || fail "the league road's title was not drawn"
forward_until 600 road3 home_at_rest -- "${forward[@]}" || fail_step "the installed start did not lead home"
forward_until 120 league at_league_select -- "${to_league[@]}" "${forward[@]}" || fail_step "MATCH > League did not open the league select"
forward_until 300 options in_match -- "${to_match[@]}" || fail_step "the match options did not lead to a match"
# The speed button, once no busy mark covers it.
tap_until 120 "$game/UIItem/GameSpeed/off" present "$game/UIItem/GameSpeed/on" ||
  fail_step "the match's speed button did not take a tap"
wait_without_panel 900 first_half to_halftime || fail_step "the first half did not reach half time"
forward_until 300 halftime at_result -- "$halftime_dialog" "$halftime_scene_go" ||
  fail_step "half time and the second half did not reach the result"
grep -qxF "$halftime_scene_go" "$work/taps.log" || fail "the half-time scene was not shown"
forward_until 300 result home_at_rest -- "${result_steps[@]}" "${forward[@]}" || fail_step "the result did not lead home"
drawn home_again || fail "the home screen after the match was not drawn"

# The figure a header label shows ("12,500" as 12500), as the client reads it out.
header="$home/Header"
figure() { ask "text $header/$1/Text" | sed -n "s|^text $header/$1/Text: ||p" | tr -d ', '; }
is_figure() { [[ $1 =~ ^[0-9]+$ ]]; }
# The home's header shows `what` (hearts or moneys) at `expected`, once the fade is over.
home_shows() {
  local what=$1 expected=$2
  home_at_rest && [ "$(figure "$what")" = "$expected" ]
}
# Clicks the topmost shown one of the objects at `path` (the rows of a list share a path).
tap_topmost() {
  local path=$1 x y rest best=""
  answer=$(ask '*')
  while read -r x y rest; do
    [ "$rest" = "$path" ] && [ "$y" -lt 600 ] || continue
    if [ -z "$best" ] || [ "$y" -lt "${best#* }" ]; then best="$x $y"; fi
  done <<<"$answer"
  [ -n "$best" ] || return 1
  xdotool mousemove --window "$window" ${best% *} ${best#* } click 1 2>/dev/null
  echo "$path" >>"$work/taps.log"
}

# A scout draw from home: the Star Scout's single draw, its production skipped, its result
# closed, and home again, where the hearts are 300 fewer.
hearts_before=$(figure hearts)
is_figure "$hearts_before" || fail "the home shows no hearts (the client answered: $(ask "text $header/hearts/Text"))"
scout="GachaVer5Manager"
to_scout=("ScoutResultManager/Canvas/btn_close"
  "ScoutProduction_1/Canvas/btn_skip"
  "$scout/Canvas_scout_dialog/window_dialog/useItem_confirm/btn_scout"
  "$scout/Canvas/scout_unit/scout_button/btn_1scout"
  "$home/MenuFooter/FooterMenu_bg/button_scout")
scout_drawn() { grep -qxF "ScoutResultManager/Canvas/btn_close" "$work/taps.log"; }
forward_until 300 scout scout_drawn -- "${to_scout[@]}" || fail_step "the scout did not draw"
shot scout_result
to_home=("MenuVer5Canvas(Clone)/HiddenFooter_playersbook(Clone)/bar_black/footerButton_menu"
  "MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_ownerroom"
  "$home/MenuFooter/FooterMenu_bg/button_ownerroom")
hearts_after=$((hearts_before - 300))
forward_until 120 scout_home home_shows hearts "$hearts_after" -- "${to_home[@]}" ||
  fail_step "the home did not show the $hearts_after hearts the scout left (it shows $(figure hearts))"

# A shop purchase from home: the first gold goods (Cheer Cake, 3,000 gold), and home again,
# where the gold is 3,000 less.
gold_before=$(figure moneys)
is_figure "$gold_before" || fail "the home shows no gold"
shop="ShopManager"
to_shop=("$shop/result_gold_dialog/Dialog/ButtonClose"
  "$shop/confirm_gold_dialog/Set/OkBtn"
  "$shop/tabs/Tab3/off"
  "$home/MenuFooter/FooterMenu_bg/button_shop")
goods="$shop/page_gold/list_anchor/gold_item_list/ExchangeUnit(Clone)/_buy_button_obj"
bought() { grep -qxF "$shop/result_gold_dialog/Dialog/ButtonClose" "$work/taps.log"; }
for ((i = 0; i < 120; i++)); do
  bought && break
  shot shop >/dev/null
  present "$error_panel" && fail_step "the shop: an error panel showed"
  if present "${to_shop[@]}"; then
    tap "${to_shop[@]}"
  elif ! present "$shop/confirm_gold_dialog/Set/OkBtn"; then
    tap_topmost "$goods"
  fi
  sleep 2
done
bought || fail_step "the shop's gold goods were not bought"
gold_after=$((gold_before - 3000))
forward_until 120 shop_home home_shows moneys "$gold_after" -- "${to_home[@]}" ||
  fail_step "the home did not show the $gold_after gold the purchase left (it shows $(figure moneys))"
echo "window_run: title, home, the shown match, the league road from home to a match's result and home, a scout draw and a shop purchase were drawn; the home showed $hearts_after hearts and $gold_after gold"
