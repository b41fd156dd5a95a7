/*
 * Ties the result scene to the engine and to the two ways a match can end: a played match and a
 * skipped one reach different hook interfaces, and a small adapter for each passes the answer on
 * to the same StdLeagueResult store.
 */
#include "league/result/LeagueResultScene.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/result/Main_League2Result.h"
#include "league/result/records/StdLeagueResult.h"
#include "league/select/LeagueSelectHooks.h"
#include "match/scene/game/LeagueResultHandOff.h"

namespace League2Result {

namespace {

class MatchHandOff : public LeagueGame2::LeagueResultHandOff {
 public:
  void SetLeagueResultDBData(const Dict& result) override {
    League::StdLeagueResult::SetLeagueResultDBData(result);
  }
};

class SkipHandOff : public League2Select::LeagueSelectHooks {
 public:
  void SetLeagueResultDBData(const Dict& result) override {
    League::StdLeagueResult::SetLeagueResultDBData(result);
  }
};

}  // namespace

void RegisterLeagueResultScene() {
  LeagueGame2::LeagueResultHandOff::Install(std::make_shared<MatchHandOff>());
  League2Select::LeagueSelectHooks::Install(std::make_shared<SkipHandOff>());
  engine::RegisterScene(Main_League2Result::SCENE_NAME, [] {
    // Without its layout (logged) the scene still runs, showing no window.
    engine::SceneObject* root = engine::Instantiate(Main_League2Result::SCENE_TEMPLATE);
    if (!root) root = engine::CreateObject("League2ResultManager");
    // Main_League2Result looks up its windows by path below its own object, so it has to sit on
    // the root that carries the layout.
    root->AddComponent<Main_League2Result>();
  });
}

}  // namespace League2Result
