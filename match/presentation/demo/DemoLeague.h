// What the cut-in timelines and their steps ask of the match scene. The match scene
// implements it; tests give a stand-in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "match/scene/commentary/LeagueCommentEvtDataM.h"

namespace LeagueGame2 {

class Chara;
class DemoDataMgr;

class DemoLeague {
 public:
  virtual ~DemoLeague() = default;
  // One draw from the match's seeded stream, min inclusive, max exclusive.
  virtual int32_t GetRandVal(int32_t min, int32_t max) = 0;
  // The match's demo data; null while it has none.
  virtual DemoDataMgr* GetDemoDataMgr() = 0;

  // Commentary line on panel `target`; a negative time is the scene's default display time.
  virtual void SetCommentary(int32_t target, const std::string& text, int32_t anim_no,
                             int32_t time) = 0;
  virtual int32_t GetCommentaryCharaId(int32_t target) const = 0;
  virtual std::string GetOwnerName() const = 0;
  virtual void PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group,
                         bool overwrite, int32_t costume) = 0;
  virtual void PlaySe(const std::string& name, const std::string& group, bool loop) = 0;
  virtual void StopSe(const std::string& name) = 0;

  // The battle display and the skill display.
  virtual void SetBattleUIActive(bool active) = 0;
  virtual void SetBattleUIApplyDamage(int32_t side) = 0;
  virtual void SetSkillUIActive(bool active) = 0;
  virtual void ApplyUseSkillVal() = 0;
  virtual void ApplyForceSPGauge() = 0;

  // The comment exchange of two fate players; none when the pair has no comment of the kind.
  virtual std::optional<LeagueCommentEvtDataM> CreateLeagueCharaCommentData(const Chara& speaker,
                                                                            const Chara& addressee,
                                                                            int32_t act_type) = 0;
  virtual void PlayCharaComment(const Chara& speaker, const Chara& addressee,
                                const std::string& my_comment, const std::string& target_comment,
                                float time) = 0;
  virtual void HideCharaComment() = 0;

  virtual void AddActionComboCntCheck(Chara& chara, int32_t count) = 0;
  virtual void AddEarnedActionPoint(Chara& chara, int32_t points) = 0;
  virtual void AddActionPoint(int32_t points, bool with_combo) = 0;
};

}  // namespace LeagueGame2
