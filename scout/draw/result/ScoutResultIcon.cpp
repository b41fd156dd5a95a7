/*
 * Fills one slot of the draw result, as a card or as an item, and runs the rarity gauge of a card.
 * setData and setData_Item reset the same flags, so a slot can be filled again. For a card,
 * setupGaugeAnimagetion records where the gauge starts and ends; the message "onEndFadeInCallback"
 * then releases the animation, and repeated calls of updateAnimation move it until one returns
 * true. `_play_gauge_anim` is the switch for all of this: an item turns it off and the gauge
 * methods return at once.
 */
#include "scout/draw/result/ScoutResultIcon.h"

#include <charconv>
#include <string>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/charamaster/CharaDataM.h"
#include "data/event/CharaEventBonus.h"
#include "data/item/ItemData.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "scout/draw/result/RarityIcon.h"
#include "scout/draw/result/ScoutResultManager.h"

namespace ScoutResult {

namespace {

// Falls back when the constant is missing or does not start with a number, since from_chars leaves
// the value untouched on failure. Text after the digits is ignored: "12x" gives 12.
int32_t ConstInt(const char* name, int32_t fallback) {
  const auto text = GameLib::Def::GetConstData(name);
  int32_t value = fallback;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

// Gold and premium hearts come as their own entry types; their counts are items 4 and 1.
int32_t ItemIdOf(const GameLib::ScoutResultData::ScoutCharaData& entry) {
  if (entry.DataType == 3) return 4;
  if (entry.DataType == 5) return 1;
  return entry.CharaId;
}

}  // namespace

int32_t ScoutResultIcon::MaxRarity() {
  return ConstInt("MAX_CHARA_RARITY", 7);
}

engine::SceneObject* ScoutResultIcon::Named(const char* path) const {
  return gameObject()->Find(path);
}

void ScoutResultIcon::Replay(engine::SceneObject* obj) {
  if (!obj) return;
  // Shown again, its animation starts from the beginning.
  obj->SetActive(false);
  obj->SetActive(true);
}

// Returns a copy of the base part of the row, so the gauge can keep it without holding on to the
// row. Empty when there is no row for the rarity.
std::optional<GameLib::RarityData> ScoutResultIcon::GetRarity(int32_t rarity) {
  const auto row = GameLib::GameMgr::GetGrowRarityData(rarity);
  if (!row) return std::nullopt;
  return static_cast<const GameLib::RarityData&>(*row);
}

void ScoutResultIcon::setData(const StdChara::CharaDataEx& card, const Entry& entry) {
  _filled = true;
  const StdChara::CharaDataEx* prev = entry.PrevCharaData.get();
  if (_charaName) {
    const auto master = GameLib::GameMgr::GetCharaDataM(card._chara_id);
    _charaName->SetText(master ? master->_name : std::string());
  }
  // The event type from the constants is passed as a list of one id; a missing constant gives the
  // id 0.
  const GameLib::IdFilter event_type =
      std::vector<int32_t>{ConstInt("CHARA_SPECIAL_TYPE_EVENT_PT", 0)};
  engine::SetShown(_eventDisp.get(),
                   StdChara::CharaEventBonus::IsEventPeriod(card, std::nullopt, event_type,
                                                            entry.Pose, entry.Costume));
  engine::SetShown(_lukkyDisp.get(), entry.IsArari);
  engine::SetShown(_newDisp.get(), entry.IsNew);
  engine::SetShown(_newCloth.get(), ScoutResultManager::isHaveNewCloth(card, prev));
  engine::SetShown(_skillItemDrop.get(), false);
  engine::SetShown(_rarityUp.get(), false);
  // The gauge waits at its start until the fade-in message arrives; `_isAnimationFirst` allows
  // that start once for this fill.
  _isAnimationStart = false;
  _isAnimationFirst = true;
  _isDropAnimation = entry.IsDrop;
  // Must be set before setupGaugeAnimagetion, which returns at once when it is false, as it still
  // is after an item was shown here.
  _play_gauge_anim = true;
  setupGaugeAnimagetion(card, prev);
  if (_numeric_object) engine::SetShown(_numeric_object->gameObject(), false);
}

void ScoutResultIcon::setupGaugeAnimagetion(const StdChara::CharaDataEx& card,
                                            const StdChara::CharaDataEx* prev_card) {
  if (!_play_gauge_anim) return;
  // A card that was not owned before starts from its own values, so start and end are equal, the
  // gain is 0 and no points are shown. An owned card going from 120 to 162 points starts at 120
  // and shows a gain of 42.
  const StdChara::CharaDataEx& start = prev_card ? *prev_card : card;
  _nowRarity = static_cast<int32_t>(start._rarity);
  _nowRarityExp = static_cast<int32_t>(start._rank_exp);
  _endRarity = static_cast<int32_t>(card._rarity);
  _endRarityExp = static_cast<int32_t>(card._rank_exp);
  _gaugeRarityData = GetRarity(_nowRarity);
  if (_RarityIcon) _RarityIcon->SetRarity(_nowRarity);
  if (_nowRarity < MaxRarity()) {
    SetBarValue();
    SetPlusRankExp(_endRarityExp - _nowRarityExp);
  } else {
    SetPlusRankExp(0);
    SetBarValueMaxRarity();
  }
}

void ScoutResultIcon::SetBarValue() {
  if (!_play_gauge_anim || !_barSprite) return;
  // The points of a card run on across rarities, so the bar takes off the start of the current
  // one. With a row from 100 to 300 and 150 points, the bar stands at 50 of 200. Without a row
  // both limits are 0.
  const int32_t base = _gaugeRarityData ? _gaugeRarityData->_exp : 0;
  const int32_t top = _gaugeRarityData ? _gaugeRarityData->_exp_max : 0;
  _barSprite->SetParam(_nowRarityExp - base, top - base,
                       SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
}

void ScoutResultIcon::SetBarValueMaxRarity() {
  if (!_play_gauge_anim) return;
  // 100 of 100 draws a full bar whatever the points are, since the highest rarity has nothing left
  // to fill.
  if (_barSprite) _barSprite->SetParam(100, 100, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  _isAnimationStart = false;
}

void ScoutResultIcon::SetPlusRankExp(int32_t points) {
  if (!_play_gauge_anim) return;
  engine::SceneObject* display = Named(kRarityPoint);
  // No gain hides the whole display, so "0" is never shown.
  if (points < 1) {
    engine::SetShown(display, false);
    return;
  }
  engine::SceneObject* digits = display ? display->Find(kRarityPointDigits) : nullptr;
  const std::string text = std::to_string(points).substr(0, 3);
  // Places count from the left. For 42, "number1" shows its "rpt_4", "number2" its "rpt_2", and
  // "number3" is switched off. In a used place the other nine pictures are hidden, which clears
  // the digit shown before.
  for (int place = 1; place <= 3; ++place) {
    engine::SceneObject* slot = digits ? digits->Find("number" + std::to_string(place)) : nullptr;
    if (!slot) continue;
    const bool used = static_cast<size_t>(place) <= text.size();
    slot->SetActive(used);
    if (!used) continue;
    for (int digit = 0; digit <= 9; ++digit) {
      engine::SetShown(slot->Find("rpt_" + std::to_string(digit)),
                       text[static_cast<size_t>(place - 1)] - '0' == digit);
    }
  }
  engine::SetShown(display, true);
}

// Reads the digits back from the active pictures, the reverse of SetPlusRankExp: a shown gain of
// 42 gives "42", a hidden display gives an empty string.
std::string ScoutResultIcon::ShownRarityPoints() const {
  engine::SceneObject* display = Named(kRarityPoint);
  if (!display || !display->activeSelf()) return "";
  engine::SceneObject* digits = display->Find(kRarityPointDigits);
  std::string shown;
  for (int place = 1; place <= 3 && digits; ++place) {
    engine::SceneObject* slot = digits->Find("number" + std::to_string(place));
    if (!slot || !slot->activeSelf()) continue;
    for (int digit = 0; digit <= 9; ++digit) {
      engine::SceneObject* picture = slot->Find("rpt_" + std::to_string(digit));
      if (picture && picture->activeSelf()) shown += static_cast<char>('0' + digit);
    }
  }
  return shown;
}

void ScoutResultIcon::setData_Item(const Entry& entry) {
  // An entry whose item is unknown counts as not filled, and onEndFadeInCallback then does not
  // start anything.
  _filled = static_cast<bool>(ItemManager::GetItemData(ItemIdOf(entry)));
  if (_charaName) _charaName->SetText("");
  engine::SetShown(_eventDisp.get(), false);
  engine::SetShown(_newCloth.get(), false);
  engine::SetShown(_lukkyDisp.get(), entry.IsArari);
  engine::SetShown(_newDisp.get(), entry.IsNew);
  engine::SetShown(_skillItemDrop.get(), false);
  engine::SetShown(_rarityUp.get(), false);
  _isAnimationStart = false;
  _isAnimationFirst = true;
  _isDropAnimation = false;
  _play_gauge_anim = false;
  if (_barSprite) engine::SetShown(_barSprite->gameObject(), false);
  if (NumericObj* count = _numeric_object.get()) {
    // The sign is looked up once and kept for later fills.
    if (!_obj_num_sign) _obj_num_sign = Named("number/by");
    engine::SetShown(count->gameObject(), true);
    count->SetNum(static_cast<int64_t>(entry.Num), _obj_num_sign.get());
  }
  if (_RarityIcon) engine::SetShown(_RarityIcon->gameObject(), false);
  engine::SetShown(Named("name_back"), false);
  engine::SetShown(Named(kRarityPoint), false);
}

void ScoutResultIcon::onEndFadeInCallback() {
  // Once a fill: a gauge that has run does not start over.
  if (_filled && _isAnimationFirst) _isAnimationStart = true;
}

bool ScoutResultIcon::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  // The name is compared as text, so it has to match what the sender uses. False tells the caller
  // that the message was not handled here.
  if (method != "onEndFadeInCallback") return false;
  onEndFadeInCallback();
  return true;
}

// One step of the gauge. It returns true only on the call that ends the run, and since
// `_isAnimationFirst` is cleared here, another run needs a new fill.
bool ScoutResultIcon::updateAnimation() {
  if (!_play_gauge_anim || !_isAnimationStart) return false;
  _isAnimationFirst = false;
  _nowRarityExp += kGaugeStep;
  bool finished = false;
  if ((_nowRarity < _endRarity || _nowRarityExp < _endRarityExp) && !_gaugeRarityData) {
    // Without the growth row of this rarity the gauge cannot tell where it rises: it shows
    // where the card ends.
    engine::LogWarning("ScoutResultIcon: no growth row of rarity " + std::to_string(_nowRarity) +
                       "; the gauge ends at once");
    _gaugeRarityData = GetRarity(_endRarity);
    if (_RarityIcon) _RarityIcon->SetRarity(_endRarity);
    _nowRarity = _endRarity;
    _nowRarityExp = _endRarityExp;
    finished = true;
  } else if (_nowRarity < _endRarity || _nowRarityExp < _endRarityExp) {
    // Example: from rarity 3 with 290 points to rarity 4 with 350, the row of rarity 3 ending at
    // 300. Once the points pass 300 the rarity becomes 4, its row is loaded and the rarity-up mark
    // replays; the points are not reset and go on to 350. A call raises the rarity by one at most.
    if (_nowRarityExp > _gaugeRarityData->_exp_max) {
      ++_nowRarity;
      _gaugeRarityData = GetRarity(_nowRarity);
      if (_RarityIcon) _RarityIcon->SetRarity(_nowRarity);
      Replay(_rarityUp.get());
    }
  } else {
    // The last step may overshoot, so the values are set to the exact end before the bar is drawn.
    _nowRarity = _endRarity;
    _nowRarityExp = _endRarityExp;
    finished = true;
  }
  // Drawn after the rarity may have changed, so that the bar uses the limits of the new row.
  if (_nowRarity < MaxRarity()) {
    SetBarValue();
  } else {
    SetBarValueMaxRarity();
  }
  if (!finished) return false;
  // The drop mark waits for the end of the gauge, and plays only for an entry marked as a drop.
  if (_isDropAnimation) Replay(_skillItemDrop.get());
  _isAnimationStart = false;
  return true;
}

void ScoutResultIcon::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _charaName, _eventDisp, _newDisp, _lukkyDisp, _newCloth, _newSkill,
                   _RarityIcon, _rarityUp, _barSprite, _skillItemDrop, _numeric_object);
}

PITCH_REGISTER_COMPONENT(ScoutResultIcon)

}  // namespace ScoutResult
