/*
 * Drives the window of one division from loading to closing. Startup looks up the scene objects
 * once, and InitWnd then takes a division and derives its rewards, next game type and skip state.
 * StartupWnd loads what that game type needs and raises _is_setup at the end; StartWnd fills the
 * view, shows it and starts a once-a-second refresh of the start panel. The quick variants show
 * the window again without refilling the left view or the rewards. EndWnd stops the refresh and
 * stores the double-try choice.
 */
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "league/select/windows/SubWnd_LeagueSelect.h"
#include "league/select/windows/division/League2GameSkipConfirm.h"
#include "league/select/windows/division/League2WinPointLine.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

// How long the window waits for its banner picture.
constexpr float kBannerWaitSeconds = 10.0f;

// Passes a null base through as null, so lookups can be chained over layout parts that may be
// absent.
engine::SceneObject* At(engine::SceneObject* base, std::string_view path) {
  return base ? base->Find(path) : nullptr;
}

// Does nothing when the object is null or carries no ButtonAction.
void OnConfirmButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

}  // namespace

// Must run before the other methods, since they use _root and the objects found here. Parts absent
// from the layout stay null and are tested where they are used.
void SubWnd_DivisionConfirm::Startup(Main_League2Select& root) {
  _root = &root;
  engine::SceneObject* wnd = gameObject();
  wnd->SetActive(false);
  _winPointLineParent = wnd->Find("left/normal");
  _game_start = wnd->Find("right/game_start");
  _reward_list = wnd->Find("right/reward_list");
  _leagueImgParentObj = wnd->Find("left/_if_gradeup_battle");
  _leagueImgGameObj = At(_leagueImgParentObj, "banner_img");
  if (engine::SceneObject* line = At(_winPointLineParent, "LeagueWinPointLine")) {
    _winPointLine = line->GetOrAddComponent<League2WinPointLine>();
  }
  _chara_ssp_posObj = At(_winPointLineParent, "ssp_view/player_one1");
  _winPtDispObj = At(_winPointLineParent, "ssp_view/league_point");
  // The resting place is kept because SetLineMoveObjPos adds the line's tip to it on each call;
  // adding to the current position would make the offsets pile up.
  if (_winPtDispObj) _winPtDispBasePos = _winPtDispObj->localPosition();
  _skipDialogObj = wnd->Find("DialogGameSkip");
  if (_skipDialogObj) _skipConfirm = _skipDialogObj->GetOrAddComponent<League2GameSkipConfirm>();
  _skipObjCan = Common::GetFindGameObj(wnd, "_case_can_skip");
  _skipObjNotCan = Common::GetFindGameObj(wnd, "_case_cannot_skip");
  OnConfirmButton(At(_skipObjCan, "btn_gameskip"), [this] { OpenSkipDialog(); });
  if (engine::SceneObject* rarity = wnd->Find("LeagueRewardWindow/item_name/texts/Rarity")) {
    _chara_rarity_obj_base_pos = rarity->localPosition();
  }
}

// The full address also tells LoadingCoroutine whether the banner it holds belongs to this
// division.
std::string SubWnd_DivisionConfirm::GetLeagueImgUrl(const League2DivisionDataM& division) {
  return Common::GetDataServerURL(GetLeagueImgName(division), "cmn/");
}

// Call this before StartupWnd: the loading branches on _nextGameType, which is set here. With a
// null division the rest is skipped, and StartWnd later returns without showing anything.
void SubWnd_DivisionConfirm::InitWnd(std::shared_ptr<League2DivisionDataM> division) {
  _division_data_m = std::move(division);
  _is_setup = false;
  if (!_division_data_m) return;
  PrepareRunnerCard();
  engine::SetShown(gameObject()->Find("right/2year_reward_Up"),
                   _root->Data()._enable_2year_bonus_reward);
  _reward_data_ary = CreateRewardSlots(*_division_data_m);
  _nextGameType = GetNextGameType(*_division_data_m);
  // Both conditions are needed: a score-attack event cannot be skipped even when its next game is
  // a normal one, nor can a first or final game of an ordinary division.
  const bool can_skip =
      !_division_data_m->IsScoreAttackEvent() && _nextGameType == NEXT_GAME_TYPE::NORMAL;
  engine::SetShown(_skipObjCan, can_skip);
  engine::SetShown(_skipObjNotCan, !can_skip);
}

