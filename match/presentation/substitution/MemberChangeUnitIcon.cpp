// A substitution tile's card: its icon and its bonus badges.
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventSpecialValues.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/substitution/MemberChangeUnit.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

namespace {

// Puts a player's card on a tile: the picture, the event-point badge and the team-battle badge.
// SetCard takes the first picture it can find, works out the event bonus, then hands over to
// SetBounsParam for the second badge. Both run again whenever the tile gets another player, so
// each badge is set to shown or hidden on every call.
constexpr const char* kEventBadge = "Unit/event_pointUp";
constexpr const char* kEventBadgeSign = "Unit/event_pointUp/+(Used for 3 figures only)";
constexpr const char* kTeamBtlBadge = "Unit/bouns_pointUp";

int32_t EventBonus(const StdChara::CharaDataEx& card, int32_t event_id) {
  // The same filters as in the dialog's event-point totals, so a tile's badge and the totals count
  // alike.
  return StdChara::CharaEventBonus::GetSpecialTotalParam(
      card, GameLib::IdFilter{{event_id}},
      GameLib::IdFilter{{GameLib::EventSpecialValues::EventPointType()}}, true);
}

void ShowPart(engine::SceneObject* root, const char* path, bool shown) {
  if (engine::SceneObject* obj = root->Find(path)) obj->SetActive(shown);
}

}  // namespace

void MemberChangeUnit::SetCard(const Chara* chara, const StdChara::CharaDataEx* card,
                               const MemberChangeBadges& badges) {
  const int32_t event_id = badges.event_id;
  engine::SceneObject* self = gameObject();
  if (engine::SpriteRenderer* renderer = _sprite_chara.get()) {
    // The match hands its players the icons it holds (its opponents' and rentals', the central
    // manager's of the owned cards); a player without one shows her match face, as the pass
    // maps do.
    SpriteManager::SpritePtr sprite = chara ? chara->GetIconSprite() : nullptr;
    if (!sprite && card)
      sprite = SpriteManager::GetLoadedCharaIcon(card->_chara_id, card->_pose, card->_costume);
    // Reached with no sprite only when the player brought no icon and the card gave none.
    if (!sprite && chara && chara->GetFaceTex())
      sprite = engine::Sprite::FromTexture(chara->GetFaceTex());
    if (sprite) {
      renderer->SetSprite(std::move(sprite));
    } else if (card && card != _logged_card) {
      _logged_card = card;
      engine::LogWarning("MemberChangeUnit: no icon loaded for chara " +
                         std::to_string(card->_chara_id) + "; the placeholder stays");
    }
  }
  // Without a card or an event the bonus is 0, and that hides the badge below.
  const int32_t bonus = card && event_id != -1 ? EventBonus(*card, event_id) : 0;
  ShowPart(self, kEventBadge, bonus > 0);
  // The text holds the bare number, such as "12"; the plus sign is a node of its own.
  if (engine::SceneObject* text = self->Find(std::string(kEventBadge) + "/text")) {
    if (auto* label = text->GetComponent<TextUnit>()) label->SetText(std::to_string(bonus));
  }
  // The sign has its own active flag, so showing the badge alone would not bring it up.
  ShowPart(self, kEventBadgeSign, bonus > 0);
  SetBounsParam(card, badges);
}

void MemberChangeUnit::SetBounsParam(const StdChara::CharaDataEx* card,
                                     const MemberChangeBadges& badges) {
  engine::SceneObject* badge = gameObject()->Find(kTeamBtlBadge);
  if (!badge) return;
  // Hidden first, so that every early return below leaves no badge from the tile's former player.
  badge->SetActive(false);
  if (!card || !League2Util::IsTeamBtlId(badges.league_id) || !badges.team_btl_i ||
      !badges.team_btl_w)
    return;
  // The row depends on the league, the team selected in the user's record and the card; the
  // world's record is only required to be there.
  const auto row = GameLib::GameMgr::GetTeamBtlCharaSpDataM(
      badges.league_id, badges.team_btl_i->GetSelectTeamId(), *card);
  if (!row) return;
  // A refresh reuses the number display added the first time.
  NumericObj* number = badge->GetOrAddComponent<NumericObj>();
  number->Startup();
  number->SetNum(row->GetBonusVal(card->_rarity, 1.0f));
  // Shown last, once the number is set, so the badge does not come up with an old value.
  badge->SetActive(true);
}

}  // namespace LeagueGame2
