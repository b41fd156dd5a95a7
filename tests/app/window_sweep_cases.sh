# The screen sweep's checks and cases (sourced by window_sweep.sh after window_lib.sh). A case
# is a function case_<name> run in a subshell with its own `work` folder: it starts its client
# on the worker's account, walks to its screen and checks it; `fail` ends it with the reason.

# The scenes a launch link opens, one case each (case_<scene>): open, settle, check the buttons
# and lists, and the back key's way out. Roads of their own follow below.
link_scenes=(present friend treatment lumenboard_list ranking ranking_winpoint ranking_team_btl
  ranking_vote vote help challenge shop scout_ver5 players_book team_edit chara_list manage2
  expedition scenario_select exchange_medal bingo skill_mixer other_menu league2_select)
sweep_cases=(exhibition gold_box town_box home zoom_back shell_dims shell_friends treatment_heal
  hearts_info vip_rewards skip_result training_sale "${link_scenes[@]}")

account="" # the worker's data folder, set up by install_account

# The client on the worker's account, with the tap-point file of the case; extra arguments go
# to the client.
start_client() {
  "$program" --server "$url" --data-dir "$account" --tap-points "$points" "$@" \
    >"$work/client.log" 2>&1 &
  client=$!
  echo "$client" >"$work/client.pid"
  wait_for 300 drawn title || fail "the title was not drawn"
}

# A new account through the start-up road to home, kept for the worker's cases.
install_account() {
  account="$work/account"
  local saved_work=$work
  work="$work/install" && mkdir -p "$work"
  points="$work/points"
  start_client
  forward_until 900 road home_at_rest -- "${forward[@]}"
  local reached=$?
  # The first home of an account, with its tutorial's balloons, for the home case.
  settle
  ask buttons >"$work/home-buttons.log"
  kill "$client" 2>/dev/null
  wait "$client" 2>/dev/null
  work=$saved_work
  return $reached
}

# A fault the case goes on past, so that its road still leads home and leaves the account as a
# player would (a match left at half time sends every later scene into it): said at once (the
# first one said is the case's reason) and failing the case at its end (no_faults).
fault() {
  echo "$test_name: $*"
  echo "$*" >>"$work/faults.log"
}
no_faults() { [ ! -s "$work/faults.log" ] || fail "$(head -n1 "$work/faults.log")"; }
# A road the account cannot walk (it lacks what the road spends): the case ends as waived, said
# in the sweep's summary, and fails nothing.
waive() {
  echo "$test_name: $*"
  exit 77
}

scene_now() { ask scene | sed -n 's/^scene //p'; }
# Scenes of the road to home.
road_scene() { case $1 in "" | _common | title | downloading | caution | login_bonus_v5) return 0 ;; esac; return 1; }
# The link has led away from the home.
left_home() {
  local now
  now=$(scene_now)
  ! road_scene "$now" && [ "$now" != ownerroom_v5 ]
}
at_scene() { [ "$(scene_now)" = "$1" ]; }

# Opens a scene by its launch link, tapping the home's first pop-ups away on the way.
open_link() {
  start_client --launch-link "scene://$1"
  forward_until 120 "open-$1" left_home -- "${forward[@]}" || fail_step "the link to $1 opened no scene"
}

# Waits until the shown buttons stay the same for two looks in a row (fades and entrances over).
settle() {
  local before="" now
  for ((s = 0; s < 60; s++)); do
    now=$(ask buttons)
    [ -n "$now" ] && [ "$now" = "$before" ] && return 0
    before=$now
    present "$error_panel" && fail_step "$(scene_now): an error panel showed"
    sleep 1
  done
}

# Every shown button answers a tap: none is blocked (a tap there reaches something that draws
# nothing over it, or a window drawn under the button).
check_buttons() {
  local where=$1 blocked
  shot "$where" >/dev/null
  blocked=$(ask buttons | grep '^blocked ')
  [ -z "$blocked" ] || fail "$where: buttons a tap does not reach: $(echo "$blocked" | head -n 5 | tr '\n' ';')"
}