void SubWnd_DivisionConfirm::StartupWnd() {
  // The runner and the point label stay hidden until BuildGraph has put them in place, so a banner
  // or score view opens without them.
  engine::SetShown(_chara_ssp_posObj, false);
  engine::SetShown(_winPtDispObj, false);
  _root->SetActiveMenu_Token(false);
  // The routine is started on the root, not on this window, whose own object Startup switched off.
  _root->StartRoutine(LoadingCoroutine());
}

// Loads in sequence: the preloaded assets, the character loads, the uniform, and then either the
// runner for a normal game or the banner for another one. _is_setup is raised last, also when
// there is no division or the banner timed out.
engine::Routine SubWnd_DivisionConfirm::LoadingCoroutine() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  RequestPreloads();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  auto loads = GameLib::CharaAssetLoads::GetInstance();
  while (loads->IsLoading_CharaLeague()) co_await engine::NextFrame{};
  engine::Routine uniform = tmp_start_loading_uniform();
  co_await uniform;
  if (_division_data_m && _nextGameType == NEXT_GAME_TYPE::NORMAL) {
    engine::Routine runner = LoadRunner();
    co_await runner;
  } else if (_division_data_m) {
    const std::string url = GetLeagueImgUrl(*_division_data_m);
    // The same address as last time means no new request, and the picture held in _backImg is used
    // again.
    if (url != _backImgUrl) {
      // Dropped before the request, so the banner of an earlier division is not shown while the
      // new one is on its way.
      _backImg.reset();
      // A failed address is kept: the loader's retry panel may still deliver the picture.
      _backImgUrl = url;
      // The flag is shared because the answer may arrive after the wait below has given up and
      // this routine has ended. For the same reason the callback reaches the window through an
      // ObjRef, which it tests before use.
      auto is_end = std::make_shared<bool>(false);
      engine::ObjRef<SubWnd_DivisionConfirm> self(this);
      DataLoaderMgr::GetInstance()->requestLoad(
          DataLoaderMgr::IMG, url, std::any{},
          [self, is_end](bool ok, int32_t, const std::string&, const std::any& data,
                         const std::any&) {
            const auto* tex = std::any_cast<std::shared_ptr<engine::Texture>>(&data);
            if (self && ok && tex && *tex) self->_backImg = engine::Sprite::FromTexture(*tex);
            *is_end = true;
          },
          true);
      // The window opens without the banner rather than wait for ever on a picture that does
      // not come; a late one still lands in _backImg for the next opening.
      const int32_t limit = CommonText::SecToFrame(kBannerWaitSeconds);
      for (int32_t frame = 0; !*is_end && frame < limit; ++frame) co_await engine::NextFrame{};
      if (!*is_end) engine::LogWarning("SubWnd_DivisionConfirm: no banner yet from " + url);
    }
  }
  _is_setup = true;
}

// Lowers _is_setup, which IsOkStartWnd_Quick returns, before the shorter loading is started on the
// root.
void SubWnd_DivisionConfirm::StartupWnd_Quick() {
  // Back from the rental window the rest of the window stays as it was.
  _is_setup = false;
  _root->StartRoutine(QuickLoadingCoroutine());
}

void SubWnd_DivisionConfirm::StartupMenu() {
  _root->SetMenuHelpUrl(SubWnd_LeagueSelect::HELP_URL);
  SetBackFooter(_root->Data()._is_view_demote_point
                    ? "You will be promoted or demoted depending on the outcome of this match!"
                    : "You will be promoted depending on the outcome of this match!");
}

