#pragma once

// A pitch of hand-placed players for the simulation tests: the user's side attacks right,
// keepers stand on a GK slot, every player has an AI bound to the stand-in match scene.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "match/sim/Ball.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/ai/CharaAI.h"
#include "tests/match/sim/MatchFakes.h"

namespace LeagueGame2::testing {

class PitchTest : public ::testing::Test {
 protected:
  void SetUp() override { keeper_slot = &Slot("GK", {0, 0}); }

  // A slot of the given position at a point (made per call: the AI base starts from it); the
  // AI name defaults to the position.
  FormationData& Slot(const std::string& position, engine::Vec2 at,
                      const std::string& ai_name = "") {
    Dict record;
    record.Set("postion", position);
    if (!ai_name.empty()) record.Set("ai_name", ai_name);
    record.Set("x", static_cast<int32_t>(at.x));
    record.Set("y", static_cast<int32_t>(at.y));
    slots.emplace_back();
    EXPECT_EQ(slots.back().Set(&record), "");
    return slots.back();
  }

  Chara& Add(bool is_enemy, engine::Vec2 pos, bool is_keeper = false) {
    charas.push_back(std::make_unique<Chara>(is_enemy));
    Chara& c = *charas.back();
    c.SetLeague(&league);
    c.SetAtkRight(!is_enemy);
    c.SetBounusProperRate(1.0f);
    c.SetStaminaMax(100);
    c.SetStamina(100);
    c.SetPassRange(400.0f);
    if (is_keeper) c.SetFormationData(keeper_slot);
    c.SetPos(pos);
    (is_enemy ? league.enemies : league.players).push_back(&c);
    return c;
  }

  // As Add, with a slot of its own at the point and an AI of the given individual value; the
  // plain AI unless an AI name is given.
  Chara& AddWithAI(bool is_enemy, engine::Vec2 pos, const std::string& position = "FW_CF",
                   float individual_val = 1.0f, const std::string& ai_name = "plain") {
    Chara& c = Add(is_enemy, pos);
    FormationData& slot = Slot(position, pos, ai_name);
    c.SetFormationData(&slot);
    c.ResetCharaAI();
    c.GetCharaAI()->SetIndividualVal(individual_val);
    return c;
  }

  // The holder as the pitch sets it: the scene's holder and the player's ball together.
  void GiveBall(Chara& c) {
    if (league.ball_holder != nullptr) league.ball_holder->SetBall(nullptr);
    league.ball_holder = &c;
    c.SetBall(&ball);
  }

  FakeLeague league{77};
  Ball ball;
  std::deque<FormationData> slots;
  FormationData* keeper_slot = nullptr;
  std::vector<std::unique_ptr<Chara>> charas;
};

}  // namespace LeagueGame2::testing
