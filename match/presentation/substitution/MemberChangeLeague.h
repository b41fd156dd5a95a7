// What the substitution rules ask of the match scene. The match scene implements it; tests
// give a stand-in.
#pragma once

#include <cstdint>
#include <vector>

class TeamBtlDataI;
class TeamBtlDataW;
namespace StdChara {
class CharaDataEx;
}

namespace LeagueGame2 {

class Chara;
class FormationData;

class MemberChangeLeague {
 public:
  virtual ~MemberChangeLeague() = default;
  // Follows the substitutions from a player to the one in his place now.
  virtual Chara* GetFindMemberChangeChainLastChara(Chara* chara) const = 0;
  // The user's formation slot of a member index; null outside the pitch.
  virtual const FormationData* GetPlayerFormationData(int32_t member_index) const = 0;
  // The user's players on the pitch, keeper first.
  virtual const std::vector<Chara*>& GetPlayerAry() const = 0;
  // The event of the league being played; -1 (the dialog shows no event points) outside an
  // event league or until the scene says.
  virtual int32_t GetLeagueEventId() const { return -1; }
  // The card a player was made from; null for none.
  virtual const StdChara::CharaDataEx* GetCharaDataEx(const Chara& /*chara*/) const {
    return nullptr;
  }
  // The league (or exhibition) id of the match; 0 when unknown.
  virtual int32_t GetLeagueId() const { return 0; }
  // The user's and the world's team-battle records of the match; null outside a team battle.
  virtual const TeamBtlDataI* GetTeamBtlDataI() const { return nullptr; }
  virtual const TeamBtlDataW* GetTeamBtlDataW() const { return nullptr; }
};

}  // namespace LeagueGame2
