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
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/match/presentation/substitution/UserSideLeague.h"

namespace LeagueGame2 {

using Points = MemberChangeEventPoints;
constexpr int32_t kEvent = 1;
constexpr int32_t kFW = 0, kMF = 1, kDF = 2;

// Fifteen players (member 0 the keeper, 1..4 defenders, 5..8 midfielders, 9..10 forwards,
// 11..14 the bench), each of his own heroine, in event 1 which the user has joined.
class EventPointsTest : public eventtest::EventFixture, public UserSideLeague {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    SetMaster({eventtest::EventRow(kEvent, 1)});
    ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0"));
    for (int32_t i = 0; i < 15; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_chara_id = 3001 + i;
      card->_rarity = 5;
      card->_appearance_data["0000"] = std::make_shared<StdChara::AppearanceUserData>();
      cards[AddPlayer(card)] = card;
    }
    for (int32_t i = 0; i < 11; ++i) {
      // Two rows of tiles in the dialog.
      const Dict slot =
          TileSlot(i, -3.0f + 1.2f * static_cast<float>(i % 6), i < 6 ? 1.2f : -0.8f);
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
  std::map<const Chara*, std::shared_ptr<StdChara::CharaDataEx>> cards;
};

}  // namespace LeagueGame2
