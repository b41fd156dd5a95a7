/*
 * Turns the manager's scenario and category lists into RowEntry records and shows them through a
 * small pool of reusable rows. BeginPool gives a list its rows together with their init and update
 * callbacks; FillPool then hands over the records, and the update callback draws a record on
 * whichever row stands for it. On tab 1 a pressed category calls SetMode, which collects that
 * category's scenarios and refills the second list, while the header and the return row call
 * SetMode to go back. Init has to run before a category can be shown, because it stores the
 * manager and makes the rows.
 */
#include "story/select/older/ScenarioSelectTabs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "story/select/older/ScenarioSelectManager.h"
#include "story/select/older/ScenarioSelectUnit.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace Scenario {

namespace {

// Rows are reused, so a list of 30 scenarios still creates 8 row objects, and what a row shows has
// to come from its entry on each update.
constexpr int kPoolRows = 8;
constexpr int kReverseOffset = 1;

// One list entry: a scenario (by id), a category, or the return row (neither).
struct RowEntry {
  // Empty on category rows and on the return row; ScenarioSelectUnit::SetData takes an empty id as
  // the sign to show the return button.
  std::optional<std::string> adv_id;
  // Stays -1 on tab 0. The scenario view fills it on each entry, its return row included, so that
  // row is told apart by the empty id and not by this field.
  int32_t category = -1;
};

// The cast is unchecked, so the lists filled here must hold RowEntry records and nothing else.
// Empty data gives null, which the callbacks test for.
const RowEntry* EntryOf(const ScrollControlList::Data& data) {
  return static_cast<const RowEntry*>(data.get());
}

// Null when there is no row or when its object lacks the component, so a template without the
// expected part is skipped.
template <typename T>
T* RowPart(ScrollControlListObject* row) {
  return row ? row->gameObject()->GetComponent<T>() : nullptr;
}

// Empties the list, points its camera at it and gives it a pool of rows made from the
// template. The rows are made afresh rather than cloned: their parts are bound per copy.
bool BeginPool(ScrollControlList* list, ScrollControlListCamera* camera, const char* templ,
               const ScrollControlList::DelegateFunc& init,
               const ScrollControlList::DelegateFunc& update) {
  if (!list) {
    engine::LogError(std::string("ScenarioSelect: no list for the rows of ") + templ);
    return false;
  }
  list->SetNum(0);
  if (camera) list->SetCamera(camera);
  // A repeated Init keeps the rows made the first time along with the callbacks they got then; the
  // init and update passed now are not used.
  if (!list->GetBaseObjectList().empty()) return true;
  list->SetUseBaseObject(true);
  list->SetReverseOffset(kReverseOffset);
  for (int i = 0; i < kPoolRows; ++i) {
    engine::SceneObject* row = engine::Instantiate(templ, list->GetParent());
    if (!row) {
      engine::LogError(std::string("ScenarioSelect: no row template ") + templ);
      // The callers that fill their list right away stop on false and add no entries.
      return false;
    }
    list->AddBaseObject(row, init, update);
    // The row and its children take over the layer of the list's parent in place of the one set in
    // the template.
    row->SetLayerRecursively(list->GetParent()->layer());
  }
  return true;
}

// The order matters: the entries go in first, then positions are worked out for them, then the
// rows are redrawn, and the bar, if there is one, is scaled against the finished list.
void FillPool(ScrollControlList* list, std::vector<ScrollControlList::Data> entries) {
  list->SetBaseObjectList(entries);
  list->UpdatePos();
  list->UpdateBaseObject(true, true);
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
}

}  // namespace

// --- tab 0 ----------------------------------------------------------------------------------

void ScenarioSelectTab1::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("list", _list);
  reader.Bind("listCamera", _list_camera);
  reader.Bind("tabCheck", _tab_check);
}

void ScenarioSelectTab1::Init(ScenarioSelectManager& manager) {
  const auto& scenarios = manager.GetCharaScenario();
  const auto init = [](ScrollControlListObject* row, const ScrollControlList::Data&) {
    if (auto* unit = RowPart<ScenarioSelectUnit>(row)) unit->Init();
  };
  // Runs again whenever a row is given another entry. The action is empty because each entry of
  // this tab has an id and no return row is added.
  const auto update = [](ScrollControlListObject* row, const ScrollControlList::Data& data) {
    auto* unit = RowPart<ScenarioSelectUnit>(row);
    if (unit && EntryOf(data)) unit->SetData(0, EntryOf(data)->adv_id, {});
  };
  // Without a usable pool the tab stops here and the badge keeps its state.
  if (!BeginPool(_list.get(), _list_camera.get(), ROW_TEMPLATE, init, update)) return;
  std::vector<ScrollControlList::Data> entries;
  for (const auto& info : scenarios)
    entries.push_back(std::make_shared<RowEntry>(RowEntry{info->_adv_id, -1}));
  // Counted before the move, since the vector's contents can't be relied on afterwards. Five
  // unread scenarios put 5 on the badge.
  const int count = static_cast<int>(entries.size());
  FillPool(_list.get(), std::move(entries));
  if (TabCheck* check = _tab_check.get()) check->SetNum(count);
}

void ScenarioSelectTab1::Clear() {
  if (ScrollControlList* list = _list.get()) list->SetDisable();
}

// --- tab 1 ----------------------------------------------------------------------------------

void ScenarioSelectTab2::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("categoryObj", _category_obj);
  reader.Bind("scenarioObj", _scenario_obj);
  reader.Bind("categoryList", _category_list);
  reader.Bind("scenarioList", _scenario_list);
  reader.Bind("categoryListCamera", _category_list_camera);
  reader.Bind("scenarioListCamera", _scenario_list_camera);
  reader.Bind("textScenarioName", _text_scenario_name);
  reader.Bind("tabCheck", _tab_check);
}

