// The fate demo test tool's routine: request, player loads, skill list and the play loop.

#include "match/presentation/demo/FateDemoRoutine.h"

#include "engine/io/Log.h"
#include "match/presentation/demo/DemoRecord.h"
#include "match/presentation/demo/FateDemoTool.h"
#include "match/presentation/demo/SkillDemoId.h"
#include "match/scene/demo/DemoPlayerMode.h"

namespace LeagueGame2 {

// Runs the test tool as a small state machine over a stage that is held by reference and must
// outlive it. RestartDemo sends the request, and repeated Step calls then move through the player
// load, demo load and skill load to playing. From there each cut-in goes back to the skill load,
// so the list is fetched afresh. A failure moves to ENDED, where Step does nothing until
// RestartDemo is called again.
FateDemoRoutine::FateDemoRoutine(FateDemoStage& stage) : _stage(stage) {}

// The text is logged before it is moved into _error; the other order would log a moved-from
// string.
void FateDemoRoutine::End(std::string why) {
  engine::LogWarning("FateDemoRoutine: " + why);
  _error = std::move(why);
  _phase = Phase::ENDED;
}

// May be called in any phase: it cleans up the running demo before dropping the list and the last
// error. _rev is not reset, so the chosen direction carries over.
void FateDemoRoutine::RestartDemo() {
  _stage.CleanupDemo();
  _list.clear();
  _index = 0;
  _error.clear();
  std::string error;
  const std::optional<Dict> form =
      CreateFateDataForm(_load_req_chara1_id, _load_req_chara2_id, &error);
  if (!form) {
    End(error);
    return;
  }
  _stage.SendFateData(*form);
  _phase = Phase::REQUEST;
}

void FateDemoRoutine::OnAnswer(const Dict& answer) {
  // Comments are handed over before the players are read, so they reach the stage even when the
  // player data then fails and ends the run.
  if (const Value* comments = answer.Find("game_comment_data")) {
    _stage.SetCharaCommentData(*comments);
  }
  std::string error;
  const auto charas = ReadFateCharaData(answer, _load_req_chara1_id, _load_req_chara2_id, &error);
  if (!charas) {
    End(error);
    return;
  }
  _stage.CreateChara(0, (*charas)[0], _load_req_chara1_is_enemy);
  _stage.CreateChara(1, (*charas)[1], _load_req_chara2_is_enemy);
  _stage.StartLoadReqChara(0);
  _stage.StartLoadReqChara(1);
  _phase = Phase::CHARA_LOAD;
}

// Leads to SKILL_LOAD even with an empty list; SetupAndPlay then ends the run with a reason.
// PLAYING is therefore entered only with at least one record.
void FateDemoRoutine::RequestSkillList() {
  _list = GetFateSkillDemoList(_stage.GetDemoData());
  for (const LeagueDemoPlayer_DATA* record : _list) {
    // An id that does not split is logged by the parser and its bundle left out.
    if (const auto id = ParseSkillDemoId(record->demo_id)) {
      _stage.StartLoadAsset_LeagueSkillSSP(id->skill_type_name, id->effect_id);
    }
  }
  _phase = Phase::SKILL_LOAD;
}

void FateDemoRoutine::SetupAndPlay() {
  if (_list.empty()) {
    End("the demo lists hold no skill cut-in");
    return;
  }
  // The list is read again for every cut-in: an index past a shorter one starts over.
  if (static_cast<size_t>(_index) >= _list.size()) _index = 0;
  const LeagueDemoPlayer_DATA& record = *_list[static_cast<size_t>(_index)];
  // Setup comes first because it returns the player counts that the debug text shows.
  const auto [count_1p, count_2p] = _stage.SetupDemo(record, _rev);
  _stage.PlayDemo(FateDemoDebugText(_index, record, count_1p, count_2p));
  _phase = Phase::PLAYING;
}

void FateDemoRoutine::Step() {
  switch (_phase) {
    case Phase::IDLE:
    case Phase::ENDED:
      return;
    case Phase::REQUEST: {
      Dict answer;
      const FateRequestState state = _stage.PollFateData(answer);
      // End does not change the local state, so a failed request cannot reach OnAnswer below.
      if (state == FateRequestState::FAILED) End("the fate data request failed");
      if (state == FateRequestState::DONE) OnAnswer(answer);
      return;
    }
    case Phase::CHARA_LOAD:
      if (!_stage.IsEndLoadAsset()) return;
      _stage.LoadStartDemoResource(0);
      _stage.LoadStartDemoResource(1);
      _phase = Phase::DEMO_LOAD;
      return;
    case Phase::DEMO_LOAD:
      // Both players must be ready before either is started up, and the skill list is requested
      // only after both.
      if (!_stage.IsCmpLoadDemoResource(0) || !_stage.IsCmpLoadDemoResource(1)) return;
      _stage.StartupChara(0);
      _stage.StartupChara(1);
      RequestSkillList();
      return;
    case Phase::SKILL_LOAD:
      if (_stage.IsEndLoadAsset()) SetupAndPlay();
      return;
    // Stays here until the demo ends or a key is released. Right moves by 1, or by 10 with control
    // held, and left by the same amount backwards; if both are released in one call, left wins. Up
    // or down flips the direction for the next setup and leaves move at 0, as a plain end does.
    case Phase::PLAYING: {
      const FateDemoKeys keys = _stage.ReadKeys();
      const int32_t step = keys.control_held ? 10 : 1;
      int32_t move = 0;
      bool next = _stage.IsDemoEnd();
      if (keys.up_or_down_released) {
        _rev = !_rev;
        next = true;
      }
      if (keys.right_released) {
        move = step;
        next = true;
      }
      if (keys.left_released) {
        move = -step;
        next = true;
      }
      if (!next) return;
      _index = GetNextFateDemoIndex(_index, move, static_cast<int32_t>(_list.size()));
      _stage.CleanupDemo();
      RequestSkillList();
      return;
    }
  }
}

// Puts each id on its own line, so an empty one leaves a blank line and the rest keep their
// places. The number shown is the zero-based list index, and counts of 2 and 1 read "PlayerNum
// 2:1".
std::string FateDemoDebugText(int32_t index, const LeagueDemoPlayer_DATA& record, int32_t count_1p,
                              int32_t count_2p) {
  return "No." + std::to_string(index) + " " + record.name + "\n" + record.main_id + "\n" +
         record.bg_id + "\n" + record.text_id + "\n" + record.effect1_id + "\n" +
         record.effect2_id + "\n" + "PlayerNum " + std::to_string(count_1p) + ":" +
         std::to_string(count_2p) + "\n" + record.effect2_id + "\n";
}

}  // namespace LeagueGame2
