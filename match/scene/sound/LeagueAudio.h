#pragma once

// The audio service as the match scene uses it. The match scene lies below the display
// library that plays sound, so app/SystemWiring.cpp installs one over the audio manager; the
// base is silent (a headless match) and tests give their own. A load of a loaded name does
// nothing and an unload takes the sound away whoever else uses it: the scene's records count
// the users.

#include <cstdint>
#include <optional>
#include <string>

#include "core/HookSlot.h"

namespace LeagueGame2 {

class LeagueAudio : public GameLib::HookSlot<LeagueAudio> {
 public:
  virtual ~LeagueAudio() = default;
  virtual void LoadSe(const std::string& /*name*/) {}
  virtual void UnloadSe(const std::string& /*name*/) {}
  virtual bool IsLoadingEnd() const { return true; }
  virtual void PlaySe(const std::string& /*name*/, const std::optional<std::string>& /*group*/,
                      bool /*loop*/) {}
  virtual void StopSe(const std::string& /*name*/) {}
  virtual bool IsPlaySe(const std::string& /*name*/) const { return false; }
  virtual void PlayVoice(int32_t /*chara_id*/, int32_t /*voice_no*/, const std::string& /*group*/,
                         bool /*overwrite*/, int32_t /*costume_id*/) {}
};

}  // namespace LeagueGame2
