#pragma once

// A side's roster of pressers, rebuilt every movement frame: each player AI that decides to
// press adds itself, and when the roster is full the member farthest from the ball gives way.

#include <array>
#include <cstdint>

namespace LeagueGame2 {

class Chara;
class LeagueContext;

class TeamAI {
 public:
  static constexpr int32_t TEAM_DEFENCE_NUM = 2;
  using DefenceAry = std::array<Chara*, TEAM_DEFENCE_NUM>;

  void Startup(LeagueContext* league);
  // After every player AI of the frame: each presser on the roster heads for the ball, then
  // the roster empties.
  void Update();

  int32_t GetDefenceCharaNum() const;
  // Lowest empty slot, -1 when full.
  int32_t GetFreeIndex() const;
  // A full roster first frees the farthest member's slot; the newcomer always gets a place.
  void AddDefenceChara(Chara* chara);
  // Measured from the ball holder, or from the ball while it lies loose; on equal distances
  // the later slot goes.
  void RemoveDefenceChara_FarChara();
  void RemoveDefenceChara(const Chara* chara);
  void RemoveDefenceChara_Index(int32_t index);
  const DefenceAry& GetDefenceCharaAry() const { return _defence_ary; }
  void ClearDefenceAry() { _defence_ary.fill(nullptr); }

 private:
  LeagueContext* _league = nullptr;
  DefenceAry _defence_ary{};
};

}  // namespace LeagueGame2
