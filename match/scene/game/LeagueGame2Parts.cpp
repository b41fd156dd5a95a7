// Start-up and per-frame upkeep of the match pieces the screen shows.

#include "match/scene/game/LeagueGame2Parts.h"

#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/sound/LeagueAudio.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "match/scene/start/LeagueStartData.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

// Fills the match's sound, action-point and comment pieces once, then does a little upkeep per
// frame. Startup sets the pieces up on the pitch, reads the start response through
// ReadActionPoint, and finishes with ReadMasters, which loads the installed tables. Bad response
// values are logged and skipped, while a master that fails to read ends the start-up with its
// reason as the returned string. A mode number that is neither LUNE nor ARCHE plays as NORMAL.
LEAGUE_GAME_MODE ToGameMode(int32_t mode) {
  switch (mode) {
    case static_cast<int32_t>(LEAGUE_GAME_MODE::LUNE):
      return LEAGUE_GAME_MODE::LUNE;
    case static_cast<int32_t>(LEAGUE_GAME_MODE::ARCHE):
      return LEAGUE_GAME_MODE::ARCHE;
    default:
      return LEAGUE_GAME_MODE::NORMAL;
  }
}

// The heroines whose comment lines the match may use: every card of both sides and the two
// commentators.
std::vector<int32_t> GetMatchCharaIds(const LeagueStartData& start) {
  // Repeats are kept: with two cards a side the list holds 2 + 2 + 2 = 6 ids, even if a
  // commentator is also on a deck.
  std::vector<int32_t> ids{start._cmt_left_chara_id, start._cmt_right_chara_id};
  for (const auto* deck : {&start._my_deck, &start._tgt_deck}) {
    for (const auto& card : *deck) ids.push_back(card->_chara_id);
  }
  return ids;
}

}  // namespace

// Members are built in the header's declaration order, so _audio must stay declared above
// _se_records, whose construction dereferences it.
LeagueGame2Parts::LeagueGame2Parts(LeagueGame2Settings settings)
    : _game_speed(settings.is_hi_speed_mode),
      _audio(LeagueAudio::Share()),
      _se_records(std::make_unique<LeagueSeRecords>(*_audio, settings.is_light_sound_mode)) {}

LeagueGame2Parts::~LeagueGame2Parts() = default;

std::string LeagueGame2Parts::Startup(LeaguePitch& pitch, const LeagueStartData& start,
                                      const Dict& response, const std::string& install_folder,
                                      const std::string& password) {
  pitch.SetGameSpeedRate(_game_speed.GetGameSpeedRate());
  _action_point_obj.Init(pitch, ToGameMode(start._league_game_mode));
  _action_point_obj.ResetActionComboCnt(true);
  ReadActionPoint(response);
  // The pitch gets the address of a member, so this object must stay in place for as long as the
  // pitch uses it.
  pitch.SetActionCombo(&_action_point_obj);
  _commentary.Startup(start._cmt_left_chara_id, start._cmt_right_chara_id, nullptr);
  if (const Value* v = response.Find("game_comment_data"); v && v->IsDict()) {
    if (std::string why = _comment_rows.SetCharaCommentData(*v->TryGetDict()); !why.empty()) {
      engine::LogWarning("LeagueGame2: \"game_comment_data\": " + why);
    }
  }
  // By now the pitch and the pieces are already changed, and an error from here undoes none of
  // that.
  return ReadMasters(start, install_folder, password);
}

void LeagueGame2Parts::ReadActionPoint(const Dict& response) {
  if (const Value* v = response.Find("is_action_point")) {
    if (const std::optional<int32_t> n = ReadWholeNumber(*v)) {
      // Any nonzero number enables: 1 and -1 both do, 0 disables. Without the key SetEnable is not
      // called.
      _action_point_obj.SetEnable(*n != 0);
    } else {
      engine::LogWarning("LeagueGame2: \"is_action_point\" is not a whole number");
    }
  }
  if (const Value* v = response.Find("action_point_rate")) {
    if (const std::optional<float> rate = ReadDecimalNumber(*v)) {
      _action_point_obj.SetActionPointRate(*rate);
    } else {
      engine::LogWarning("LeagueGame2: \"action_point_rate\" is not a number");
    }
  }
  if (const Value* v = response.Find("action_point_bonus_chara_data_ary"); v && v->IsDict()) {
    ActionPointBonusList list = ReadActionPointBonusCharaDataAry(*v->TryGetDict());
    for (const std::string& error : list.errors) {
      engine::LogWarning("LeagueGame2: bonus card left out, " + error);
    }
    // Rows that did read are kept even when others were refused, and they replace the whole
    // earlier list.
    _action_point_bonus_chara_data_list = std::move(list.rows);
  }
}

std::string LeagueGame2Parts::ReadMasters(const LeagueStartData& start,
                                          const std::string& install_folder,
                                          const std::string& password) {
  if (install_folder.empty()) return {};
  const LocalTable se = ReadLocalTable(install_folder, LEAGUE2_SE_DATA_FILE, password);
  // A read ends in one of three ways: an error, rows, or neither, which means the file is not
  // installed and is no failure.
  if (!se.error.empty()) return se.error;
  if (se.rows) {
    if (std::string why = _se_table.LoadLeagueSeDataM(*se.rows); !why.empty()) return why;
  } else {
    // An install without it still plays: every league sound is silent.
    engine::LogWarning(std::string("LeagueGame2: \"") + LEAGUE2_SE_DATA_FILE +
                       "\" is not installed, the match plays without league sounds");
  }
  // Runs even when no sound table was loaded; a match without league data passes -1 as the id.
  _se_table.InitLeagueSe(start._league_data ? start._league_data->GetLeagueId_OR_ExpeditionId()
                                            : -1);
  const LocalTable comments =
      ReadLocalTable(install_folder, LEAGUE_COMMENT_EVT_DATA_FILE, password);
  if (!comments.error.empty()) return comments.error;
  if (comments.rows) {
    // The master, when present, replaces what the response gave.
    return _comment_rows.SetFromMaster(*comments.rows, GetMatchCharaIds(start));
  }
  return {};
}

void LeagueGame2Parts::UpdateFrame() {
  _cut_in_stage.DeleteDemo_funeral();
  _commentary.UpdateCommentary();
}

}  // namespace LeagueGame2
