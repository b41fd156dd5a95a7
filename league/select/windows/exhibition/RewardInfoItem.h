#pragma once

// The row of six reward slots on an exhibition symbol and the detail window a slot opens: the
// reward's icon, reason mark and drop tag; in the window its name, reason and explanation, or
// a heroine's portrait and rarity.

#include <array>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "league/select/windows/division/WorkRewardData.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace League2Select {

class RewardInfoItem : public engine::Component {
 public:
  static constexpr size_t kSlots = 6;

  void Startup(engine::SceneObject* reward_info_window);
  void ResetRewardData();
  // Entries past the sixth are dropped.
  void AddRewardData(WorkRewardData data);
  void AddRewardData_fromNodeList(WorkRewardData::TYPE type, const std::vector<RewardNode>& list);
  void AddRewardData_PadingNop(WorkRewardData::TYPE type, size_t num);
  void Apply();
  // A non-character reward without an item row opens nothing.
  void SetRewardWindow(const WorkRewardData& reward_data);
  void CloseRewardWindow();

  const std::array<WorkRewardData, kSlots>& RewardData() const { return _reward_data_ary; }
  size_t FilledCount() const { return _reward_data_idx; }

 private:
  void ApplySlot(engine::SceneObject* slot_obj, const WorkRewardData& entry);
  BackButtonAction CloseAction();

  engine::Vec3 _chara_rarity_obj_base_pos{};
  engine::SceneObject* _reward_window = nullptr;
  std::array<WorkRewardData, kSlots> _reward_data_ary{};
  size_t _reward_data_idx = 0;
};

}  // namespace League2Select
