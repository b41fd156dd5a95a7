/*
 * Runs the book's grid of heroines: it fetches the listed ids and backgrounds, keeps the ids with
 * a player type and a master row, sorts them and splits them into pages. One page's worth of cells
 * is created once and refilled for each page. SetPage is the centre of paging: it clamps the page,
 * updates the page buttons and restarts the icon load that fills the cells. ParamInit needs the
 * fetched data and the cells in place; it also opens the detail view when a heroine was asked for
 * beforehand. The detail view in turn uses this manager for its routines and for the next or
 * previous owned heroine.
 */
#include "navi/status/PlayersbookManager.h"

#include <algorithm>
#include <charconv>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "navi/status/PlayersbookDetail.h"
#include "navi/status/PlayersbookOrder.h"
#include "navi/status/PlayersbookUnits.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/scene/LayoutScene.h"

namespace {

constexpr int kFooterTypeCommon = 0;

// Each value's text read as an integer; the keys are not used.
std::vector<int32_t> IdsOf(const Dict* response, const char* key) {
  // A missing response, a missing key or a value that is not a dictionary gives an empty list, so
  // callers need no error branch.
  std::vector<int32_t> ids;
  const Value* list = response ? response->Find(key) : nullptr;
  const Dict* entries = list ? list->TryGetDict() : nullptr;
  if (!entries) return ids;
  for (const auto& [entry_key, value] : *entries) {
    if (const std::optional<int32_t> number = value.TryGetInt32()) {
      ids.push_back(*number);
      continue;
    }
    const std::optional<std::string_view> text = value.TryGetText();
    int32_t id = 0;
    // from_chars stops at the first character that is no digit: "12ab" gives 12, while "ab" and
    // numbers too large for 32 bits are skipped.
    if (text && std::from_chars(text->data(), text->data() + text->size(), id).ec == std::errc{})
      ids.push_back(id);
  }
  return ids;
}

}  // namespace

// Positions 0 to PAGE_NUM - 1 go to page 0, the next PAGE_NUM to page 1. An empty list makes no
// page at all.
PlayersbookManager::PageTable PlayersbookManager::SplitPages(const std::vector<int32_t>& ids) {
  PageTable pages;
  for (std::size_t i = 0; i < ids.size(); ++i)
    pages[static_cast<int32_t>(i) / PAGE_NUM].push_back(ids[i]);
  return pages;
}

// Rounds up: PAGE_NUM entries make one page, one more makes two.
int32_t PlayersbookManager::PageMax(std::size_t listed) {
  return (static_cast<int32_t>(listed) - 1) / PAGE_NUM + 1;
}

// With 3, 5 and 9 owned, 5 leads to 9 and 9 wraps to 3. An id not in the list leads to the first
// entry. The result is -1 when nobody other than the given id is owned.
int32_t PlayersbookManager::NextChara(const std::vector<int32_t>& owned, int32_t id) {
  const auto it = std::find(owned.begin(), owned.end(), id);
  if (it != owned.end() && it + 1 != owned.end()) return *(it + 1);
  for (int32_t other : owned)
    if (other != id) return other;
  return -1;
}

// Walks the reversed list, so with 3, 5 and 9 owned, 5 leads to 3 and 3 wraps to 9.
int32_t PlayersbookManager::BackChara(const std::vector<int32_t>& owned, int32_t id) {
  return NextChara(std::vector<int32_t>(owned.rbegin(), owned.rend()), id);
}

std::string PlayersbookManager::CountText(std::size_t owned, std::size_t listed) {
  return "(Total " + std::to_string(owned) + "/" + std::to_string(listed) + ")";
}

// An id of -1 means no heroine was asked for; ParamInit reads the same value later and resets it.
void PlayersbookManager::InitScene_Step2() {
  BgRequestSceneManager::InitScene_Step2();
  // The detail view closes it once the heroine asked for is shown.
  if (StdChara::_playersbook_chara_id != -1) GameLib::GameMgr::GetInstance()->StartLoadingPanel();
}

// Lets go of the league textures, the keyed assets and the detail view's figure, in that order,
// after the base class has finished.
void PlayersbookManager::DestoryScene() {
  BgRequestSceneManager::DestoryScene();
  GameLib::CharaAssetLoads::GetInstance()->ReleaseCharaLeague();
  _assetLoadKeyCtrl.ReleaseAll();
  if (PlayersbookDetail* detail = _detail.get()) detail->ReleaseSSP();
}

