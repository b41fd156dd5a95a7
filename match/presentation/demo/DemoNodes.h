// The seven step kinds of a cut-in command timeline: what each reads from its entry and
// does when it fires.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "match/presentation/demo/DemoNodeBase.h"

namespace LeagueGame2 {

// A new empty step of that kind; null for a number outside 1..7.
std::unique_ptr<DemoNodeBase> CreateDemoNode(int32_t cmd_type);

class Chara;

// Shows a line on a commentary panel or plays a voice for the character on it, as _cmt_cmd_type
// says.
class DemoNode_Commentary : public DemoNodeBase {
 public:
  enum class CMT_CMD_TYPE : int32_t { COMMENT = 0, VOISE = 1 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
  void SetMetaData(const Dict& entry, ReadStatus& status) override;
  int32_t GetVaryType() const { return _vary_type; }
  // The line with the players' and the owner's names put in.
  std::string BuildMessage(const DemoLeague& league, const DemoStage* stage) const;

 private:
  int32_t _target = 0;
  int32_t _anim_no = 0;
  // Negative asks for the scene's default display time, so an entry without "time" gets that.
  int32_t _time = -1;
  // Read from the entry and handed out by GetVaryType; the step's own Exe does not look at it.
  int32_t _vary_type = 0;
  std::string _msg;
  int32_t _cmt_cmd_type = 0;
};

// The two display steps share their keys "type" and "param_val".
class DemoNodeDisplayBase : public DemoNodeBase {
 public:
  void SetMetaData(const Dict& entry, ReadStatus& status) override;

 protected:
  int32_t _type = 0;
  int32_t _param_val = 0;
};

// With _type at its default of 0, this step applies damage rather than switching the display.
class DemoNode_BattleUI : public DemoNodeDisplayBase {
 public:
  enum class TYPE : int32_t { DAMAGE_APPLY = 0, ACTIVE = 1 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
};

class DemoNode_SkillUI : public DemoNodeDisplayBase {
 public:
  enum class TYPE : int32_t { SPVAL_APPLY = 0, ACTIVE = 1 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
};

// Plays a league voice of one player, picked by side and index or from the fate players.
class DemoNode_Voice : public DemoNodeBase {
 public:
  // The field starts at 0, which is not CHARA_LEAGUE, so an entry has to give "resource_type" 1 to
  // be heard.
  enum class RESOURCE_TYPE_TYPE : int32_t { CHARA_LEAGUE = 1 };
  enum class PLAYER_TYPE : int32_t { PLAYER = 0, ENEMY = 1 };
  enum class PLAY_CTRL : int32_t { NONE = 0, PLAYER_PLAY = 1, ENEMEY_PLAY = 2, FATE_CHARA = 3 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
  void SetMetaData(const Dict& entry, ReadStatus& status) override;

 private:
  int32_t _resource_type = 0;
  int32_t _data_no = 0;
  int32_t _player_type = 0;
  int32_t _player_index = 0;
  int32_t _play_ctrl = 0;
  // Empty means the entry named no group, and the default is chosen when the step fires.
  std::optional<std::string> _snd_group;
};

// Starts, loops or stops a sound effect by name. Unlike the voice step, its resource number 0 is
// the playable one, so the default already plays.
class DemoNode_Se : public DemoNodeBase {
 public:
  enum class RESOURCE_TYPE_TYPE : int32_t { SE = 0 };
  enum class SND_ACT_TYPE : int32_t { PLAY = 0, PLAY_LOOP = 1, STOP = 2 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
  void SetMetaData(const Dict& entry, ReadStatus& status) override;

 private:
  int32_t _resurce_type = 0;
  int32_t _snd_act_type = 0;
  std::string _data_name;
  std::optional<std::string> _snd_group;
};

// Opens or closes a comment exchange, holding the sprite animations while it is open.
class DemoNode_CommentFate : public DemoNodeBase {
 public:
  // Exe compares with START alone, so END and unknown numbers both close the exchange.
  enum class FATE_TYPE : int32_t { START = 0, END = 1 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
  void SetMetaData(const Dict& entry, ReadStatus& status) override;

 private:
  // True when a comment was started and inserted.
  bool StartComment(DemoLeague& league, DemoStage& stage);
  int32_t _fate_cmd_type = 0;
  int32_t _chara_act_type = 0;
};

// Turns one of a player's values into points for that player and for the match's action points.
class DemoNode_ActionPoint : public DemoNodeBase {
 public:
  // Each _SP kind is its plain kind plus 4 and multiplies the same value by the skill scale: PASS
  // is 2, PASS_SP is 6. The DEFENSE kinds read GetTec.
  enum class PARAM_TYPE : int32_t {
    SHOOT = 0,
    DRIBBLE = 1,
    PASS = 2,
    DEFENSE = 3,
    SHOOT_SP = 4,
    DRIBBLE_SP = 5,
    PASS_SP = 6,
    DEFENSE_SP = 7,
  };
  enum class SAMPLING_TYPE : int32_t { CHARA_1P = 0, CHARA_2P = 1 };
  enum class SAMPLING_CONDITION_TYPE : int32_t { PLAYER = 0, ENEMY = 1 };
  void Exe(DemoLeague& league, DemoStage* stage) override;
  void SetMetaData(const Dict& entry, ReadStatus& status) override;

 private:
  float GetSkillScale(const Chara& chara, const DemoStage& stage) const;
  int32_t _base_point = 0;
  // Scales the match's action points but not the points credited to the player. At the default 0
  // the match gets 0 points while the player is still credited.
  float _rate_val = 0;
  int32_t _param_type = 0;
  int32_t _sampling_type = 0;
  int32_t _sampling_index = 0;
  int32_t _sampling_condition_type = 0;
};

}  // namespace LeagueGame2
