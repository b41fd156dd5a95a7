// The substitution dialog's event-point totals: per position group as the line-up stands and
// with the reservations, the labels' colours and texts, the pulse, and no totals outside an
// event league.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/presentation/substitution/MemberChangeEventPoints.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/data/event/EventTestRows.h"

namespace LeagueGame2 {
namespace {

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
      const Dict slot{{"postion", line}, {"x", 0}, {"y", 0}};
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
    std::vector<const FormationData*> slot_ptrs;
    for (auto& s : slots) slot_ptrs.push_back(&s);
    MemberChange dialog;
    dialog.Init(this, slot_ptrs);
    dialog.Open(players);
    return dialog;
  }

  Chara* GetFindMemberChangeChainLastChara(Chara* chara) const override { return chara; }
  const FormationData* GetPlayerFormationData(int32_t member_index) const override {
    return member_index >= 0 && member_index < 11 ? &slots[static_cast<std::size_t>(member_index)]
                                                  : nullptr;
  }
  const std::vector<Chara*>& GetPlayerAry() const override { return pitch; }
  int32_t GetLeagueEventId() const override { return event; }
  const StdChara::CharaDataEx* GetCharaDataEx(const Chara& chara) const override {
    auto it = cards.find(&chara);
    return it == cards.end() ? nullptr : it->second.get();
  }

  int32_t event = kEvent;
  Dict rows;
  std::array<FormationData, 11> slots;
  std::vector<std::unique_ptr<Chara>> owned;
  std::map<const Chara*, std::shared_ptr<StdChara::CharaDataEx>> cards;
  std::vector<Chara*> players;
  std::vector<Chara*> pitch;
};

TEST_F(EventPointsTest, TotalsByGroupFollowTheReservations) {
  MemberChange dialog = Open(kEvent);
  const Points& points = dialog.GetEventPoints();
  EXPECT_EQ(points.GetCurrent(kFW), 50);
  EXPECT_EQ(points.GetCurrent(kMF), 20);
  EXPECT_EQ(points.GetCurrent(Points::KEY_TOTAL), 70);
  EXPECT_EQ(points.GetReserved(Points::KEY_TOTAL), 70);

  ASSERT_TRUE(dialog.ExeReserve(1, 5));  // +80 comes on for +20
  ASSERT_TRUE(dialog.ExeReserve(2, 9));  // nothing comes on for +50
  EXPECT_EQ(points.GetCurrent(kMF), 20);
  EXPECT_EQ(points.GetReserved(kMF), 80);
  EXPECT_EQ(points.GetReserved(kFW), 0);
  EXPECT_EQ(points.GetReserved(Points::KEY_TOTAL), 80);

  struct Case {
    int32_t key;
    const char* text;
    engine::Color color;
    bool pulse;
  };
  const Case cases[] = {
      {kMF, "+80%", {1, 1, 0}, true},
      {kFW, "-", {0, 1, 1}, true},
      {kDF, "-", engine::Color::White(), false},
      {Points::KEY_TOTAL, "+80%", {1, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Points::LabelName(c.key));
    const Points::Label label = points.GetLabel(c.key);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.color, c.color);
    EXPECT_EQ(label.pulse, c.pulse);
  }

  dialog.ExeReset();
  EXPECT_EQ(points.GetReserved(kMF), 20);
  EXPECT_EQ(points.GetLabel(Points::KEY_TOTAL).text, "+70%");
  EXPECT_FALSE(points.GetLabel(Points::KEY_TOTAL).pulse);
}

TEST_F(EventPointsTest, OutsideAnEventLeagueNothingIsCounted) {
  MemberChange dialog = Open(-1);
  EXPECT_EQ(dialog.GetEventId(), -1);
  ASSERT_TRUE(dialog.ExeReserve(1, 5));
  EXPECT_EQ(dialog.GetEventPoints().GetCurrent(Points::KEY_TOTAL), 0);
  EXPECT_EQ(dialog.GetEventPoints().GetReserved(kMF), 0);
}

TEST(EventPointsPulse, PingPongsBetweenFullAndFaint) {
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.125f), 0.65f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.25f), 0.3f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.375f), 0.65f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.5f), 1.0f);
}

TEST(EventPointsLabels, NamesUnderTheEventPointWindow) {
  EXPECT_EQ(Points::LabelName(-1), "_dytext_amount_eventpoint");
  EXPECT_EQ(Points::LabelName(3), "_dytext_gk_eventpoint");
  EXPECT_EQ(Points::LabelName(4), "");
}

}  // namespace
}  // namespace LeagueGame2
