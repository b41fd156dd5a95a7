/*
 * Fills one list row from a drawn heroine's record. Init looks up the row's parts once, and Setup
 * then binds a record and writes its picture and texts. The icon has its own step, SetupCharaIcon,
 * because it may still be loading when the row is bound and can be set again later from the
 * remembered record.
 */
#include "scout/menu/log/ScoutLogRecord.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/log/ScoutLogLoader.h"
#include "scout/menu/log/ScoutLogResponse.h"

namespace {

// A part that was not found under the row is skipped, so the other texts are still written.
void SetText(TextUnit* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// The number shown is one below the stored rarity, while the name is looked up with the stored
// value itself: rarity 5 gives "★4 " followed by the name for 5. A rarity without a name leaves
// just the star, the number and the blank.
std::string ScoutLogRecord::RarityText(int32_t rarity) {
  const auto& names = StdChara::RARITY_NAME();
  const auto it = names.find(StdChara::ChangeRarityForInt(rarity));
  return "★" + std::to_string(rarity - 1) + " " + (it == names.end() ? std::string() : it->second);
}

// Uses the same shift as RarityText, so picture and text agree: rarity 5 picks "rarity_4".
std::string ScoutLogRecord::RaritySpriteName(int32_t rarity) {
  return "rarity_" + std::to_string(rarity - 1);
}

void ScoutLogRecord::Init(engine::SceneObject* obj) {
  _obj = obj;
  _icon = ScoutPart<engine::SpriteRenderer>(obj, "icon/iconMain");
  _rarityIcon = ScoutPart<engine::SpriteRenderer>(obj, "icon/rarity");
  _textName = ScoutPart<TextUnit>(obj, "names/name");
  _textCostumeName = ScoutPart<TextUnit>(obj, "names/costumeName");
  _textRarityName = ScoutPart<TextUnit>(obj, "rarityName");
  _textScoutNmae = ScoutPart<TextUnit>(obj, "scoutName");
  _textScoutTime = ScoutPart<TextUnit>(obj, "scoutTime");
}

void ScoutLogRecord::Setup(const ScoutLogResponseRecordData* record_data) {
  // The row does not own the record. It points into the list held by ScoutLogResponse, so it must
  // be bound again if that list is refilled.
  _scoutLogResponseRecordData = record_data;
  // With no record the texts and pictures stay as they were, and SetupCharaIcon does nothing until
  // another record is bound.
  if (!record_data) return;
  const int32_t rarity = static_cast<int32_t>(record_data->ObjectData()._num);
  if (engine::SpriteRenderer* image = _rarityIcon.get()) {
    image->SetSprite(
        DelaySprite::GetSprite(ScoutLogDefine::SCOUT_DELAY_SPRITE_NAME, RaritySpriteName(rarity)));
    // Drawn at the sprite's own size.
    image->SetSize({0.0f, 0.0f});
  }
  SetupCharaIcon();
  // The object's id packs character, pose and costume into one number. The name needs just the
  // character, the costume name all three.
  const StdChara::CharaPoseCostume look =
      StdChara::SplitPackedId(static_cast<int32_t>(record_data->ObjectData()._id));
  const auto chara = GameLib::GameMgr::GetCharaDataM(look._charaId);
  // Missing master data writes a blank, so a reused row does not keep the previous heroine's name.
  SetText(_textName.get(), chara ? chara->_name : std::string());
  const auto costume =
      GameLib::GameMgr::GetCharaAppearanceDataM(look._charaId, look._pose, look._costume);
  SetText(_textCostumeName.get(), costume ? costume->_name : std::string());
  SetText(_textRarityName.get(), RarityText(rarity));
  SetText(_textScoutNmae.get(), record_data->ScoutName());
  // The line break in the format puts the date above the time of day.
  SetText(_textScoutTime.get(), record_data->ScoutTime().Format("yyyy/MM/dd\nHH:mm"));
}

void ScoutLogRecord::SetupCharaIcon() {
  engine::SpriteRenderer* icon = _icon.get();
  if (!icon || !_scoutLogResponseRecordData) return;
  const StdChara::CharaPoseCostume look =
      StdChara::SplitPackedId(static_cast<int32_t>(_scoutLogResponseRecordData->ObjectData()._id));
  auto sprite = SpriteManager::GetLoadedCharaIcon(look._charaId, look._pose, look._costume);
  // Hiding the object keeps a reused row from showing the previous heroine's icon; a later call
  // with the sprite loaded shows it again.
  icon->gameObject()->SetActive(sprite != nullptr);
  if (sprite) icon->SetSprite(std::move(sprite));
}