// Fills and shows the window for the division given to InitWnd. All variants of the left view are
// hidden first, because the window is reused and ShowLeftView only switches on the one it needs.
void SubWnd_DivisionConfirm::StartWnd() {
  if (!_division_data_m) return;
  engine::SceneObject* wnd = gameObject();
  for (const char* path : {"left/_if_lune", "left/_if_arche"})
    engine::SetShown(wnd->Find(path), false);
  engine::SetShown(_winPointLineParent, false);
  engine::SetShown(_leagueImgParentObj, false);
  bool double_try = false;
  // Without a game manager there is no stored choice, and double try starts off.
  if (auto* mgr = GameLib::GameMgr::IfCreated())
    double_try = mgr->Loacl_data()._league_is_double_try;
  _root->SetDoubleTry(double_try);
  SetEnableDobuleTry(double_try);
  // After an AP recovery the start panel shows at once what the AP now allows.
  _root->SetMotivationCureAction([this] { UpdateParam(); });
  if (engine::SceneObject* toggle = At(_game_start, "willpower_x2_bg")) {
    // The handler reads _is_dobule_try at the moment of the press, so each press flips the current
    // state.
    OnConfirmButton(toggle, [this] { SetEnableDobuleTry(!_is_dobule_try); });
    toggle->SetActive(IsOk_TryDouble());
  }
  ShowLeftView();
  SetupRewardIcons();
  UpdateParam();
  ShowWnd();
  // Comes after ShowWnd because the refresh loop ends as soon as it finds the window's object
  // inactive.
  StartRefresh();
}

void SubWnd_DivisionConfirm::StartWnd_Quick() {
  ShowWnd();
  StartRefresh();
}

// Stops a loop that is still running, so that reopening the window does not leave two of them
// updating the panel.
void SubWnd_DivisionConfirm::StartRefresh() {
  if (_refresh_routine.IsRunning()) _refresh_routine.Stop();
  _refresh_routine = StartRoutine(RefreshCoroutine());
}

engine::Routine SubWnd_DivisionConfirm::RefreshCoroutine() {
  // The start panel follows the AP as it recovers; the routine ends with the window.
  while (gameObject()->activeInHierarchy()) {
    UpdateParam();
    co_await engine::WaitSeconds{1.0f};
  }
}

// Picks one of four views. The event kinds are tested first, so a Lune or Arche event gets its
// score panel whatever the next game type is; after them a game that is not normal shows the
// banner, and the graph is what remains.
void SubWnd_DivisionConfirm::ShowLeftView() {
  const auto event = _division_data_m->getEventData();
  engine::SceneObject* wnd = gameObject();
  if (event && event->IsLuneEvent()) {
    ShowScorePanel(wnd->Find("left/_if_lune"), "point/_dytext_highest", "point/_dytext_amount",
                   "title/rank/primary");
  } else if (event && event->IsArcheEvent()) {
    ShowScorePanel(wnd->Find("left/_if_arche"), "point/window_blue/_dytext_highest",
                   "point/window_green/_dytext_amount", "title/rank/primary");
  } else if (_nextGameType != NEXT_GAME_TYPE::NORMAL) {
    if (_leagueImgGameObj) {
      // The sprite may still be null here if the banner has not arrived in time.
      _leagueImgGameObj->GetOrAddComponent<engine::SpriteRenderer>()->SetSprite(_backImg);
    }
    engine::SetShown(_leagueImgParentObj, true);
  } else {
    BuildGraph();
  }
}

// The paths are parameters because the two event panels nest their texts differently. A user
// without a record in this division gets 0 as the highest score, while the total covers all the
// records; without any score data both texts are left as they were.
void SubWnd_DivisionConfirm::ShowScorePanel(engine::SceneObject* panel, const char* highest_path,
                                            const char* amount_path, const char* rank_path) {
  if (!panel) return;
  panel->SetActive(true);
  if (const auto& records = _root->Data()._score_attack_user_data_i_cls) {
    const auto record = records->GetScoreAttackUserDataI(_division_data_m->_division_id);
    Common::SetFindTextVal2(panel, highest_path,
                            Common::GetValueCommaStr(record ? record->GetMaxPoint() : 0));
    Common::SetFindTextVal2(panel, amount_path, Common::GetValueCommaStr(records->GetTotalPoint()));
  }
  Common::SetFindTextVal2(panel, rank_path, "(" + _division_data_m->_name + ")");
}

bool SubWnd_DivisionConfirm::IsOk_TryDouble() const {
  return _division_data_m && IsOkTryDouble(*_division_data_m);
}