// The detail view switches the grid off once it is shown and on again when it hides.
void PlayersbookManager::SetListActive(bool active) {
  if (engine::SceneObject* grid = _scroll.get()) grid->SetActive(active);
}

std::string PlayersbookManager::GenerateAndRelease() {
  return _assetLoadKeyCtrl.GenerateAndRelease(ASSET_KEY);
}

// Owned means that the user has a card for the id; the listing itself also holds heroines without
// one.
bool PlayersbookManager::IsOwned(int32_t chara_id) const {
  return GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id) != nullptr;
}

engine::Routine PlayersbookManager::GetDataCoroutine() {
  auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  _http_loader->Startup();
  _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_URL));
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  _chara_data.clear();
  // A failed request has shown its panel: the book starts with nothing listed.
  const Dict* response =
      _http_loader->IsError() ? nullptr : _http_loader->GetResponceData(REQUEST_KEY);
  // Entries are keyed by id, so a repeated id counts once. Other character types and ids without a
  // master row are left out of the listing and the total.
  for (int32_t id : IdsOf(response, "chara_list")) {
    if (StdChara::GetCharaType(id) != StdChara::CHARA_TYPE::PLAYER) continue;
    if (auto master = GameLib::GameMgr::GetCharaMasterData(id)) _chara_data[id] = master;
  }
  if (PlayersbookDetail* detail = _detail.get()) {
    for (int32_t bg : IdsOf(response, "bg_list")) detail->AddBg(bg);
  }
  _loaded = true;
}

engine::Routine PlayersbookManager::LoadResourceCoroutine() {
  std::vector<std::shared_ptr<engine::InstantiateOperation>> loads;
  // The requests are issued together and then awaited as a group. PAGE_NUM cells suffice because
  // every page reuses them.
  for (int32_t i = 0; i < PAGE_NUM; ++i) loads.push_back(engine::InstantiateAsync(UNIT_TEMPLATE));
  while (!std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load->isDone(); }))
    co_await engine::NextFrame{};
  _unit_list.clear();
  for (const auto& load : loads) {
    engine::SceneObject* cell = load->result();
    PlayersbookUnit* unit = cell ? cell->GetComponent<PlayersbookUnit>() : nullptr;
    // A cell that fails is logged and left out, so _unit_list can be shorter than PAGE_NUM and
    // must be walked by its own size.
    if (!unit) {
      engine::LogError(std::string("PlayersbookManager: no cell from ") + UNIT_TEMPLATE);
      continue;
    }
    if (ScrollControlList* list = _list.get()) {
      list->SetObjectParam(cell, list->GetNum());
      list->AddNum(cell, -1.0f, -1.0f);
    }
    // The tap handler holds its own reference to the detail view instead of the manager, and does
    // nothing once that view is gone.
    engine::ObjRef<PlayersbookDetail> detail = _detail;
    unit->Init([detail](int32_t chara_id) {
      if (detail) detail->Open(chara_id, false);
    });
    unit->SetNone();
    _unit_list.push_back(unit);
  }
  _loaded = true;
}

void PlayersbookManager::SortCharaList() {
  SortFilter::ObjectList objects;
  for (const auto& [id, master] : _chara_data) objects.emplace_back(master);
  std::vector<int32_t> sorted;
  for (const auto& object : SortInPlayersbookOrder(objects))
    if (const auto* master = object.TryGet<GameLib::CharaMasterData>())
      sorted.push_back(master->_chara_id);
  // The pages hold every listed heroine, the second list only owned ones in the same order, so
  // stepping in the detail view follows the grid.
  _chara_page_list = SplitPages(sorted);
  _chara_all_list.clear();
  for (int32_t id : sorted)
    if (IsOwned(id)) _chara_all_list.push_back(id);
}

