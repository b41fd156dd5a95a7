// The developer demo player's routine.

#include "match/scene/demo/DemoPlayerRoutine.h"

#include "match/scene/LeaguePitch.h"
#include "match/scene/speed/LeagueGameSpeed.h"

namespace LeagueGame2 {

namespace {
// Steps a state machine that loads what the demos need once, then loops through setup, skill
// loading, playing and release for one record after another. A phase that has to wait returns and
// is tried again on the next step, while finished ones fall through up to the start of play. The
// tool state outlives each demo and chooses the record, the mirroring and the sides of the next.
constexpr size_t DEMO_PLAYER_INDEX = 10;

Chara* At(const std::vector<Chara*>& side, size_t index) {
  return index < side.size() ? side[index] : nullptr;
}
}  // namespace

DemoPlayerRoutine::DemoPlayerRoutine(LeaguePitch& pitch, LeagueGameSpeed& speed,
                                     LeagueSeRecords& se_records, DemoPlayerStage& stage)
    : _pitch(pitch), _speed(speed), _se_records(se_records), _stage(stage) {}

void DemoPlayerRoutine::Step() {
  switch (_phase) {
    case Phase::START:
      _state._demo_tool_demo_rev = false;
      _stage.SetupToolPanel(_keys);
      _home = At(_pitch.GetPlayerAry(), DEMO_PLAYER_INDEX);
      _away = At(_pitch.GetEnemyAry(), DEMO_PLAYER_INDEX);
      // This routine is the demo player's own; the tool loader checks the build again.
      _load_se = std::make_unique<LoadDemoSeTool>(_se_records, _stage.GetDemoSeNodes(),
                                                  DEMO_PLAYER_MODE::DEMO_PLAYER);
      _phase = Phase::LOAD_SE;
      [[fallthrough]];
    case Phase::LOAD_SE:
      if (!_load_se->Step()) return;
      _load_se.reset();
      _phase = Phase::LOAD;
      [[fallthrough]];
    case Phase::LOAD:
      // Both players are dereferenced here and in Play(), so the phase is not left while either is
      // missing.
      if (!_home || !_away || !_stage.StepLoad(*_home, *_away)) return;
      _phase = Phase::SETUP;
      [[fallthrough]];
    case Phase::SETUP:
      if (_stage.GetDemoRecordCount() < 1) return;
      Setup();
      if (_phase != Phase::SKILL_LOAD) return;
      [[fallthrough]];
    case Phase::SKILL_LOAD:
      if (!_skill_key.empty() && !_stage.IsSkillAnimLoaded(_skill_key)) return;
      Play();
      return;
    case Phase::PLAYING: {
      _stage.ReadKeys(_keys);
      const bool applied = _keys.Apply(_state);
      if (!applied && !_stage.IsDemoEnd()) return;
      AdvanceDemoIndex(_state, _stage.GetDemoRecordCount());
      _stage.ClearDemo();
      _phase = Phase::RELEASE;
      return;
    }
    case Phase::RELEASE:
      // Runs one step after ClearDemo(). The key is then emptied so that a following record
      // without a skill neither waits for it nor releases it again.
      if (!_skill_key.empty()) _stage.ReleaseSkillAnim(_skill_key);
      _skill_key.clear();
      _phase = Phase::SETUP;
      return;
  }
}

void DemoPlayerRoutine::Setup() {
  _record = _stage.GetDemoRecord(_state._index);
  _stage.SetInfoText(DemoToolInfoText(_state._index, _record.demo_id));
  _pitch.SetGameSpeedRate(_speed.Update_GameSpeedRate());
  if (_record.demo_id.rfind("sp_", 0) == 0) {
    _skill_key = _record.demo_id;
    _stage.LoadSkillAnim(_skill_key);
  }
  _phase = Phase::SKILL_LOAD;
}

void DemoPlayerRoutine::Play() {
  // The swap changes the performer lists alone; stamina and the two fate players stay with the
  // original `_home` and `_away`.
  const bool is_swap = _state._demo_tool_player_rev;
  const std::vector<Chara*>& home_side = is_swap ? _pitch.GetEnemyAry() : _pitch.GetPlayerAry();
  const std::vector<Chara*>& away_side = is_swap ? _pitch.GetPlayerAry() : _pitch.GetEnemyAry();
  for (Chara* c : {_home, _away}) c->SetStamina(c->GetStaminaMax());
  const auto [home_count, away_count] =
      _stage.SetupDemo(_record.demo_id, _state._demo_tool_demo_rev);
  const std::string debug_text = DemoToolDebugText(_state._index, _record, home_count, away_count);
  for (Chara* c : {_home, _away}) c->AddStamina(-DEMO_STAMINA_USE);
  _stage.PlayDemo(debug_text, Performers(home_side, home_count), Performers(away_side, away_count),
                  *_home, *_away);
  // Apply() leaves recorded keys in place; without this the press that ended the last demo would
  // end the new one on its first playing step.
  _keys.Clear();
  _phase = Phase::PLAYING;
}

std::vector<Chara*> DemoPlayerRoutine::Performers(const std::vector<Chara*>& side, int32_t count) {
  std::vector<Chara*> performers;
  // A count of 3 takes indices 10, 9 and 8. The bound on `i` stops after index 0, before the
  // unsigned subtraction could wrap. Missing players are skipped, so the result can be shorter
  // than `count`.
  for (int32_t i = 0; i < count && static_cast<size_t>(i) <= DEMO_PLAYER_INDEX; ++i) {
    if (Chara* c = At(side, DEMO_PLAYER_INDEX - static_cast<size_t>(i))) performers.push_back(c);
  }
  return performers;
}

}  // namespace LeagueGame2
