/*
 * Loads the reward pictures, builds a carousel page per exhibition and sends the chosen exhibition
 * to the window that handles it. StartupWnd starts a coroutine that raises _is_setup when the
 * pictures are in; StartWnd then builds the symbols, focuses a page and may play the dragon league
 * result. SetSelectExhibition stores the choice in the root and the local data, then lets
 * GetExhibitionRoute decide the target. Startup must run before all of this, since it sets the
 * root and the carousel. The symbols exist only between StartWnd and EndWnd.
 */
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/RewardPictures.h"
#include "league/select/windows/SymbolCarousel.h"
#include "league/select/windows/dragon/DragonLeague2PrevResultEffect.h"
#include "league/select/windows/dragon/SubWnd_DragonLeagueTop.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/ExhibitionRules.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionTop.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"
#include "league/select/windows/teambattle/SubWnd_TeamBtlTeamSelect.h"

namespace League2Select {

SubWnd_ExhibitionSelect::SubWnd_ExhibitionSelect() : SetupSubWnd({ASSET_CTRL_KEY, HELP_URL}) {}

void SubWnd_ExhibitionSelect::Startup(Main_League2Select& root) {
  _root = &root;
  _exhibition_symbol_scroll =
      BindSymbolCarousel(gameObject(), "SymbolList/Symbol Camera", "SubWnd_ExhibitionSelect");
}

void SubWnd_ExhibitionSelect::LoadResourceRewardNode(engine::Component* runner,
                                                     const RewardNode& node) {
  StartLoadRewardPictures(runner, node, ASSET_CTRL_KEY);
}

void SubWnd_ExhibitionSelect::StartupWnd() {
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine SubWnd_ExhibitionSelect::LoadingCoroutine() {
  for (const auto& exhibition : _root->Data()._exhibition_data_m_list) {
    const auto reward = exhibition ? exhibition->GetRewardData() : nullptr;
    if (!reward) continue;
    for (const RewardNode& node : reward->_reward_all_list) LoadResourceRewardNode(_root, node);
  }
  // The previous result's rewards are queued under the same key, so the wait below covers them too
  // and the effect can start as soon as the window does.
  if (IsShowDragonLeagueResult()) {
    for (const RewardNode& node : _root->Data()._dragonLeagueData->GetResult()->GetRankReward()) {
      LoadResourceRewardNode(_root, node);
    }
  }
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  // This check takes no asset key, so it is a second wait beside the one for the window's own
  // pictures.
  const auto chara_loads = GameLib::CharaAssetLoads::GetInstance();
  while (chara_loads->IsLoading_CharaLeague()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  _is_setup = true;
}

void SubWnd_ExhibitionSelect::DestroySymbols() {
  ClearSymbolPages(_exhibition_symbol_node_list, _exhibition_symbol_scroll);
}

// The old pages go first, so a repeated start does not add to them. Null exhibitions are filtered
// out and get no page, which is why a page index need not match an index in the data list: a list
// of A, null, B gives A page 0 and B page 1.
void SubWnd_ExhibitionSelect::BuildSymbols() {
  DestroySymbols();
  // Gives the root a callback that refreshes the symbols in place, without rebuilding the pages or
  // moving the carousel.
  _root->SetMotivationCureAction([this] { UpdateParam(); });
  AddSymbolPages(
      _exhibition_symbol_scroll, _root->GetSrcExhibitionSymbolOne(),
      _root->Data()._exhibition_data_m_list, true, _exhibition_symbol_node_list,
      [](const auto& exhibition) { return exhibition != nullptr; },
      [this](Exhibition2SymbolOne& symbol, const auto& exhibition) {
        symbol.Startup(*_root, *this, exhibition);
      });
}

void SubWnd_ExhibitionSelect::FocusPage() {
  // The ids come from the built symbols, not from the data list, so that the chosen index is a
  // carousel page even when null rows were left out.
  std::vector<int32_t> ids;
  for (Exhibition2SymbolOne* symbol : _exhibition_symbol_node_list) {
    ids.push_back(symbol->GetExhibitionDataM()->GetExhibitionId());
  }
  const int32_t remembered =
      GameLib::GameMgr::IsCreated()
          ? GameLib::GameMgr::GetInstance()->Loacl_data()._select_exhibition_id
          : 0;
  // Stays unset unless the address has exactly two parameters, so ChooseExhibitionPage can tell a
  // missing request from an id of 0.
  std::optional<int32_t> address_id;
  if (_root->GetParamNum() == 2) address_id = _root->GetParamInt(1, 0);
  if (const auto page = ChooseExhibitionPage(ids, remembered, address_id)) {
    _exhibition_symbol_scroll->ListMoveIndex(*page, 0.0f);
  }
}

void SubWnd_ExhibitionSelect::StartWnd() {
  gameObject()->SetActive(true);
  // FocusPage reads the symbol list, so the pages must be built before it.
  BuildSymbols();
  FocusPage();
  WireSceneButton(gameObject(), "btn_normal_league", LEAGUE_ADDRESS);
  // Comes after SetActive(true) above, because the effect hides this window again until it has
  // ended. The flag keeps a later StartWnd on the same object from playing it a second time.
  if (IsShowDragonLeagueResult() && !_isShowDragonLeagueEff) {
    ShowDragonLeagueResult();
    _isShowDragonLeagueEff = true;
  }
  _root->SetActiveMenu_Act(true);
  _root->SetActiveMenu_Token(true);
}

// EndWnd has destroyed the symbols, so even a quick return needs the whole StartWnd to build them
// again.
void SubWnd_ExhibitionSelect::StartWnd_Quick() {
  SubWnd::StartWnd_Quick();
  StartWnd();
}

void SubWnd_ExhibitionSelect::EndWnd(bool is_back) {
  SubWnd::EndWnd(is_back);
  DestroySymbols();
}

void SubWnd_ExhibitionSelect::UpdateParam() {
  for (Exhibition2SymbolOne* symbol : _exhibition_symbol_node_list) {
    if (symbol) symbol->UpdateParam();
  }
}

// True while the battle is in its entry phase and the user's record is not entered yet. No battle
// or no record counts as no. It can never hold together with IsEnterTeamBtl for the same record,
// as that one needs IsEntry to be true.
bool SubWnd_ExhibitionSelect::CanEntryTeamBtl(
    const std::shared_ptr<TeamBtlDataM>& team_btl_data_m) const {
  if (!team_btl_data_m) return false;
  const auto record = _root->GetTeamBtlDataI(team_btl_data_m->GetExhibitionId());
  return record && team_btl_data_m->IsPhase(TEAM_BTL_PHASE::ENTRY, true) && !record->IsEntry();
}

bool SubWnd_ExhibitionSelect::IsEnterTeamBtl(
    const std::shared_ptr<TeamBtlDataM>& team_btl_data_m) const {
  if (!team_btl_data_m) return false;
  const auto record = _root->GetTeamBtlDataI(team_btl_data_m->GetExhibitionId());
  return record && team_btl_data_m->IsPhase(TEAM_BTL_PHASE::BTL, true) && record->IsEntry();
}

// Stores the choice before the route is known, so the exhibition is remembered for the next
// FocusPage even when the route is NOTHING. A failed save is only logged and the move still goes
// on. Each target that takes an exhibition gets it through InitWnd before SetMoveWnd starts the
// move.
void SubWnd_ExhibitionSelect::SetSelectExhibition(
    const std::shared_ptr<Exhibition2DataM>& exhibition) {
  if (!exhibition) return;
  _root->SetSelectExhibitionData(exhibition);
  if (GameLib::GameMgr::IsCreated()) {
    GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
    local._select_exhibition_id = exhibition->GetExhibitionId();
    if (!local.Save()) engine::LogError("SubWnd_ExhibitionSelect: the local data was not saved");
  }
  const auto team_btl = exhibition->GetTeamBtlDataM();
  SubWnd* next = nullptr;
  switch (GetExhibitionRoute(exhibition->GetExhibitionId(), CanEntryTeamBtl(team_btl),
                             IsEnterTeamBtl(team_btl))) {
    case ExhibitionRoute::DRAGON_TOP:
      if (auto* wnd = _root->GetSubWndClass<SubWnd_DragonLeagueTop>()) {
        wnd->InitWnd(exhibition);
        next = wnd;
      }
      break;
    case ExhibitionRoute::FRIEND_MATCH_TOP:
      if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchTop>()) {
        wnd->InitWnd(exhibition);
        next = wnd;
      }
      break;
    case ExhibitionRoute::TEAM_BTL_SELECT:
      if (auto* wnd = _root->GetSubWndClass<SubWnd_TeamBtlTeamSelect>()) {
        wnd->InitWnd(exhibition);
        next = wnd;
      }
      break;
    case ExhibitionRoute::TEAM_EDIT:
      // No InitWnd call here: the choice has already been stored in the root above.
      next = _root->GetTeamEditWnd();
      break;
    case ExhibitionRoute::NOTHING:
      // A route that leads nowhere is a normal outcome and leaves without the warning that a
      // missing window gets below.
      return;
    case ExhibitionRoute::EXHIBITION_TOP:
      if (auto* wnd = _root->GetSubWndClass<SubWnd_ExhibitionTop>()) {
        wnd->InitWnd(exhibition);
        next = wnd;
      }
      break;
  }
  if (!next) {
    engine::LogWarning("SubWnd_ExhibitionSelect: the window of exhibition " +
                       std::to_string(exhibition->GetExhibitionId()) + " is not in the layout");
    return;
  }
  _root->SetMoveWnd(next);
}

// Gives the page index of an exhibition. With pages for ids 7 and 9, id 9 gives 1 and id 8 gives
// null_val.
int SubWnd_ExhibitionSelect::GetExhibitionIndex_fromExhibitionId(int32_t exhibition_id,
                                                                 int null_val) const {
  for (size_t i = 0; i < _exhibition_symbol_node_list.size(); ++i) {
    const auto& row = _exhibition_symbol_node_list[i]->GetExhibitionDataM();
    if (row && row->GetExhibitionId() == exhibition_id) return static_cast<int>(i);
  }
  return null_val;
}

std::shared_ptr<Exhibition2DataM> SubWnd_ExhibitionSelect::GetExhibitionDataM_fromExhibitionIndex(
    int index) const {
  // The sign is checked before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || index >= static_cast<int>(_exhibition_symbol_node_list.size())) return nullptr;
  return _exhibition_symbol_node_list[static_cast<size_t>(index)]->GetExhibitionDataM();
}

bool SubWnd_ExhibitionSelect::IsShowDragonLeagueResult() const {
  const auto& dragon = _root->Data()._dragonLeagueData;
  return dragon && dragon->GetResult();
}

// Needs a result to be present, as it dereferences both the league data and its result; StartWnd
// checks IsShowDragonLeagueResult first. The effect hangs under the root instead of this window,
// because the window is inactive while it plays. Without the template the method returns before
// hiding anything, so the window stays visible.
void SubWnd_ExhibitionSelect::ShowDragonLeagueResult() {
  engine::SceneObject* obj = engine::Instantiate(EFFECT_TEMPLATE, _root->gameObject());
  if (!obj) {
    engine::LogError(std::string("SubWnd_ExhibitionSelect: no effect template ") + EFFECT_TEMPLATE);
    return;
  }
  auto* effect = obj->GetOrAddComponent<DragonLeague2PrevResultEffect>();
  const auto& dragon = _root->Data()._dragonLeagueData;
  effect->SetDragonLeaguePrevResultEffectData(*dragon, *dragon->GetResult(),
                                              [this] { EffectEndCallback(); });
  effect->StartDragonLeaguePrevResultEffect();
  gameObject()->SetActive(false);
}

// Undoes the hiding at the end of ShowDragonLeagueResult; the effect receives this as its end
// callback.
void SubWnd_ExhibitionSelect::EffectEndCallback() {
  gameObject()->SetActive(true);
}

void SubWnd_ExhibitionSelect::SetActiveCsr(bool enable) {
  if (engine::SceneObject* csr = gameObject()->Find("SymbolList/Symbol Camera/Interface/Csr")) {
    csr->SetActive(enable);
  }
}

}  // namespace League2Select
