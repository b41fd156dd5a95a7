// The league sound routine.

#include "match/scene/sound/LeagueSePlay.h"

#include "match/scene/sound/League2SeDataM.h"
#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/sound/LeagueSeRecords.h"

namespace LeagueGame2 {

// Plays one league sound, either at once through the scene's records or by loading it here and
// letting Step carry it through to the unload. A blank key, an unknown key or a row without a
// sound leaves the phase at DONE, so the first Step already reports the end.
LeagueSePlay::LeagueSePlay(const League2SeTable& table, LeagueSeRecords& records,
                           LeagueAudio& audio, const std::string& key)
    : _audio(audio) {
  const League2SeDataM* row = key.empty() ? nullptr : table.GetLeagueSeData(key);
  if (row == nullptr || row->IsEmpty()) return;
  if (records.GetSeData(row->_se_id) != nullptr) {
    // Unloading it after the play would leave the record without its sound.
    records.PlaySe(row->_se_id, std::nullopt, false);
    return;
  }
  _se_id = row->_se_id;
  _audio.LoadSe(_se_id);
  _phase = Phase::LOADING;
}

bool LeagueSePlay::Step() {
  // One call makes at most one transition, so the end of the play is first tested on the call
  // after the one that started it.
  if (_phase == Phase::LOADING && _audio.IsLoadingEnd()) {
    _audio.PlaySe(_se_id, std::nullopt, false);
    _phase = Phase::PLAYING;
  } else if (_phase == Phase::PLAYING && !_audio.IsPlaySe(_se_id)) {
    _audio.UnloadSe(_se_id);
    _phase = Phase::DONE;
  }
  return _phase == Phase::DONE;
}

}  // namespace LeagueGame2
