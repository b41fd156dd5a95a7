#pragma once

// The reward detail pop-up: one reward shown large. A heroine as her portrait in the reward's
// pose and costume with her name, the costume's name and her rarity badge; an item, gold or
// premium hearts as a large icon with its name and explanation.
//
// Parts found by name below the window: "large_icon" (with its "Icon"), "NaviChara",
// "Close", the labels "_dytext_type", "_dytext_name", "_dytext_explain", and the badge at
// "item_name/texts/Rarity(レアリティと覚醒度)" unless the template property "rewardRarity"
// names it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

namespace GameLib {
class ObjectData;
}
namespace StdChara {
class CharaDataEx;
}

class ConfirmRewardDetail : public ConfirmBase {
 public:
  static constexpr const char* kBadgePath = "item_name/texts/Rarity(レアリティと覚醒度)";
  using CloseCallback = std::function<void()>;

  // The display record of (type, id, count, extra), shown as the other form.
  void Open(int32_t type, int32_t id, int64_t count, int32_t extra, const std::string& kind,
            CloseCallback on_close);
  // Heroine (1), item (2), gold (3) and premium hearts (5) fill the window and set the close
  // button; any other type opens it with only the kind text.
  void Open(const GameLib::ObjectData& record, const std::string& kind, CloseCallback on_close);
  void SetRewardRarity(int32_t rarity);
  void SetRewardRarity(const StdChara::CharaDataEx& card);
  void SetRewardRarityPosition(float x);
  void HideRewardRarity();

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _reward_rarity;

 private:
  void ShowHeroine(const GameLib::ObjectData& record);
  void ShowIcon(const GameLib::ObjectData& record);
  engine::SceneObject* Part(const char* name) const;
};
