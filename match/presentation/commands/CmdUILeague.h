#pragma once

// What the command panels ask of the match scene: the action-select root their objects lie
// under, the side the user attacks, both teams for the pass map and the match's seeded
// draws. The match scene implements it; tests give a stand-in.

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class Chara;

class CmdUILeague {
 public:
  virtual ~CmdUILeague() = default;
  // The root of the panels' objects ("left", "right", "FieldPlayers", "SkillSelect"); null
  // while the screen has none.
  virtual engine::SceneObject* GetActionSelectUI() = 0;
  // The user's side attacks to the right: its panels use the "left" half.
  virtual bool IsAtkRight() const = 0;
  virtual const std::vector<Chara*>& GetPlayerAry() const = 0;
  virtual const std::vector<Chara*>& GetEnemyAry() const = 0;
  // One draw from the match's seeded stream, min inclusive, max exclusive.
  virtual int32_t GetRandVal(int32_t min, int32_t max) = 0;
};

}  // namespace LeagueGame2
