/*
 * Builds a complete formation map for each test and gives short helpers to drive and read it.
 * SetUp makes a card and a Chara for each player under the same index, gives the cards to the
 * FakeRoot and binds the map to that root and the scene. Load turns the current Chara records into
 * a saved match and feeds it to the map, so a test changes players or root settings before calling
 * it. After that, Tap sends a click and redraws, while Shown, Held and Entrant read the slots by
 * index.
 */
#pragma once

// A half-time formation map on the scene's layout, over fifteen players of the user's
// team ("7-100".."7-114": start indexes 0..10 on the field, 11..14 on the bench), with a scene
// stand-in that records what the map asks of it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/deck/FormationMasterData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/record/Value.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/CharaMemberMapObj.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"

namespace LeagueHalfTime2::testing {

// A 4-4-2 row of its own id around the map's centre, as the masters place it: forwards at the
// top, the keeper at the bottom.
inline constexpr int32_t kFormationId = 9131;

// Makes one master row with keys numbered from 1 to 11, while the map's slots count from 0: slot 0
// is pos1 and the keeper in slot 10 is pos11.
inline Dict FormationRow(int32_t formation_id) {
  Dict row{{"formation_id", Value(std::to_string(formation_id))}};
  const float xs[] = {-0.8f, 0.8f, -2.0f, -0.7f, 0.7f, 2.0f, -2.0f, -0.7f, 0.7f, 2.0f, 0.0f};
  const float ys[] = {1.7f, 1.7f, 0.4f, 0.4f, 0.4f, 0.4f, -0.9f, -0.9f, -0.9f, -0.9f, -1.95f};
  for (int n = 1; n <= 11; ++n) {
    const std::string slot = std::to_string(n);
    // The eleventh entry repeats the name "position10", so pos10 and pos11 differ by their
    // coordinates and by lpos, not by this name.
    row.Set("pos" + slot, Value("position" + std::to_string(n == 11 ? 10 : n)));
    row.Set("pos" + slot + "_x", Value(xs[n - 1]));
    row.Set("pos" + slot + "_y", Value(ys[n - 1]));
    row.Set("lpos" + slot, Value(n <= 2 ? "FW" : n <= 6 ? "MF" : n <= 10 ? "DF" : "GK"));
  }
  return row;
}

// Publishes the row once: the master only ever grows.
inline void PublishFormation() {
  // The master data outlives a single test, so later tests in the same run find the row and leave
  // here.
  if (GameLib::FormationMasterData::Get()->GetFormationDataNode(kFormationId)) return;
  ASSERT_TRUE(
      GameLib::FormationMasterData::SetData(Dict{{"0", Value(FormationRow(kFormationId))}}).ok());
}

// Has to agree with the user id and man id given to the cards in SetUp: 0 gives "7-100" and 12
// gives "7-112".
inline std::string Id(int32_t start_index) {
  return "7-" + std::to_string(100 + start_index);
}

struct FakeRoot : CharaMemberMapRoot {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  bool field_swap = false;
  bool undo_shown = false;
  int updates = 0;
  std::map<std::string, int32_t> event_bonus;

  // The index returned is the card's place in the list, which equals the start index because SetUp
  // adds the cards in order. An unknown id gives an empty result, and the map then leaves that
  // player out.
  FoundCard GetFindCharaDataEx(const std::string& id) const override {
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i]->GetGlobalManId() == id) return {cards[i], static_cast<int32_t>(i)};
    return {};
  }
  bool IsEnableFieldPositionChange() const override { return field_swap; }
  void SetActiveUndoButton(bool active) override { undo_shown = active; }
  void UpdateUI() override { ++updates; }
  // No pictures are supplied, so the map has to manage with null sprites.
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view, std::string_view) override {
    return nullptr;
  }
  bool IsTeamBtl() const override { return false; }
  // A player without an entry has a bonus of 0, so a test lists only those who count.
  int32_t GetCalcEventBonusPoint(const CharaHT& chara) const override {
    auto it = event_bonus.find(chara.GetGlobalManId());
    return it == event_bonus.end() ? 0 : it->second;
  }
  int32_t GetCalcTeamBtlBonusPoint(const CharaHT&) const override { return 0; }
  std::string GenerateLoadingKeyAndRelease() override { return "key"; }
};

class HalfTimeMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PublishFormation();
    LeagueGame2::RegisterMatchComponents();
    for (int32_t i = 0; i < 15; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_user_id = 7;
      card->_man_id = 100 + i;
      root.cards.push_back(card);
      auto chara = std::make_shared<LeagueGame2::Chara>(false);
      chara->SetData(card);
      chara->SetStaminaMax(100);
      // Each player starts with a different stamina, 60 for the first and 74 for the last, so a
      // mix-up of players would show in the numbers.
      chara->SetStamina(60 + i);
      charas.push_back(chara);
    }
    scene = CreateLeagueHalfTime2SceneRoot();
    map = scene->Find("Canvas/scale/CharaMemberMap")->AddComponent<CharaMemberMapObj>();
    ASSERT_TRUE(map->Setup(&root, scene, kFormationId, scene->Find("Items/Canvas/scale/IconObj")));
  }

  // The saved match: every player's record, plus the line-up when given.
  Dict PlayData(const Dict* member_change_data = nullptr) {
    Dict players;
    for (std::size_t i = 0; i < charas.size(); ++i)
      players.Set(std::to_string(i), Value(charas[i]->CreateDictionary()));
    Dict play{{"player_ary", Value(std::move(players))}};
    if (member_change_data) play.Set("member_change_data", Value(*member_change_data));
    return play;
  }
  void Load() {
    ASSERT_TRUE(map->SetData_fromLeagueGameDataPlayerAry(PlayData()));
    map->SetSelectMode_Change(true);
    map->UpdateUI();
  }
  // The result is dereferenced without a check, so the index must be one of the map's slots, 0 to
  // 14.
  CharaObj& Slot(int32_t index) { return *map->GetFindCharaObj_fromIndex(index); }
  std::string Shown(int32_t index) { return Slot(index).GetGlobalManId(); }
  // Calls the click handler directly, without going through touch input, so a tap reaches the map
  // even when the slot is held; refusing it is the map's task.
  void Tap(int32_t index) {
    map->OnClickCharaIcon(Slot(index));
    map->UpdateUI();
  }
  bool Held(int32_t index) { return Slot(index).IsHold(); }
  bool Entrant(int32_t index) { return Slot(index).IsCharaHTNewBenchToFiledUpdate(); }

  testsupport::Harness h;
  FakeRoot root;
  std::vector<std::shared_ptr<LeagueGame2::Chara>> charas;
  engine::SceneObject* scene = nullptr;
  CharaMemberMapObj* map = nullptr;
};

}  // namespace LeagueHalfTime2::testing
