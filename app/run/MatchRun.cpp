// The `--match` run: the start request from the home scene, the match log, the end.

#include "app/run/MatchRun.h"

#include <utility>

#include "app/scenes/HomeScene.h"
#include "core/game/GameMgr.h"
#include "data/league/records/League2DeckData.h"
#include "data/user/UserData.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "league/select/start/LeagueStart.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace app {
namespace {

// The select scene's start for deck 1 against the league's own opponent: the user's deck as a
// league deck, its first own starter the captain.
League2Select::LeagueStartChoice StartChoice(const Deck2::DeckData& deck) {
  // The order of steps matters here: the captain loop reads the character data, so that has to be
  // resolved first.
  auto* mgr = GameLib::GameMgr::GetInstance().get();
  League2Select::LeagueStartChoice choice;
  choice.deck = League2DeckData::Create();
  choice.deck->SetData_fromDeckData(UserData::GetUserId(), deck);
  choice.deck->ResolveCharaDataEx_usingICharaGetter(
      nullptr, [mgr](int32_t man_id) { return mgr->GetCharaData(man_id); });
  // Any captain the user's deck carried over is dropped first, so the loop below leaves one at
  // most. If no node qualifies the deck stays without a captain, and Submit reports that as a
  // failure.
  choice.deck->ClearCaptain();
  for (const auto& node : choice.deck->GetNodeList()) {
    if (node->IsMember() && !node->IsRental() && node->GetCharaDataEx()) {
      node->SetCaptain(1);
      break;
    }
  }
  choice.play_mode = MatchRun::PLAY_MODE;
  choice.league_id = MatchRun::LEAGUE_ID;
  choice.division_id = MatchRun::DIVISION_ID;
  return choice;
}

}  // namespace

// Only records the state and the reason; the ticker of InstallMatchRun sees the state after the
// same Tick and ends the run.
void MatchRun::Fail(std::string why) {
  _state = State::FAILED;
  _failure = std::move(why);
}

// One step of the state machine per frame: HOME submits, STARTING polls for the match scene,
// PLAYING watches that it stays, HALFTIME follows the visit. The move from PLAYING to HALFTIME or
// OVER comes from the leave listener set in Attach, not from here.
void MatchRun::Tick() {
  if (_state == State::OVER || _state == State::FAILED) return;
  // Checked before the states, so a panel ends an unattended run in whichever state it appears.
  if (!_options.shown && GameLib::ErrorPanelCtrl::GetInstance()->PanelObject()) {
    Fail("an error panel stopped the match run");
    return;
  }
  switch (_state) {
    case State::HOME:
      if (IsHomeAtRest()) Submit();
      return;
    case State::STARTING:
      Attach();
      return;
    // During a fade the active scene may already be another one, so the name is compared only when
    // no fade runs.
    case State::PLAYING:
      // Left without the leave hook (a scene change from outside the match).
      if (!FadeManager::isFade() &&
          engine::ActiveSceneName() != LeagueGame2::LeagueGame2::GetSceneName())
        Fail("the match scene gave way to \"" + engine::ActiveSceneName() + "\"");
      return;
    case State::HALFTIME:
      TickHalfTime();
      return;
    default:
      return;
  }
}

void MatchRun::Submit() {
  const auto& decks = GameLib::GameMgr::GetInstance()->GetDeckDataAry();
  const auto deck = decks.find(1);
  if (deck == decks.end()) return Fail("the account has no deck 1");
  const auto choice = StartChoice(deck->second);
  auto fields = League2Select::CreateLeagueStartFields(choice);
  if (!fields) return Fail("deck 1 gives no match start (no captain)");
  // Set before the request goes out: the next Tick must not submit again, and a failure reported
  // from within the call must not be overwritten by STARTING.
  _state = State::STARTING;
  // A successful start changes nothing here, as Attach finds the scene by polling. The callback
  // keeps a plain pointer to the run, which therefore has to live until the answer comes.
  League2Select::SubmitLeagueStart(std::move(*fields), League2Select::LeagueStartPath(choice),
                                   [this](bool is_started) {
                                     if (!is_started) Fail("the start request failed");
                                   });
}