void ScenarioSelectTab2::Init(ScenarioSelectManager& manager) {
  // Kept for SetMode, which asks the manager for scenarios long after Init has returned.
  _manager = &manager;
  const auto categories = manager.GetMainScenarioCategory(false);
  // The callbacks live on in rows and buttons, so they hold a reference they can test instead of a
  // plain `this`.
  engine::ObjRef<ScenarioSelectTab2> self(this);
  engine::ObjRef<ScrollControlListCamera> categoryCamera = _category_list_camera;
  const auto categoryInit = [categoryCamera](ScrollControlListObject* row,
                                             const ScrollControlList::Data&) {
    if (auto* unit = RowPart<ScenarioSelectMainUnit>(row)) unit->Init(categoryCamera.get());
  };
  const auto categoryUpdate = [self](ScrollControlListObject* row,
                                     const ScrollControlList::Data& data) {
    auto* unit = RowPart<ScenarioSelectMainUnit>(row);
    const RowEntry* entry = EntryOf(data);
    if (!unit || !entry) return;
    // The category is copied into the callback, so the press doesn't depend on the entry still
    // being there. Pressing the row of category 3 calls SetMode(SCENARIO, 3).
    unit->SetData(entry->category, false, [self, category = entry->category] {
      if (self) self->SetMode(MODE::SCENARIO, category);
    });
  };
  if (BeginPool(_category_list.get(), _category_list_camera.get(), CATEGORY_ROW_TEMPLATE,
                categoryInit, categoryUpdate)) {
    std::vector<ScrollControlList::Data> entries;
    // Just the category number is stored; the row looks the name up itself in
    // ScenarioSelectMainUnit::SetData.
    for (const auto& [category, name] : categories)
      entries.push_back(std::make_shared<RowEntry>(RowEntry{std::nullopt, category}));
    FillPool(_category_list.get(), std::move(entries));
  }

  if (engine::SceneObject* header = gameObject()->Find(HEADER_PATH)) {
    // A header that has no button in the template gets one here.
    ButtonAction* button = header->GetOrAddComponent<ButtonAction>();
    button->SetScaleLv(0);
    button->SetPlaySe("se_0001");
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self] {
      if (self) self->SetMode(MODE::CATEGORY, -1);
    });
  }

  const auto scenarioInit = [](ScrollControlListObject* row, const ScrollControlList::Data&) {
    if (auto* unit = RowPart<ScenarioSelectUnit>(row)) unit->Init();
  };
  // Scenario rows and the return row share this callback: the action is passed for both, and
  // SetData uses it when the id is empty.
  const auto scenarioUpdate = [self](ScrollControlListObject* row,
                                     const ScrollControlList::Data& data) {
    auto* unit = RowPart<ScenarioSelectUnit>(row);
    if (!unit || !EntryOf(data)) return;
    unit->SetData(1, EntryOf(data)->adv_id, [self] {
      if (self) self->SetMode(MODE::CATEGORY, -1);
    });
  };
  // Makes the rows without entries; SetMode fills them once a category is chosen.
  BeginPool(_scenario_list.get(), _scenario_list_camera.get(), SCENARIO_ROW_TEMPLATE, scenarioInit,
            scenarioUpdate);
  // The scenario list is still empty here, so the badge stays hidden.
  if (TabCheck* check = _tab_check.get())
    check->SetNum(_scenario_list ? _scenario_list->GetNum() : 0);
  SetMode(MODE::CATEGORY, -1);
}

// Switches between the two views. The category is read in SCENARIO mode alone, so callers going
// back pass -1.
void ScenarioSelectTab2::SetMode(MODE mode, int32_t category) {
  _mode = mode;
  // Going back just swaps the visible objects. The scenario list keeps its old entries until the
  // next category replaces them.
  if (mode == MODE::CATEGORY) {
    if (_category_obj) _category_obj->SetActive(true);
    if (_scenario_obj) _scenario_obj->SetActive(false);
    return;
  }
  if (_category_obj) _category_obj->SetActive(false);
  if (_scenario_obj) _scenario_obj->SetActive(true);
  // A category without a name clears the title, so that of the category opened before doesn't
  // stay.
  const std::string* name = GameLib::GameMgr::GetInstance()->GetScenarioCategory(category, -1);
  if (TextUnit* text = _text_scenario_name.get()) text->SetText(name ? *name : std::string());
  ScrollControlList* list = _scenario_list.get();
  ScenarioSelectManager* manager = _manager.get();
  if (!list || !manager) return;
  std::vector<ScrollControlList::Data> entries;
  for (const auto& info : manager->GetMainScenario(category, -1, false))
    entries.push_back(std::make_shared<RowEntry>(RowEntry{info->_adv_id, category}));
  // The return row goes last: 4 scenarios give 5 entries, and a category with none still shows a
  // way back.
  entries.push_back(std::make_shared<RowEntry>(RowEntry{std::nullopt, category}));
  // Drops the previous category's entries before the new ones are set, as BeginPool does on Init.
  list->SetNum(0);
  FillPool(list, std::move(entries));
}

// Disables both lists whichever view is showing; the mode and the entries are left alone.
void ScenarioSelectTab2::Clear() {
  if (ScrollControlList* list = _category_list.get()) list->SetDisable();
  if (ScrollControlList* list = _scenario_list.get()) list->SetDisable();
}

PITCH_REGISTER_COMPONENT(ScenarioSelectTab1)
PITCH_REGISTER_COMPONENT(ScenarioSelectTab2)

}  // namespace Scenario
