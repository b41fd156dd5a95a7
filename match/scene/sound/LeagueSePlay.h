#pragma once

// One league sound, stepped once per frame: a sound the scene already holds plays once through
// its record and is left loaded; any other is loaded, played and unloaded after its play. League
// sounds play in the light sound mode too.

#include <string>

namespace LeagueGame2 {

class League2SeTable;
class LeagueAudio;
class LeagueSeRecords;

class LeagueSePlay {
 public:
  LeagueSePlay(const League2SeTable& table, LeagueSeRecords& records, LeagueAudio& audio,
               const std::string& key);
  // One frame; true once the routine has ended.
  bool Step();

 private:
  enum class Phase { LOADING, PLAYING, DONE };

  LeagueAudio& _audio;
  std::string _se_id;
  Phase _phase = Phase::DONE;
};

}  // namespace LeagueGame2
