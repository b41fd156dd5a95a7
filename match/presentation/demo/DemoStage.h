// What the cut-in steps ask of the demo player that runs them: its sides, its fate
// players, its skill and the hold of its sprite animations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SkillDataActive;

namespace LeagueGame2 {

class Chara;
class DemoCmdData;

class DemoStage {
 public:
  virtual ~DemoStage() = default;
  // Each empty when nothing was set; entries may be null.
  virtual const std::vector<Chara*>& Get1P_Ary() const = 0;
  virtual const std::vector<Chara*>& Get2P_Ary() const = 0;
  virtual const std::vector<Chara*>& GetFateCharaAry() const = 0;
  // Holds (true) or releases the sprite animations; the frame clock goes on.
  virtual void PauseSSP(bool pause) = 0;
  // Inserts a second timeline for the rest of the play, its frames shifted by `offset`.
  virtual void SetExDemoCmdDataActive(DemoCmdData* data, int32_t offset) = 0;
  // The skill the demo shows; null for none.
  virtual const SkillDataActive* GetActiveSkillData() const = 0;
  // The record's text for the debug log.
  virtual std::string GetDebugBaseStr() const = 0;
};

}  // namespace LeagueGame2
