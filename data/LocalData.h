#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/record/Value.h"

namespace GameLib {

// Sign-in state of the platform's game service.
enum class GPGS_STATUS : int32_t { NONE = 0, LOGOUT = 1, LOGIN = 2 };

// The device-only settings (volumes, mutes, match options, last selections, the link to the
// posting service) in the enciphered JSON file "user_data.dat". The file holds the posting
// service's access token, so it is written owner-only and atomically.
class LocalData {
 public:
  static constexpr const char* FILE_NAME = "user_data.dat";

  explicit LocalData(std::string file_path);

  // False when the file is missing, cannot be deciphered or parsed, lacks "data_ver", or a
  // member has the wrong form (members read before it keep their new values).
  bool Load();
  // Creates or replaces the file; false (logged) when it cannot be written.
  bool Save() const;
  void SetGPGSStatus(GPGS_STATUS status) { _gpgs_status = status; }

  bool InitMetaData(const Dict& data);
  Dict CreateDictionary() const;

  // The posting service keeps its link in the file ("twitter_meta_data2"); it installs these
  // at start-up. Until it has, the member read from the file is written back unchanged.
  struct PostingLink {
    std::function<Dict()> create_dictionary;
    std::function<void(const Dict&)> set_meta_data;
  };
  static void SetPostingLink(PostingLink link);

  std::string _file_path;
  int32_t _data_ver = 0;
  float _volume_bgm = 0.5f;
  float _volume_se = 0.5f;
  float _volume_voice = 0.5f;
  bool _mute_bgm = false;
  bool _mute_se = false;
  bool _mute_voice = false;
  bool _league_hi_speed_mode = false;
  bool _league_enable_sp_action = true;
  int32_t _league_team_strategy = 0;
  int32_t _select_deck_id = 1;
  int32_t _select_league_id = 0;
  int32_t _select_exhibition_id = 0;
  int32_t _select_event_id = 0;
  bool _league_light_draw_mode = false;
  bool _league_light_sound_mode = false;
  bool _league_is_half_time_wnd = true;
  int32_t _league_half_time_wnd_time = 5;
  bool _league_is_double_try = false;
  GPGS_STATUS _gpgs_status = GPGS_STATUS::NONE;

 private:
  Dict _twitter_meta_data;  // as read, for when no posting service is installed
};

}  // namespace GameLib
