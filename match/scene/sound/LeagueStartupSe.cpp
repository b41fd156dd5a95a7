// The match's start-up sound loads and their release.

#include "match/scene/sound/LeagueStartupSe.h"

#include <utility>

#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/sound/LeagueSeRecords.h"

namespace LeagueGame2 {
namespace {

// Ties the start-up sounds to one object's lifetime: the constructor requests four sounds, puts
// one of two cut-in routines into a variant and steps once. Later Step calls wait for the audio
// service, then drive whichever routine was picked until it reports its end. The destructor gives
// the sounds back.
std::variant<LoadDemoSe, LoadDemoSeTool> MakeRoutine(LeagueSeRecords& records,
                                                     std::vector<DemoSeNode> nodes,
                                                     DEMO_PLAYER_MODE mode) {
  if (IsDemoPlayerMode(ResolveDemoPlayerMode(mode))) {
    return std::variant<LoadDemoSe, LoadDemoSeTool>(std::in_place_type<LoadDemoSeTool>, records,
                                                    std::move(nodes), mode);
  }
  return std::variant<LoadDemoSe, LoadDemoSeTool>(std::in_place_type<LoadDemoSe>, records,
                                                  std::move(nodes));
}

}  // namespace

LeagueStartupSe::LeagueStartupSe(LeagueAudio& audio, LeagueSeRecords& records,
                                 std::vector<DemoSeNode> nodes, DEMO_PLAYER_MODE mode)
    : _audio(audio),
      _records(records),
      _load_demo_se(MakeRoutine(records, std::move(nodes), mode)) {
  _audio.LoadSe(SE_ID_CANCEL);
  _audio.LoadSe(SE_ID_CHECK);
  _records.LoadSe(SE_ID_PK_WIN, -1);
  _records.LoadSe(SE_ID_PK_LOSE, -1);
  // The routine's first frame is the start-up's own.
  Step();
}

LeagueStartupSe::~LeagueStartupSe() {
  Release();
}

bool LeagueStartupSe::Step() {
  if (_is_end || _is_released) return true;
  // The cut-ins' sounds follow the other start-up loads.
  if (!_is_audio_loaded) {
    // Once this has passed it is not asked again, so a later load in the audio service cannot hold
    // the routine back.
    if (!_audio.IsLoadingEnd()) return false;
    _is_audio_loaded = true;
  }
  _is_end = std::visit([](auto& routine) { return routine.Step(); }, _load_demo_se);
  return _is_end;
}

void LeagueStartupSe::Release() {
  if (_is_released) return;
  // Set before the unloads, so the constructor's one load of each button sound is matched by at
  // most one unload.
  _is_released = true;
  _audio.UnloadSe(SE_ID_CHECK);
  _audio.UnloadSe(SE_ID_CANCEL);
  _records.UnloadAllSe();
}

}  // namespace LeagueGame2
