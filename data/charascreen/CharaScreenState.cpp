/*
 * Opens the character list through callbacks installed by the app, which keeps this code free of
 * the scene and game layers. SetLoadLevelHooks must run first; until then the story check and
 * LoadLevel log an error and return false. The chosen card and menu travel in shared fields, while
 * BackParam separately unpacks a card snapshot from text.
 */
#include "data/charascreen/CharaScreenState.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace StdChara {

namespace {

// Built on first use, so installing hooks does not depend on the order in which static objects are
// initialised.
LoadLevelHooks& InstalledHooks() {
  static LoadLevelHooks hooks;
  return hooks;
}

}  // namespace

void SetLoadLevelHooks(LoadLevelHooks hooks) {
  InstalledHooks() = std::move(hooks);
}

bool IsStoryRead(const std::string& story_id) {
  const LoadLevelHooks& hooks = InstalledHooks();
  if (!hooks.is_story_read) {
    engine::LogError("StdChara.IsStoryRead: the story check is not wired");
    return false;
  }
  return hooks.is_story_read(story_id);
}

bool LoadLevel(int32_t man_id, int32_t menu, float interval, float interval_out) {
  const LoadLevelHooks& hooks = InstalledHooks();
  if (!hooks.has_card || !hooks.is_story_read || !hooks.load_scene || !hooks.load_story) {
    engine::LogError("StdChara.LoadLevel: the character list entry is not wired");
    return false;
  }
  // True here does not mean that a scene opens: the shared fields keep their earlier values and no
  // load hook runs.
  if (!hooks.has_card(man_id)) return true;
  // Both fields are set before a load hook runs, so whatever it starts already sees the new
  // choice.
  _man_id = man_id;
  _select_menu = menu;
  if (hooks.is_story_read(SCENARIO_CHARA)) {
    hooks.load_scene("chara_list", interval, interval_out);
  } else {
    hooks.load_story(SCENARIO_CHARA, "chara_list", interval, interval_out);
  }
  return true;
}

BackParam::BackParam(const std::string* text) {
  if (text == nullptr || text->empty()) return;
  const std::vector<std::string> pieces = Common::SplitText(*text, "|");
  if (pieces.size() != 16) return;
  // Values are collected here first, so a bad tenth piece cannot leave nine fields filled.
  std::array<int32_t, 16> values{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::optional<int32_t> value = NumberText::ParseInt32(pieces[i]);
    if (!value) {
      engine::LogError("StdChara.BackParam: piece \"" + pieces[i] + "\" is not a decimal number");
      return;
    }
    values[i] = *value;
  }
  // This order is the text format and differs from the declaration order: "5|120|3|..." gives _lv
  // 5, _exp 120 and _rarity 3, and the sixteenth piece goes to _fan.
  int32_t* fields[] = {&_lv,      &_exp,     &_rarity,    &_rank,    &_rank_exp, &_type,
                       &_shoot,   &_dribble, &_pass,      &_technic, &_stamina,  &_recovery,
                       &_company, &_stadium, &_clubhouse, &_fan};
  for (size_t i = 0; i < values.size(); ++i) *fields[i] = values[i];
}

}  // namespace StdChara
