#pragma once

// The story scenes' static side: the player's enumerations and tables (stage positions,
// balloon kinds, faces to balloons, script commands) and the hand-over values through which
// any scene starts a scenario. The shared records of the same namespace are
// data/story/ScenarioRecords.h.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/story/ScenarioRecords.h"
#include "engine/EngineFwd.h"

namespace Adv::StdAdv {

enum class POS : int32_t {
  NONE = -1,
  LEFT = 0,
  CENTER = 1,
  RIGHT = 2,
  LEFT_OUT = 3,
  RIGHT_OUT = 4,
  LEFT_LEFT = 5,
  RIGHT_RIGHT = 6,
  OUT = 7,
};

enum class BALLOON_TYPE : int32_t {
  SAME = -1,
  NONE = 0,
  AUTO = 1,
  NORMAL = 2,
  JAGGY = 3,
  FLUFFY = 4,
  MIND = 5,
};

enum class SCRIPT_COMMAND : int32_t {
  NONE = -1,
  SCENE = 0,
  SCENARIO = 1,
  SELECT = 2,
  SELECT_ITEM = 3,
  PLAY_BGM = 4,
  STOP_BGM = 5,
  PLAY_SE = 6,
  PLAY_VOICE = 7,
  NAME_CHANGE = 8,
  SET_LEFT = 100,
  SET_CENTER = 101,
  SET_RIGHT = 102,
  SET_LEFT_OUT = 103,
  SET_RIGHT_OUT = 104,
  MOVE_LEFT = 200,
  MOVE_CENTER = 201,
  MOVE_RIGHT = 202,
  MOVE_LEFT_OUT = 203,
  MOVE_RIGHT_OUT = 204,
  MOVE_LEFT_CENTER = 205,
  MOVE_LEFT_RIGHT = 206,
  MOVE_LEFT_LEFT_OUT = 207,
  MOVE_LEFT_RIGHT_OUT = 208,
  MOVE_CENTER_LEFT = 209,
  MOVE_CENTER_RIGHT = 210,
  MOVE_CENTER_LEFT_OUT = 211,
  MOVE_CENTER_RIGHT_OUT = 212,
  MOVE_RIGHT_LEFT = 213,
  MOVE_RIGHT_CENTER = 214,
  MOVE_RIGHT_LEFT_OUT = 215,
  MOVE_RIGHT_RIGHT_OUT = 216,
  MOVE_LEFT_OUT_LEFT = 217,
  MOVE_LEFT_OUT_CENTER = 218,
  MOVE_LEFT_OUT_RIGHT = 219,
  MOVE_LEFT_OUT_RIGHT_OUT = 220,
  MOVE_RIGHT_OUT_LEFT = 221,
  MOVE_RIGHT_OUT_CENTER = 222,
  MOVE_RIGHT_OUT_RIGHT = 223,
  MOVE_RIGHT_OUT_LEFT_OUT = 224,
  MOVE_POS = 225,
  CHARA_DELETE = 300,
  CHARA_SHAKE = 301,
  CHARA_JUMP = 302,
  SHAKE = 400,
  FADE_BLACK = 401,
  FADE_WHITE = 402,
  FADE_IN = 403,
};

inline constexpr const char* SCENE_NAME = "adv_scenario";
inline constexpr const char* SCRIPT_FOLDER = "scenario/";

// --- hand-over values (process-wide; Init resets them for a fresh system) ---
// The developer tools' switch to play a script without its scenario request; only a
// developer build honours it (IsDebug).
inline int32_t _isDebug = 0;
inline std::string _adv_id = "00200001";
inline std::optional<std::string> _next_scene;
inline int32_t _scenario_tab = 0;
inline std::string _best_scenario_id = "-1";
inline std::string _prev_adv_id = "-1";
inline int32_t _prev_select_index = -1;

// _isDebug is 1 and this is a developer build.
bool IsDebug();

const std::map<int32_t, BALLOON_TYPE>& FACE_BALLOON();
const std::map<POS, float>& POS_ABSCISSA();
const std::map<std::string, SCRIPT_COMMAND, std::less<>>& SCRIPT_COMMAND_STRING();
// The balloon AUTO takes for a face; NORMAL for a face the table does not hold.
BALLOON_TYPE FaceBalloon(int32_t face);

// A scenario id the script path may be built from: at least four characters, digits only.
bool IsAdvId(std::string_view adv_id);

// Starts a scenario from any scene: keeps the id (and the scene to go to afterwards, when
// given) and loads the story scene. An id that is not an adv id is refused (logged) and
// nothing changes.
bool LoadLevel(const std::string& adv_id, std::optional<std::string> scene, float interval,
               float interval_out);
void Init();
SCRIPT_COMMAND GetCommand_fromString(std::string_view text);
// The world x of a stage position for a picture: LEFT_OUT and RIGHT_OUT put the picture just
// outside the main camera's view; positions outside 0 to 7 give 0.
float GetPosition(POS pos, const engine::SceneObject* picture);
std::string CheckScenario(std::string scene);

}  // namespace Adv::StdAdv
