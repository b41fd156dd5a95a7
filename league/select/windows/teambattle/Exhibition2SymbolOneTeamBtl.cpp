// The team battle parts of an exhibition symbol: the step panels by phase, the double-try
// toggle, the points panel, and the posting of the entry with its reward request.

#include <array>
#include <string>

#include "core/game/GameMgr.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/ExhibitionHooks.h"
#include "league/select/windows/teambattle/TeamBtlRecordRequest.h"
#include "league/select/windows/teambattle/TeamBtlSymbolRules.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "social_data/posting/PostingMgr.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

constexpr const char* kHelpUrl = "web/html/team_btl/team_btl_help.php?exhibition_id=";
constexpr const char* kTweetRewardPath = "web/league2/exe_tweet_reward.php";
constexpr const char* kTweetRewardKey = "exe_tweet_reward";
// The install-tracking redirect the post links to (the exhibition id is its link id) and the
// game's hashtag.
constexpr const char* kInstallLinkBase = "https://pitchside.example/install?link_id=";
constexpr const char* kHashtag = "#pitchside";
constexpr const char* kTimeFormat = "MM/dd HH:mm";

// A null base is skipped, which lets the step cases below pass a panel that the layout lacks.
void SetText(engine::SceneObject* base, const std::string& path, const std::string& text) {
  if (base) Common::SetFindTextVal2(base, path, text);
}

// The comment's full-width at signs become line breaks.
std::string EntryComment(std::string text) {
  // These three bytes are the UTF-8 form of U+FF20. Each match shrinks to one byte, so the search
  // goes on at pos + 1, just past the new line break: in "A＠B" the sign is at 1, the text becomes
  // "A\nB", and the next search starts at 2.
  const std::string at = "\xEF\xBC\xA0";
  for (size_t pos = text.find(at); pos != std::string::npos; pos = text.find(at, pos + 1)) {
    text.replace(pos, at.size(), "\n");
  }
  return Common::CreateLineText(text, 15);
}

}  // namespace

// Loads the special heroines of the side the user's record names, then refreshes the symbol. The
// list must be filled before Update_TeamBtlSymbol, which shows or hides the heroine buttons by
// whether it is empty.
void Exhibition2SymbolOne::Setup_TeamBtlSymbol() {
  const auto master = _exhibition_data_m ? _exhibition_data_m->GetTeamBtlDataM() : nullptr;
  const auto record = master ? _root->GetTeamBtlDataI(master->GetExhibitionId()) : nullptr;
  if (!record) return;
  // Cleared first so that a repeated setup doesn't list the heroines twice.
  _chara_sp_data_list.clear();
  for (const auto& row : GameLib::GameMgr::GetTeamBtlCharaSpDataMList(master->GetExhibitionId(),
                                                                      record->GetSelectTeamId())) {
    _chara_sp_data_list.push_back(row);
  }
  Update_TeamBtlSymbol();
  UpdateButton();
}

// Gives an empty string when the exhibition has no team battle master or the user has no record
// for it.
std::string Exhibition2SymbolOne::GetSelectTeamName() const {
  const auto master = _exhibition_data_m ? _exhibition_data_m->GetTeamBtlDataM() : nullptr;
  const auto record = master ? _root->GetTeamBtlDataI(master->GetExhibitionId()) : nullptr;
  return record ? record->GetSelectTeamName(*master) : std::string();
}

