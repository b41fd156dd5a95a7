/*
 * Drives one carousel page: Startup binds the exhibition, then fills the panel and rewards that
 * fit its kind. The cost ties the rest together: GetUseAct takes it from the exhibition or, for a
 * team battle, from the phase, the record and the double-try flag, and UpdateButton turns it into
 * the tap action. A routine on the root repeats the team battle and button updates, and switching
 * double try runs them at once. Tapping a playable page hands the flag to the root and the
 * exhibition to the select window, then saves the flag locally.
 */
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/event/EventDataMgr.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/exhibition/ExhibitionHooks.h"
#include "league/select/windows/exhibition/RewardInfoItem.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

// Accepts null so that a Find result can be passed straight in. Null back means no object or no
// button on it, and callers then skip the wiring.
ButtonAction* ButtonOf(engine::SceneObject* obj) {
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

GameLib::LocalData* LocalStore() {
  return GameLib::GameMgr::IsCreated() ? &GameLib::GameMgr::GetInstance()->Loacl_data() : nullptr;
}

std::string ApText(int32_t cost) {
  return "AP " + std::to_string(cost);
}

}  // namespace

void Exhibition2SymbolOne::Startup(Main_League2Select& root, SubWnd_ExhibitionSelect& sub_wnd,
                                   std::shared_ptr<Exhibition2DataM> exhibition_data_m) {
  // These are set first because SetEnableDobuleTry below already runs UpdateButton, which gives up
  // without _root and takes its cost from _exhibition_data_m.
  _root = &root;
  _sub_wnd = &sub_wnd;
  _exhibition_data_m = std::move(exhibition_data_m);
  engine::SceneObject* symbol = gameObject();
  _willpower_x2_bg_obj = symbol->Find("willpower_x2_bg");
  engine::SetShown(_willpower_x2_bg_obj, false);
  const GameLib::LocalData* local = LocalStore();
  // Restores the choice saved at the last play; without a game manager there is no store and
  // double try starts off. The toggle object must be found by now, as the check mark is looked up
  // inside it.
  SetEnableDobuleTry(local && local->_league_is_double_try);
  if (ButtonAction* toggle = ButtonOf(_willpower_x2_bg_obj)) {
    toggle->SetActionFunction([this] { SetEnableDobuleTry(!_is_dobule_try); });
  }
  if (engine::SceneObject* link = symbol->Find("scene_link_btn")) {
    link->SetActive(false);
    if (_exhibition_data_m && _exhibition_data_m->IsSceneLinkUrl()) {
      if (ButtonAction* button = ButtonOf(link)) {
        // The address is copied into the action, so a tap does not go back to the exhibition data.
        button->SetActionFunction([url = _exhibition_data_m->GetSceneLinkUrl()] {
          if (auto* fade = FadeManager::GetInstance()) fade->LoadLevel_FromAppLocalURL(url);
        });
      }
      link->SetActive(true);
    }
  }
  tmp_UpdateImg();
  UpdateButton();
  _refresh_routine = _root->StartRoutine(RefreshCoroutine());
  if (!_exhibition_data_m) return;
  // A team battle page leaves here and gets no reward list; its case in the switch below only
  // completes the enum.
  if (Kind() == ExhibitionKind::TEAM_BTL) {
    Setup_TeamBtlSymbol();
    tmp_StartupSpCharaListDlg_TeamBtl();
    tmp_setupTwitterBtn();
    return;
  }
  SetupRewardList();
  switch (Kind()) {
    case ExhibitionKind::NORMAL:
      SetNormalExhivitionSymbolObj(*_exhibition_data_m);
      break;
    case ExhibitionKind::EVENT:
      SetEventExhivitionSymbolObj(*_exhibition_data_m);
      break;
    case ExhibitionKind::FRIEND_MATCH:
      SetFriendMatchSymbolObj();
      break;
    case ExhibitionKind::DRAGON_LEAGUE:
      SetDragonLeagueSymbolObj(*_exhibition_data_m);
      break;
    case ExhibitionKind::TEAM_BTL:
      break;
  }
}

ExhibitionKind Exhibition2SymbolOne::Kind() const {
  if (!_exhibition_data_m) return ExhibitionKind::NORMAL;
  return GetExhibitionKind(_exhibition_data_m->GetExhibitionId(), _exhibition_data_m->_event_flg);
}

void Exhibition2SymbolOne::OnDestroy() {
  // The refresh loop has no end of its own and runs on the root while using this page, so it must
  // be stopped before the page goes away.
  if (_refresh_routine.IsRunning()) _refresh_routine.Stop();
  _refresh_routine = {};
}

