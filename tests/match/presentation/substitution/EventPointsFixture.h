#pragma once

// Fifteen players of the user's side in an event league, with event-point bonuses on a
// forward, a midfielder and a bench player (shared by the substitution dialog tests).

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/presentation/substitution/MemberChangeEventPoints.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/data/event/EventTestRows.h"

namespace LeagueGame2 {

using Points = MemberChangeEventPoints;
constexpr int32_t kEvent = 1;
constexpr int32_t kFW = 0, kMF = 1, kDF = 2;

// Fifteen players (member 0 the keeper, 1..4 defenders, 5..8 midfielders, 9..10 forwards,
// 11..14 the bench), each of his own heroine, in event 1 which the user has joined.
class EventPointsTest : public eventtest::EventFixture, public MemberChangeLeague {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    SetMaster({eventtest::EventRow(kEvent, 1)});
    ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0"));
    for (int32_t i = 0; i < 15; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_user_id = 5;
      card->_man_id = i;
      card->_chara_id = 3001 + i;
      card->_rarity = 5;
      card->_appearance_data["0000"] = std::make_shared<StdChara::AppearanceUserData>();
      owned.push_back(std::make_unique<Chara>(false));
      owned.back()->SetData(card);
      owned.back()->set_member_index(i);
      cards[owned.back().get()] = card;
      players.push_back(owned.back().get());
    }
    for (int32_t i = 0; i < 11; ++i) {
      const char* line = i == 0 ? "GK" : i <= 4 ? "DF" : i <= 8 ? "MF" : "FW";
      // Two rows of tiles in the dialog.
      const Dict slot{{"postion", line},
                      {"x", 0},
                      {"y", 0},
                      {"list_x", -3.0f + 1.2f * static_cast<float>(i % 6)},
                      {"list_y", i < 6 ? 1.2f : -0.8f}};
      ASSERT_EQ(slots[static_cast<std::size_t>(i)].Set(&slot), "");
      pitch.push_back(players[static_cast<std::size_t>(i)]);
    }
    // Event-point rows: the bonus is the per cent above 100.
    Bonus(9, 150);   // a forward, +50
    Bonus(5, 120);   // a midfielder, +20
    Bonus(12, 180);  // bench slot 1, +80
  }
  void Bonus(int32_t member, int32_t param) {
    rows.Set(std::to_string(rows.size()), Value(Dict{{"chara_id", Value((3001 + member) * 10000)},
                                                     {"event_id", Value(kEvent)},
                                                     {"type", Value(1)},
                                                     {"param", Value(param)}}));
    ASSERT_TRUE(GameLib::EventCharaDataMgr::GetInstance()->SetEventCharaData(rows).ok());
  }
  MemberChange Open(int32_t event_id) {
    event = event_id;
    MemberChange dialog;
    dialog.Init(this, SlotPtrs());
    dialog.Open(players);
    return dialog;
  }

  std::vector<const FormationData*> SlotPtrs() const {
    std::vector<const FormationData*> slot_ptrs;
    for (const auto& s : slots) slot_ptrs.push_back(&s);
    return slot_ptrs;
  }

  Chara* GetFindMemberChangeChainLastChara(Chara* chara) const override { return chara; }
  const FormationData* GetPlayerFormationData(int32_t member_index) const override {
    return member_index >= 0 && member_index < 11 ? &slots[static_cast<std::size_t>(member_index)]
                                                  : nullptr;
  }
  const std::vector<Chara*>& GetPlayerAry() const override { return pitch; }
  int32_t GetLeagueEventId() const override { return event; }
  int32_t GetLeagueId() const override { return league_id; }
  const TeamBtlDataI* GetTeamBtlDataI() const override { return team_btl_i ? &*team_btl_i : nullptr; }
  const TeamBtlDataW* GetTeamBtlDataW() const override { return team_btl_w ? &*team_btl_w : nullptr; }
  const StdChara::CharaDataEx* GetCharaDataEx(const Chara& chara) const override {
    auto it = cards.find(&chara);
    return it == cards.end() ? nullptr : it->second.get();
  }

  int32_t event = kEvent;
  int32_t league_id = 1;
  std::optional<TeamBtlDataI> team_btl_i;
  std::optional<TeamBtlDataW> team_btl_w;
  Dict rows;
  std::array<FormationData, 11> slots;
  std::vector<std::unique_ptr<Chara>> owned;
  std::map<const Chara*, std::shared_ptr<StdChara::CharaDataEx>> cards;
  std::vector<Chara*> players;
  std::vector<Chara*> pitch;
};

}  // namespace LeagueGame2
