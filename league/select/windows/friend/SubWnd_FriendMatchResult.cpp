/*
 * Shows the history of friendly matches on two tabs, one for attack and one for defense records.
 * LoadingCoroutine fetches both logs at once, puts the opponents in the root's owner cache, waits
 * for icons and guide lines, and then opens the first tab. Switching tabs sends no request: SetTab
 * refills the same fixed rows from the other log. Startup has to run first, since it finds the
 * tabs and gives each row the root it needs to look up owners.
 */
#include "league/select/windows/friend/SubWnd_FriendMatchResult.h"

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/friend/FriendOwnerRow.h"
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"

namespace League2Select {
// --- the row ---

void FriendMatchResultOne::Init(Main_League2Select& root, SubWnd_FriendMatchResult& parent_wnd) {
  _root = &root;
  _parent_wnd = &parent_wnd;
}

// The index is the user's own side in the record: 0 makes the target the opponent, 1 makes the
// record's user the opponent. It is also compared with GetResult to choose the win or lose mark.
void FriendMatchResultOne::SetData(const FriendMatchResultData& a_result_data, int32_t a_my_index) {
  _result_data = a_result_data;
  engine::SceneObject* row = gameObject();
  const int32_t other_id = a_my_index == 0 ? _result_data.GetTargetId() : _result_data.GetUserId();
  // An owner the answer did not send shows no owner texts.
  const auto owner = _root->GetUserDataCache(other_id);
  Common::SetFindTextVal2(row, "flag_owner_level/_dytext_owner_lv",
                          owner ? owner->GetOwnerLvStr() : std::string());
  Common::SetFindTextVal2(row, "owner_info/_dytext_owner_name",
                          owner ? owner->GetOwnerName() : std::string());
  Common::SetFindTextVal2(row, "owner_info/_dytext_team_name",
                          owner ? owner->GetOwnerTeamName() : std::string());
  if (owner) SetOwnerIcon(row, *owner);
  const auto score = FriendMatchResultData::ParseScore(_result_data.GetScore());
  engine::SetShown(row->Find("owner_info/score_game"), score.has_value());
  if (score) {
    Common::SetFindTextVal2(row, "owner_info/score_game/_dytext_score_one",
                            std::to_string(score->first));
    Common::SetFindTextVal2(row, "owner_info/score_game/_dytext_score_partner",
                            std::to_string(score->second));
  }
  const auto pk = FriendMatchResultData::ParseScore(_result_data.GetPKScore());
  // A level shoot-out such as "4-4" is hidden like an absent one; "4-3" is shown.
  const bool show_pk = pk && pk->first != pk->second;
  engine::SetShown(row->Find("owner_info/score_PK"), show_pk);
  if (show_pk) {
    Common::SetFindTextVal2(row, "owner_info/score_PK/_dytext_score_one",
                            std::to_string(pk->first));
    Common::SetFindTextVal2(row, "owner_info/score_PK/_dytext_score_partner",
                            std::to_string(pk->second));
  }
  const auto result = _result_data.GetResult();
  // A result of 0 is a win for index 0 and a loss for index 1. When the score does not read there
  // is no result, and both marks are hidden.
  engine::SetShown(row->Find("win_or_lose/win"), result && *result == a_my_index);
  engine::SetShown(row->Find("win_or_lose/lose"), result && *result != a_my_index);
}

// --- the window ---

void SubWnd_FriendMatchResult::Startup(Main_League2Select& root) {
  _root = &root;
  engine::SceneObject* wnd = gameObject();
  // The table stores the addresses of the tab members, so the loop can fill each one while it
  // wires that tab's button.
  const struct {
    const char* path;
    TabUnit** tab;
    int32_t index;
  } tabs[] = {{"SceneTab2/TabList/Tab1", &_tab1, 0}, {"SceneTab2/TabList/Tab2", &_tab2, 1}};
  for (const auto& t : tabs) {
    engine::SceneObject* obj = wnd->Find(t.path);
    if (!obj) continue;
    *t.tab = obj->GetComponent<TabUnit>();
    // The button sits on the tab's "Off" part, and a press there selects the tab.
    engine::SceneObject* off = obj->Find("Off");
    if (auto* button = off ? off->GetComponent<ButtonAction>() : nullptr) {
      button->SetDecisionState(ButtonAction::State::NONE);
      // The index is captured by value because the table is gone when Startup returns.
      button->SetActionFunction([this, index = t.index] { SetTab(index); });
    }
  }
  // The layout counts its rows from 1, the list from 0. A missing row is left out, so later rows
  // move up: without "history2", the second record appears in "history3".
  for (size_t i = 1; i <= kRows; ++i) {
    engine::SceneObject* obj = wnd->Find("SceneTab2/history" + std::to_string(i));
    if (!obj) {
      engine::LogError("SubWnd_FriendMatchResult: no history row " + std::to_string(i));
      continue;
    }
    auto* row = obj->GetOrAddComponent<FriendMatchResultOne>();
    row->Init(root, *this);
    _result_list.push_back(row);
  }
}

void SubWnd_FriendMatchResult::StartupWnd() {
  // The routine is started on the root, not on this window's own object.
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine SubWnd_FriendMatchResult::LoadingCoroutine() {
  if (!_is_loaded) {
    // Set before the first wait, so a second start during the request does not send it again or
    // fill the logs twice.
    _is_loaded = true;
    auto response = std::make_shared<std::optional<Dict>>();
    engine::Routine request = SendFriendMatchRequest(*_root, RESULT_DATA_PATH, Dict{}, response);
    co_await request;
    if (*response) {
      const Dict& answer = **response;
      const struct {
        // The first log feeds tab 0, where the user is side 0; the second feeds tab 1, where the
        // user is side 1.
        const char* key;
        std::vector<FriendMatchResultData>* log;
      } logs[] = {{"attack_result_data", &_attack_log}, {"defense_result_data", &_defense_log}};
      for (const auto& l : logs) {
        const Value* block = answer.Find(l.key);
        const Dict* dict = block ? block->TryGetDict() : nullptr;
        // The loop runs over a temporary dictionary that lives until the loop ends; a missing
        // block simply gives no records.
        for (const auto& entry : dict ? *dict : Dict{}) {
          FriendMatchResultData record;
          ReadStatus status;
          record.SetData_fromMetaObj(entry.second.AsDict(), status);
          if (!status) engine::LogError("SubWnd_FriendMatchResult: " + status.error());
          // A record with an unreadable field is logged and still kept, so the match stays in the
          // history.
          l.log->push_back(std::move(record));
        }
      }
      const Value* users = answer.Find("user_info_data");
      const OwnerList owners = ReadOwners(users ? users->TryGetDict() : nullptr);
      // The rows hold no owner data of their own and ask this cache in SetData, so it must be
      // filled before SetTab runs below.
      for (const auto& owner : owners) _root->SetUserDataCache(owner);
      LoadOwnerIcons(owners, ASSET_CTRL_KEY);
    }
  }
  // This wait stands outside the first-load branch, so later visits also hold back the rows until
  // their icons are ready.
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  if (GameLib::GameMgr::IsCreated()) {
    NaviChara::CharaLoadData lines;
    lines._placeId = NAVI_PLACE_ID;
    lines._isNaviChara = true;
    NaviChara::LoadSerifData(GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour(), {lines});
    while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  }
  SetTab(0);
  co_await engine::NextFrame{};
  // Set last, after the rows are filled and one more frame has passed, so the window does not
  // count as set up before its content is in place.
  _is_setup = true;
}

void SubWnd_FriendMatchResult::SetTab(int32_t a_tab) {
  // Any value other than 0 selects the second tab. Either tab may be null when the layout lacks
  // it; the rows are filled all the same.
  TabUnit* on = a_tab == 0 ? _tab1 : _tab2;
  TabUnit* off = a_tab == 0 ? _tab2 : _tab1;
  if (on) on->TabOn();
  if (off) off->TabOff();
  const auto& log = a_tab == 0 ? _attack_log : _defense_log;
  for (size_t i = 0; i < _result_list.size(); ++i) {
    FriendMatchResultOne* row = _result_list[i];
    // Rows past the end of the log are hidden, and records past the last row are not shown: with
    // two records and three rows, the third row is switched off.
    row->gameObject()->SetActive(i < log.size());
    if (i < log.size()) row->SetData(log[i], a_tab == 0 ? 0 : 1);
  }
}

void SubWnd_FriendMatchResult::StartWnd() {
  if (engine::SceneObject* obj = Common::GetFindGameObj(gameObject(), "NaviCharaSerif")) {
    if (auto* navi = obj->GetComponent<NaviChara>()) {
      // Uses the lines LoadingCoroutine loaded for the same place id, so that routine has to
      // finish before this call.
      navi->SetSerifForList(NAVI_PLACE_ID, -1, nullptr);
      navi->UpdateComment(-1);
    }
  }
  ShowWnd();
}

void SubWnd_FriendMatchResult::DestoryWnd() {
  SetupSubWnd::DestoryWnd();
  // Releases the guide lines loaded by LoadingCoroutine, after the base class has taken the window
  // down.
  NaviChara::ReleaseAssetSerifData();
}

// Both directions out of the history lead to the friend window and differ only in whether the
// root's quick move is used. The target gets its data through InitWnd before the move starts; if
// the root has no such window, nothing happens.
void SubWnd_FriendMatchResult::MoveToFriendWnd(bool quick) {
  auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchFriend>();
  if (!wnd) return;
  wnd->InitWnd(_exhibition_data_m);
  if (quick) {
    _root->SetMoveWnd_Quick(wnd);
  } else {
    _root->SetMoveWnd(wnd);
  }
}

void SubWnd_FriendMatchResult::MoveNextWnd(int, const std::vector<std::any>&) {
  MoveToFriendWnd(false);
}

void SubWnd_FriendMatchResult::MovePrevWndSub(int, const std::vector<std::any>&) {
  MoveToFriendWnd(true);
}

}  // namespace League2Select
