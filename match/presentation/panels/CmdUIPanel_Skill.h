#pragma once

// The skill list: the player's usable skills of the kinds the opener offers, one button each
// at six fixed places; a pass skill opens the skill-pass map for its receiver.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_Skill : public CmdUIPanel {
 public:
  using SKILL_TYPE = SkillDataActive::SKILL_TYPE;

  // A skill button: kind icon under "SkillType", name, the player's stamina cost, text.
  class SkillNode : public engine::Component {
   public:
    void Startup(const Chara& use_chara, const SkillDataActive& skill);
  };

  static constexpr std::array<engine::Vec2, 6> BUTTON_POS = {{{-3.473f, 0.614f},
                                                              {-3.473f, -0.57f},
                                                              {-3.473f, -1.754f},
                                                              {3.473f, 1.61f},
                                                              {3.473f, 0.64f},
                                                              {3.473f, -0.32f}}};

  // The player's active skills of the kinds, in the player's order.
  static std::vector<const SkillDataActive*> GetSkillList_fromTypeAry(
      const Chara& chara, const std::vector<SKILL_TYPE>& types);
  // Whether the skill may be listed now: payable, and a shot in shoot range.
  static bool IsListed(Chara& chara, const SkillDataActive& skill);
  // One node per usable skill of the kinds, one per receiver for a pass skill; a shot or
  // direct shot only in shoot range.
  static void AddSelectNodeSkill(CmdUIMgr& cmd_mgr, Chara& target_chara,
                                 const std::vector<Chara*>& pass_chara_list,
                                 const std::vector<SKILL_TYPE>& skill_type_ary,
                                 bool is_corner_kick);
  static std::string tmp_CreateSkillPassNodeId(const Chara& pass_chara,
                                               const SkillDataActive& skill);
  // The kind icon's child name under "SkillType" ("701" a shot ...); empty for none.
  static std::string SkillTypeIconName(int32_t skill_type);

  void SetStartParam_TypeFillter(std::vector<SKILL_TYPE> types) {
    _skill_type_ary = std::move(types);
  }
  void SetStartParam_PassCharaList(std::vector<Chara*> list) { _pass_chara_list = std::move(list); }

  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;

 private:
  void OnSkill(const SkillDataActive& skill);

  std::vector<SKILL_TYPE> _skill_type_ary;
  std::vector<Chara*> _pass_chara_list;
};

}  // namespace LeagueGame2