engine::Routine Exhibition2SymbolOne::RefreshCoroutine() {
  for (;;) {
    Update_TeamBtlSymbol();
    UpdateButton();
    co_await engine::WaitSeconds{1.0f};
  }
}

void Exhibition2SymbolOne::UpdateParam() {
  Update_TeamBtlSymbol();
  UpdateButton();
}

void Exhibition2SymbolOne::SetEnableDobuleTry(bool enable) {
  if (_willpower_x2_bg_obj)
    engine::SetShown(_willpower_x2_bg_obj->Find("willpower_x2_check"), enable);
  // The flag has to change before the two updates, since GetUseAct reads it for the team battle
  // cost. It reaches the local data only when the page is played.
  _is_dobule_try = enable;
  Update_TeamBtlSymbol();
  UpdateButton();
}

// Keeps the present picture when the texture or the image object is missing.
void Exhibition2SymbolOne::tmp_UpdateImg() {
  if (!_exhibition_data_m) return;
  const auto& tex = _exhibition_data_m->GetSymbolTexture();
  engine::SceneObject* img = gameObject()->Find("league_symbol/league_symbol_img");
  if (!tex || !img) return;
  img->GetOrAddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromTexture(tex));
}

// A team battle costs 0 outside the BTL phase, which GetSymbolTap turns into PLAY for any
// non-negative point count. Within it the record's rank selects the cost and double try doubles
// that, so 15 becomes 30. Other kinds use their fixed _use_act and ignore double try.
int32_t Exhibition2SymbolOne::GetUseAct() {
  if (!_exhibition_data_m) return 0;
  if (Kind() != ExhibitionKind::TEAM_BTL) return _exhibition_data_m->_use_act;
  const auto master = _exhibition_data_m->GetTeamBtlDataM();
  if (!master || master->GetCalcPhase_Update() != TEAM_BTL_PHASE::BTL) return 0;
  const auto record = _root->GetTeamBtlDataI(_exhibition_data_m->GetExhibitionId());
  if (!record) return master->GetUseAct(0);
  const int32_t cost = master->GetUseAct(record->GetUseActRank());
  return _is_dobule_try ? cost * 2 : cost;
}

engine::SceneObject* Exhibition2SymbolOne::TapTarget() const {
  return gameObject()->Find("league_symbol");
}

// Runs on each refresh, so both markers are hidden first and the current cost decides whether the
// lack marker returns. Setting the action anew lets a page go from recovery to play once the
// points suffice.
void Exhibition2SymbolOne::UpdateButton() {
  engine::SceneObject* symbol = gameObject();
  engine::SetShown(symbol->Find("_case_injury"), false);
  engine::SceneObject* lack = symbol->Find("_case_lack_actionP");
  engine::SetShown(lack, false);
  ButtonAction* target = ButtonOf(TapTarget());
  if (!target || !_root) return;
  const int32_t cost = GetUseAct();
  switch (GetSymbolTap(cost, UserData::GetMotivationNow(), UserData::GetMotivationMax())) {
    case SymbolTap::NONE:
      engine::SetShown(lack, true);
      target->_invalid_flg = true;
      target->ResetActionFunction();
      break;
    case SymbolTap::OPEN_RECOVERY:
      engine::SetShown(lack, true);
      target->SetActionFunction([root = _root] { root->SetOpenMotivationWnd(); });
      break;
    case SymbolTap::PLAY:
      // The flag is read at the tap, not when the action is set. The root gets it before the
      // select window gets the exhibition, so the choice is in place if selecting moves on at
      // once.
      target->SetActionFunction([this] {
        _root->SetDoubleTry(_is_dobule_try);
        _sub_wnd->SetSelectExhibition(_exhibition_data_m);
        if (GameLib::LocalData* local = LocalStore()) {
          // Startup reads this back for the next page built. A failed save is only logged, as the
          // selection has already gone through.
          local->_league_is_double_try = _is_dobule_try;
          if (!local->Save())
            engine::LogError("Exhibition2SymbolOne: the local data was not saved");
        }
      });
      break;
  }
}

