#pragma once

// The sounds the match holds loaded, each with the count of its users; the core cut-in sounds
// and the skill cut-ins' own sounds; the light sound mode's switches. The sound is unloaded
// only when its last user lets it go.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LeagueGame2 {

class LeagueAudio;

inline constexpr const char* SE_GROUP = "league_se";
inline constexpr const char* VOICE_GROUP = "league_voice";
inline constexpr const char* VOICE_GROUP_COMMENT = "league_voice_comment";

struct SE_DATA {
  int32_t _ref_cnt = 0;
  std::string _se_id;
};

class LeagueSeRecords {
 public:
  // Light sound mode: effects and voices off for the whole scene.
  LeagueSeRecords(LeagueAudio& audio, bool is_light_sound_mode);

  bool IsEnableSe() const { return _enable_se; }
  bool IsEnableVoice() const { return _enable_voice; }

  // True only when the sound was newly loaded. A forced count of 0 or more replaces the count
  // of a held sound, else the count grows by one.
  bool LoadSe(const std::string& name, int32_t forced_cnt);
  const SE_DATA* GetSeData(const std::string& name) const;
  // One user less; unloaded at none.
  void UnloadSe(const std::string& name);
  void UnloadAllSe();
  // Only sounds the scene holds play or stop.
  void PlaySe(const std::string& name, const std::optional<std::string>& group, bool loop);
  void StopSe(const std::string& name);
  void PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group, bool overwrite,
                 int32_t costume_id);

  void AddCoreSeName(const std::string& name);
  bool IsCoreSeName(const std::string& name) const;
  void AddSkillSeNameMap(const std::string& skill_key, const std::string& name);
  const std::vector<std::string>* GetSkillSeNameList(const std::string& skill_key) const;
  void LoadSe_Skill(const std::string& skill_key);
  void UnloadSe_Skill(const std::string& skill_key);

  const std::vector<SE_DATA>& GetSeDataList() const { return _se_data_list; }

 private:
  std::vector<SE_DATA>::iterator Find(const std::string& name);

  LeagueAudio& _audio;
  bool _enable_se;
  bool _enable_voice;
  std::vector<SE_DATA> _se_data_list;
  std::vector<std::string> _core_se_name_list;
  std::map<std::string, std::vector<std::string>> _skill_se_name_map;
};

}  // namespace LeagueGame2
