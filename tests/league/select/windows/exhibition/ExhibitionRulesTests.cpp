// The exhibition windows' decisions as tables: the kind and route of an id at the bounds of
// its range, the symbol's tap rule, the page focused first, the event's closing time, the
// team battle's panels and rate text, the dragon league bar and marker, the typed id and the
// friendly scores.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/select/windows/dragon/DragonLeagueBar.h"
#include "league/select/windows/exhibition/ExhibitionRules.h"
#include "league/select/windows/friend/FriendMatchResultData.h"
#include "league/select/windows/friend/FriendOwnerRow.h"
#include "league/select/windows/teambattle/TeamBtlSymbolRules.h"

namespace League2Select {
namespace {

// The kinds own 4001 to 4999, 5001 to 5999 and 6001 to 6999. The round thousands between them
// belong to no range, so there the event flag decides: 5000 with flag 1 is an event, 6000 with
// flag 0 is normal. Inside a range the flag is ignored, as 4999 and 6001 show, and a negative id
// never matches by its absolute value.
TEST(ExhibitionRules, IdRangesDecideKindAndRouteAtTheirBounds) {
  using K = ExhibitionKind;
  using R = ExhibitionRoute;
  struct Case {
    int32_t id;
    int32_t event_flg;
    K kind;
    R route;
  };
  for (const Case& c :
       {Case{4000, 0, K::NORMAL, R::EXHIBITION_TOP}, Case{4001, 0, K::DRAGON_LEAGUE, R::DRAGON_TOP},
        Case{4999, 1, K::DRAGON_LEAGUE, R::DRAGON_TOP}, Case{5000, 1, K::EVENT, R::EXHIBITION_TOP},
        Case{5001, 0, K::FRIEND_MATCH, R::FRIEND_MATCH_TOP},
        Case{5999, 0, K::FRIEND_MATCH, R::FRIEND_MATCH_TOP},
        Case{6000, 0, K::NORMAL, R::EXHIBITION_TOP}, Case{6001, 1, K::TEAM_BTL, R::NOTHING},
        Case{6999, 0, K::TEAM_BTL, R::NOTHING}, Case{7000, 0, K::NORMAL, R::EXHIBITION_TOP},
        Case{-4001, 0, K::NORMAL, R::EXHIBITION_TOP}}) {
    EXPECT_EQ(GetExhibitionKind(c.id, c.event_flg), c.kind) << c.id;
    // Both team flags are false here, which is why the team battle rows expect NOTHING.
    EXPECT_EQ(GetExhibitionRoute(c.id, false, false), c.route) << c.id;
  }
  // A team battle: the side select while the user may join, the lineup once joined in battle.
  EXPECT_EQ(GetExhibitionRoute(6001, true, false), R::TEAM_BTL_SELECT);
  // With both flags set, joining wins over the lineup.
  EXPECT_EQ(GetExhibitionRoute(6001, true, true), R::TEAM_BTL_SELECT);
  EXPECT_EQ(GetExhibitionRoute(6001, false, true), R::TEAM_EDIT);
  EXPECT_EQ(GetExhibitionRoute(4001, true, true), R::DRAGON_TOP) << "flags only matter for teams";
}

// Enough points play, a cost above the points but within the maximum opens the recovery, and a
// cost above the maximum does nothing, since even full points would not cover it: 10 of 5/10
// recovers, 11 does not. A free exhibition plays even at 0/0.
TEST(ExhibitionRules, TapPlaysOpensTheRecoveryOrDoesNothing) {
  struct Case {
    int32_t cost, now, max;
    SymbolTap tap;
  };
  for (const Case& c :
       {Case{5, 5, 10, SymbolTap::PLAY}, Case{0, 0, 0, SymbolTap::PLAY},
        Case{6, 5, 10, SymbolTap::OPEN_RECOVERY}, Case{10, 5, 10, SymbolTap::OPEN_RECOVERY},
        Case{11, 5, 10, SymbolTap::NONE}}) {
    EXPECT_EQ(GetSymbolTap(c.cost, c.now, c.max), c.tap)
        << c.cost << " of " << c.now << "/" << c.max;
  }
}

TEST(ExhibitionRules, FirstPageByMemoryThenByAddress) {
  // The ids are out of numeric order on purpose of the check: the result is a position in this
  // list, so 4001 is page 2 and 6001 page 1.
  const std::vector<int32_t> pages{1, 6001, 4001};
  struct Case {
    int32_t remembered;
    std::optional<int32_t> address;
    int page;
  };
  // Without an address the remembered id picks the page, and an unlisted one such as 77 falls to
  // page 0. An address other than -1 overrides the memory even when it is not listed: 9 gives page
  // 0, not the remembered page 2. With -1 the remembered 4001 still counts, but a remembered 6001
  // gives page 0 although it is listed.
  for (const Case& c : {Case{4001, std::nullopt, 2}, Case{77, std::nullopt, 0}, Case{4001, 6001, 1},
                        Case{4001, 9, 0}, Case{4001, 0, 0}, Case{4001, -1, 2}, Case{6001, -1, 0}}) {
    // The -99 appears only in the failure message, standing for no address.
    EXPECT_EQ(ChooseExhibitionPage(pages, c.remembered, c.address), c.page)
        << c.remembered << " / " << c.address.value_or(-99);
  }
  EXPECT_EQ(ChooseExhibitionPage({}, 1, -1), std::nullopt) << "no pages: nothing to focus";
}

TEST(ExhibitionRules, UntilTextDropsLeadingZerosOfMonthAndDayOnly) {
  // Plain digits and a separated date are both read. The year and seconds are dropped and the hour
  // keeps its zero, so "03-05 09:00" becomes "3/5 09:00". A text that is no date gives an empty
  // text.
  EXPECT_EQ(CreateUntilText("20261201020000"), "until: 12/1 02:00");
  EXPECT_EQ(CreateUntilText("2026-03-05 09:00:00"), "until: 3/5 09:00");
  EXPECT_EQ(CreateUntilText("soon"), "");
}

TEST(TeamBtlSymbolRules, PanelsByPhaseAndState) {
  struct Case {
    int32_t phase;
    bool entry, world, result_out;
    int32_t panel;
    TeamBtlMark mark;
    bool valid;
  };
  // Across these rows a tap is valid exactly when there is no mark. Panel 0 appears for phase 0,
  // and in phases 2 and 3 for a user who has entered while the world flag is false.
  for (const Case& c : {
           Case{1, false, true, false, 1, TeamBtlMark::NONE, true},
           Case{1, true, true, false, 2, TeamBtlMark::ENTRY, false},
           Case{2, true, true, false, 3, TeamBtlMark::NONE, true},
           Case{2, true, false, false, 0, TeamBtlMark::NONE, true},
           Case{2, false, false, false, 6, TeamBtlMark::NOT_ENTRY, false},
           Case{3, true, true, true, 5, TeamBtlMark::FINISH, false},
           Case{3, false, true, false, 4, TeamBtlMark::FINISH, false},
           Case{3, true, false, true, 0, TeamBtlMark::NONE, true},
           Case{0, true, true, true, 0, TeamBtlMark::NONE, true},
       }) {
    const TeamBtlStep step = GetTeamBtlStep(c.phase, c.entry, c.world, c.result_out);
    EXPECT_EQ(step.panel, c.panel) << c.phase << c.entry << c.world << c.result_out;
    EXPECT_EQ(step.mark, c.mark) << c.phase << c.entry << c.world << c.result_out;
    EXPECT_EQ(step.tap_valid, c.valid) << c.phase << c.entry << c.world << c.result_out;
  }
  EXPECT_EQ(TeamPointRateText(2.0f), "x2");
  EXPECT_EQ(TeamPointRateText(1.5f), "x1.5");
  // 1.25 is exact in binary, so this is a true tie. It must round up to 1.3; a formatter that
  // rounds ties to even would print 1.2.
  EXPECT_EQ(TeamPointRateText(1.25f), "x1.3");
  const TeamBtlPost post = CreateTeamBtlPost("https://a.example/i?link_id=6001", "#tag");
  EXPECT_EQ(post.text, "You've entered the Team Battle!\nhttps://a.example/i?link_id=6001\n#tag");
  // Only the confirm text is broken, after 27 characters and in the middle of a word. The posted
  // text stays whole.
  EXPECT_EQ(post.confirm_text, "You've entered the Team Bat\ntle!\n");
  EXPECT_EQ(post.confirm_sub, "https://a.example/i?link_id=6001\n#tag");
}

TEST(DragonLeagueBar, ZonesBordersAndLabels) {
  // The bar is 5.88 units or 588 pixels long for 100 points. The arguments are the own points, the
  // promotion border and the relegation border, so the upper zone starts at 80 % of 5.88 = 4.704.
  const DragonLeagueBar bar = CreateDragonLeagueBar(50, 80, 20);
  EXPECT_NEAR(bar.up.x, 4.704f, 1e-4);
  EXPECT_NEAR(bar.up.scale_x, 0.2f, 1e-6);
  // Pixel widths are cut, not rounded: 20 % of 588 is 117.6 and gives 117, 60 % is 352.8 and gives
  // 352.
  EXPECT_EQ(bar.up.width_px, 117);
  EXPECT_EQ(bar.up.label_scale_x, 1.0f);
  EXPECT_NEAR(bar.leave.x, 1.176f, 1e-4);
  EXPECT_NEAR(bar.leave.scale_x, 0.6f, 1e-6);
  EXPECT_EQ(bar.leave.width_px, 352);
  EXPECT_NEAR(bar.down.scale_x, 0.2f, 1e-6);
  EXPECT_EQ(bar.down.width_px, 117);
  // Labels sit in the middle of their zone: the lower one spans 0 to 1.176, so its label is at
  // 0.588.
  EXPECT_NEAR(bar.up.label_x, 4.704f + (5.88f - 4.704f) * 0.5f, 1e-4);
  EXPECT_NEAR(bar.down.label_x, 0.588f, 1e-4);
  EXPECT_TRUE(bar.show_up_span);
  EXPECT_TRUE(bar.show_down_span);
  // The marker's end is the own points' share of the bar: 50 % of 5.88.
  EXPECT_NEAR(bar.my_point_x_max, 2.94f, 1e-4);

  // Borders at 100 and 0 leave both outer zones without width, so their spans are hidden and the
  // upper label shrinks to nothing.
  const DragonLeagueBar top = CreateDragonLeagueBar(100, 100, 0);
  EXPECT_FALSE(top.show_up_span);
  EXPECT_FALSE(top.show_down_span);
  EXPECT_EQ(top.up.scale_x, 0.0f);
  EXPECT_EQ(top.up.label_scale_x, 0.0f);
  // A promotion zone narrower than the label: 8 % of 588 pixels.
  const DragonLeagueBar narrow = CreateDragonLeagueBar(0, 92, 0);
  EXPECT_EQ(narrow.up.width_px, 47);
  EXPECT_NEAR(narrow.up.label_scale_x, 47.0f / 84.0f, 1e-6);
  // The label needs 84 pixels. A zone of 14 % has 82 and falls short, while 15 % has 88 and keeps
  // the label at full size.
  EXPECT_EQ(CreateDragonLeagueBar(0, 86, 0).up.width_px, 82);
  EXPECT_EQ(CreateDragonLeagueBar(0, 85, 0).up.label_scale_x, 1.0f) << "88 pixels";
}

TEST(DragonLeagueBar, MarkerEasesOutToItsPlaceInSixteenMoves) {
  const double end = 5.88;
  EXPECT_EQ(DragonMarkerX(0, end), 0.0);
  EXPECT_EQ(DragonMarkerX(1, end), 0.0) << "the first move is at angle 0";
  double last = 0.0;
  // Moves 0 and 1 both stand at 0, so strict growth can only be asked from move 2 on.
  for (int32_t moves = 2; moves <= 16; ++moves) {
    const double x = DragonMarkerX(moves, end);
    EXPECT_GT(x, last) << moves;
    last = x;
  }
  EXPECT_NEAR(DragonMarkerX(16, end), end, 1e-6);
  EXPECT_NEAR(DragonMarkerX(40, end), end, 1e-6) << "held at its end";
  EXPECT_GT(DragonMarkerX(3, end) - DragonMarkerX(2, end),
            DragonMarkerX(16, end) - DragonMarkerX(15, end))
      << "fast first, slow at the end";
}

TEST(FriendMatchInput, TypedIdsFollowTheIntegerRules) {
  struct Case {
    const char* text;
    std::optional<int32_t> id;
  };
  // The whole text must be one decimal number; only outer blanks and a sign are allowed besides
  // digits. 2147483647 is the largest int32_t, and one more gives no id instead of wrapping round.
  for (const Case& c :
       {Case{"12345", 12345}, Case{" 12345 ", 12345}, Case{"+42", 42}, Case{"-7", -7},
        Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt}, Case{"", std::nullopt},
        Case{"12a", std::nullopt}, Case{"1 2", std::nullopt}, Case{"0x10", std::nullopt},
        Case{"1.5", std::nullopt}}) {
    EXPECT_EQ(ParseTypedUserId(c.text), c.id) << "\"" << c.text << "\"";
  }
  // By the blank rule alone this would read as 5; its 41 characters are refused for their length.
  EXPECT_EQ(ParseTypedUserId(std::string(40, ' ') + "5"), std::nullopt)
      << "a text past the field's bound is not read";
}

TEST(FriendMatchResultData, WinnerByScoreThenShootOut) {
  struct Case {
    const char* score;
    const char* pk;
    std::optional<int32_t> result;
  };
  // Result 0 means the first score is higher, 1 the second. A draw goes to the shoot-out, and a
  // shoot-out that is level or empty gives 1. A score not in the form "2-1" gives no result at
  // all.
  for (const Case& c :
       {Case{"2-1", "", 0}, Case{"0-3", "", 1}, Case{"1-1", "4-3", 0}, Case{"1-1", "3-4", 1},
        Case{"0-0", "0-0", 1}, Case{"1-1", "", 1}, Case{"", "", std::nullopt},
        Case{"2:1", "", std::nullopt}, Case{"-1-2", "", std::nullopt}}) {
    FriendMatchResultData data;
    ReadStatus status;
    data.SetData_fromMetaObj(Dict{{"score", c.score}, {"pk_score", c.pk}}, status);
    // An unreadable score is not a read error: the status stays good and only GetResult comes back
    // empty.
    EXPECT_TRUE(status);
    EXPECT_EQ(data.GetResult(), c.result) << c.score << " / " << c.pk;
  }
  FriendMatchResultData data;
  ReadStatus status;
  // Ids are read from text and from numbers alike. The bad level fails the status but does not
  // stop the ids from being kept.
  data.SetData_fromMetaObj(Dict{{"user_id", "1001"}, {"target_id", 2002}, {"target_lv", "x"}},
                           status);
  EXPECT_FALSE(status) << "a level that is not a number";
  EXPECT_EQ(data.GetUserId(), 1001);
  EXPECT_EQ(data.GetTargetId(), 2002);
}

}  // namespace
}  // namespace League2Select