// Both halves play in a scene of the same name, so the name alone cannot tell the first half
// fading out from the second one coming in; _halftime_seen separates the two.
void MatchRun::TickHalfTime() {
  const std::string& active = engine::ActiveSceneName();
  if (active == LeagueHalfTime2::LeagueHalfTime2::SCENE_NAME) {
    _halftime_seen = true;
    LeagueHalfTime2::LeagueHalfTime2* halftime = LeagueHalfTime2::LeagueHalfTime2::GetActive();
    // Waits until the press can take effect: no fade running, the scene present and its
    // preparation ended. Without the option the run stays here until someone else sends the
    // line-up.
    if (!_options.press_go_to_game || _go_to_game_pressed || FadeManager::isFade() || !halftime ||
        !halftime->IsPreparationEnd())
      return;
    engine::SceneObject* obj = halftime->gameObject()->Find("Canvas/scale/GotoGameButton");
    auto* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
    if (!button) return Fail("the half-time scene has no go-to-game button");
    // Marked before the press, so the frames until the scene changes do not press again.
    _go_to_game_pressed = true;
    button->Action();
    return;
  }
  if (!_halftime_seen) {
    // Still fading out of the first half, unless the switch ended without the scene.
    if (!FadeManager::isFade()) Fail("the first half did not lead to half time");
    return;
  }
  // The second half has a new scene object, so the run goes back to STARTING and Attach sets its
  // listeners on that one.
  if (active == LeagueGame2::LeagueGame2::GetSceneName()) {
    _state = State::STARTING;
    return;
  }
  if (!FadeManager::isFade()) Fail("half time gave way to \"" + active + "\"");
}

// Called every frame while STARTING; it returns without effect until the scene and its game exist,
// then hooks them once and moves on to PLAYING.
void MatchRun::Attach() {
  auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
  LeagueGame2::LeagueGame2* game = scene ? scene->GetGame() : nullptr;
  if (!game) return;
  _state = State::PLAYING;
  if (_options.halftime) game->SetHalfTimeWnd(false, 0);
  // The pitch is built once the start response is in: the log starts with the first event.
  scene->SetEventListener([this, game](const LeagueGame2::EventNode& event) {
    if (!_log) _log = std::make_unique<LeagueGame2::LeagueEventLog>(game->GetPitch());
    // The log only hands out its whole text, so the length before the event marks where the new
    // part begins: with 120 characters before and 150 after, the listener hears the last 30.
    const size_t before = _log->GetText().size();
    _log->Add(event);
    if (_on_event) _on_event(_log->GetText().substr(before));
  });
  // Decides by the name of the next scene: half time parks the run, the result scene ends it, and
  // any other is a failure.
  scene->SetLeaveListener([this, game](const std::string& next_scene) {
    if (next_scene == LeagueGame2::LeagueGame2::SCENE_HALFTIME) {
      // The log's pitch goes with the scene; the second half's scene starts a new one.
      if (_log) _first_half_log += _log->GetText();
      _log.reset();
      _halftime_seen = false;
      _go_to_game_pressed = false;
      _state = State::HALFTIME;
      return;
    }
    if (next_scene != LeagueGame2::LeagueGame2::SCENE_RESULT) {
      Fail("the match left for " + next_scene);
      return;
    }
    // The first half's text is empty when the match never visited the half-time scene. Log, score
    // and winner are taken here while the game is still at hand, and OVER is set last, once they
    // are all filled.
    _log_text = _first_half_log + (_log ? _log->GetText() : std::string());
    const LeagueGame2::LeaguePitch& pitch = game->GetPitch();
    _final_score =
        std::to_string(pitch.GetTeamScore(0)) + "-" + std::to_string(pitch.GetTeamScore(1));
    if (const auto& pk = game->GetPKScore()) {
      _final_score +=
          ", shoot-out " + std::to_string(pk->user) + "-" + std::to_string(pk->opponent);
    }
    _is_user_win = game->IsUserWin();
    _state = State::OVER;
  });
}

std::string MatchRun::GetResultLine() const {
  return "final score " + _final_score + (_is_user_win ? ": won" : ": lost");
}

// Needs a current engine. The ticker shares ownership of the run, which keeps the run alive for
// the callbacks that point to it.
void InstallMatchRun(const std::shared_ptr<MatchRun>& run,
                     std::function<void(const MatchRun&)> on_end) {
  engine::Engine* engine = engine::Engine::Current();
  engine->AddTicker(0, [run, engine, on_end = std::move(on_end), ended = false]() mutable {
    run->Tick();
    // The ticker stays installed after the end, so this flag is what keeps on_end and Quit to a
    // single call.
    if (ended || (!run->IsOver() && !run->IsFailed())) return;
    ended = true;
    if (on_end) on_end(*run);
    if (!run->IsShown()) engine->Quit();
  });
}

}  // namespace app
