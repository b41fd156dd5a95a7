#pragma once

// The match's own pieces that the screen shows but that never take a seeded draw: the game
// speed, the action points and combos with their bonus cards, the held sounds and the league
// sound table, the two commentators and the players' comment lines, and the current cut-in.
// `LeagueGame2` owns one set for the scene's life and reads it from the start response and
// the install folder; a headless match keeps them too, so its draws are the same either way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/scene/action/ActionPointBonusCharaData.h"
#include "match/scene/action/ActionPointObj.h"
#include "match/scene/commentary/LeagueCommentEvtDataM.h"
#include "match/scene/commentary/LeagueCommentary.h"
#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/scene/sound/League2SeDataM.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "match/scene/speed/LeagueGameSpeed.h"

class Dict;

namespace LeagueGame2 {

class LeagueAudio;
class LeaguePitch;
struct LeagueStartData;

// The local settings the pieces start from.
struct LeagueGame2Settings {
  bool is_hi_speed_mode = false;
  bool is_light_sound_mode = false;
};

class LeagueGame2Parts {
 public:
  explicit LeagueGame2Parts(LeagueGame2Settings settings);
  ~LeagueGame2Parts();

  // Reads the action-point keys and the comment rows of the start response, then the masters
  // of the install folder (none without a folder). Empty on success, else why a master that
  // exists could not be read; response keys that do not read are logged and left at their
  // defaults.
  std::string Startup(LeaguePitch& pitch, const LeagueStartData& start, const Dict& response,
                      const std::string& install_folder, const std::string& password);
  // Each frame, before the match steps: replaced cut-ins are released, commentators count down.
  void UpdateFrame();

  LeagueGameSpeed& GetGameSpeed() { return _game_speed; }
  ActionPointObj& GetActionPointObj() { return _action_point_obj; }
  const std::vector<ActionPointBonusCharaData>& GetActionPointBonusCharaDataList() const {
    return _action_point_bonus_chara_data_list;
  }
  LeagueSeRecords& GetSeRecords() { return *_se_records; }
  const League2SeTable& GetSeTable() const { return _se_table; }
  LeagueAudio& GetAudio() { return *_audio; }
  LeagueCommentary& GetCommentary() { return _commentary; }
  const LeagueCommentRows& GetCommentRows() const { return _comment_rows; }
  // The developer tools replace the rows with those of their own players.
  LeagueCommentRows& GetCommentRows() { return _comment_rows; }
  LeagueCutInStage& GetCutInStage() { return _cut_in_stage; }

 private:
  void ReadActionPoint(const Dict& response);
  std::string ReadMasters(const LeagueStartData& start, const std::string& install_folder,
                          const std::string& password);

  LeagueGameSpeed _game_speed;
  ActionPointObj _action_point_obj;
  std::vector<ActionPointBonusCharaData> _action_point_bonus_chara_data_list;
  // Kept alive while the records use it, whatever is installed meanwhile.
  std::shared_ptr<LeagueAudio> _audio;
  std::unique_ptr<LeagueSeRecords> _se_records;
  League2SeTable _se_table;
  LeagueCommentary _commentary;
  LeagueCommentRows _comment_rows;
  LeagueCutInStage _cut_in_stage;
};

}  // namespace LeagueGame2
