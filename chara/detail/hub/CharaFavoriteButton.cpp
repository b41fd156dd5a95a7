/*
 * Shows one child of "marks" for the card's favourite mark and steps it on a press.
 */
#include "chara/detail/hub/CharaFavoriteButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Chara {

void CharaFavoriteButton::Init(int32_t favorite) {
  _init_favorite = favorite;
  SetDecisionState(State::NONE);
  UpdateFavorite(favorite);
}

void CharaFavoriteButton::UpdateFavorite(int32_t favorite) {
  engine::SceneObject* marks = gameObject()->Find("marks");
  const int32_t count = marks ? marks->childCount() : 0;
  _favorite = favorite >= 0 && favorite < count ? favorite : 0;
  for (int32_t i = 0; i < count; ++i) marks->GetChild(i)->SetActive(i == _favorite);
}

// The mark moves first, so the button's actions already read the new one; with three marks, 2 + 1
// = 3 is out of range and becomes 0.
void CharaFavoriteButton::Action() {
  UpdateFavorite(_favorite + 1);
  ButtonAction::Action();
}

PITCH_REGISTER_COMPONENT(CharaFavoriteButton)

}  // namespace Chara