// Redraws the whole symbol from the current phase and records. It first hides the marks, the
// points and the step panels, then shows what GetTeamBtlStep selects, so it can run again after
// any change without leaving parts of the former step on screen.
void Exhibition2SymbolOne::Update_TeamBtlSymbol() {
  if (!_exhibition_data_m || Kind() != ExhibitionKind::TEAM_BTL) return;
  const auto master = _exhibition_data_m->GetTeamBtlDataM();
  const auto record = master ? _root->GetTeamBtlDataI(master->GetExhibitionId()) : nullptr;
  if (!record) return;
  const TEAM_BTL_PHASE phase = master->GetCalcPhase_Update();
  // The double-willpower background needs both the battle phase and an entered user.
  engine::SetShown(_willpower_x2_bg_obj, phase == TEAM_BTL_PHASE::BTL && record->IsEntry());
  engine::SceneObject* symbol = gameObject();
  engine::SceneObject* team_window = symbol->Find("team_window");
  for (const char* mark :
       {"team_competition_entry", "team_competition_finish", "team_competition_not_entry"}) {
    engine::SetShown(Common::GetFindGameObj(symbol, mark), false);
  }
  engine::SceneObject* points = symbol->Find("league_symbol/event_team_btl");
  engine::SetShown(points, false);
  const std::string help_url = kHelpUrl + std::to_string(_exhibition_data_m->GetExhibitionId());
  // Seven slots for six panels: slot 0 stays null so that step numbers 1 to 6 index the array
  // directly. Without a team window every slot stays null.
  std::array<engine::SceneObject*, 7> panels{};
  for (int32_t i = 1; i <= 6 && team_window; ++i) {
    engine::SceneObject* panel = team_window->Find("team_window_step" + std::to_string(i));
    panels[static_cast<size_t>(i)] = panel;
    if (!panel) continue;
    if (engine::SceneObject* help = panel->Find("btn_reward_detail")) {
      ExhibitionHooks::Get().SetHelpUrl(*help, help_url);
      help->SetActive(true);
    }
    if (engine::SceneObject* sp_btn = panel->Find("LeagueSpCharaBtn/btn")) {
      // Only the inner button follows the heroine list here. Its parent, LeagueSpCharaBtn, is
      // switched separately by steps 1, 4 and 5, and a hidden parent hides the button whatever the
      // list holds.
      sp_btn->SetActive(!_chara_sp_data_list.empty());
      sp_btn->GetOrAddComponent<ButtonAction>()->SetActionFunction([this] { OpenSpCharaDialog(); });
    }
    panel->SetActive(false);
  }
  engine::SetShown(team_window, true);
  engine::SceneObject* target_obj = TapTarget();
  auto* target = target_obj ? target_obj->GetComponent<ButtonAction>() : nullptr;
  // Taps are allowed again before the step is known, then barred if the step says so; otherwise a
  // bar set in an earlier phase would stay.
  if (target) target->_invalid_flg = false;
  const auto world = _root->GetTeamBtlDataW(master->GetExhibitionId());
  // The step depends on four facts: the phase, whether the user entered, whether the world record
  // exists, and whether the user's work index has reached RESULT. It yields a mark, a panel number
  // and whether the symbol can be tapped.
  const TeamBtlStep step =
      GetTeamBtlStep(static_cast<int32_t>(phase), record->IsEntry(), world != nullptr,
                     record->GetWorldWorkIndex() == static_cast<int32_t>(WORK_INDEX::RESULT));
  if (target && !step.tap_valid) target->_invalid_flg = true;
  switch (step.mark) {
    case TeamBtlMark::ENTRY:
      engine::SetShown(Common::GetFindGameObj(symbol, "team_competition_entry"), true);
      break;
    case TeamBtlMark::FINISH:
      engine::SetShown(Common::GetFindGameObj(symbol, "team_competition_finish"), true);
      break;
    case TeamBtlMark::NOT_ENTRY:
      engine::SetShown(Common::GetFindGameObj(symbol, "team_competition_not_entry"), true);
      break;
    case TeamBtlMark::NONE:
      break;
  }
  // A step with panel 0 shows no panel and falls to the default case below.
  engine::SceneObject* panel = step.panel > 0 ? panels[static_cast<size_t>(step.panel)] : nullptr;
  engine::SetShown(panel, true);
  switch (step.panel) {
    case 1:
      // Hides the parent, so step 1 has no heroine button even if the loop above activated the
      // inner one.
      if (engine::SceneObject* sp = panel ? panel->Find("LeagueSpCharaBtn") : nullptr) {
        sp->SetActive(false);
      }
      SetText(panel, "team_texts/_dytext_entry", EntryComment(master->GetComment()));
      SetText(panel, "symbol_texts/_dytext_game_day", master->GetBtlStartTimeStr("MM/dd"));
      // The entry period from first to last day, for instance "04/01～04/05".
      SetText(panel, "symbol_texts/_dytext_entry_time",
              master->GetStartTimeStr("MM/dd") + "～" + master->GetEntryEndTimeStr("MM/dd"));
      break;
    case 2:
      SetText(panel, "team_texts/_dytext_team_name", GetSelectTeamName());
      SetText(panel, "team_texts/_dytext_start_time",
              master->GetBtlStartTimeStr(kTimeFormat) + " Open Period");
      break;
    case 3:
      // The points object was hidden above and comes back for this step alone.
      engine::SetShown(points, true);
      UpdateTeamBtlBtlPanel(panel, *master);
      break;
    case 4:
      if (engine::SceneObject* sp = panel ? panel->Find("LeagueSpCharaBtn") : nullptr) {
        // Shows the parent only; the inner button still stays off when the heroine list is empty.
        sp->SetActive(true);
      }
      SetText(panel, "team_texts/_dytext_start_time",
              master->GetRewardStartTimeStr(kTimeFormat) + " Announcement Period");
      break;
    case 5: {
      engine::SetShown(panel ? panel->Find("LeagueSpCharaBtn") : nullptr, false);
      // Undoes the loop above, which turned the help button on in every panel that has one.
      engine::SetShown(panel ? panel->Find("btn_reward_detail") : nullptr, false);
      // The world record gives winner and loser as team ids. The ids pick the names from the
      // master and the totals from the world record, so each name and its points must use the same
      // id.
      const int32_t winner = world->GetWinnerTeamId();
      const int32_t loser = world->GetLoserTeamId();
      SetText(panel, "team_texts/_dytext_winner_team_name", master->GetTeamName(winner));
      SetText(panel, "team_texts/_dytext_winner_team_point",
              std::to_string(world->GetResultPoint(winner)));
      SetText(panel, "team_texts/_dytext_loser_team_name", master->GetTeamName(loser));
      SetText(panel, "team_texts/_dytext_loser_team_point",
              std::to_string(world->GetResultPoint(loser)));
      SetText(panel, "team_texts/_dytext_result_winner_team", master->GetTeamName(winner));
      break;
    }
    case 6: {
      // The following team battle is looked up as this exhibition's id plus one: for id 12 it asks
      // for 13. If that has no master row, the text is emptied so that no old date remains.
      const auto next = GameLib::GameMgr::GetTeamBtlDataM(master->GetExhibitionId() + 1);
      SetText(panel, "team_texts/_dytext2",
              next ? "Next\n" + next->GetStartTimeStr(kTimeFormat) + "Open" : std::string());
      break;
    }
    default:
      break;
  }
  // The post button lies outside the step panels and follows its own conditions, so it is
  // refreshed for every step.
  tmp_updateTwitterBtn();
}

