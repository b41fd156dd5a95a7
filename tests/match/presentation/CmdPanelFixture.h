#pragma once

// The command panels on a hand-placed pitch: the placeholder action-select layout under a
// headless engine, the manager started on it, players with league man ids.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/commands/ActionSelectLayout.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "tests/match/sim/PitchFixture.h"
#include "tests/support/Harness.h"

namespace LeagueGame2::testing {

class FakeCmdUILeague : public CmdUILeague {
 public:
  explicit FakeCmdUILeague(FakeLeague& league) : _league(league) {}
  engine::SceneObject* GetActionSelectUI() override { return root; }
  bool IsAtkRight() const override { return atk_right; }
  const std::vector<Chara*>& GetPlayerAry() const override { return _league.players; }
  const std::vector<Chara*>& GetEnemyAry() const override { return _league.enemies; }
  int32_t GetRandVal(int32_t min, int32_t max) override {
    return _league.rand.GetRandVal(min, max);
  }

  engine::SceneObject* root = nullptr;
  bool atk_right = true;

 private:
  FakeLeague& _league;
};

class CmdPanelTest : public PitchTest {
 protected:
  void SetUp() override {
    PitchTest::SetUp();
    camera = harness.MakeCamera();
    ui.root = BuildActionSelectUI();
    mgr.Startup(&ui);
  }

  // A player with a league man id, stamina 100 of 100 and pass range 400.
  Chara& Player(bool is_enemy, engine::Vec2 pos, int32_t lg_man_id, bool is_keeper = false) {
    Chara& c = Add(is_enemy, pos, is_keeper);
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->SetLeagueManId(lg_man_id);
    c.SetData(card);
    c.SetStaminaMax(100);
    c.SetStamina(100);
    c.SetPassRange(400.0f);
    return c;
  }

  std::vector<std::string> OfferedIds() const {
    std::vector<std::string> ids;
    for (const CmdNode* node : mgr.GetSelectNodeList()) ids.push_back(node->GetId());
    return ids;
  }

  // Taps the centre of an object (map icons share one name, so no path tells them apart).
  void TapObject(const engine::SceneObject* obj) {
    harness.TapAtScreen(camera->WorldToScreen(obj->position()).xy());
  }

  bool Shown(const std::string& path) const {
    engine::SceneObject* obj = ui.root->Find(path);
    return obj != nullptr && obj->activeInHierarchy();
  }

  testsupport::Harness harness;
  engine::Camera* camera = nullptr;
  FakeCmdUILeague ui{league};
  CmdUIMgr mgr;
};

}  // namespace LeagueGame2::testing