# Presses, moves in steps and releases inside a list's view: `dir` vertical or horizontal,
# `way` on (toward the later rows) or back.
drag_view() {
  local dir=$1 way=$2 x=$3 y=$4 w=$5 h=$6 from_x to_x from_y to_y k
  from_x=$((x + w / 2)) to_x=$from_x from_y=$((y + h / 2)) to_y=$from_y
  if [ "$dir" = vertical ]; then
    from_y=$((y + h * 4 / 5)) to_y=$((y + h / 5))
  else
    from_x=$((x + w * 4 / 5)) to_x=$((x + w / 5))
  fi
  if [ "$way" = back ]; then
    k=$from_x from_x=$to_x to_x=$k
    k=$from_y from_y=$to_y to_y=$k
  fi
  xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1
  for ((k = 1; k <= 8; k++)); do
    sleep 0.1
    xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * k / 8)) \
      $((from_y + (to_y - from_y) * k / 8))
  done
  sleep 0.3
  xdotool mouseup 1
}

# The "shown F-L" of a list now ("none" when it is gone).
shown_rows() { ask lists | grep -F "list $1: " | sed -n 's/.* shown \([^ ]*\) view .*/\1/p'; }

# Lists that hold a window of a longer ranking and load the next one at their end: a drag
# moves them on and a wheel step back.
windowed_lists='^Ranking(Winpoint|TeamBtl)/'
check_windowed_list() {
  local where=$1 path=$2 dir=$3 before=$4 x=$5 y=$6 w=$7 h=$8 now
  drag_view "$dir" on "$x" "$y" "$w" "$h"
  sleep 1.5
  now=$(shown_rows "$path")
  [ "$now" != "$before" ] || fail "$where: a drag did not move the list $path (it shows $now)"
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 4
  sleep 1
  [ "$(shown_rows "$path")" != "$now" ] || fail "$where: a wheel step did not move the list $path back"
  echo "$where: $path moved on and back" >>"$work/scrolled.log"
}