// Fills the battle step's panel and the symbol's points. Both the user's record and the world
// record are required; if either is absent, the texts are left as they were.
void Exhibition2SymbolOne::UpdateTeamBtlBtlPanel(engine::SceneObject* panel, TeamBtlDataM& master) {
  const auto record = _root->GetTeamBtlDataI(master.GetExhibitionId());
  const auto world = _root->GetTeamBtlDataW(master.GetExhibitionId());
  if (!record || !world) return;
  SetText(panel, "team_texts/_dytext_team_name", GetSelectTeamName());
  SetText(panel, "team_texts/_dytext_total_time", master.GetEndTimeStr(false));
  SetText(panel, "team_texts/_dytext_1_team_name", master.GetTeamName(1));
  SetText(panel, "team_texts/_dytext_2_team_name", master.GetTeamName(2));
  // Both sides' totals open together. Until then each shows question marks, with the opening time
  // beside it in place of the number.
  const bool open = master.IsScoreOpen();
  for (int32_t side : {1, 2}) {
    // The side number is part of the node name: side 2 gives "team_texts/_dytext_2_team_point",
    // and its opening time goes to the same name with "_open_str" added.
    const std::string prefix = "team_texts/_dytext_" + std::to_string(side) + "_team_point";
    SetText(panel, prefix, open ? std::to_string(world->GetResultPoint(side)) : "?????????");
    engine::SceneObject* open_text = panel ? panel->Find(prefix + "_open_str") : nullptr;
    engine::SetShown(open_text, !open);
    if (!open)
      SetText(panel, prefix + "_open_str", master.GetScoreOpenTimeStr(kTimeFormat) + "Open");
  }
  if (engine::SceneObject* rank = panel ? panel->Find("rank") : nullptr) {
    // The rank marks are children named by number. All are switched off before the current one is
    // switched on, so rank 3 leaves just the child "3" showing.
    for (engine::SceneObject* child : rank->children()) child->SetActive(false);
    engine::SetShown(rank->Find(std::to_string(record->GetRank())), true);
  }
  engine::SceneObject* points = gameObject()->Find("league_symbol/event_team_btl");
  // The panel is complete by here; what follows concerns the points object alone.
  if (!points) return;
  Common::SetFindTextVal(points, "_dytext_btl_point",
                         std::to_string(record->GetTeamBtlPoint()) + "Pt");
  // In rate mode the user sees two figures, the team battle points and the plain points, together
  // with the team's rate. Otherwise the plain points, their label and the rate are hidden.
  const bool rate_mode = master.IsRateMode();
  engine::SetShown(Common::GetFindGameObj(points, "text_plaint_pt"), rate_mode);
  engine::SceneObject* plain = Common::GetFindGameObj(points, "_dytext_btl_plain_point");
  engine::SetShown(plain, rate_mode);
  if (rate_mode && plain) {
    Common::SetFindTextVal2(plain, "", std::to_string(record->GetTeamBtlPointPlain()) + "Pt");
  }
  Common::SetFindTextVal(points, "_dytext_actionP", "AP " + std::to_string(GetUseAct()));
  engine::SceneObject* rate = Common::GetFindGameObj(points, "team_point_rate");
  engine::SetShown(rate, rate_mode);
  if (rate) {
    // The rate belongs to the side the user chose, so it is read from the world record by the
    // user's team id.
    Common::SetFindTextVal(rate, "_dytext_rate",
                           TeamPointRateText(world->GetTeamPointRate(record->GetSelectTeamId())));
  }
}

