/*
 * Builds and refreshes a scrolling list of scenario rows for one card. Init turns the placed list
 * into a hidden pattern and has to run before UpdateData, which either copies that pattern and
 * starts a fetch or re-measures the rows it already has. The fetch runs as a coroutine on the
 * system object, so it can outlive the tab; it gathers scene ids, waits for the user's records and
 * the scene infos, then hands over to BuildList. The static _needLoadData flag is shared by all
 * instances and forces a rebuild until a fetch has run to its end.
 */
#include "chara/growth/scenario/CharaScenario.h"

#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/scenario/CharaScenarioUnit.h"
#include "chara/growth/scenario/ScenarioRules.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "net/request/HttpLoader.h"
#include "story/info/AdvInfoData.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace Chara {

namespace {

constexpr const char* kKey = "get_data";

}  // namespace

void CharaScenario::Init() {
  // The list placed in the tab is the pattern each build copies.
  if (_listObjBase || !_list) return;
  // Clearing _list below is what sends the first UpdateData down the build path; _listObjBase
  // being set makes a second Init do nothing.
  _listObjBase = _list->gameObject();
  _listObjBase->SetActive(false);
  // The bar waits for a list of its own.
  if (!_bar) _bar = _list->GetBar();
  if (_bar) _bar->SetBarActive(false);
  _list = nullptr;
}

// The id is stored first because both paths of UpdateData read _man_id.
void CharaScenario::Setup(int32_t man_id) {
  _man_id = man_id;
  UpdateData();
}

void CharaScenario::Open() {
  gameObject()->SetActive(true);
}

void CharaScenario::Close() {
  gameObject()->SetActive(false);
}

void CharaScenario::UpdateData() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  // A new list starts empty and stays so until the coroutine calls BuildList, hence the return at
  // the end of this branch. Camera and bar are single objects that have to be pointed at each new
  // copy.
  if (!_list || _needLoadData) {
    if (!_listObjBase) {
      engine::LogError("CharaScenario: no list to build from");
      return;
    }
    engine::SceneObject* made = engine::Instantiate(_listObjBase.get(), _listObjBase->parent());
    auto* list = made ? made->GetComponent<ScrollControlList>() : nullptr;
    if (!list) {
      engine::LogError("CharaScenario: the list template has no ScrollControlList");
      return;
    }
    // The old list is destroyed only once the copy has proved to hold a ScrollControlList, so a
    // failed copy leaves the previous rows on screen.
    if (_list) engine::Destroy(_list->gameObject());
    made->SetName("List");
    made->SetActive(true);
    // The copy lays its rows under itself, not under the pattern.
    list->SetParent(made);
    _list = list;
    if (_list_camera) {
      _list->SetCamera(_list_camera.get());
      _list_camera->SetTarget(_list.get());
    }
    if (_bar) {
      _bar->SetScrollControlList(list);
      list->SetBar(_bar.get());
      _bar->SetBarActive(true);
    }
    _list->SetNum(0);
    _list_data.clear();
    GetData(-1);
    return;
  }
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  // The row objects are kept; only the list's bookkeeping is reset and each row is added again
  // with its current height. Without a card no row is added back.
  _list->SetNum(0);
  _list->ClearIntervalList();
  for (const Row& row : _list_data) {
    if (!row.unit || !card) continue;
    float height = 0.0f;
    if (!row.costume) {
      height = row.unit->UpdateData(*card);
    } else if (const auto it = card->_appearance_data.find(*row.costume);
               it != card->_appearance_data.end() && it->second) {
      height = row.unit->UpdateData(*it->second);
    } else {
      // The costume is no longer on the card, so the row keeps its last height and contents.
      height = row.unit->Height();
    }
    _list->AddNum(row.unit->gameObject(), -1.0f, height);
  }
  if (_bar) _bar->SetScale();
}

void CharaScenario::GetData(int32_t man_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  GameLib::GameMgrSceneBehaviour* runner = mgr ? mgr->GetSystemScenebehaviour() : nullptr;
  if (!runner) {
    engine::LogError("CharaScenario: no system object to fetch on");
    return;
  }
  // The routine gets a reference and the _alive token instead of a bare pointer, since the tab may
  // be destroyed while it waits.
  runner->StartRoutine(GetDataCoroutine(engine::ObjRef<CharaScenario>(this), _alive,
                                        man_id == -1 ? _man_id : man_id));
}