# Every list whose rows pass its view: drags bring its last row, wheel steps its first again.
check_lists() {
  local where=$1 line path dir n shown x y w h k
  ask lists >"$work/$where-lists.log"
  local shape='^list (.*): (vertical|horizontal) entries ([0-9]+) shown ([0-9]+-[0-9]+|none) view (-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)$'
  while IFS= read -r line; do
    [[ $line =~ $shape ]] || fail "$where: the client's list answer is not understood: $line"
    path=${BASH_REMATCH[1]} dir=${BASH_REMATCH[2]} n=${BASH_REMATCH[3]} shown=${BASH_REMATCH[4]}
    x=${BASH_REMATCH[5]} y=${BASH_REMATCH[6]} w=${BASH_REMATCH[7]} h=${BASH_REMATCH[8]}
    [ "$shown" = none ] && continue
    [ "${shown#*-}" -ge $((n - 1)) ] && [ "${shown%-*}" -eq 0 ] && continue
    if [[ $path =~ $windowed_lists ]]; then
      check_windowed_list "$where" "$path" "$dir" "$shown" "$x" "$y" "$w" "$h"
      continue
    fi
    for ((k = 0; k <= n && ${shown#*-} < n - 1; k++)); do
      drag_view "$dir" on "$x" "$y" "$w" "$h"
      sleep 1.5
      shown=$(shown_rows "$path")
      [ -n "$shown" ] && [ "$shown" != none ] || fail "$where: the list $path went away under a drag"
    done
    [ "${shown#*-}" -ge $((n - 1)) ] ||
      fail "$where: drags did not bring the last of the $n rows of $path (it shows $shown)"
    for ((k = 0; k <= n && ${shown%-*} > 0; k++)); do
      xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 4
      sleep 1
      shown=$(shown_rows "$path")
    done
    [ "${shown%-*}" -eq 0 ] ||
      fail "$where: wheel steps did not bring the first of the $n rows of $path back (it shows $shown)"
    echo "$where: $path scrolled through its $n rows" >>"$work/scrolled.log"
  done <"$work/$where-lists.log"
}

# The back key leads out of the scene, and the screen it leads to is left uncovered. A press
# closes the topmost window first (a scene may open a row of them, as the bingo's rewards), so
# the key is pressed again, a few seconds apart, until the scene changes.
check_back() {
  local from
  from=$(scene_now)
  for ((press = 0; press < 12; press++)); do
    xdotool key --window "$window" Escape
    for ((s = 0; s < 5; s++)); do
      sleep 1
      [ "$(scene_now)" != "$from" ] && break 2
    done
  done
  [ "$(scene_now)" != "$from" ] || fail "$from: the back key did not lead out"
  settle
  check_buttons "after-$from"
}

# The checks of a shown screen; its answers kept in the case's folder.
check_screen() {
  settle
  ask buttons >"$work/$1-buttons.log"
  check_buttons "$1"
  check_lists "$1"
}

# A scene by its link: its screen, then each tab in turn, then the way out.
scene_case() {
  local scene=$1 tab n=0
  shift
  open_link "$scene"
  check_screen "$scene"
  for tab in "$@"; do
    if [[ $tab == label:* ]]; then
      local words=${tab#label:}
      tap_label "${words//_/ }"
    else
      tap "$tab"
    fi || fail_step "$scene: the tab $tab is not there to be tapped"
    check_screen "$scene-tab$((++n))"
  done
  check_back
}
# The tabs whose lists each scene shows apart: object paths, or "label:" and the words the tab
# shows (spaces as "_").
declare -A scene_tabs=(
  [present]="PresentManager/tabs/tab2/off"
  [treatment]="label:Friends'_Players"
)
for scene in "${link_scenes[@]}"; do
  # shellcheck disable=SC2086
  eval "case_$scene() { scene_case $scene ${scene_tabs[$scene]:+$(printf '%q ' ${scene_tabs[$scene]})}; }"
done

# From home, with its first pop-ups tapped away.
start_at_home() {
  start_client "$@"
  forward_until 300 home home_at_rest -- "${forward[@]}" || fail_step "the start did not lead home"
}
# Taps the first of these paths that the client's "*" answer holds (paths ending in a name
# a template gives a clone), matched as an extended regular expression.
tap_matching() {
  local x y rest
  answer=$(ask '*')
  while read -r x y rest; do
    [[ $x =~ ^[0-9]+$ ]] || continue
    if echo "$rest" | grep -Eq "$1"; then
      xdotool mousemove --window "$window" "$x" "$y" click 1
      echo "$rest" >>"$work/taps.log"
      return 0
    fi
  done <<<"$answer"
  return 1
}

match_menu="$home/SubMenu/MenuWindowMatch(Clone)/buttons"
exhibition_symbols="$select/Exhivition Select/SymbolList/Symbol Camera"
exhibition_opponent="$select/ExhibitionTop/right/OwnerList/Owner/List/List/LeagueExhibitionOne(Clone)/btn_exivision_submit"
options="$select/GameStarting"
mode_panel="$options/Auto_or_Manual"
# MATCH > Exhibitions: the dragon league's previous result plays and its OK closes it; then
# every button of the exhibition select must answer a tap. Then the exhibition road: the
# symbols in turn until one opens an exhibition top with its opponents (the dragon league's,
# the friendly matches' and the team battles' lead elsewhere), an opponent, the deck, the match
# options under their play-mode panel, the match (sped up), half time and its player pop-up,
# the result's steps and home.
case_exhibition() {
  start_at_home
  forward_until 120 exhibitions in_league_select -- "$match_menu/buttonLD" "$match_button" ||
    fail_step "MATCH > Exhibitions did not open the league select"
  for ((i = 0; i < 60; i++)); do
    shot exhibition-effect >/dev/null
    tap_matching 'DragonLeagueResultEffect.*/btn_ok$' && { sleep 2; break; }
    sleep 1
  done
  check_screen exhibition-select
  for ((i = 0; i < 12; i++)); do
    tap "$exhibition_symbols/Scroll/LeagueExhibitionSymbolOne(Clone)/league_symbol" ||
      fail_step "the exhibition select shows no symbol to tap"
    wait_for 10 present "$exhibition_opponent" && break
    xdotool key --window "$window" Escape
    wait_for 30 present "$exhibition_symbols/Interface/Csr/Csr_R/arrow" ||
      fail_step "the back key did not lead back to the exhibition select"
    tap "$exhibition_symbols/Interface/Csr/Csr_R/arrow"
    sleep 2
  done
  check_screen exhibition-top
  local to_options=("${to_match[@]:3}" "$select/League2TeamEdit/right_exhibition/btn_submit"
    "$exhibition_opponent")
  forward_until 300 exhibition-options present "$mode_panel/btn_semiauto" -- "${to_options[@]}" ||
    fail_step "the exhibition's opponent did not lead to the match options"
  check_options_dimmed
  forward_until 300 exhibition-start in_match -- "${to_match[@]}" "${to_options[@]}" ||
    fail_step "the exhibition's match options did not lead to a match"
  tap_until 120 "$game/UIItem/GameSpeed/off" present "$game/UIItem/GameSpeed/on" ||
    fail_step "the exhibition match's speed button did not take a tap"
  wait_without_panel 900 exhibition-first-half to_halftime ||
    fail_step "the exhibition's first half did not reach half time"
  if wait_for 60 present "$halftime_scene_go"; then
    check_halftime_popup
  else
    fault "half time: the half-time dialog's OK did not lead to the half-time scene"
  fi
  forward_until 600 exhibition-result home_at_rest -- "$halftime_dialog" "$halftime_scene_go" \
    "${result_steps[@]}" "${forward[@]}" || fail_step "the exhibition's result did not lead home"
  check_screen exhibition-home
  no_faults
}

# Under the play-mode panel every piece of the match options lies under the panel's dimmer as
# often as the window's background does, once: a dimmer drawn by two cameras darkens the window
# twice and a piece that the second one draws again between the two (the opponent captain's
# icon) once.
check_options_dimmed() {
  settle
  local pieces odd
  mapfile -t pieces < <(ask "drawn $options" | grep -vF "drawn $mode_panel/" | sed 's/^drawn /stack /')
  shot options-dimmed
  [ ${#pieces[@]} -gt 0 ] || { fault "the match options: nothing of the window is drawn"; return; }
  ask "${pieces[@]}" >"$work/options-stacks.log"
  grep -qF "stack $options/gameStartSubmit/btn_enemy_icon/" "$work/options-stacks.log" ||
    fault "the match options: the opponent captain's icon is not drawn"
  # "<piece> <times>" for each piece, counted from the options' path on.
  awk -v dimmer="$mode_panel/mask" -v from=$((${#options} + 8)) '/^stack / {
      at = index($0, ": "); over = substr($0, at + 2); n = 0
      while ((i = index(over, dimmer)) > 0) { n++; over = substr(over, i + length(dimmer)) }
      print substr($0, from, at - from), n
    }' "$work/options-stacks.log" >"$work/options-dimmed.log"
  local window
  window=$(sed -n 's/^bg //p' "$work/options-dimmed.log")
  odd=$(awk -v times="$window" '$NF != times { print $NF "x " $0 }' "$work/options-dimmed.log" | sed 's/ [0-9]*$//')
  [ "$window" = 1 ] && [ -z "$odd" ] ||
    fault "the match options: the play-mode panel's dimmer lies ${window:-0}x over the window, and otherwise over: $(echo "${odd:-nothing}" | head -n 5 | tr '\n' ';')"
}

halftime="LeagueHalfTime2"
player_popup="$halftime/PlayerDetailWindow"
# At half time a field player's detail opens the player pop-up over the scene: every picture of
# the selected-player panel it was opened from lies under it, and it takes every tap over what
# it dims.
check_halftime_popup() {
  settle
  local mode="$halftime/Canvas/scale/ModeButton"
  if present "$mode/PosChange"; then
    tap "$mode/PosChange"
    wait_for 15 present "$mode/CharDetail" ||
      { fault "half time: the mode button did not switch to the players' details"; return; }
  fi
  tap "$halftime/Canvas/scale/CharaMemberMap/FieldCharaObjBase/IconObj0" ||
    { fault "half time: the first field player is not there to be tapped"; return; }
  local detail="$halftime/selected_player/_case_not_empty/btn_detail" pieces over reached targets
  wait_for 30 present "$detail" || { fault "half time: a field player's tap showed no selected-player panel"; return; }
  tap "$detail"
  wait_for 30 present "$player_popup/Confirm/Close" ||
    { fault "half time: the selected player's detail opened no player pop-up"; return; }
  settle
  shot halftime-popup
  mapfile -t pieces < <(ask "drawn $halftime/selected_player" | sed 's/^drawn /over /')
  if [ ${#pieces[@]} -eq 0 ]; then
    fault "half time: the selected-player panel is not drawn under the player pop-up"
  elif over=$(ask "${pieces[@]}" | grep -vF ": by $player_popup/"); then
    fault "half time: the selected-player panel lies over the player pop-up: $(echo "$over" | head -n 3 | tr '\n' ';')"
  fi
  # Every object that takes taps outside the pop-up, each asked where a tap reaches it.
  mapfile -t targets < <(ask '*' | sed -E 's/^(-?[0-9]+ -?[0-9]+|covered) //; s/: by .*//' | grep -vF "$player_popup/")
  ask "${targets[@]}" >"$work/halftime-popup-taps.log"
  ask buttons >"$work/halftime-popup-buttons.log"
  reached=$(grep -E '^-?[0-9]+ -?[0-9]+ ' "$work/halftime-popup-taps.log" | cut -d' ' -f3-)
  [ -z "$reached" ] || fault "half time: taps pass the player pop-up to what it dims: $(echo "$reached" | head -n 5 | tr '\n' ';')"
  tap "$player_popup/Confirm/Close"
  wait_for 30 eval "! present '$player_popup/Confirm/Close'" || fault "half time: the player pop-up's Close did not close it"
}
in_league_select() { at_scene league2_select; }

scout="GachaVer5Manager"
scout_draw=("$scout/Canvas_scout_dialog/window_dialog/useItem_confirm/btn_scout"
  "$scout/Canvas/scout_unit/scout_button/btn_1scout")
# Taps the shown button that shows `text`.
tap_label() {
  local x y rest
  answer=$(ask "label $1")
  read -r x y rest <<<"$answer"
  [[ $x =~ ^[0-9]+$ ]] || return 1
  xdotool mousemove --window "$window" "$x" "$y" click 1
  echo "$rest" >>"$work/taps.log"
}

# Taps the n-th (from the top) of the shown buttons whose paths match the extended regular
# expression (banners whose titles are pictures).
tap_nth_matching() {
  local line x y rest
  line=$(ask '*' | while read -r x y rest; do
    [[ $x =~ ^[0-9]+$ && $rest =~ $1 ]] && echo "$y $x $rest"
  done | sort -n | sed -n "$2p")
  read -r y x rest <<<"$line"
  [[ ${x:-} =~ ^[0-9]+$ ]] || return 1
  xdotool mousemove --window "$window" "$x" "$y" click 1
  echo "$rest" >>"$work/taps.log"
}

# A box of the scout, by its banner's place in the banner list (the titles are pictures): one
# draw, and its production, which opens on the 11th tap of its screen button (not the 10th)
# and leads to the draw's result.
box_case() {
  local banner=$1 place=$2 box="ScoutLumenTown/Canvas/btn_screen" tap_no
  start_at_home
  forward_until 120 scout at_scene scout_ver5 -- "$home/MenuFooter/FooterMenu_bg/button_scout" ||
    fail_step "SCOUT did not open the scout"
  settle
  tap_nth_matching '/GachaBanner\(Clone\)$' "$place" || fail_step "the scout shows no $banner banner"
  sleep 2
  forward_until 120 draw at_scene scout_lumenTown -- "${scout_draw[@]}" ||
    fail_step "the $banner's draw did not start its production"
  wait_for 120 present "$box" || fail_step "the $banner's production showed no box to tap"
  for ((tap_no = 1; tap_no <= 11; tap_no++)); do
    [ "$(scene_now)" = scout_lumenTown ] && present "$box" ||
      fail_step "the $banner opened before its 11th tap (after $((tap_no - 1)))"
    shot "box-$tap_no" >/dev/null
    tap "$box" || fail_step "the $banner's box took no tap $tap_no"
    # Each tap before the one that opens it plays the box's tap reaction.
    [ "$tap_no" -eq 11 ] || reacting "box-$tap_no" || fail "$banner: tap $tap_no showed no reaction (the box drew: $(ask "drawn ScoutLumenTown" | tr '\n' ';'))"
  done
  wait_for 120 at_scene scout_result_0505 ||
    fail_step "the $banner did not open on its 11th tap and lead to the result (the scene is $(scene_now))"
  check_screen "$banner-result"
}
# The tap reaction's animation is drawn within a few seconds (it is short: looked for often).
reacting() {
  for ((r = 0; r < 20; r++)); do
    ask "drawn ScoutLumenTown" | tee "$work/$1-drawn.log" | grep -q 'lumentown_3_touch' && return 0
    sleep 0.2
  done
  return 1
}
case_gold_box() { box_case "Gold Box" 6; }
case_town_box() { box_case "Town Box" 5; }

# Waits until none of the paths the "*" answer holds match the extended regular expression.
gone_matching() { ! ask '*' | grep -Eq "$1"; }

# The home at rest: its buttons, and no button a tap reaches through a balloon drawn over it (here or on the account's first home, where the
# tutorial's balloons show).
case_home() {
  start_at_home
  check_screen home
  local under
  under=$(grep -h '^under ' "$work/home-buttons.log" "$(dirname "$account")/install/home-buttons.log")
  [ -z "$under" ] || fail "home: taps pass through what is drawn over: $(echo "$under" | head -n 3 | tr '\n' ';')"
}

book_detail="PlayersbookManager/detail/Dialog"
# The players book: a heroine's detail, its Zoom, and the zoom's Back back to the detail.
case_zoom_back() {
  open_link players_book
  settle
  tap_matching '^PlayersbookManager/Panel/anchor/content/' || fail_step "the players book shows no heroine to tap"
  wait_for 30 present "$book_detail/Status/btn_clear" || fail_step "a heroine's tap opened no detail"
  check_screen players_book-detail
  tap_label Zoom || fail_step "the heroine's detail shows no Zoom"
  wait_for 30 present "$book_detail/Zoom/Pinch" || fail_step "the detail's Zoom opened no zoom"
  check_screen players_book-zoom
  tap_label Back || tap_label BACK || tap_matching '/footerButton_back$' ||
    fail_step "the zoom shows no Back"
  wait_for 30 eval "! present '$book_detail/Zoom/Pinch'" || fail_step "the players book's zoom Back did nothing"
  check_screen players_book-after-zoom
}

shell_menu="MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_menu"
# The menu shell opened over the present box.
open_shell_over_presents() {
  open_link present
  settle
  tap "$shell_menu" || fail_step "the present box shows no MENU"
  settle
  ask buttons >"$work/present-shell-buttons.log"
  shot present-shell
}
# The menu shell dims the present box: none of the box's rows, tabs and buttons stays bright
# and takes taps over it.
case_shell_dims() {
  open_shell_over_presents
  local bright
  bright=$(grep -E '^[0-9]+ [0-9]+ PresentManager/' "$work/present-shell-buttons.log" | cut -d' ' -f3-)
  [ -z "$bright" ] || fail "present-shell: behind the menu shell these stay bright and take taps: $(echo "$bright" | head -n 5 | tr '\n' ';')"
}
# The menu shell's buttons over the present box answer, and its FRIENDS leads to the friends.
case_shell_friends() {
  open_shell_over_presents
  check_buttons present-shell
  tap_label FRIENDS || fail_step "the menu shell shows no FRIENDS"
  wait_for 60 at_scene friend || fail_step "the menu shell's FRIENDS over the present box did nothing"
  check_screen friend-from-shell
}

# Treatment: a friend's player healed from the friends' tab; the "Healed!" result is drawn over
# the rows and buttons it lies on.
case_treatment_heal() {
  local healed="TreatmentManager/FriendResult/pop/text" over=""
  open_link treatment
  check_screen treatment
  tap_label "Friends' Players" || tap "TreatmentManager/tabs/tab_friend" ||
    fail_step "the treatment shows no friends' tab"
  check_screen treatment-friends
  tap_label Heal || fail_step "the friends' tab shows no Heal"
  wait_for 30 present "TreatmentManager/DialogFriend/treat/btn" || fail_step "Heal opened no dialog"
  tap "TreatmentManager/DialogFriend/treat/btn"
  # The request's waiting indicator may still be fading out over the result as it shows.
  for ((i = 0; i < 30; i++)); do
    over=$(ask "over $healed")
    [[ $over == over* && $over != *": by Indicator(Clone)/"* ]] && break
    sleep 0.5
  done
  shot treatment-healed
  [ "$over" = "over $healed: nothing" ] || fail "treatment: the Healed! result lies under the friends' rows ($over)"
}

# A scene's button opens a window whose Close closes it and leaves the scene uncovered.
# Arguments: the scene, the button, the window's Close, the window's name in the shots, what
# the window is.
window_road() {
  local scene=$1 opener=$2 close=$3 name=$4 what=$5
  open_link "$scene"
  settle
  tap "$opener" || fail_step "$scene: the button $opener of the $what is not there"
  wait_for 30 present "$close" || fail_step "$opener opened no $what"
  check_screen "$name"
  tap "$close"
  wait_for 30 eval "! present '$close'" || fail_step "the $what's Close did not close it"
  check_screen "after-$name"
}

# A hearts counter's information button opens the breakdown of free and paid hearts (the
# treatment's header carries one).
case_hearts_info() {
  window_road treatment "TreatmentManager/header/hearts/own_heart_back" \
    "VirtualCurrencyManager(Clone)/Confirm/Window/Close" hearts-info "hearts breakdown"
}

# The shop's VIP rewards: the next level's dialog and its reward list.
case_vip_rewards() {
  window_road shop "ShopManager/vip/vip_level_btn" "ShopManager/vip_dialog_confirm/Dialog/ButtonClose" \
    shop-vip "VIP dialog"
}

division_confirm="$select/League2DivisionConfirm"
skip_dialog="$division_confirm/DialogGameSkip"
skip_result="$result/SkipGameResult/motion"
# The step windows of a played match's result that are drawn now, a line each.
result_steps_drawn() {
  ask "drawn $result/GameEndSet 1" "drawn $result/CharaConfirmSet" "drawn $result/RewardConfirmSet" \
    "drawn $result/FriendRequestSet 2"
}
# The league road with a skip ticket: the division's skip and its dialog's Skip, the skip's
# animation and its result, over which none of a played match's step windows is drawn, and
# the result's way back to the leagues.
case_skip_result() {
  start_at_home
  forward_until 120 league at_league_select -- "${to_league[@]}" "${forward[@]}" ||
    fail_step "MATCH > League did not open the league select"
  forward_until 120 division present "$division_confirm/right/_case_can_skip/btn_gameskip" -- \
    "$challenge" || fail_step "the division's challenge showed no skip"
  local lack="$skip_dialog/_case_lack_ticket/text" steps
  tap "$division_confirm/right/_case_can_skip/btn_gameskip"
  wait_for 30 eval "present '$skip_dialog/_case_enough_ticket/btn_gameskip' || ask 'text $lack' | grep -q '^text '" ||
    fail_step "the division's skip opened no dialog"
  present "$skip_dialog/_case_enough_ticket/btn_gameskip" ||
    waive "the account holds no skip ticket to skip with (the dialog says: $(ask "text $lack" | sed 's/^[^:]*: //'))"
  shot skip-dialog
  tap "$skip_dialog/_case_enough_ticket/btn_gameskip"
  wait_for 60 at_scene league2_result || fail_step "the skip did not lead to its result"
  # Until the scene has its answer and starts (its skip windows show), the template's first
  # step lies under the loading cover: the steps are checked from then on.
  for ((i = 0; i < 120; i++)); do
    shot skip-now >/dev/null
    if ask "drawn $result/SkipGameResult" | grep -q '^drawn '; then
      steps=$(result_steps_drawn | sed "s|^drawn $result/||")
      [ -z "$steps" ] || fail "the skip's result: a played match's step windows are drawn with it: $(echo "$steps" | head -n 3 | tr '\n' ';')"
    fi
    present "$skip_result/btn_return_league" && break
    sleep 1
  done
  present "$skip_result/btn_return_league" || fail_step "the skip's result showed no way back to the leagues"
  check_screen skip-result
  steps=$(result_steps_drawn | sed "s|^drawn $result/||")
  [ -z "$steps" ] || fail "the skip's result: a played match's step windows are drawn with it: $(echo "$steps" | head -n 3 | tr '\n' ';')"
  tap "$skip_result/btn_return_league"
  wait_for 60 at_league_select || fail_step "the skip result's way back did not lead to the leagues"
}

chara_list="ConditionManager"
training="$chara_list/CharaDetail/Scroll/ScrollList/CharaTrainingParent"
training_rows="$training/Scroll View/anchor/List"
training_confirm="$chara_list/CharaDetail/DialogCharaTraining(Clone)/Dialog"
held_menus() { ask "text $training/count/num" | sed -n 's/^text [^:]*: //p'; }
# The player hub's training tab: in the sale mode every shown menu is chosen, and the Train
# button takes none of them (a training takes one to five menus); in the training mode one
# chosen menu's Train opens the training confirmation.
case_training_sale() {
  open_link chara_list
  settle
  tap "$chara_list/scene/list_group/panel/anchor/content/row_0" || fail_step "the character list shows no card"
  wait_for 30 present "$chara_list/ConditionCharaDetail/Window/buttons/btn_training" ||
    fail_step "a card's tap opened no card pop-up with its Training"
  tap "$chara_list/ConditionCharaDetail/Window/buttons/btn_training"
  wait_for 60 present "$training/tabs/buy_off" || fail_step "the card's Training opened no training tab"
  settle
  tap "$training/tabs/buy_off"
  wait_for 30 present "$training/tabs/training_off" || fail_step "the training tab's Sell did not switch to the sale"
  local row chosen before after
  while read -r row; do
    tap "$row"
    wait_for 10 present "${row%/btn_off}/btn_on" || fail_step "the sale's menu ${row%/buy/btn_off} was not chosen"
  done < <(ask '*' | grep -E '^[0-9]+ [0-9]+ ' | cut -d' ' -f3- | grep -E '/row_[0-9]+/buy/btn_off$')
  chosen=$(ask '*' | grep -cE "^[0-9]+ [0-9]+ .*/row_[0-9]+/buy/btn_on$")
  shot training-sale
  [ "$chosen" -gt 5 ] || fail_step "the sale chose $chosen menus, not more than the five a training takes"
  tap "$training/btn_training/btn_sell" || fail_step "the sale shows no Train"
  if wait_for 15 present "$training_confirm/btn_submit/btn_submit"; then
    shot training-confirm
    before=$(held_menus)
    tap "$training_confirm/btn_submit/btn_submit"
    wait_for 60 eval '[ "$(held_menus)" != "$before" ]'
    after=$(held_menus)
    fail "training: the sale's Train opened the training confirmation with the $chosen menus chosen for sale; its Train left $after of $before held menus"
  fi
  tap "$training/tabs/training_off"
  wait_for 30 present "$training/tabs/buy_off" || fail_step "the sale's Training did not switch back to the training"
  tap "$training_rows/row_0/training/btn_off" || fail_step "the training shows no menu to choose"
  wait_for 10 present "$training_rows/row_0/training/btn_on" || fail_step "the training's first menu was not chosen"
  tap "$training/btn_training/btn_sell"
  wait_for 30 present "$training_confirm/btn_submit/btn_submit" ||
    fail_step "one chosen menu's Train opened no training confirmation"
  check_screen training-confirm
  tap "$training_confirm/Close"
  wait_for 30 eval "! present '$training_confirm/Close'" || fail_step "the training confirmation's Close did not close it"
}
