#pragma once

// The match's sounds from start-up to the scene's end: the button sounds loaded straight
// through the audio service, the shoot-out's closing sounds held by the scene, then, once the
// audio service has finished loading, the cut-ins' sounds (the developer variant in the demo
// player modes), stepped once per frame. Its end (the scene's) lets every sound go.

#include <variant>
#include <vector>

#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/sound/LoadDemoSe.h"
#include "match/scene/sound/LoadDemoSeTool.h"

namespace LeagueGame2 {

class LeagueAudio;
class LeagueSeRecords;

// Loaded straight through the audio service, whatever the light sound mode.
inline constexpr const char* SE_ID_CANCEL = "se_0004";
inline constexpr const char* SE_ID_CHECK = "se_0008";
// The shoot-out's closing sounds: the user's side won, or lost.
inline constexpr const char* SE_ID_PK_WIN = "se_5046";
inline constexpr const char* SE_ID_PK_LOSE = "se_5047";

class LeagueStartupSe {
 public:
  // Starts the loads and runs the routine's first frame at once; `nodes` are the cut-ins'
  // sound steps, `mode` the scene's.
  LeagueStartupSe(LeagueAudio& audio, LeagueSeRecords& records, std::vector<DemoSeNode> nodes,
                  DEMO_PLAYER_MODE mode);
  ~LeagueStartupSe();
  LeagueStartupSe(const LeagueStartupSe&) = delete;
  LeagueStartupSe& operator=(const LeagueStartupSe&) = delete;

  // One frame; true once the audio service has loaded and the cut-ins' sounds are held.
  bool Step();

 private:
  // The scene's end: the two button sounds, then every sound the scene holds.
  void Release();

  LeagueAudio& _audio;
  LeagueSeRecords& _records;
  std::variant<LoadDemoSe, LoadDemoSeTool> _load_demo_se;
  bool _is_audio_loaded = false;
  bool _is_end = false;
  bool _is_released = false;
};

}  // namespace LeagueGame2
