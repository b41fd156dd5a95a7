#pragma once

// The player AI by position: each class replaces the ball holder's step, the step when the
// other side has the ball and where its base position goes. The AI name of the player's slot
// picks the class (CharaAI::CreateCharaAI).

#include <string>

#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {

// Every outfield class runs the holder's dribble line the same way.
class CharaAIOutfield : public CharaAI {
 protected:
  void Update_MyBall() override;
};

class CharaAI_FW_CF : public CharaAIOutfield {
 public:
  std::string ToString() const override { return "CharaAI_FW_CF"; }
  // Shoot range first, then out of pressure, a lone run keeps the ball, else forward or back.
  Chara* GetCalcPassChara() override;
  // A lone run: no opposing forward or midfielder ahead (with the newer AI, also no other
  // forward of the side able to use a shoot skill now).
  bool IsSingleAttack() const;
  // The nearest non-forward team mate strictly on the given side of the player.
  Chara* GetFind_NearPositionChara(engine::Vec2 dir) const;

 protected:
  void Update_BasePos() override;
  // The first-frame push forward while the side attacks, and the every-frame offset of the
  // team ball.
  virtual float AttackScale() const { return 600.0f; }
  virtual float TeamBallOffset(float adv) const;
};

class CharaAI_FW_WG : public CharaAI_FW_CF {
 public:
  std::string ToString() const override { return "CharaAI_FW_WG"; }

 protected:
  float AttackScale() const override { return 700.0f; }
  float TeamBallOffset(float adv) const override;
};

class CharaAI_FW_ST : public CharaAI_FW_CF {
 public:
  std::string ToString() const override { return "CharaAI_FW_ST"; }

 protected:
  float AttackScale() const override { return 700.0f; }
  float TeamBallOffset(float adv) const override;
};

class CharaAI_MF_CMF : public CharaAIOutfield {
 public:
  std::string ToString() const override { return "CharaAI_MF_CMF"; }

 protected:
  void Update_EnemyTeamBall() override;
  void Update_BasePos() override;
  // From this advantage value on, the side's attack pushes the base forward.
  virtual float AttackAdv() const { return 0.5f; }
};

class CharaAI_MF_SMF : public CharaAI_MF_CMF {
 public:
  std::string ToString() const override { return "CharaAI_MF_SMF"; }
};

class CharaAI_MF_OMF : public CharaAI_MF_CMF {
 public:
  std::string ToString() const override { return "CharaAI_MF_OMF"; }
  Chara* GetCalcPassChara() override;

 protected:
  float AttackAdv() const override { return 0.3f; }
};

class CharaAI_MF_DMF : public CharaAIOutfield {
 public:
  std::string ToString() const override { return "CharaAI_MF_DMF"; }
  // Forward to the midfield and the backs once the ball is deep, else back when pressed.
  Chara* GetCalcPassChara() override;

 protected:
  void Update_BasePos() override;
};

class CharaAI_DF_CB : public CharaAIOutfield {
 public:
  std::string ToString() const override { return "CharaAI_DF_CB"; }

 protected:
  void Update_EnemyTeamBall() override;
  void Update_BasePos() override;
};

class CharaAI_DF_SW : public CharaAI_DF_CB {
 public:
  std::string ToString() const override { return "CharaAI_DF_SW"; }
};

class CharaAI_DF_SB : public CharaAIOutfield {
 public:
  std::string ToString() const override { return "CharaAI_DF_SB"; }

 protected:
  void Update_EnemyTeamBall() override;
  void Update_BasePos() override;
};

// A keeper holding the ball stays on its base; its base moves only by a reset.
class CharaAI_GK : public CharaAI {
 public:
  std::string ToString() const override { return "CharaAI_GK"; }
};

}  // namespace LeagueGame2