void Exhibition2SymbolOne::tmp_setupTwitterBtn() {
  engine::SceneObject* btn = gameObject()->Find("team_window/btn_twitter");
  if (auto* button = btn ? btn->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction([this] {
      // One routine covers the post, the reward request and the message panels, so further taps
      // are ignored until all of them are over.
      if (_tweet_routine.IsRunning()) return;
      _tweet_routine = StartRoutine(TweetCoroutine());
    });
  }
  tmp_updateTwitterBtn();
}

// Sets the button to its default look, then narrows it. With a record, it shows only in the entry
// phase and only to a user who has entered. Once the record says the post was made, the completion
// text appears.
void Exhibition2SymbolOne::tmp_updateTwitterBtn() {
  engine::SceneObject* btn = gameObject()->Find("team_window/btn_twitter");
  if (!btn) return;
  btn->SetActive(true);
  engine::SceneObject* complete = btn->Find("text_twitter_complete");
  engine::SetShown(complete, false);
  const auto master = _exhibition_data_m ? _exhibition_data_m->GetTeamBtlDataM() : nullptr;
  const auto record = master ? _root->GetTeamBtlDataI(master->GetExhibitionId()) : nullptr;
  if (!record) return;
  if (master->GetCalcPhase_Update() != TEAM_BTL_PHASE::ENTRY || !record->IsEntry()) {
    btn->SetActive(false);
    return;
  }
  if (record->IsTweet()) {
    engine::SetShown(complete, true);
    // The button stays visible as a sign of completion, but without its collider it takes no more
    // taps.
    if (auto* collider = btn->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  }
}

// Runs in strict order: post, reward request, button refresh, message. The reward is requested
// only after a successful post, so cancelling or failing leaves the record untouched.
engine::Routine Exhibition2SymbolOne::TweetCoroutine() {
  const int32_t exhibition_id = _exhibition_data_m->GetExhibitionId();
  const TeamBtlPost post =
      CreateTeamBtlPost(kInstallLinkBase + std::to_string(exhibition_id), kHashtag);
  auto posting = PostingMgr::GetInstance();
  posting->SetStatusDuplicateSuccess(true);
  engine::Routine send =
      posting->PostStatusText(post.text, post.confirm_text, post.confirm_sub, gameObject());
  co_await send;
  if (!posting->IsPostSuccess()) {
    // A cancelled post also counts as no success, so it is told apart here and ends without an
    // error panel.
    if (posting->IsCancel()) co_return;
    engine::Routine failed = ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine("Vote failed.");
    co_await failed;
    co_return;
  }
  Dict fields;
  fields.Set("exhibition_id", Value(exhibition_id));
  // Shared with the request routine, which fills it in; it can be read only after the co_await
  // below.
  auto answer = std::make_shared<TeamBtlRecordAnswer>();
  engine::Routine request =
      RequestTeamBtlRecord(*_root, kTweetRewardKey, kTweetRewardPath, std::move(fields),
                           "Exhibition2SymbolOne: the posting reward's record", answer);
  co_await request;
  // A failed request has shown its error panel; the button keeps its state.
  if (!answer->answered) co_return;
  // Reads the user's record afresh, so it must come after the request. A record now marked as
  // posted brings up the completion text before the message opens.
  tmp_updateTwitterBtn();
  engine::Routine received = ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine("Vote received.");
  co_await received;
}

}  // namespace League2Select
