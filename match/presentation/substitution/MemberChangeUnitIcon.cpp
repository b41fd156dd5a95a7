// A substitution tile's card: its icon and its bonus badges.
#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventSpecialValues.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/substitution/MemberChangeUnit.h"

namespace LeagueGame2 {

namespace {

constexpr const char* kEventBadge = "Unit/event_pointUp";
constexpr const char* kEventBadgeSign = "Unit/event_pointUp/+(Used for 3 figures only)";
constexpr const char* kTeamBtlBadge = "Unit/bouns_pointUp";

int32_t EventBonus(const StdChara::CharaDataEx& card, int32_t event_id) {
  return StdChara::CharaEventBonus::GetSpecialTotalParam(
      card, GameLib::IdFilter{{event_id}},
      GameLib::IdFilter{{GameLib::EventSpecialValues::EventPointType()}}, true);
}

void ShowPart(engine::SceneObject* root, const char* path, bool shown) {
  if (engine::SceneObject* obj = root->Find(path)) obj->SetActive(shown);
}

}  // namespace

void MemberChangeUnit::SetCard(const StdChara::CharaDataEx* card, int32_t event_id) {
  engine::SceneObject* self = gameObject();
  if (engine::SpriteRenderer* renderer = _sprite_chara.get()) {
    SpriteManager::SpritePtr sprite =
        card ? SpriteManager::GetLoadedCharaIcon(card->_chara_id, card->_pose, card->_costume)
             : nullptr;
    if (sprite) {
      renderer->SetSprite(std::move(sprite));
    } else if (card && card != _logged_card) {
      _logged_card = card;
      engine::LogWarning("MemberChangeUnit: no icon loaded for chara " +
                         std::to_string(card->_chara_id) + "; the placeholder stays");
    }
  }
  const int32_t bonus = card && event_id != -1 ? EventBonus(*card, event_id) : 0;
  ShowPart(self, kEventBadge, bonus > 0);
  if (engine::SceneObject* text = self->Find(std::string(kEventBadge) + "/text")) {
    if (auto* label = text->GetComponent<TextUnit>()) label->SetText(std::to_string(bonus));
  }
  ShowPart(self, kEventBadgeSign, bonus > 0);
  ShowPart(self, kTeamBtlBadge, false);
}

}  // namespace LeagueGame2
