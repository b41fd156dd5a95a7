#pragma once

// The previous period's dragon league result, shown once a visit before the exhibitions: the
// stage moved to, up, down or kept, the rank and points with the borders, and the first rank
// reward. OK (shown when the animation ends) or the back key hides it and hands back.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/league/dragon/DragonLeague2Data.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/back/BackButtonInterfaceClass.h"

class AnimationCallback;
namespace GameLib {
class ObjectData;
}
class ButtonAction;
class TextUnit;

namespace League2Select {

class DragonLeague2PrevResultEffect : public engine::Component {
 public:
  static constexpr const char* SE_GROUP = "prev_result_effect_se";
  static constexpr int32_t SE_STAGE_UP = 116;
  static constexpr int32_t SE_STAGE_KEPT = 117;
  static constexpr int32_t SE_STAGE_DOWN = 118;

  void ReadProperties(const engine::PropertyReader& reader) override;

  void SetDragonLeaguePrevResultEffectData(
      const DragonLeague2Data& a_dragon_league_data,
      const DragonLeague2Data::DragonLeague2PrevResultData& a_dragon_league_prev_result_data,
      std::function<void()> callback);
  void StartDragonLeaguePrevResultEffect();
  void HideEffect();
  void Init();
  // Lays a count (the object data's, below 0 read as 0) out in the match-start digit sprites:
  // "num 4" (ones) to "num 1" (thousands) and "num" (the count / 10000) of the number object,
  // its separator "camma" from 1000 on, and "by" moved right past the shortened number.
  static void SetRewardNumerImage(engine::SceneObject* a_number_obj,
                                  const GameLib::ObjectData& a_object_data);

  int32_t PlaySeNo() const { return _play_se_no; }
  // "se_" and the number in four digits.
  static std::string SeName(int32_t se_no);
  // What the reward line reads for a node: "<name>×<count>", a heroine's name, or empty.
  static std::string RewardText(const RewardNode& node);

 private:
  BackButtonAction HideAction();
  void SetReward(const std::vector<RewardNode>& rank_reward);

  engine::ObjRef<engine::SceneObject> _result_effect_obj;
  engine::ObjRef<AnimationCallback> _result_effect_callback;
  std::vector<engine::ObjRef<engine::SceneObject>> _dragon_league_stage_obj_list;
  std::vector<engine::ObjRef<engine::SceneObject>> _dragon_league_updown_obj_list;
  engine::ObjRef<TextUnit> _text_unit_rank;
  engine::ObjRef<TextUnit> _text_unit_point;
  engine::ObjRef<TextUnit> _text_unit_up_border;
  engine::ObjRef<TextUnit> _text_unit_down_border;
  engine::ObjRef<engine::SceneObject> _reward_parent_obj;
  std::vector<engine::ObjRef<engine::SceneObject>> _reward_icon_obj_list;
  engine::ObjRef<ButtonAction> _button_ok;
  int32_t _play_se_no = 0;
  std::function<void()> _callback;
};

}  // namespace League2Select
