#pragma once

// What dresses one slot of the scout result: the heroine's name, marks (new, lucky, event,
// new costume), the rarity letter, the rarity points the draw added as switched digit
// pictures, and a gauge that fills 2 experience points a frame from the card before the draw
// to the card after it, raising the letter on the way, with the drop mark at its end. An item
// entry shows its count instead and never runs a gauge.
//
// Template properties: "_charaName" (TextUnit), "_eventDisp", "_newDisp", "_lukkyDisp",
// "_newCloth", "_newSkill", "_rarityUp", "_skillItemDrop" (objects; the last two replay their
// animation when shown again), "_RarityIcon" (RarityIcon), "_barSprite" (BarSpriteRenderer),
// "_numeric_object" (NumericObj, optional). Found by name: the rarity-point display
// "rarity_plus_point(...)" with its places "number1".."number3" of pictures "rpt_0".."rpt_9",
// "name_back", and the count's sign "number/by".

#include <cstdint>
#include <memory>
#include <optional>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/RarityData.h"
#include "data/scout/ScoutResultData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NumericObj;
class TextUnit;
namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace ScoutResult {

class RarityIcon;

class ScoutResultIcon : public engine::Component {
 public:
  static constexpr const char* kRarityPoint = "rarity_plus_point(レアリティポイント入手時に表示)";
  static constexpr const char* kRarityPointDigits = "get_RPt(入手したRPt左詰め:最大3ケタ)";
  static constexpr int32_t kGaugeStep = 2;

  using Entry = GameLib::ScoutResultData::ScoutCharaData;

  void setData(const StdChara::CharaDataEx& card, const Entry& entry);
  void setData_Item(const Entry& entry);
  // The icon's fade-in has ended: a filled icon starts its gauge, once a fill (the slot's
  // animation sends it as "onEndFadeInCallback", at its end and when a skip ends it).
  void onEndFadeInCallback();
  // One gauge step; true on the step the gauge finishes.
  bool updateAnimation();
  void setupGaugeAnimagetion(const StdChara::CharaDataEx& card,
                             const StdChara::CharaDataEx* prev_card);
  // 1..999 (more: the first three digits) packed from the left; below 1 hides the display.
  void SetPlusRankExp(int32_t points);
  void SetBarValue();
  void SetBarValueMaxRarity();
  static std::optional<GameLib::RarityData> GetRarity(int32_t rarity);
  void IsAnimationStart(bool running) { _isAnimationStart = running; }

  bool IsAnimationRunning() const { return _isAnimationStart; }
  int32_t NowRarity() const { return _nowRarity; }
  int32_t NowRarityExp() const { return _nowRarityExp; }
  RarityIcon* GetRarityIcon() const { return _RarityIcon.get(); }
  // The digits the rarity-point display shows, "" when hidden.
  std::string ShownRarityPoints() const;

  void ReadProperties(const engine::PropertyReader& reader) override;
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  engine::SceneObject* Named(const char* path) const;
  static void Replay(engine::SceneObject* obj);
  static int32_t MaxRarity();

  engine::ObjRef<TextUnit> _charaName;
  engine::ObjRef<engine::SceneObject> _eventDisp, _newDisp, _lukkyDisp, _newCloth, _newSkill;
  engine::ObjRef<RarityIcon> _RarityIcon;
  engine::ObjRef<engine::SceneObject> _rarityUp;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _barSprite;
  engine::ObjRef<engine::SceneObject> _skillItemDrop;
  engine::ObjRef<NumericObj> _numeric_object;
  engine::ObjRef<engine::SceneObject> _obj_num_sign;
  bool _isAnimationStart = false;
  bool _isAnimationFirst = true;
  bool _isDropAnimation = false;
  bool _play_gauge_anim = true;
  bool _filled = false;
  std::optional<GameLib::RarityData> _gaugeRarityData;
  int32_t _nowRarity = 0;
  int32_t _nowRarityExp = 0;
  int32_t _endRarity = 0;
  int32_t _endRarityExp = 0;
};

}  // namespace ScoutResult
