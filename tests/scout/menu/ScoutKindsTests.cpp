// The scout kinds: id type by band and cost, pictures, periods with the user's time limit, the
// first-run price and the box and heroine-hosted counters.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/data/GachaVer5DataNormal.h"

namespace {

using IdType = GachaVer5Data::GachaIdType;

// A master row that costs 300 of the given item and runs through May 2024. It is returned as
// const, so a test that needs other fields copies it first and changes the copy.
std::shared_ptr<const Gacha::ScoutDataM> Row(int32_t set_id, int32_t num, int32_t need_item = 1) {
  auto row = std::make_shared<Gacha::ScoutDataM>();
  row->_set_id = set_id;
  row->_num = num;
  row->_need_item_id = need_item;
  row->_need_num = 300;
  row->_start_time = "20240501000000";
  row->_end_time = "20240531235959";
  return row;
}

DateTime At(const char* text) {
  return TimeManager::String2DateTime2(text);
}

// An open state record; a count of 0 stands for a user who has a record but has not drawn yet.
std::shared_ptr<Gacha::NormalScoutResponseData> State(int32_t count) {
  auto state = std::make_shared<Gacha::NormalScoutResponseData>();
  state->_count = count;
  state->_is_open = 1;
  return state;
}

TEST(ScoutKinds, NormalIdTypeByBandAndCost) {
  // The cost matters in some bands only. Item 13 turns 2000 into a friend scout, while 7050 stays
  // a ticket scout at the same cost. With item 1, 1000 and 3999 are both events and 4000 is the
  // first normal id tried.
  struct Case {
    int32_t set_id, need_item;
    IdType type;
  } const cases[] = {
      {7050, 13, IdType::Ticket}, {2000, 13, IdType::Friend}, {3999, 1, IdType::Event},
      {1000, 1, IdType::Event},   {4000, 1, IdType::Normal},  {4500, 1, IdType::Normal},
  };
  for (const Case& c : cases) {
    GachaVer5Data_Normal set;
    set.SetScoutDataM(Row(c.set_id, 10, c.need_item));
    EXPECT_EQ(set.GetGachaIdType(), c.type) << c.set_id;
  }
}

TEST(ScoutKinds, NormalCommonRowPicturesAndPeriod) {
  GachaVer5Data_Normal set;
  auto multi = std::make_shared<Gacha::ScoutDataM>(*Row(101, 10));
  multi->_img_left_path = "scout/normal_left/fourStars_left/a.png";
  multi->_img_thumb_path = "scout/thumb/a.png";
  set.SetScoutDataM(multi);
  // A null row must be ignored and leave the multi row in place, which then also serves as the
  // common row because there is no single one.
  set.SetScoutDataM(nullptr);
  EXPECT_EQ(set.GetSetId(), 101) << "only a multi row";
  EXPECT_EQ(set.GetScoutDataM_UseCommonData(), multi);
  // The picture path is rewritten, not copied: "normal_left" becomes "event" and "fourStars_left"
  // loses its ending. The thumbnail's folder "thumb" becomes "banner".
  EXPECT_EQ(set.GetMainTextureUrl(), "scout/event/fourStars/a.png");
  EXPECT_EQ(set.GetThumbTextureUrl(), "scout/banner/a.png");
  // Minus one means that this kind has no remaining count.
  EXPECT_EQ(set.GetRemainNum(), -1);

  const DateTime now = At("20240510120000");
  EXPECT_TRUE(set.IsInPeriod(now)) << "no state record";
  auto state = State(0);
  // The user's own limit narrows the period of the row, which runs to the end of May. The limit is
  // inclusive: 11:59:59 is over at 12:00:00, but a limit of exactly 12:00:00 still holds.
  state->_is_use_time_limit = true;
  state->_end_time = At("20240510115959");
  set.SetResponseData(state);
  EXPECT_FALSE(set.IsInPeriod(now)) << "the user's time limit ended a second ago";
  // The set keeps the shared record, so this change takes effect without setting it again.
  state->_end_time = now;
  EXPECT_TRUE(set.IsInPeriod(now));
  EXPECT_FALSE(set.IsInPeriod(At("20240601000000")));
}

TEST(ScoutKinds, FirstRunPrice) {
  // The first-run price needs three things together: a state record, a count of 0 and a first item
  // other than 0. Then 1 of item 20003 is asked; if one of them is missing, the usual 300 of item
  // 1 is.
  struct Case {
    bool has_state;
    int32_t count, first_item;
    int32_t item, num;
  } const cases[] = {
      {true, 0, 20003, 20003, 1},
      {true, 0, 0, 1, 300},
      {true, 1, 20003, 1, 300},
      {false, 0, 20003, 1, 300},
  };
  for (const Case& c : cases) {
    auto row = std::make_shared<Gacha::ScoutDataM>(*Row(101, 1));
    row->_first_need_item_id = c.first_item;
    row->_first_need_num = 1;
    // The copy carries the first-run fields too, so the same expectation holds for the single and
    // the multi price.
    auto multi = std::make_shared<Gacha::ScoutDataM>(*row);
    multi->_num = 10;
    GachaVer5Data_Normal set;
    set.SetScoutDataM(row);
    set.SetScoutDataM(multi);
    GachaVer5Data_Kickoff kickoff;
    kickoff.SetScoutDataM(row);
    // The kickoff kind takes only multi rows, so the row with a count of 1 is dropped here and the
    // multi row is given to it next.
    EXPECT_EQ(kickoff.GetScoutDataM_Mluti(), nullptr) << "a single row is not a kickoff row";
    kickoff.SetScoutDataM(multi);
    if (c.has_state) {
      set.SetResponseData(State(c.count));
      kickoff.SetResponseData(State(c.count));
    }
    EXPECT_EQ(set.GetNeedItemId_Single(), c.item) << c.count << " " << c.first_item;
    EXPECT_EQ(set.GetNeedItemNum_Single(), c.num);
    EXPECT_EQ(set.GetNeedItemId_Multi(), c.item);
    EXPECT_EQ(kickoff.GetNeedItemId_Multi(), c.item);
    EXPECT_EQ(kickoff.GetNeedItemNum_Multi(), c.num);
  }
}

TEST(ScoutKinds, KickoffPicturesByTry) {
  auto multi = std::make_shared<Gacha::ScoutDataM>(*Row(11001, 10));
  multi->_img_left_path = "left.png";
  multi->_img_right_path = "right.png";
  multi->_img_thumb_path = "thumb.png";
  multi->_img_thumb_select_path = "select.png";
  GachaVer5Data_Kickoff set;
  set.SetScoutDataM(multi);
  EXPECT_EQ(set.GetGachaIdType(), IdType::Kickoff);
  // With no draws yet the left picture and the plain thumbnail are used; a count of 3 switches to
  // the right picture and the selected thumbnail.
  set.SetResponseData(State(0));
  EXPECT_EQ(set.GetMainTextureUrl(), "left.png");
  EXPECT_EQ(set.GetThumbTextureUrl(), "thumb.png");
  set.SetResponseData(State(3));
  EXPECT_EQ(set.GetMainTextureUrl(), "right.png");
  EXPECT_EQ(set.GetThumbTextureUrl(), "select.png");
  // Without a selected thumbnail the plain one is used, even though the count is still 3.
  multi->_img_thumb_select_path = "";
  EXPECT_EQ(set.GetThumbTextureUrl(), "thumb.png");
}

TEST(ScoutKinds, BoxAndHeroineCounters) {
  auto box = std::make_shared<Gacha::BoxDataM>();
  box->_set_id = 5001;
  box->_img_left_path = "box/LUMEnTOWN_left/a.png";
  box->_img_thumb_path = "box/thumb/a.png";
  GachaVer5Data_LumenTown town;
  town.SetBoxDataM(box);
  EXPECT_EQ(town.GetMainTextureUrl(), "box/LUMEnTOWN/a.png");
  EXPECT_EQ(town.GetThumbTextureUrl(), "box/banner/a.png");
  EXPECT_EQ(town.GetRemainNum(), -1) << "no state";
  // There is no state record to hold this 3 yet, so it leaves no trace: the record set next brings
  // its own 12.
  town.SetRemainNum(3);
  auto state = std::make_shared<Gacha::BoxResponseData>();
  state->_left_num = 12;
  town.SetResponseData(state);
  EXPECT_EQ(town.GetRemainNum(), 12);
  // Once a record is set, the new number is written into it, which is why the test can read 11
  // from its own pointer.
  town.SetRemainNum(11);
  town.SetResetFlg(true);
  EXPECT_EQ(state->_left_num, 11);
  EXPECT_FALSE(state->_reset_flag) << "the town box has no reset";

  GachaVer5Data_Lune lune;
  EXPECT_EQ(lune.GetResetNum(), 0);
  // The record used by the town box is handed on. The reset flag that the town box ignored can be
  // set through this kind.
  lune.SetResponseData(state);
  lune.SetResetFlg(true);
  lune.SetLastStepFlg(true);
  lune.SetRemainResetNum(2);
  // With the last step reached, no step up remains, yet the reset flag alone still allows the
  // action.
  EXPECT_TRUE(lune.IsEnableResetOrStepUp());
  EXPECT_FALSE(lune.IsRemainingStepUpNum());
  EXPECT_EQ(lune.GetResetNum(), 2);
  // No master row was given, so the path is empty.
  EXPECT_EQ(lune.GetMainTextureUrl(), "");

  auto row = std::make_shared<Gacha::AokawaDataM>();
  row->_limit_count = 10;
  row->_img_left_path = "aokawa_left/a.png";
  GachaVer5Data_Aokawa aokawa;
  aokawa.SetAokawaDataM(row);
  EXPECT_EQ(aokawa.GetMainTextureUrl(), "aokawa/a.png");
  // Without a record nothing counts as drawn and the full limit of 10 remains. With 4 drawn, 10 -
  // 4 = 6 are left.
  EXPECT_EQ(aokawa.GetRemainNum(), 10);
  auto drawn = std::make_shared<Gacha::AokawaResponseData>();
  drawn->_count = 4;
  aokawa.SetResponseData(drawn);
  EXPECT_EQ(aokawa.GetRemainNum(), 6);
  // The number replaces the drawn count and is not added to it: 10 - 5 = 5, where adding to the 4
  // would leave 1.
  aokawa.SetGachaNum(5);
  EXPECT_EQ(aokawa.GetRemainNum(), 5);

  GachaVer5Data_Sora sora;
  auto first = std::make_shared<Gacha::ScoutDataM>(*Row(999, 1));
  first->_img_left_path = "new/sora_left.png";
  sora.SetScoutDataM(first);
  // Here a folder "sora" is put in before the file name, and the "_left" in the name itself stays.
  EXPECT_EQ(sora.GetMainTextureUrl(), "new/sora/sora_left.png");
}

}  // namespace
