// The prologue scenarios the league data offers: one plays before the scene's first window.

#include "core/game/GameMgr.h"
#include "data/story/StoryStart.h"
#include "league/select/Main_League2Select.h"

namespace League2Select {

// Tries the scenarios in a fixed order and stops at the first that reports playing, so at most one
// opens the visit. The event and league kinds are tried only in an event league, and team battle
// comes last.
bool Main_League2Select::StartPrologues() {
  using Type = AdvPrologue::SCENARIO_TYPE;
  if (PlayPrologue(Type::TUTORIAL)) return true;
  if (_is_event_league) {
    if (PlayPrologue(Type::EVENT)) return true;
    const int32_t banner_event_id =
        GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetEventBannerId() : 0;
    if (PlayPrologue(Type::LEAGUE, banner_event_id)) return true;
  }
  return PlayPrologue(Type::TEAM_BTL);
}

// The first record that matches decides the result, even if it is empty or already flagged; later
// ones are not tried. Returning the field instead of false keeps the answer true once a scenario
// has been started.
bool Main_League2Select::PlayPrologue(AdvPrologue::SCENARIO_TYPE type, int32_t event_id) {
  const auto type_id = static_cast<int32_t>(type);
  for (const auto& record : _data._adv_prologue_data_list) {
    if (!record || record->_type != type_id) continue;
    // The event id narrows the search for the league kind only.
    if (type == AdvPrologue::SCENARIO_TYPE::LEAGUE && record->_event_id != event_id) continue;
    if (record->IsEmpty() || record->_adv_flg) return _is_play_scenario;
    // The scenario scene brings its own music.
    _play_bgm = std::string();
    record->_adv_flg = true;
    SetBeginHelp(true);
    _is_play_scenario = Adv::StoryStart::LoadLevel(
        record->GetAdvId(), std::string(SCENE_NAME) + GetParamAllStr(), 0.2f, -0.2f);
    return _is_play_scenario;
  }
  return _is_play_scenario;
}

}  // namespace League2Select
