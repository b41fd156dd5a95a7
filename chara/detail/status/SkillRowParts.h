#pragma once

// What every skill row shows of a known skill: its small emblem (tap for the detail), its
// name, the stamina cost of an active skill, and a seal when the card may not use it. The
// status panel's rows, the skill tab's frames and the equip window share it.

#include <memory>

#include "engine/EngineFwd.h"

class SkillData;
class SkillRarityEmblem;
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

struct SkillRowParts {
  SkillRarityEmblem* emblem = nullptr;
  engine::TextLabel* name = nullptr;
  engine::TextLabel* cost = nullptr;
  engine::SceneObject* seal = nullptr;

  // A skill id of -1 hides the emblem and the cost. The seal changes only with a card.
  void Show(const std::shared_ptr<SkillData>& skill, const StdChara::CharaDataEx* card) const;
};

}  // namespace Chara
