// The oldest command list: its buttons, the input routine and the choices.

#include "match/presentation/commands/LeagueCommand.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

// Keeps a list of stamina-costed buttons and the one choice made from it. Startup supplies the
// root and template that AddCmd_UseStamina copies from. ExeInput_Coroutine lays out the rows and
// waits until a press, SetSelectCmd or SetSelectCmd_Randam fills _result_data through Choose. That
// result is a copy of the entry, so it outlives Clear and lasts until the next choice or input.
void LeagueCommand::Startup(CmdUILeague* league, engine::SceneObject* item_root,
                            engine::SceneObject* node_org) {
  _league = league;
  _item_root_obj = item_root;
  _command_node_org = node_org;
}

engine::SceneObject* LeagueCommand::BuildPlaceholderTemplate(engine::SceneObject* parent) {
  engine::SceneObject* node = engine::Instantiate(NODE_TEMPLATE, parent);
  // Logged by the template reader; without a row template no command can be added.
  if (!node) return nullptr;
  node->SetName("command_node");
  // The template stays hidden, as it is a source for copies and not a row itself.
  node->SetActive(false);
  return node;
}

bool LeagueCommand::AddCmd_UseStamina(const Chara& player, const std::string& name, int32_t id,
                                      int32_t stamina, std::vector<int32_t> param_ary) {
  engine::SceneObject* root = _item_root_obj.get();
  engine::SceneObject* org = _command_node_org.get();
  if (root == nullptr || org == nullptr) return false;
  engine::SceneObject* button = engine::Instantiate(org, root);
  button->SetActive(false);
  // The cost is shown negated: a cost of 20 gives "name:-20".
  CommonScene::SetFindTextVal(button, "text", name + ":" + std::to_string(-stamina));
  ButtonAction* press = CreateButtonAction(button, "se_0001");
  // Taken before push_back, so it is the slot this entry will fill. It stays right because entries
  // are appended or cleared all together, not removed singly.
  const size_t index = _list.size();
  const bool is_enable = player.GetStamina() >= stamina;
  // An unpayable button shows as invalid and its press chooses nothing.
  press->SetActionFunction([this, index] {
    // The bounds test covers a press that arrives after the list was emptied.
    if (index < _list.size() && _list[index].is_enable) Choose(index);
  });
  if (!is_enable) press->ChangeStateInvalid();
  _list.push_back(DATA{button, id, stamina, std::move(param_ary), is_enable});
  return true;
}

engine::Routine LeagueCommand::ExeInput_Coroutine() {
  // A choice made before this point is lost, so automatic selection has to come after it.
  _result_data.reset();
  for (size_t i = 0; i < _list.size(); ++i) {
    engine::SceneObject* button = _list[i].obj.get();
    if (button == nullptr) continue;
    // Rows step down from 0.82: the second lies at 0.22, the third at -0.38. A missing button
    // leaves its gap.
    button->SetLocalPosition(engine::Vec3{FIRST_X, FIRST_Y + STEP_Y * static_cast<float>(i), 0.0f});
    button->SetActive(true);
  }
  co_await engine::WaitUntil{[this] { return _result_data.has_value(); }};
  Clear();
}

void LeagueCommand::Choose(size_t index) {
  if (index < _list.size()) _result_data = _list[index];
}

void LeagueCommand::SetSelectCmd(int32_t id) {
  // Testing before the decrement keeps the unsigned index from wrapping: three entries are visited
  // as 2, 1, 0.
  for (size_t i = _list.size(); i-- > 0;) {
    if (_list[i].id != id) continue;
    Choose(i);
    return;
  }
}

void LeagueCommand::SetSelectCmd_Randam() {
  if (_list.empty() || _league == nullptr) return;
  const int32_t index = _league->GetRandVal(0, static_cast<int32_t>(_list.size()));
  // A negative draw must be dropped before the cast; one past the end is ignored by Choose.
  if (index >= 0) Choose(static_cast<size_t>(index));
}

bool LeagueCommand::IsCmd(int32_t id) const {
  for (const DATA& data : _list)
    if (data.id == id) return true;
  return false;
}

void LeagueCommand::Clear() {
  for (DATA& data : _list) {
    // An entry whose object is already gone needs no destroying but still leaves the list.
    if (engine::SceneObject* obj = data.obj.get()) {
      obj->SetActive(false);
      engine::Destroy(obj);
    }
  }
  _list.clear();
}

}  // namespace LeagueGame2
