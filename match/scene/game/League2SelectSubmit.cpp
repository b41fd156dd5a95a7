// The match start request of the league select scene.

#include "match/scene/game/League2SelectSubmit.h"

#include <memory>
#include <utility>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2.h"
#include "net/request/HttpLoader.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {

void SubmitLeagueStart(Dict fields, std::function<void(bool is_started)> on_end) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(START_LEAGUE_KEY, Common::GetWebServerURL(START_LEAGUE_PATH), &fields);
  loader->SetCmpCallback([on_end = std::move(on_end)](HttpLoader& done) {
    const Dict* answer = done.GetResponceData(START_LEAGUE_KEY);
    if (answer) {
      const Value* adv = answer->Find("start_adv_id");
      // No scenario player yet: the match starts straight away.
      if (adv && adv->ToText() != "-1")
        engine::LogWarning("League2Select: start scenario " + adv->ToText() + " left out");
      League2SelectHolder::SetSubmitRespons(*answer);
      FadeManager::GetInstance()->LoadLevel(LeagueGame2::LeagueGame2::GetSceneName(),
                                            START_FADE_SPEED, -START_FADE_SPEED, false);
    }
    if (on_end) on_end(answer != nullptr);
  });
  // A running queue keeps itself alive.
  loader->StartRequest();
}

}  // namespace League2Select
