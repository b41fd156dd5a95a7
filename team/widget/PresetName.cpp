// The name block and the condition icon of a player card.
#include "team/widget/PresetName.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaDataM.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonText.h"
#include "team/TeamCardHooks.h"
#include "team/widget/CardLabels.h"

using Team::Labels::SetText;

// A card without a master record leaves the earlier name and reading in place, while level,
// experience and placement mark are still updated.
void PresetName::SetParam(const StdChara::CharaDataEx& a_chara_data) {
  if (const auto& master = a_chara_data._charaDataM) {
    SetName(master->_name);
    SetFurigana(master->_furigana);
  }
  SetLvExp(a_chara_data._exp, a_chara_data._lv, a_chara_data._max_lv);
  SetBelongImage(a_chara_data);
}

void PresetName::SetName(std::string_view a_name) {
  SetText(_text_name.get(), a_name);
}

void PresetName::SetFurigana(std::string_view a_furigana) {
  SetText(_text_furigana.get(), a_furigana);
}

// The two level blocks exclude each other: experience still to gain shows the normal one, and a
// remainder below 1 shows the maximum one.
void PresetName::SetLvExp(int32_t a_exp, int32_t a_lv, int32_t a_max_lv) {
  const int32_t next = StdChara::GetNextExp(a_exp, a_lv, a_max_lv);
  engine::SetShown(_obj_set_lv.get(), next > 0);
  engine::SetShown(_obj_set_lv_max.get(), next < 1);
  // The text is written even while its object is hidden, so it is never left over from another
  // card.
  if (TextUnit* exp_next = _text_exp_next.get()) {
    exp_next->gameObject()->SetActive(next > 0);
    exp_next->SetText(CommonText::GetValueCommaStr(next));
  }
  // All the experience of the last level shows the last level.
  const bool last_full = next == 0 && a_lv + 1 == a_max_lv;
  // With no experience left to gain, level 79 of 80 is shown as 80, while level 78 of 80 stays 78.
  SetLv(last_full ? a_lv + 1 : a_lv);
}

void PresetName::SetLv(int32_t a_lv) {
  SetText(_text_lv.get(), CommonText::GetValueCommaStr(a_lv));
}

std::optional<int32_t> PresetName::BelongKey(const StdChara::CharaDataEx& charaData) {
  // A card in a deck passes -1 as its job, which BelongKeyOf never reads because it returns for
  // the deck first.
  const bool in_deck = GameLib::GameMgr::GetInstance()->IsInDeck(charaData._man_id);
  // The club job is asked for only off the deck.
  return BelongKeyOf(in_deck, in_deck ? -1
                                      : Team::TeamCardHooks::Get().GetCharaManageType(
                                            charaData._man_id));
}

std::optional<int32_t> PresetName::BelongKeyOf(bool in_deck, int32_t manage_type) {
  if (in_deck) return BELONG_DECK;
  // The job numbers and the mark keys run in different orders (job 0 is key 2, 1 is key 3, 2 is
  // key 1), so a job must not be used as a key directly. Any other job gives no mark.
  switch (manage_type) {
    case 0:
      return BELONG_COMPANY;
    case 1:
      return BELONG_STADIUM;
    case 2:
      return BELONG_CLUBHOUSE;
    default:
      return std::nullopt;
  }
}

void PresetName::SetBelongImage(const StdChara::CharaDataEx& charaData) {
  // The marks are searched for once, on the first call. A layout without "belong" clears the flag,
  // and every later call then returns early without searching again.
  if (!_belongImageDict && _isValidBelongObj) {
    _belongImageDict.emplace();
    if (engine::SceneObject* belong = gameObject()->Find("belong")) {
      const std::pair<int32_t, const char*> marks[] = {{BELONG_DECK, "icon_team"},
                                                       {BELONG_CLUBHOUSE, "clunhouse"},
                                                       {BELONG_COMPANY, "company"},
                                                       {BELONG_STADIUM, "stadium"}};
      // A mark the layout lacks is stored as null and skipped later. The names must match the
      // layout's child names letter for letter.
      for (const auto& [key, name] : marks) (*_belongImageDict)[key] = belong->FindDeep(name);
    } else {
      _isValidBelongObj = false;
    }
  }
  if (!_isValidBelongObj) return;
  // All marks go off before the key is worked out, so a card that is placed nowhere does not keep
  // the previous card's mark.
  for (auto& [key, mark] : *_belongImageDict)
    if (mark && mark->activeSelf()) mark->SetActive(false);
  const std::optional<int32_t> key = BelongKey(charaData);
  if (!key) return;
  auto it = _belongImageDict->find(*key);
  if (it != _belongImageDict->end()) engine::SetShown(it->second.get(), true);
}

// Disabling also hides the level maximum text, while enabling leaves that one as it was.
void PresetName::SetEnableLv(bool enable) {
  for (const char* path : {"texts/text_Lv", "texts/_dytext_lv", "texts/text_next"})
    engine::SetShown(gameObject()->Find(path), enable);
  if (!enable) engine::SetShown(gameObject()->Find("texts/text_levelmax"), false);
}

void PresetCondition::SetupFindConditionObj() {
  // Cleared first so that a second call does not append the same icons again.
  _obj_condition.clear();
  // Counts down so that, with all six found, "icon_condition6" gets index 0 and "icon_condition1"
  // index 5, the index that SetCondition compares with the level.
  for (int32_t digit = 6; digit >= 1; --digit)
    if (engine::SceneObject* icon =
            gameObject()->FindDeep("icon_condition" + std::to_string(digit)))
      _obj_condition.emplace_back(icon);
}

void PresetCondition::SetCondition(StdChara::CONDITION a_condition) {
  const auto level = static_cast<int32_t>(a_condition);
  for (size_t i = 0; i < _obj_condition.size(); ++i)
    engine::SetShown(_obj_condition[i].get(), static_cast<int32_t>(i) == level);
}

// Takes the raw value, not a level: a CONDITION cast to an integer would land here and be
// converted a second time.
void PresetCondition::SetCondition(int32_t a_condition) {
  SetCondition(StdChara::GetCondition(a_condition));
}

void PresetCondition::SetCondition(StdChara::CharaDataEx& a_chara_data) {
  SetCondition(a_chara_data.GetCondition());
}

void PresetName::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text_name, _text_furigana, _text_lv, _text_exp_next, _obj_set_lv_max,
                   _obj_set_lv);
}

PITCH_REGISTER_COMPONENT(PresetName)
PITCH_REGISTER_COMPONENT(PresetCondition)
