// The skip with a ticket: the dialog, then the match start in skip mode and its result, handed
// to the result scene.

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/select/LeagueSelectHooks.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/division/League2GameSkipConfirm.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {

void SubWnd_DivisionConfirm::OpenSkipDialog() {
  // Both the dialog and the division row are needed; without either, the press does nothing.
  if (!_skipConfirm || !_division_data_m) return;
  _skipConfirm->SetGameSkipConfirmData(*this, _division_data_m);
  _skipConfirm->Show();
}

// The null test comes before clicks are turned off, since returning after that would leave the
// scene masked with no request running.
void SubWnd_DivisionConfirm::ExeSkip(std::shared_ptr<League2DivisionDataM> division) {
  if (!division) return;
  _root->SetEnableClick(false);
  StartRoutine(ExeSkipSub(std::move(division)));
}

// Takes the row by value: the coroutine frame then owns a share of it through the frames spent
// waiting, whatever the caller does with its own pointer.
engine::Routine SubWnd_DivisionConfirm::ExeSkipSub(std::shared_ptr<League2DivisionDataM> division) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict start;
  start.Set("league_type", Value("0"));
  start.Set("league_id", Value(division->_league_id));
  start.Set("division_id", Value(division->_division_id));
  start.Set("play_mode", Value(std::to_string(PLAY_MODE_SKIP)));
  // The match start is queued ahead of the result. Only the start carries parameters, and its Dict
  // lives in the coroutine frame, so the pointer stays valid across the waits.
  loader->AddRequest(START_LEAGUE_KEY, Common::GetWebServerURL(START_LEAGUE_PATH), &start);
  loader->AddRequest(RESULT_KEY, Common::GetWebServerURL(RESULT_PATH));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (const auto league = GameLib::GameMgr::GetLeagueDataM(division->_league_id)) {
    const std::string division_id = std::to_string(division->_division_id);
    // An event league is reported under its event id, any other under its league id; the division
    // id goes with both.
    if (league->IsEvent()) {
      AnalyticsHelper::Send_user_skip_event(std::to_string(league->_event_id), division_id);
    } else {
      AnalyticsHelper::Send_user_skips_story(std::to_string(league->_league_id), division_id);
    }
  }
  const Dict* result = loader->GetResponceData(RESULT_KEY);
  // A failed request is the error panel's; the scene stays masked and does not change.
  if (!result) co_return;
  auto* fade = FadeManager::GetInstance();
  const Value* success = result->Find("result_success_flg");
  // Only a flag of 1 is accepted. A missing flag, or one read as the default 0, counts as refused.
  if (!success || success->AsInt32(0) != 1) {
    // A result the server refused goes home, with no stop at the result scene.
    engine::LogWarning("SubWnd_DivisionConfirm: the skip's result was refused");
    if (fade) {
      fade->LoadLevel(FadeManager::kHomeScene, FadeManager::FADE_SPEED_DEF,
                      -FadeManager::FADE_SPEED_DEF, false);
    }
    co_return;
  }
  // Stored before the scene change is asked for, so the result scene can find it. The Dict belongs
  // to the loader, which this routine holds until it ends.
  LeagueSelectHooks::Get().SetLeagueResultDBData(*result);
  if (fade) {
    fade->LoadLevel(RESULT_SCENE, FadeManager::FADE_SPEED_DEF, -FadeManager::FADE_SPEED_DEF, false);
  }
  if (_skipConfirm) _skipConfirm->Hide();
}

}  // namespace League2Select
