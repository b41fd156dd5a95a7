// The name block of a player card: name, reading, level, experience to the next level and
// the mark of where the card is placed (a deck or a club facility).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "data/chara/StdChara.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}  // namespace StdChara
class TextUnit;

// Every text and block is optional.
class PresetName : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // Keys of the placement marks under "belong".
  static constexpr int32_t BELONG_DECK = 0, BELONG_CLUBHOUSE = 1, BELONG_COMPANY = 2,
                           BELONG_STADIUM = 3;

  void SetParam(const StdChara::CharaDataEx& a_chara_data);
  void SetName(std::string_view a_name);
  void SetFurigana(std::string_view a_furigana);
  void SetLvExp(int32_t a_exp, int32_t a_lv, int32_t a_max_lv);
  void SetLv(int32_t a_lv);
  void SetBelongImage(const StdChara::CharaDataEx& charaData);
  void SetEnableLv(bool enable);
  void SetPosition(int32_t /*a_position*/) {}

  // The mark a card shows: the deck first, else its club facility; none without either.
  static std::optional<int32_t> BelongKey(const StdChara::CharaDataEx& charaData);
  // The same from the deck flag and the club job (0 office, 1 stadium, 2 clubhouse).
  static std::optional<int32_t> BelongKeyOf(bool in_deck, int32_t manage_type);

  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_furigana;
  engine::ObjRef<TextUnit> _text_lv;
  engine::ObjRef<TextUnit> _text_exp_next;
  engine::ObjRef<engine::SceneObject> _obj_set_lv_max;
  engine::ObjRef<engine::SceneObject> _obj_set_lv;

 private:
  std::optional<std::map<int32_t, engine::ObjRef<engine::SceneObject>>> _belongImageDict;
  bool _isValidBelongObj = true;
};

// One condition icon out of six; icon i stands for level i (RED 0 .. GOLD 5).
class PresetCondition : public engine::Component {
 public:
  // From the children "icon_condition6" (RED) .. "icon_condition1" (GOLD), leaving out the
  // missing ones.
  void SetupFindConditionObj();
  // A level outside RED..GOLD hides every icon.
  void SetCondition(StdChara::CONDITION a_condition);
  // A raw condition value.
  void SetCondition(int32_t a_condition);
  // The card's current condition, recovered for the time passed.
  void SetCondition(StdChara::CharaDataEx& a_chara_data);

  // A template's icons are found when it is made.
  void Awake() override { SetupFindConditionObj(); }

  std::vector<engine::ObjRef<engine::SceneObject>> _obj_condition;
};
