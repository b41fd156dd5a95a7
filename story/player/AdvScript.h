#pragma once

// The command runner of the story player: analyses and runs the command of each script row
// (placing, moving, shaking and hopping the row's slot, shaking the background, fading the
// screen, music, effects, voices, choices, the next scene or scenario, the name input) and
// holds the story while a command that waits has not completed.
// Template property: "_obj_confirm_parent" (where the choice windows are made).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "story/player/StdAdv.h"

namespace Adv {

class AdvChara;

class AdvScript : public engine::Component {
 public:
  static constexpr const char* SELECT_TEXT_TEMPLATE = "Prefabs/Adv/ConfirmSelectText";
  static constexpr const char* SELECT_ITEM_TEMPLATE = "Prefabs/Adv/ConfirmSelectItem";
  static constexpr std::size_t SELECT_NUM = 3;
  static constexpr float MOVE_TIME = 0.5f;
  static constexpr float SHAKE_POWER = 15.0f;
  static constexpr float FADE_TIME = 1.0f;

  struct MovePosData {
    engine::Vec2 _from;
    engine::Vec2 _to;
    float _frame_sec = 0.0f;
    // "seconds/from x,from y->to x,to y"; pieces that do not read are 0; empty keeps all.
    void SetData_fromParamStr(std::string_view text);
  };

  // Runs one row's command (always 0).
  int32_t Next(AdvChara* slot, const std::string& script, const std::string& p0,
               const std::string& p1, bool skip);
  void Analysis(const std::string& script, const std::string& p0, const std::string& p1);
  // True when the story must wait for the command.
  bool Run(bool skip);
  // Completes the running command and starts the row's balloon.
  void Comp();

  bool IsScriptRunning() const { return _runnning; }
  StdAdv::SCRIPT_COMMAND GetCommand() const { return _command; }
  bool IsFading() const { return _fading; }
  const std::vector<std::string>& GetParam() const { return _param; }
  std::size_t SelectCount() const { return _select_param.size(); }

  static StdAdv::POS GetSetPos_fromCommand(StdAdv::SCRIPT_COMMAND command);
  static StdAdv::SCRIPT_COMMAND GetCommand_fromPos(StdAdv::POS pos);
  // {"to": end, "from": start}; both NONE outside the moves 200 to 224.
  static std::map<std::string, StdAdv::POS> GetMovePos_fromCommand(StdAdv::SCRIPT_COMMAND command);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  float FloatParam(std::size_t index, float fallback) const;
  const std::string& Param(std::size_t index) const;
  void RunSelect(bool item);
  void RunVoice();

  bool _runnning = false;
  engine::ObjRef<AdvChara> _chara;
  StdAdv::SCRIPT_COMMAND _command = StdAdv::SCRIPT_COMMAND::NONE;
  std::vector<std::string> _param;
  bool _fading = false;
  engine::ObjRef<engine::SceneObject> _obj_confirm_parent;
  std::vector<Dict> _select_param;
};

}  // namespace Adv
