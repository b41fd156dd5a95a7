/*
 * Switches ready-made scene objects on and off to show a rank, a picture or a tab state.
 * RankingCharaRank chooses between its two displays and passes crown ranks on to the
 * RankingCharaCrown on its _top10 object. The tab buttons work as a pair: each finds the other
 * through _other_btn, and EnablePush keeps the visible half and the push flag of a button in step.
 * Object references are tested before use, so a template may leave parts out.
 */
#include "rankings/lists/RankingWidgets.h"

#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "rankings/lists/RankLabel.h"
#include "ui/control/ButtonAction.h"

namespace Ranking {

void RankingCharaCrown::SetRank(int32_t rank) {
  if (rank < 1 || rank > static_cast<int32_t>(_crown_ary.size())) return;
  // All crowns go off first, so a reused row does not keep the crown of its former rank.
  for (auto& crown : _crown_ary)
    if (crown) crown->SetActive(false);
  if (auto& crown = _crown_ary[rank - 1]) crown->SetActive(true);
}

void RankingCharaCrown::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("_crown_ary", _crown_ary);
}

void RankingCharaRank::SetRank(int32_t rank) {
  auto* text = _after_top10 ? _after_top10->GetComponent<TextUnit>() : nullptr;
  // Rank 0 takes the label branch with "-", 11 takes it with the ordinal, and 10 still goes to the
  // crowns.
  if (rank == 0 || rank > 10) {
    if (_top10) _top10->SetActive(false);
    if (_after_top10) _after_top10->SetActive(true);
    if (rank > 10 && _after_top10_part) _after_top10_part->SetActive(true);
    if (text) text->SetText(rank == 0 ? std::string("-") : FormatRank(rank));
    return;
  }
  if (_top10) _top10->SetActive(true);
  if (_after_top10) _after_top10->SetActive(false);
  if (_after_top10_part) _after_top10_part->SetActive(false);
  if (auto* crown = _top10 ? _top10->GetComponent<RankingCharaCrown>() : nullptr)
    crown->SetRank(rank);
}

void RankingCharaRank::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _top10, _after_top10, _after_top10_part);
}

void RankingPrefabChange::Change(int32_t id) {
  // Ids count from 0, so with January first, March is id 2.
  if (id < 0 || id >= static_cast<int32_t>(_prefab_ary.size())) return;
  for (auto& picture : _prefab_ary)
    if (picture) picture->SetActive(false);
  if (auto& picture = _prefab_ary[id]) picture->SetActive(true);
}

void RankingPrefabChange::SetAlpha(float alpha) {
  for (auto& picture : _prefab_ary) {
    auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) continue;
    engine::Color colour = renderer->color();
    // Only alpha is replaced; red, green and blue come from the renderer's present colour.
    colour.a = alpha;
    renderer->SetColor(colour);
  }
}

void RankingPrefabChange::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("_prefab_ary", _prefab_ary);
}

void RankingChangeEventBtn::Awake() {
  if (!_show) return;
  auto* button = _show->GetComponent<ButtonAction>();
  // An existing ButtonAction is kept, and one is added only when the object has none.
  if (!button) button = _show->AddComponent<ButtonAction>();
  _button = engine::ObjRef<ButtonAction>(button);
  button->_scale_flg = false;
  engine::ObjRef<RankingChangeEventBtn> self(this);
  button->SetActionFunction([self] {
    // The handler holds a reference instead of a bare pointer, and does nothing once the component
    // is gone or while this tab is the inactive one.
    if (!self || !self->_able_push_flg) return;
    // The selected state is set before PushButton, which switches off the object that carries this
    // button.
    if (self->_button) self->_button->ChangeStateSelected();
    self->PushButton();
  });
}

void RankingChangeEventBtn::PushButton() {
  EnablePush(false);
  auto* other = _other_btn ? _other_btn->GetComponent<RankingChangeEventBtn>() : nullptr;
  // The test against this keeps a button wired to itself from turning straight back on.
  if (other && other != this) other->EnablePush(true);
}

void RankingChangeEventBtn::EnablePush(bool flag) {
  if (_hide) _hide->SetActive(!flag);
  if (_show) _show->SetActive(flag);
  _able_push_flg = flag;
}

void RankingChangeEventBtn::ReadProperties(const engine::PropertyReader& reader) {
  _prev_flg = reader.GetBool("_prev_flg", _prev_flg);
  PITCH_BIND_PARTS(reader, _hide, _show, _other_btn);
}

}  // namespace Ranking

PITCH_REGISTER_COMPONENT_AS(Ranking::RankingCharaCrown, RankingCharaCrown)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingCharaRank, RankingCharaRank)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingPrefabChange, RankingPrefabChange)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingChangeEventBtn, RankingChangeEventBtn)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingChangeTeamBtlBtn, RankingChangeTeamBtlBtn)