// Needs exhibition data, which Startup checks before calling. Event rewards go in behind the
// regular ones of their type, fillers follow the real rewards, and Apply comes once the list is
// complete.
void Exhibition2SymbolOne::SetupRewardList() {
  engine::SceneObject* list_obj = gameObject()->Find("reward_list_type1");
  if (!list_obj) return;
  list_obj->SetActive(true);
  auto* list = list_obj->GetOrAddComponent<RewardInfoItem>();
  list->Startup(gameObject()->Find("LeagueRewardWindow"));
  if (const auto& reward = _exhibition_data_m->GetRewardData()) {
    using TYPE = WorkRewardData::TYPE;
    list->AddRewardData_fromNodeList(TYPE::WIN, reward->_reward_win_list);
    list->AddRewardData_fromNodeList(TYPE::WIN, reward->_reward_event_win_list);
    list->AddRewardData_fromNodeList(TYPE::JOIN, reward->_reward_join_list);
    list->AddRewardData_fromNodeList(TYPE::JOIN, reward->_reward_event_join_list);
    list->AddRewardData_fromNodeList(TYPE::MANUAL, reward->_reward_manual_list);
  }
  list->AddRewardData_PadingNop(WorkRewardData::TYPE::NONE, RewardInfoItem::kSlots);
  list->Apply();
  engine::SetShown(list_obj->Find("2year_reward_Up"), _root->Data()._enable_2year_bonus_reward);
}

void Exhibition2SymbolOne::SetNormalExhivitionSymbolObj(const Exhibition2DataM& exhibition) {
  engine::SceneObject* panel = gameObject()->Find("league_symbol/exhivision_title");
  if (!panel) return;
  panel->SetActive(true);
  Common::SetFindTextVal(panel, "_dytext_actionP", ApText(exhibition._use_act));
  Common::SetFindTextVal(panel, "_dytext_title", exhibition._name);
}

void Exhibition2SymbolOne::SetFriendMatchSymbolObj() {
  engine::SceneObject* panel = gameObject()->Find("league_symbol/friend_match");
  if (!panel) return;
  panel->SetActive(true);
  Common::SetFindTextVal(panel, "_dytext_actionP", ApText(GetUseAct()));
}

// Without event data the panel still gets its end date and cost, while points, rank and the
// ranking button stay as they were.
void Exhibition2SymbolOne::SetEventExhivitionSymbolObj(const Exhibition2DataM& exhibition) {
  engine::SceneObject* panel = gameObject()->Find("league_symbol/event");
  if (!panel) return;
  panel->SetActive(true);
  Common::SetFindTextVal2(panel, "limit_date/_dytext_date", CreateUntilText(exhibition._end_time));
  Common::SetFindTextVal(panel, "_dytext_actionP", ApText(GetUseAct()));
  const auto event = GameLib::EventDataMgr::GetInstance()->GetEventData(exhibition._event_id);
  if (!event) return;
  Common::SetFindTextVal(panel, "_dytext_point", Common::GetValueCommaStr(event->GetEventPoint()));
  // A rank below 1 counts as unranked: 0 shows "-", 1 shows the number.
  Common::SetFindTextVal(
      panel, "_dytext_ranking",
      event->GetRank() < 1 ? std::string("-") : Common::GetValueCommaStr(event->GetRank()));
  if (ButtonAction* ranking = ButtonOf(Common::GetFindGameObj(panel, "btn_event_ranking"))) {
    ranking->SetActionFunction([event_id = exhibition._event_id] {
      // The id is handed over before the load starts, because the ranking scene opens on it.
      ExhibitionHooks::Get().SetRankingEventInitId(event_id);
      if (auto* fade = FadeManager::GetInstance()) {
        fade->LoadLevel(RANKING_EVENT_SCENE, FadeManager::FADE_SPEED_DEF,
                        -FadeManager::FADE_SPEED_DEF, false);
      }
    });
  }
}

void Exhibition2SymbolOne::SetDragonLeagueSymbolObj(const Exhibition2DataM& exhibition) {
  engine::SceneObject* panel = gameObject()->Find("league_symbol/event_dragon");
  if (!panel) return;
  panel->SetActive(true);
  Common::SetFindTextVal(panel, "_dytext_actionP", ApText(exhibition._use_act));
  const auto& dragon = _root->Data()._dragonLeagueData;
  // The text names match those of the event panel, but here the point text carries the stage name
  // and the ranking text the best total. Without dragon league data they show nothing and "0".
  Common::SetFindTextVal(panel, "_dytext_point", dragon ? dragon->GetNowStageName() : "");
  Common::SetFindTextVal(panel, "_dytext_ranking",
                         dragon ? Common::GetValueCommaStr(dragon->GetMaxPoint()) : "0");
  if (engine::SceneObject* help = Common::GetFindGameObj(panel, "btn_event_detail")) {
    ExhibitionHooks::Get().SetHelpUrl(*help, DRAGON_HELP_URL);
  }
}

}  // namespace League2Select
