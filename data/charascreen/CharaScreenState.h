#pragma once

// What the character screens hand to one another across scene changes, and their one entry.
// The fields live for the process: not saved, not cleared by the global reset.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/chara/ParamFields.h"

namespace StdChara {

inline const std::string SCENARIO_CHARA = "90010004";
inline int32_t _man_id = -1;
inline int32_t _select_type = 0;
inline int32_t _select_menu = -1;
inline int32_t _present_category = -1;
inline int32_t _list_sort = 12;  // CharaAffiliationDesc
inline std::string _list_filter;
inline int32_t _sortCharaTraining = 5002;  // CharaDetailTrainingGetTimeDesc
inline std::string _filterCharaTraining;
inline int32_t _sortCharaSkill = 4001;  // CharaDetailSkillTypeAsc
inline std::string _filterCharaSkill;
inline bool _footer_return = false;
inline int32_t _playersbook_chara_id = -1;
inline int32_t _priority_deck_id = -1;

// What the entry asks of the layers above (game manager, scene switcher, story scene),
// installed by the app.
struct LoadLevelHooks {
  std::function<bool(int32_t man_id)> has_card;
  // The user's story record of that id exists and is read.
  std::function<bool(const std::string& story_id)> is_story_read;
  std::function<void(const std::string& scene, float interval, float interval_out)> load_scene;
  std::function<void(const std::string& story_id, const std::string& next_scene, float interval,
                     float interval_out)>
      load_story;
};
void SetLoadLevelHooks(LoadLevelHooks hooks);
// The installed story check; false (logged) without one.
bool IsStoryRead(const std::string& story_id);

// Opens the character list for one of the user's cards, through the character tutorial story
// while it is unread. A card the user does not own changes nothing; false (logged) when a
// needed hook is missing.
bool LoadLevel(int32_t man_id, int32_t menu, float interval, float interval_out);

// A snapshot of a card's values: 16 decimal numbers joined by "|".
class BackParam : public ParamFields {
 public:
  BackParam() = default;
  // Exactly 16 non-empty pieces fill the fields in order; any other text leaves all 0, as does
  // a piece that is not a decimal number (logged).
  explicit BackParam(const std::string* text);

  int32_t _lv = 0;
  int32_t _exp = 0;
  int32_t _rarity = 0;
  int32_t _rank = 0;
  int32_t _rank_exp = 0;
  int32_t _type = 0;
  int32_t _fan = 0;
};

}  // namespace StdChara
