/*
 * Shows per player how one match parameter is put together, and lets a toggle set the player's
 * sub-passive cancel flag. Each row holds a player and a row object; AddItem wires the toggle, and
 * UpdateItem recalculates the players and rewrites the rows. A toggle change leads back into
 * UpdateItem, so the whole list is refreshed, not just that row. Players are held as bare pointers
 * and must outlive the rows.
 */
#include "debug/match/DebugSubPassiveSkillView.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/NumberText.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "ui/control/ToggleButton.h"

namespace LeagueGame2 {

PITCH_REGISTER_COMPONENT(DebugSubPassiveSkillView)

namespace {
std::string F(float v) {
  return NumberText::FormatFloat(v);
}
}  // namespace

// The index is the numeric position type, so the order of the names must follow that enum. A value
// outside 0 to 13 gives an empty name.
const char* DebugSubPassiveSkillView::PositionName(int32_t position_type) {
  static constexpr std::array<const char*, 14> kNames = {
      "FW",     "MF",     "DF",     "GK",     "FW_CF", "FW_WG", "FW_ST",
      "MF_OMF", "MF_DMF", "MF_SMF", "MF_CMF", "DF_CB", "DF_SB", "DF_SW"};
  if (position_type < 0 || position_type >= static_cast<int32_t>(kNames.size())) return "";
  return kNames[static_cast<size_t>(position_type)];
}

DebugSubPassiveSkillView::NodeValues DebugSubPassiveSkillView::ValuesOf(const Chara& chara,
                                                                        ITEM_NODE_TYPE type) {
  NodeValues v;
  // A player without a formation slot gets rate 0, which makes Val2 equal to Val1 in the text.
  const FormationData* slot = chara.GetFormationData();
  v.bonus = chara.GetBounusProperRate();
  switch (type) {
    case ITEM_NODE_TYPE::SHOOT:
      // The braces fill NodeValues in member order: label, rate, base, bonus, value, add. The new
      // struct is complete before it is assigned, so reading v.bonus inside it still gives the
      // rate stored above. Reordering the struct's members would mix up the numbers.
      v = {"Shoot",          slot ? slot->GetShootRate() : 0.0f, chara.GetShootBase(true), v.bonus,
           chara.GetShoot(), chara.GetShootBaseAddVal()};
      break;
    case ITEM_NODE_TYPE::PASS:
      v = {"Pass",          slot ? slot->GetPassRate() : 0.0f, chara.GetPassBase(true), v.bonus,
           chara.GetPass(), chara.GetPassBaseAddVal()};
      break;
    case ITEM_NODE_TYPE::DRIBBLE:
      v = {"Dribble",
           slot ? slot->GetDribbleRate() : 0.0f,
           chara.GetDribbleBase(true),
           v.bonus,
           chara.GetDribble(),
           chara.GetDribbleBaseAddVal()};
      break;
    // The Defence row takes its player values from the Tec getters.
    case ITEM_NODE_TYPE::DEFENCE:
      v = {"Defence",
           slot ? slot->GetDefenceRate() : 0.0f,
           chara.GetTecBase(true),
           v.bonus,
           chara.GetTec(),
           chara.GetTecBaseAddVal()};
      break;
    default:
      // Also clears the bonus set before the switch, so an unknown type gives an empty label and
      // zeros.
      v = NodeValues{};
  }
  return v;
}

std::string DebugSubPassiveSkillView::FormatValueLines(const NodeValues& v) {
  // With base 100, bonus 1.5, rate 0.5 and add 5, val1 is 150, val2 is 150 + 75 = 225 and the last
  // line's sum is 230. The player's own effective value is printed in the brackets before that
  // sum, so a difference between the two can be seen.
  const float val1 = static_cast<float>(v.base) * v.bonus;
  const float val2 = val1 + val1 * v.rate;
  return v.label + "Val1(" + F(val1) + ") = " + F(static_cast<float>(v.base)) + "*" + F(v.bonus) +
         "(Pro position etc.)\n" + v.label + "Val2(" + F(val2) + ") = " + F(val1) + "+" + F(val1) +
         "*" + F(v.rate) + "(Formation adjustment)\n" + v.label + "(" +
         F(static_cast<float>(v.value)) + ") = " + F(static_cast<float>(v.add) + val2) + " = " +
         F(val2) + "+" + std::to_string(v.add) + "(Skill adjustment)\n";
}

std::string DebugSubPassiveSkillView::ItemNode::createNodeText(const Chara& chara,
                                                               ITEM_NODE_TYPE type) {
  // Gives one heading line, with E for an enemy and P otherwise, followed by the three value
  // lines.
  return std::to_string(chara.GetLgManId()) + ":[" + (chara.IsEnemy() ? "E" : "P") + "] " +
         std::to_string(chara.GetCharaId()) + ":" + chara.GetName() + " [" +
         PositionName(static_cast<int32_t>(chara.GetPositionType())) + "] \n" +
         FormatValueLines(ValuesOf(chara, type));
}

void DebugSubPassiveSkillView::ItemNode::setup(DebugSubPassiveSkillView* root, Chara* chara,
                                               engine::SceneObject* node_obj) {
  _root = root;
  _chara = chara;
  _node_obj = node_obj;
  engine::SceneObject* toggle_obj = node_obj ? node_obj->Find("Toggle") : nullptr;
  ToggleButton* toggle = toggle_obj ? toggle_obj->GetComponent<ToggleButton>() : nullptr;
  // The members are already set here, so a row without a toggle still shows its text.
  if (!toggle) return;
  // Clearing first keeps a repeated setup from leaving two listeners on one toggle.
  toggle->RemoveAllListeners();
  toggle->AddListener([this](bool on) {
    // The flag goes to the player before the refresh, so the recalculation sees it; the refresh
    // then sets the toggle to what the player reports.
    if (_chara) _chara->SetSubPassiveCancel_Debug(!on);
    if (DebugSubPassiveSkillView* view = _root.get()) view->UpdateItem();
  });
}

void DebugSubPassiveSkillView::ItemNode::update_node(ITEM_NODE_TYPE type) {
  engine::SceneObject* node = _node_obj.get();
  if (!node || !_chara) return;
  if (engine::SceneObject* text_obj = node->Find("Text"))
    if (auto* text = text_obj->GetComponent<engine::TextLabel>())
      text->SetText(createNodeText(*_chara, type));
  if (engine::SceneObject* toggle_obj = node->Find("Toggle"))
    if (auto* toggle = toggle_obj->GetComponent<ToggleButton>())
      toggle->SetIsOn(!_chara->IsSubPassiveCancel_Debug());
}

void DebugSubPassiveSkillView::AddItem(Chara* chara, engine::SceneObject* node_obj) {
  // The row is put in the list before setup, because the listener captures its address; setting up
  // a local row and copying it in would leave the listener with a dead pointer.
  _item_node_list.emplace_back();
  _item_node_list.back().setup(this, chara, node_obj);
}

void DebugSubPassiveSkillView::Start() {
  UpdateItem();
  gameObject()->SetActive(true);
  // Without a bound match the view still works and nothing is paused.
  if (_league) _league->GetParts().GetCutInStage().PauseDemo(true);
}

void DebugSubPassiveSkillView::UpdateItem() {
  // Three passes on purpose: every player has had PreUpdate before the first UpdateFrame, and the
  // texts are written only after all players are recalculated.
  for (ItemNode& node : _item_node_list)
    if (node._chara) node._chara->PreUpdate();
  for (ItemNode& node : _item_node_list)
    if (node._chara) node._chara->UpdateFrame();
  for (ItemNode& node : _item_node_list) node.update_node(_select_node_type);
}

}  // namespace LeagueGame2