engine::Routine CharaScenario::GetDataCoroutine(engine::ObjRef<CharaScenario> self,
                                                std::shared_ptr<bool> alive, int32_t man_id) {
  // The strong reference has to go: if the coroutine kept its copy of the token, living.lock()
  // would succeed even after the tab was destroyed. With the reset, the tab's own _alive is what
  // keeps the token living.
  std::weak_ptr<bool> living = alive;
  alive.reset();
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(man_id) : nullptr;
  if (!card) {
    engine::LogError("CharaScenario: no card " + std::to_string(man_id));
    // Leaving here is before the back key is disabled and the indicator started, so nothing has to
    // be undone; _needLoadData stays as it was.
    co_return;
  }
  Training::EnableBackKey(false);
  mgr->StartIndicatorPanel(0.5f);
  std::vector<std::string> ids = ScenarioRules::CostumeAdvIds(*card);
  const auto boards =
      AdvInfoData::GetInstance()->GetScenarioInfoArray_fromBoardScenario(card->_chara_id);
  for (const auto& info : boards) ids.push_back(info->_adv_id);
  Dict form;
  form.Set("chara_id", card->_chara_id);
  // Board headers are requested only when no board scenes are known locally for this heroine: an
  // empty array sends 1, one or more entries send 0.
  form.Set("get_board_scenario", boards.empty() ? 1 : 0);
  auto loader = Training::Send(kKey, GET_DATA_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown its panel: the list is built from the records held.
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(kKey);
  // The manager is fetched again after each wait, as the pointer from before the wait may be
  // stale.
  if ((mgr = GameLib::GameMgr::IfCreated()) && response) {
    if (const Value* records = response->Find("scenario_user"))
      mgr->SetScenarioUserInfoData(records->TryGetDict());
    if (living.lock() && self) self->ReadBoardHeaders(*response, ids);
  }
  // This has to follow ReadBoardHeaders, which appends the header scenes to ids; BuildList then
  // waits until the infos for all of them have been read.
  AdvInfoData::GetInstance()->ReadScenarioInfoRequest(ids);
  if (living.lock() && self && !self->_board_data) {
    self->ReadBoardData(card->_chara_id);
    co_await engine::NextFrame{};
  }
  while (AdvInfoData::GetInstance()->IsReadingScenarioInfo()) co_await engine::NextFrame{};
  if (living.lock() && self && (mgr = GameLib::GameMgr::IfCreated())) {
    // The card is looked up again so the rows show its state after the waits, not the one the
    // request started with.
    if (const auto now = mgr->GetCharaData(man_id)) self->BuildList(*now);
    self->_loaded = true;
  }
  // These closing steps do not depend on the tab: even if it was destroyed meanwhile, the back key
  // returns and the flag is cleared.
  if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
  Training::EnableBackKey(true);
  _needLoadData = false;
}

// A response without the block keeps the headers from an earlier fetch. With the block but no
// reader hook the map is set and empty, which yields no board rows.
void CharaScenario::ReadBoardHeaders(const Dict& response, std::vector<std::string>& ids) {
  const Value* block = response.Find("board_header_data");
  if (!block) return;
  const auto& read = ScenarioBoardHooks::Get().read_headers;
  _board_header_data = read ? read(*block) : std::map<int32_t, ScenarioBoardHeader>{};
  for (const auto& [number, header] : *_board_header_data)
    ids.insert(ids.end(), header._scenario_ids.begin(), header._scenario_ids.end());
}

void CharaScenario::ReadBoardData(int32_t chara_id) {
  const auto& boards = ScenarioBoardHooks::Get().chara_boards;
  _board_data = boards ? boards(chara_id) : std::map<int32_t, std::string>{};
}

// The caller passes the running height as `top`; it is negated because rows go downwards. The name
// takes its number from _list_data, so costume and board rows share one count, and it must be set
// before the row is added there.
CharaScenarioUnit* CharaScenario::MakeRow(float top) {
  engine::SceneObject* made = engine::Instantiate(CharaScenarioUnit::TEMPLATE);
  auto* unit = made ? made->GetComponent<CharaScenarioUnit>() : nullptr;
  if (!unit) {
    engine::LogError(std::string("CharaScenario: no row from ") + CharaScenarioUnit::TEMPLATE);
    if (made) engine::Destroy(made);
    return nullptr;
  }
  _list->SetObjectParam(made, -1);
  made->SetName("row_" + std::to_string(_list_data.size()));
  made->SetLocalPosition({0.0f, -top, 0.0f});
  return unit;
}

void CharaScenario::BuildList(const StdChara::CharaDataEx& card) {
  if (!_list) return;
  _list->RemoveObjectList();
  _list->ClearIntervalList();
  _list->SetNum(0);
  if (_list_camera) _list_camera->SetTarget(_list.get());
  _list_data.clear();
  float sum = 0.0f;
  float last_height = 0.0f;
  // MakeRow reads `sum` before this adds to it, so each row starts where the previous one ended
  // plus the margin.
  auto add = [&](CharaScenarioUnit* unit, float height, std::optional<std::string> costume) {
    // Its lines were made after it joined the list: they take the list's layer too.
    Common::SetLayer2(unit->gameObject(), _list->gameObject()->layer());
    sum += height + ScenarioRules::kHeightMargin;
    last_height = height;
    _list->AddNum(unit->gameObject(), -1.0f, height);
    _list_data.push_back({std::move(costume), engine::ObjRef<CharaScenarioUnit>(unit)});
  };
  for (const auto& [key, costume] : card._appearance_data) {
    if (!costume || !ScenarioRules::HasCostumeRow(*costume)) continue;
    CharaScenarioUnit* unit = MakeRow(sum);
    if (!unit) break;
    add(unit, unit->Init(*costume), key);
  }
  if (_board_header_data && _board_data) {
    for (const auto& [number, header] : *_board_header_data) {
      const auto board = _board_data->find(number);
      // A board needs both a header and an entry in _board_data, which supplies the name shown in
      // its title.
      if (board == _board_data->end()) continue;
      const std::vector<std::string> released = ScenarioRules::ReleasedIds(header._scenario_ids);
      if (released.empty()) continue;
      CharaScenarioUnit* unit = MakeRow(sum);
      if (!unit) break;
      add(unit, unit->Init(released, &card, board->second), std::nullopt);
    }
  }
  // With rows of height 3 and 2 and a margin m, sum is 5 + 2m and the limit 3 + 2m, which is the
  // last row's top plus one margin. The offset is then 2 - 4 = -2. An empty list gives a limit of
  // 0.
  _list->SetScrollLimit(0.0f, sum - last_height);
  _list->SetScrollOffset(0.0f, last_height - kScrollView);
  if (_bar) _bar->SetScale();
}

std::vector<CharaScenarioUnit*> CharaScenario::Rows() const {
  std::vector<CharaScenarioUnit*> rows;
  for (const Row& row : _list_data)
    if (row.unit) rows.push_back(row.unit.get());
  return rows;
}

void CharaScenario::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list, _list_camera, _bar);
}

PITCH_REGISTER_COMPONENT(CharaScenario)

}  // namespace Chara
