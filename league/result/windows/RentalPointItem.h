#pragma once

// The rental point panel of the rental step: the reward being filled towards with its icon,
// the next one, the bar and the running value, the got state, and the reward animations of the
// thresholds the fill passed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/league/reward/RewardNode.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class ObjectIcon;

namespace League2Result {

class Main_League2Result;
class PointGauge;

class RentalPointItem : public engine::Component {
 public:
  using AfterAnimFunc = std::function<void()>;
  static constexpr const char* REWARD_ANIM = "rental_reward(レンタルポイントで報酬ゲット)";
  static constexpr const char* FILL_SE = "se_0080";
  static constexpr const char* REWARD_SE = "se_0107";

  RentalPointItem();
  RentalPointItem(const RentalPointItem& other);
  ~RentalPointItem() override;

  void Startup(Main_League2Result& root, int32_t start_point, int32_t end_point,
               bool reward_get_flg, bool multi_get_flg, AfterAnimFunc after_anim_func);
  // Shows the reward as the current one and its successor as the next; the successor's id, 0
  // when the reward has no row.
  int32_t ChangeReward(int32_t reward_id);
  void DrawBeforeGetReward(int32_t start_point, int32_t end_point, int32_t max_point);
  void DrawAfterGetReward();
  // The got state runs the after-gauge callback at once, else the fill starts.
  void StartAnim();
  // Finishes the fill within its next frame.
  void SkipGauge();
  static void SetIcon(ObjectIcon& icon, const RewardNode& objct_data);

  // The got state has no fill: it counts as run.
  bool IsFillEnd() const;
  int32_t GetOverMaxCnt() const;
  bool IsRewardAnimRunning() const { return _is_reward_anim; }
  const std::vector<int32_t>& GetMaxPointList() const { return _max_point_list; }

 private:
  engine::Routine UpdateAnim();
  void StartRewardAnim();
  engine::Routine UpdateRewardAnim();
  engine::Routine UpdateRewardAnimMulti(int32_t num);
  // Shows one reward on the reward-get animation until it has played.
  engine::Routine PlayRewardGet(engine::SceneObject* anim, const RewardNode& reward);
  void DrawBar(int32_t now, int32_t max);
  void RunAfterAnim();

  Main_League2Result* _root = nullptr;
  std::vector<int32_t> _max_point_list;
  std::unique_ptr<PointGauge> _point_gauge;
  bool _reward_get_flg = true;
  bool _multi_get_flg = false;
  int32_t _last_reward_id = 0;
  std::optional<RewardNode> _reward_data;
  std::optional<RewardNode> _next_reward_data;
  AfterAnimFunc _after_anim_func;
  bool _is_reward_anim = false;
};

}  // namespace League2Result
