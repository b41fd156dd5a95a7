// The shoot-out's playback.

#include "match/scene/LeaguePKProc.h"

#include <vector>

#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueTurnLoop.h"
#include "match/scene/sound/LeagueStartupSe.h"
#include "match/sim/event/EventPresenter.h"
#include "match/sim/pk/EventNode_PK.h"

namespace LeagueGame2 {

LeaguePKProc::LeaguePKProc(LeaguePitch& league, LeagueEventProc::Hooks hooks,
                           std::function<void(const std::string&)> report, Scene scene)
    : _league(league),
      _hooks(std::move(hooks)),
      _report(std::move(report)),
      _scene(std::move(scene)),
      _pk_manager(league) {}

LeaguePKProc::~LeaguePKProc() = default;

// Each shoot-out event gets a queue run of its own. The event is queued first, because a run that
// finds the queue empty ends at once.
void LeaguePKProc::Run(std::unique_ptr<EventNode> event, Chara* owner, Chara* param) {
  _league.PushEvent(std::move(event), 0, owner, {param});
  _run = std::make_unique<LeagueEventProc>(_league, _hooks);
}

bool LeaguePKProc::Step() {
  // A reference to the manager's list, so it shows the kicks that Battle computes later, in the
  // BEGIN state.
  const std::vector<PKManager::ResultData>& kicks = _pk_manager.GetResultData();
  while (_state != STATE::END) {
    // The next state is entered only when the run of the previous event is over. The loop then
    // goes on in the same frame, so without waits the whole shoot-out plays in one call.
    if (_run && !_run->Step()) return false;
    _run.reset();
    // A skip takes effect between two events, not in the middle of one, and goes to the end
    // without the caption, sound and log of Finish.
    if (_pk_manager.skip_flg()) {
      _state = STATE::END;
      break;
    }
    switch (_state) {
      case STATE::BEGIN:
        if (EventPresenter* presenter = _league.GetEventPresenter()) presenter->SetScore(false);
        // Nothing is drawn while the shoot-out's pictures load.
        if (!IsPKAssetReady()) return false;
        // The user's side always kicks first.
        _pk_manager.Battle(_league.GetPlayerAry(), _league.GetEnemyAry(), true);
        // The whole result is known and reported before the first kick is shown; the states after
        // this only play it back.
        if (_report) _report(_pk_manager.GetResultStr());
        _pk_manager.SetActiveSkipButton(true);
        _kick = 0;
        _state = kicks.empty() ? STATE::END : STATE::KICK_START;
        break;
      case STATE::KICK_START: {
        const PKManager::ResultData& kick = kicks[static_cast<size_t>(_kick)];
        _pk_manager.SetKickerParam(true, _kick);
        Run(std::make_unique<EventNode_PKStart>(_pk_manager, kick), kick._kicker, kick._keeper);
        _state = STATE::KICK_MAIN;
        break;
      }
      case STATE::KICK_MAIN: {
        const PKManager::ResultData& kick = kicks[static_cast<size_t>(_kick)];
        // Undoes the kicker display set in KICK_START before the kick itself is played.
        _pk_manager.SetKickerParam(false, -1);
        Run(std::make_unique<EventNode_PKMain>(kick), kick._kicker, kick._keeper);
        // Counted as soon as the kick is queued. In INTERVAL _kick is therefore the number of
        // kicks shown and also the index of the next one.
        ++_kick;
        _state = STATE::INTERVAL;
        break;
      }
      case STATE::INTERVAL:
        // Tested before the next kick is looked up: after the last of 10 kicks _kick is 10, and
        // kicks[10] would lie past the end.
        if (static_cast<size_t>(_kick) >= kicks.size()) {
          Finish();
          break;
        }
        // The interval joins two kickers: after the first kick _kick is 1, so its owner is the
        // kicker of kicks[0] and its param the kicker of kicks[1].
        Run(std::make_unique<EventNode_PKInterval>(_pk_manager, _kick),
            kicks[static_cast<size_t>(_kick) - 1]._kicker,
            kicks[static_cast<size_t>(_kick)]._kicker);
        _state = STATE::KICK_START;
        break;
      case STATE::FINISH_WAIT:
        // Finish leaves the loop running, so the wait takes its first step in the same frame; a
        // wait of zero seconds need not cost a frame.
        if (!_finish_wait.Step(_league.GetFrameSeconds())) return false;
        EndFinish();
        break;
      case STATE::END:
        break;
    }
  }
  return true;
}

// Without a presenter there are no pictures to load, so a run without a screen is ready at once.
bool LeaguePKProc::IsPKAssetReady() {
  EventPresenter* presenter = _league.GetEventPresenter();
  return presenter == nullptr || presenter->IsPKAssetReady();
}

void LeaguePKProc::Finish() {
  _pk_manager.SetActiveSkipButton(false);
  // The result is counted from the side that kicked first: 0 is its win, 1 the other side's. It
  // has to be read together with first_player to know whether the user won.
  const bool is_user_win =
      _pk_manager.first_player() ? _pk_manager.result() == 0 : _pk_manager.result() == 1;
  // Kept in a member because EndFinish must remove the same caption some frames later.
  _finish_call = is_user_win ? CALL_WIN : CALL_LOSE;
  EventPresenter* presenter = _league.GetEventPresenter();
  const float rate = _league.GetGameSpeedRate();
  if (presenter) {
    presenter->ShowSspAnim(LeagueTurnLoop::FINAL_SCORE_BANNER, LeagueTurnLoop::SSP_DEPTH, true,
                           rate);
    presenter->ShowSspAnim(_finish_call, LeagueTurnLoop::SSP_DEPTH, false, rate);
  }
  if (_scene.play_se) _scene.play_se(is_user_win ? SE_ID_PK_WIN : SE_ID_PK_LOSE);
  _pk_manager.SetResultLog(true, true, _kick);
  if (presenter) presenter->HideCommentary();
  // Without a window there is nothing to look at.
  _finish_wait.Start(presenter ? FINISH_SECONDS : 0.0f);
  _state = STATE::FINISH_WAIT;
}

// Takes down the caption and the banner that Finish put up, then the scene's current cut-in,
// before the shoot-out reports its end.
void LeaguePKProc::EndFinish() {
  if (EventPresenter* presenter = _league.GetEventPresenter()) {
    presenter->DeleteSspAnim(_finish_call);
    presenter->DeleteSspAnim(LeagueTurnLoop::FINAL_SCORE_BANNER);
  }
  if (_scene.clear_now_demo) _scene.clear_now_demo();
  _state = STATE::END;
}

}  // namespace LeagueGame2
