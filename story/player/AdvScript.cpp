/*
 * Runs the command of one script row at a time and holds the story while that command takes time.
 * Next() settles the effects of the row before, has Analysis() store the command and its
 * parameters, and lets Run() start it. When Run() returns true the "Message" pause stays until the
 * started effect calls Comp(); otherwise Next() calls Comp() at once. Either way Comp() lifts the
 * pause and starts the row's message. Choices are the exception to one row at a time: they collect
 * over several rows before a window opens.
 */
#include "story/player/AdvScript.h"

#include "display/motion/TransUnit2D.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/component/Pauser.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"
#include "story/StoryHooks.h"
#include "story/player/AdvManager.h"
#include "story/player/AdvStage.h"
#include "story/player/ConfirmAdvInputName.h"
#include "story/player/ConfirmAdvSelect.h"

namespace Adv {

namespace {

using StdAdv::POS;
using StdAdv::SCRIPT_COMMAND;

// Next() pauses and Comp() resumes under this one name, so the two must keep using the same text.
constexpr const char* kPauseName = "Message";

int32_t Code(SCRIPT_COMMAND command) {
  return static_cast<int32_t>(command);
}

// Covers the named moves and MOVE_POS by their numeric order, so a command added inside this range
// would be completed as a move by Comp().
bool IsMove(SCRIPT_COMMAND command) {
  return Code(command) >= Code(SCRIPT_COMMAND::MOVE_LEFT) &&
         Code(command) <= Code(SCRIPT_COMMAND::MOVE_POS);
}

float ParsedFloat(std::string_view text, float fallback) {
  float value = 0.0f;
  return CastMethod::ParseFloat(text, value) ? value : fallback;
}

}  // namespace

// Brings the separators down to commas and reads up to five numbers: "0.5/-100,0->100,20" becomes
// "0.5,-100,0,100,20", that is 0.5 seconds from (-100, 0) to (100, 20). Numbers past the fifth are
// ignored, and missing ones stay 0.
void AdvScript::MovePosData::SetData_fromParamStr(std::string_view text) {
  if (text.empty()) return;
  std::string joined(text);
  for (char& c : joined) {
    if (c == '/') c = ',';
  }
  // Only the two-character arrow is replaced, so the minus sign of a negative coordinate survives:
  // "0->-50" becomes "0,-50".
  for (std::size_t at = joined.find("->"); at != std::string::npos; at = joined.find("->", at)) {
    joined.replace(at, 2, ",");
  }
  float numbers[5] = {0, 0, 0, 0, 0};
  std::size_t start = 0;
  for (int i = 0; i < 5 && start <= joined.size(); ++i) {
    std::size_t end = joined.find(',', start);
    if (end == std::string::npos) end = joined.size();
    numbers[i] = ParsedFloat(std::string_view(joined).substr(start, end - start), 0.0f);
    start = end + 1;
  }
  _frame_sec = numbers[0];
  _from = {numbers[1], numbers[2]};
  _to = {numbers[3], numbers[4]};
}

POS AdvScript::GetSetPos_fromCommand(SCRIPT_COMMAND command) {
  switch (command) {
    case SCRIPT_COMMAND::SET_LEFT:
      return POS::LEFT;
    case SCRIPT_COMMAND::SET_CENTER:
      return POS::CENTER;
    case SCRIPT_COMMAND::SET_RIGHT:
      return POS::RIGHT;
    case SCRIPT_COMMAND::SET_LEFT_OUT:
      return POS::LEFT_OUT;
    case SCRIPT_COMMAND::SET_RIGHT_OUT:
      return POS::RIGHT_OUT;
    default:
      return POS::NONE;
  }
}

// The inverse of GetSetPos_fromCommand(). Run() uses it to turn a skipped move into the placing
// command for the move's end position.
SCRIPT_COMMAND AdvScript::GetCommand_fromPos(POS pos) {
  switch (pos) {
    case POS::LEFT:
      return SCRIPT_COMMAND::SET_LEFT;
    case POS::CENTER:
      return SCRIPT_COMMAND::SET_CENTER;
    case POS::RIGHT:
      return SCRIPT_COMMAND::SET_RIGHT;
    case POS::LEFT_OUT:
      return SCRIPT_COMMAND::SET_LEFT_OUT;
    case POS::RIGHT_OUT:
      return SCRIPT_COMMAND::SET_RIGHT_OUT;
    default:
      return SCRIPT_COMMAND::NONE;
  }
}

std::map<std::string, POS> AdvScript::GetMovePos_fromCommand(SCRIPT_COMMAND command) {
  // The end position of each move from MOVE_LEFT on, then its start (NONE: where it stands).
  static constexpr std::pair<POS, POS> kMoves[] = {
      {POS::LEFT, POS::NONE},          {POS::CENTER, POS::NONE},
      {POS::RIGHT, POS::NONE},         {POS::LEFT_OUT, POS::NONE},
      {POS::RIGHT_OUT, POS::NONE},     {POS::LEFT, POS::CENTER},
      {POS::LEFT, POS::RIGHT},         {POS::LEFT, POS::LEFT_OUT},
      {POS::LEFT, POS::RIGHT_OUT},     {POS::CENTER, POS::LEFT},
      {POS::CENTER, POS::RIGHT},       {POS::CENTER, POS::LEFT_OUT},
      {POS::CENTER, POS::RIGHT_OUT},   {POS::RIGHT, POS::LEFT},
      {POS::RIGHT, POS::CENTER},       {POS::RIGHT, POS::LEFT_OUT},
      {POS::RIGHT, POS::RIGHT_OUT},    {POS::LEFT_OUT, POS::LEFT},
      {POS::LEFT_OUT, POS::CENTER},    {POS::LEFT_OUT, POS::RIGHT},
      {POS::LEFT_OUT, POS::RIGHT_OUT}, {POS::RIGHT_OUT, POS::LEFT},
      {POS::RIGHT_OUT, POS::CENTER},   {POS::RIGHT_OUT, POS::RIGHT},
      {POS::RIGHT_OUT, POS::LEFT_OUT},
  };
  // The table is indexed by distance from MOVE_LEFT, so its order must match the enum's. Command
  // 205 gives index 5, which is to LEFT from CENTER. MOVE_POS carries its own coordinates and is
  // handled apart in Run().
  const int32_t index = Code(command) - Code(SCRIPT_COMMAND::MOVE_LEFT);
  if (index < 0 || index >= static_cast<int32_t>(std::size(kMoves))) {
    return {{"to", POS::NONE}, {"from", POS::NONE}};
  }
  return {{"to", kMoves[index].first}, {"from", kMoves[index].second}};
}

int32_t AdvScript::Next(AdvChara* slot, const std::string& script, const std::string& p0,
                        const std::string& p1, bool skip) {
  AdvManager* player = AdvManager::Active();
  // These calls must come before `_chara` is replaced, as they are meant for the slot of the
  // previous row, along with the background and the fade it may have left running.
  if (_chara) _chara->ShakeComp();
  if (player && player->GetBg()) player->GetBg()->ShakeComp();
  if (player && player->GetFade()) player->GetFade()->FadeComp();
  _chara = slot;
  Analysis(script, p0, p1);
  _runnning = Run(skip);
  // The pause is set even for a command that does not wait; the Comp() below then lifts it
  // straight away, so both kinds of command take the same way to the message.
  Pauser::Pause(kPauseName, false, false);
  if (!_runnning) Comp();
  return 0;
}

// Clears the last row's command first, so a row without a script runs as NONE with no parameters
// and goes directly to its message.
void AdvScript::Analysis(const std::string& script, const std::string& p0, const std::string& p1) {
  _command = SCRIPT_COMMAND::NONE;
  _param.clear();
  if (script.empty()) return;
  _command = StdAdv::GetCommand_fromString(script);
  _param = {p0, p1};
}

// An index past the end gives a shared empty string. It is static because a reference is returned,
// and callers can therefore ask for a parameter without checking the count.
const std::string& AdvScript::Param(std::size_t index) const {
  static const std::string empty;
  return index < _param.size() ? _param[index] : empty;
}

// An empty parameter takes the fallback silently, as leaving it out is normal; a text that does
// not read takes it too, but with a warning.
float AdvScript::FloatParam(std::size_t index, float fallback) const {
  const std::string& text = Param(index);
  if (text.empty()) return fallback;
  float value = 0.0f;
  if (CastMethod::ParseFloat(text, value)) return value;
  engine::LogWarning("AdvScript: \"" + text + "\" is not a number; " + std::to_string(fallback) +
                     " is used");
  return fallback;
}

// Each call adds one option, and the window opens on the call that brings the count to SELECT_NUM,
// so three choice rows make one window. The kind of the last row picks the template for all three.
void AdvScript::RunSelect(bool item) {
  Dict option;
  option.Set("adv_id", Value(Param(0)));
  option.Set("text", Value(item ? std::string() : Param(1)));
  int32_t item_id = -1;
  if (item) {
    const auto parsed = NumberText::ParseInt32(Param(1));
    if (!parsed) engine::LogWarning("AdvScript: item id \"" + Param(1) + "\" is not a number");
    // An unreadable id still adds its option, with -1, so the count reaches three and the window
    // opens.
    item_id = parsed.value_or(-1);
  }
  option.Set("item_id", Value(item_id));
  _select_param.push_back(std::move(option));
  if (_select_param.size() < SELECT_NUM) return;
  engine::SceneObject* window = engine::Instantiate(
      item ? SELECT_ITEM_TEMPLATE : SELECT_TEXT_TEMPLATE, _obj_confirm_parent.get());
  ConfirmAdvSelect* select = window ? window->GetComponent<ConfirmAdvSelect>() : nullptr;
  if (!select) {
    // The options are dropped here as well, or the next choice would start with three already
    // gathered and open a window on its first row.
    engine::LogError("AdvScript: no choice window");
    _select_param.clear();
    return;
  }
  window->SetLocalPosition({0.0f, 0.0f, window->localPosition().z});
  const AdvManager* player = AdvManager::Active();
  const auto& user = player ? player->GetScenarioUserInfo() : nullptr;
  select->Init(_select_param, user ? user->_select_state : 0);
  select->On();
  _select_param.clear();
}

// The parameter is split at "/" into two to four pieces. "12/3" plays voice 3 of heroine 12; with
// three or four pieces the voice is the third and the second is not read, so "12/0/3/2" plays
// voice 3 with costume 2. A costume that is absent or does not read is 0.
void AdvScript::RunVoice() {
  const std::vector<std::string> pieces = Common::SplitText(Param(0), "/");
  std::optional<int32_t> chara;
  std::optional<int32_t> voice;
  int32_t costume = 0;
  if (pieces.size() >= 2 && pieces.size() <= 4) {
    chara = NumberText::ParseInt32(pieces[0]);
    voice = NumberText::ParseInt32(pieces[pieces.size() == 2 ? 1 : 2]);
    if (pieces.size() == 4) costume = NumberText::ParseInt32(pieces[3]).value_or(0);
  }
  if (!chara || !voice) {
    if (!pieces.empty()) engine::LogWarning("AdvScript: voice \"" + Param(0) + "\" plays nothing");
    return;
  }
  AudioManager::PlayVoice(*chara, *voice, std::nullopt, true, {}, costume);
}

// Returns true only when an effect was started that will call `comp` later; returning true without
// that would leave the story paused. On a skip, commands that would take time or make sound are
// mostly replaced by their end result or dropped.
bool AdvScript::Run(bool skip) {
  AdvManager* player = AdvManager::Active();
  AdvChara* slot = _chara.get();
  // The callbacks hold a reference that is tested before use, since an effect may end after this
  // component is gone.
  engine::ObjRef<AdvScript> self(this);
  const auto comp = [self] {
    if (self) self->Comp();
  };
  switch (_command) {
    case SCRIPT_COMMAND::SCENE:
      if (player) player->EndAtScene(Param(0));
      return false;
    case SCRIPT_COMMAND::SCENARIO:
      if (player) player->PlayNextScenario(Param(0));
      return false;
    case SCRIPT_COMMAND::SELECT:
    case SCRIPT_COMMAND::SELECT_ITEM:
      RunSelect(_command == SCRIPT_COMMAND::SELECT_ITEM);
      return false;
    case SCRIPT_COMMAND::PLAY_BGM:
      if (skip) {
        // A dropped command becomes NONE, so GetCommand() no longer reports it and Comp() has
        // nothing to complete for it.
        _command = SCRIPT_COMMAND::NONE;
      } else if (!Param(0).empty()) {
        AudioManager::PlayBgm(Param(0), FloatParam(1, 0.0f), true);
      }
      return false;
    case SCRIPT_COMMAND::STOP_BGM:
      AudioManager::StopBgm(skip ? 0.0f : FloatParam(1, 0.0f));
      return false;
    case SCRIPT_COMMAND::PLAY_SE:
      if (skip) {
        _command = SCRIPT_COMMAND::NONE;
      } else if (!Param(0).empty()) {
        AudioManager::PlaySe(Param(0));
      }
      return false;
    case SCRIPT_COMMAND::PLAY_VOICE:
      if (skip) {
        _command = SCRIPT_COMMAND::NONE;
      } else {
        RunVoice();
      }
      return false;
    case SCRIPT_COMMAND::NAME_CHANGE: {
      ConfirmAdvInputName* input = player ? player->GetConfirmInputName() : nullptr;
      // Outside the opening, or without an input window, the row passes on without waiting. `skip`
      // is not looked at, so a skipped opening still stops here for the name.
      if (!StoryHooks::Get().IsNowOpening() || !input) return false;
      input->_comp_callback = comp;
      input->_active = true;
      input->On();
      return true;
    }
    case SCRIPT_COMMAND::SET_LEFT:
    case SCRIPT_COMMAND::SET_CENTER:
    case SCRIPT_COMMAND::SET_RIGHT:
    case SCRIPT_COMMAND::SET_LEFT_OUT:
    case SCRIPT_COMMAND::SET_RIGHT_OUT:
      if (slot) slot->SetPos(GetSetPos_fromCommand(_command), true);
      return false;
    case SCRIPT_COMMAND::MOVE_POS: {
      if (!slot) return false;
      if (player) player->UpdateCharaPriority(slot);
      MovePosData data;
      data.SetData_fromParamStr(Param(0));
      if (skip) {
        // Start and end are both the target and the time is 0, so the slot lands there at once. No
        // callback is passed because Next() itself calls Comp() when false is returned.
        slot->Move(data._to.x, data._to.y, data._to.x, data._to.y, 0.0f, nullptr);
        return false;
      }
      slot->Move(data._from.x, data._from.y, data._to.x, data._to.y, data._frame_sec, comp);
      return true;
    }
    case SCRIPT_COMMAND::CHARA_DELETE:
      if (slot) slot->Delete();
      return false;
    case SCRIPT_COMMAND::CHARA_SHAKE:
      if (slot && slot->GetTrans()) slot->GetTrans()->Shake(FloatParam(0, SHAKE_POWER));
      return false;
    case SCRIPT_COMMAND::CHARA_JUMP:
      if (!slot) return false;
      if (skip) {
        _command = SCRIPT_COMMAND::NONE;
        return false;
      }
      slot->Jump(comp);
      return true;
    case SCRIPT_COMMAND::SHAKE:
      if (player && player->GetBg() && player->GetBg()->GetTrans()) {
        player->GetBg()->GetTrans()->Shake(FloatParam(0, SHAKE_POWER));
      }
      return false;
    case SCRIPT_COMMAND::FADE_BLACK:
    case SCRIPT_COMMAND::FADE_WHITE: {
      if (!player || !player->GetFade()) return false;
      // One grey level serves all three colour channels: 1 is white and 0 is black.
      const float c = _command == SCRIPT_COMMAND::FADE_WHITE ? 1.0f : 0.0f;
      player->GetFade()->FadeOut(c, c, c, 1.0f, FloatParam(0, FADE_TIME), comp);
      // Stays set after the fade-out has completed, so IsFading() also covers the rows played on
      // the covered screen; Comp() clears it after FADE_IN.
      _fading = true;
      return true;
    }
    case SCRIPT_COMMAND::FADE_IN:
      if (!player || !player->GetFade()) return false;
      player->GetFade()->FadeIn(FloatParam(0, FADE_TIME), comp);
      if (player->GetMessage()) player->GetMessage()->SetMessageText("", false, true, nullptr);
      return true;
    default:
      break;
  }
  // The named moves share one path, which is why they are tested as a range after the switch.
  if (Code(_command) >= Code(SCRIPT_COMMAND::MOVE_LEFT) &&
      Code(_command) <= Code(SCRIPT_COMMAND::MOVE_RIGHT_OUT_LEFT_OUT)) {
    if (!slot) return false;
    if (player) player->UpdateCharaPriority(slot);
    const auto move = GetMovePos_fromCommand(_command);
    if (skip) {
      // A skipped move turns into its placing command, for example MOVE_LEFT into SET_LEFT, so
      // Comp() does not treat it as a move still to be completed.
      _command = GetCommand_fromPos(move.at("to"));
      slot->SetPos(move.at("to"), true);
      return false;
    }
    slot->Move(move.at("from"), move.at("to"), FloatParam(0, MOVE_TIME), comp);
    return true;
  }
  return false;
}

// Reached from Next() for commands that do not wait and from the effect's callback for those that
// do. What it completes depends on `_command`, so that must still be the command of the current
// row.
void AdvScript::Comp() {
  AdvManager* player = AdvManager::Active();
  if (IsMove(_command) && _chara) {
    _chara->MoveComp();
  } else if (_command == SCRIPT_COMMAND::FADE_BLACK || _command == SCRIPT_COMMAND::FADE_WHITE ||
             _command == SCRIPT_COMMAND::FADE_IN) {
    if (player && player->GetFade()) player->GetFade()->FadeComp();
    if (_command == SCRIPT_COMMAND::FADE_IN) _fading = false;
  } else if (_command == SCRIPT_COMMAND::CHARA_JUMP && _chara) {
    _chara->JumpComp();
  }
  // The running flag and the pause are cleared before the message starts, so MessageStart() finds
  // the player no longer held by the command. The slot passed may be null, for a row without one.
  _runnning = false;
  Pauser::Resume(kPauseName);
  if (player && player->GetMessage()) player->GetMessage()->MessageStart(_chara.get());
}

void AdvScript::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_obj_confirm_parent", _obj_confirm_parent);
}

PITCH_REGISTER_COMPONENT(AdvScript)

}  // namespace Adv