// The check mark and button pictures follow the permitted state, but the field keeps the request
// as given. A division that does not allow doubling therefore hides the marks without erasing the
// choice that EndWnd stores. UpdateParam comes last because it computes the cost from the field.
void SubWnd_DivisionConfirm::SetEnableDobuleTry(bool flag) {
  const bool on = flag && IsOk_TryDouble();
  engine::SetShown(At(_game_start, "willpower_x2_bg/willpower_x2_check"), on);
  engine::SceneObject* can_play = At(_game_start, "_case_can_play");
  engine::SetShown(At(can_play, "btn_game_start/btn_img1"), !on);
  engine::SetShown(At(can_play, "btn_game_start/btn_img2"), on);
  engine::SetShown(At(can_play, "text_detail"), on);
  _is_dobule_try = flag;
  UpdateParam();
}

// The cost of a single try, whatever the switch says; 0 without a division.
int32_t SubWnd_DivisionConfirm::GetUseAct() const {
  return _division_data_m ? GetStartNeed(*_division_data_m, false) : 0;
}

// Safe to repeat, as it is by the refresh loop, the double-try switch and the AP recovery: it
// recomputes the cost from the current AP and sets both panels and their buttons afresh. One
// button starts the match, the other opens the AP recovery window.
void SubWnd_DivisionConfirm::UpdateParam() {
  if (!_division_data_m || !_game_start) return;
  engine::SceneObject* lack = _game_start->Find("_case_lack_actionP");
  engine::SceneObject* can_play = _game_start->Find("_case_can_play");
  engine::SetShown(_game_start->Find("_case_injury"), false);
  const int32_t need = GetStartNeed(*_division_data_m, _is_dobule_try);
  const StartPanel panel =
      GetStartPanel(UserData::GetMotivationNow(), UserData::GetMotivationMax(), need);
  Common::SetFindTextVal2(lack, "btn_game_start/_dytext_need_actionP", panel.lack_text);
  Common::SetFindTextVal2(can_play, "btn_game_start/_dytext_need_actionP", panel.play_text);
  if (auto* start = At(can_play, "btn_game_start")) {
    if (auto* button = start->GetComponent<ButtonAction>()) {
      button->SetActionFunction([this] { SetSelectOK(); });
      // The button keeps its action even when the start is not allowed; this flag marks it
      // invalid.
      button->_invalid_flg = panel.start_invalid;
    }
  }
  OnConfirmButton(At(lack, "btn_game_start"), [this] { _root->SetOpenMotivationWnd(); });
  engine::SetShown(lack, panel.shown == StartPanel::Case::LACK);
  engine::SetShown(can_play, panel.shown == StartPanel::Case::CAN_PLAY);
}

// The root is told the final choice before the move, since the switch may have been pressed after
// StartWnd passed on the stored one.
void SubWnd_DivisionConfirm::SetSelectOK() {
  _root->SetDoubleTry(_is_dobule_try);
  MoveNextWnd(0, {});
}

// The arguments are not used. If the rental window is absent the error is logged and this window
// stays open.
void SubWnd_DivisionConfirm::MoveNextWnd(int, const std::vector<std::any>&) {
  auto* rental = _root->GetSubWndClass<SubWnd_RentalSelect>();
  if (!rental) {
    engine::LogError("SubWnd_DivisionConfirm: the layout has no rental select window");
    return;
  }
  rental->InitWnd();
  _root->SetMoveWnd(rental);
}

// An event's division goes back to the event top; if that window is not found, or there is no
// event, the league select window is used instead.
void SubWnd_DivisionConfirm::MovePrevWndSub(int, const std::vector<std::any>&) {
  SubWnd* back = nullptr;
  if (_division_data_m && _division_data_m->getEventData()) {
    back = _root->GetSubWndByName("SubWnd_EventTop");
  }
  if (!back) back = _root->GetSubWndClass<SubWnd_LeagueSelect>();
  _root->SetMoveWnd_Quick(back);
}

// The double-try choice is written on every close, forwards or back, and StartWnd reads it at the
// next opening. A failed save is logged and does not hold up the closing.
void SubWnd_DivisionConfirm::EndWnd(bool is_back) {
  SubWnd::EndWnd(is_back);
  ReleaseRunnerUniforms();
  if (_refresh_routine.IsRunning()) _refresh_routine.Stop();
  if (auto* mgr = GameLib::GameMgr::IfCreated()) {
    mgr->Loacl_data()._league_is_double_try = _is_dobule_try;
    if (!mgr->Loacl_data().Save()) {
      engine::LogError("SubWnd_DivisionConfirm: the local data was not saved");
    }
  }
}

}  // namespace League2Select