// Sorting comes first because the count, the pages and the stepping order depend on it. The detail
// view is initialised before it may be opened below.
void PlayersbookManager::ParamInit() {
  SortCharaList();
  if (PlayersbookDetail* detail = _detail.get()) detail->Init(this);
  if (TextUnit* text = _text_num.get())
    text->SetText(CountText(_chara_all_list.size(), _chara_data.size()));
  for (auto& page : _page) {
    if (PlayersbookPage* button = page.get())
      button->Init([this](int32_t index) { SetPage(index); });
  }
  if (ButtonAction* up = _button_offset_up.get()) {
    up->SetDecisionState(ButtonAction::State::NONE);
    // Moves to the previous group of page buttons and selects its last page, so paging backwards
    // continues without a gap. The offset is set first, as SetPage numbers the buttons from it.
    up->SetActionFunction([this] {
      SetPageOffset(_page_offset - 1);
      SetPage(_page_offset * PAGE_OFFSET_NUM + PAGE_OFFSET_NUM - 1);
    });
  }
  if (ButtonAction* down = _button_offset_down.get()) {
    down->SetDecisionState(ButtonAction::State::NONE);
    // Selects the first page of the next group.
    down->SetActionFunction([this] {
      SetPageOffset(_page_offset + 1);
      SetPage(_page_offset * PAGE_OFFSET_NUM);
    });
  }
  SetPageOffset(_page_index / PAGE_OFFSET_NUM);
  SetPage(_page_index);
  // Open takes over the loading panel and closes it. Without a detail view nobody else would, so
  // it is closed here.
  if (StdChara::_playersbook_chara_id != -1) {
    if (PlayersbookDetail* detail = _detail.get())
      detail->Open(StdChara::_playersbook_chara_id, true);
    else
      GameLib::GameMgr::GetInstance()->EndLoadingPanel();
  }
  // Cleared after use, so the next visit starts with the plain grid.
  StdChara::_playersbook_chara_id = -1;
}

// Pulls the index back to the last page: with three pages, 5 becomes 2.
void PlayersbookManager::UpdatePage() {
  _page_max = PageMax(_chara_data.size());
  if (_page_index >= _page_max) _page_index = _page_max - 1;
}

void PlayersbookManager::SetPageOffset(int32_t offset) {
  _page_offset = offset;
  if (_page_offset > _page_max / PAGE_OFFSET_NUM) _page_offset = _page_max / PAGE_OFFSET_NUM - 1;
}

void PlayersbookManager::SetPage(int32_t page) {
  _page_index = page;
  UpdatePage();
  for (std::size_t i = 0; i < _page.size(); ++i) {
    PlayersbookPage* button = _page[i].get();
    if (!button) continue;
    // Button i stands for page i of the current group. Buttons beyond the last page are hidden.
    const int32_t index = static_cast<int32_t>(i) + _page_offset * PAGE_OFFSET_NUM;
    button->gameObject()->SetActive(index < _page_max);
    if (index >= _page_max) continue;
    if (index == _page_index)
      button->SetSelect(index);
    else
      button->SetPage(index);
  }
  if (ButtonAction* up = _button_offset_up.get()) up->_invalid_flg = _page_offset < 1;
  // The last page's index divided by the group size gives the last group. With exactly
  // PAGE_OFFSET_NUM pages that is 0, so the button is disabled at once.
  if (ButtonAction* down = _button_offset_down.get())
    down->_invalid_flg = _page_offset >= (_page_max - 1) / PAGE_OFFSET_NUM;
  // An icon load still running for the previous page would fill the cells with the wrong heroines.
  StopRoutine("LoadCharaIconCoroutine");
  StartRoutine(LoadCharaIconCoroutine(), "LoadCharaIconCoroutine");
}

engine::Routine PlayersbookManager::LoadCharaIconCoroutine() {
  auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  // Nothing listed: no page 0, an empty grid.
  const auto found = _chara_page_list.find(_page_index);
  const std::vector<int32_t> ids =
      found == _chara_page_list.end() ? std::vector<int32_t>{} : found->second;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (int32_t id : ids) assets->StartLoadAsset_CharaIcon(this, id, 0, 0, ASSET_KEY);
  while (!assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
  // Cells change only after the icons have arrived; those past the end of a short page are hidden.
  for (std::size_t i = 0; i < _unit_list.size(); ++i) {
    PlayersbookUnit* unit = _unit_list[i];
    unit->gameObject()->SetActive(i < ids.size());
    if (i < ids.size()) unit->SetChara(ids[i], IsOwned(ids[i]));
  }
  game->EndIndicatorPanel();
}

// The base class reads its own properties first.
void PlayersbookManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _text_num, _list, _page, _button_offset_up, _button_offset_down, _scroll,
                   _detail);
}

void RegisterPlayersbookScene() {
  RegisterLayoutScene<PlayersbookManager>(PlayersbookManager::SCENE_NAME,
                                          PlayersbookManager::LAYOUT_TEMPLATE,
                                          "PlayersbookManager");
}

PITCH_REGISTER_COMPONENT(PlayersbookManager)
