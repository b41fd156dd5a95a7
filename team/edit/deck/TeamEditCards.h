// Where the team-edit operations read the user's cards, formations and jobs, and release a
// card from a job. GameTeamEditCards reads the game manager, the per-user data and the club
// hooks; tests hand in their own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/deck/FormationMasterData.h"

class SkillData;
namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamEditCards {
 public:
  using CharaList = std::vector<std::shared_ptr<StdChara::CharaDataEx>>;
  virtual ~TeamEditCards() = default;
  // Every card the user owns, in the order the game manager holds them.
  virtual CharaList GetCards() const = 0;
  virtual bool IsExpeditionMember(int32_t man_id) const = 0;
  // Club job of a card, -1 for none.
  virtual int32_t GetCharaManageType(int32_t man_id) const = 0;
  // Take the card out of the local expedition, respectively club block; false when it was
  // not (or no longer) there.
  virtual bool RemoveExpeditionMember(int32_t man_id) = 0;
  virtual bool RemoveManageChara(int32_t man_id) = 0;
  // The formation master row, null when there is none.
  virtual GameLib::FormationMasterData::Node GetFormation(int32_t formation_id) const = 0;
  // The skill master row, null when there is none.
  virtual std::shared_ptr<SkillData> GetSkill(int32_t skill_id) const = 0;

  // The cards an auto edit may use: neither on the expedition nor in a club job.
  CharaList GetCandidates() const;
};

class GameTeamEditCards : public TeamEditCards {
 public:
  CharaList GetCards() const override;
  bool IsExpeditionMember(int32_t man_id) const override;
  int32_t GetCharaManageType(int32_t man_id) const override;
  bool RemoveExpeditionMember(int32_t man_id) override;
  bool RemoveManageChara(int32_t man_id) override;
  GameLib::FormationMasterData::Node GetFormation(int32_t formation_id) const override;
  std::shared_ptr<SkillData> GetSkill(int32_t skill_id) const override;
};

}  // namespace Team
