// Present box answers, order and result rows; gift names; code campaigns and their answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/object/ObjectData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "rewards/RewardsComponents.h"
#include "rewards/code/CodeDataManager.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "rewards/present/PresentData.h"
#include "rewards/present/StdPresent.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

using Present::PresentData;

// Builds one present in the dictionary form. Ids are sent as text while type, count and tab are
// numbers, so the reader has to accept both kinds of value.
Dict Row(int32_t man_id, int32_t type, int32_t id, int32_t num, std::string time, int32_t tab = 0) {
  return Dict{{"man_id", std::to_string(man_id)},
              {"present_type", tab},
              {"object_type", type},
              {"object_id", std::to_string(id)},
              {"object_num", num},
              {"object_extra", "-1"},
              {"message", "hello"},
              {"present_time", time}};
}

std::vector<int32_t> Ids(const std::vector<PresentData>& presents) {
  std::vector<int32_t> ids;
  for (const PresentData& p : presents) ids.push_back(p._manId);
  return ids;
}

// The answer carries both forms with different contents: two presents in the dictionary, one in
// the compact text. A result of two rows proves that the dictionary was used and the two were not
// merged. The type 3 row is sent with id 4 and must come out with 0.
TEST(PresentBox, DictionaryFormWinsAndGoldLosesItsId) {
  const Dict response{{"present_list", Dict{{"a", Row(9, 3, 4, 500, "2025-03-01 10:00:00")},
                                            {"b", Row(10, 2, 7, 1, "2025-03-01 10:00:00", 1)}}},
                      {"present_data", "1\t5,2,7,1,-1,0,100\t\tmsg"}};
  ReadStatus status;
  const auto presents = Present::ReadPresentBox(response, status);
  ASSERT_TRUE(status) << status.error();
  ASSERT_EQ(presents.size(), 2u);
  EXPECT_EQ(presents[0]._objectId, 0) << "gold from the dictionary form has id 0";
  EXPECT_EQ(presents[1]._presentType, 1);
  EXPECT_EQ(presents[0]._msg, "hello");
}

TEST(PresentBox, CompactFormKeepsTabsMessagesAndIds) {
  // After the leading field come the presents of tab 0, those of tab 1, and the messages joined by
  // "#". Within a present the order is present id, type, object id, count, extra, message index,
  // time. So "5,3,4,500,-1,1,100" is 500 of type 3 with message 1, "second", and the present in
  // the second list gets tab 1.
  const Dict response{{"present_data",
                       "1\t5,3,4,500,-1,1,100|6,2,7,2,-1,0,200\t"
                       "8,1,30010102,1,4,0,50\tfirst#second"}};
  ReadStatus status;
  const auto presents = Present::ReadPresentBox(response, status);
  ASSERT_TRUE(status) << status.error();
  ASSERT_EQ(presents.size(), 3u);
  EXPECT_EQ(presents[0]._objectId, 4) << "gold keeps its sent id";
  EXPECT_EQ(presents[0]._msg, "second");
  EXPECT_EQ(presents[2]._presentType, 1);
  EXPECT_EQ(presents[2]._extra, 4);
  EXPECT_EQ(presents[1]._presentTime, TimeManager::ConvToDatetimeFromSquadSec(200));

  // Empty lists between the tabs give no presents, rather than one blank present.
  ReadStatus empty_status;
  EXPECT_TRUE(Present::ReadPresentBox(Dict{{"present_data", "1\t\t\t"}}, empty_status).empty());
}

// Presents 9 and 10 share a time, so the tie falls to the id, compared as text: "10" sorts before
// "9". Present 2 is last because its time is latest, not because of its id. The flag reverses the
// whole order, ties included.
TEST(PresentBox, SortsByTimeThenIdText) {
  std::vector<PresentData> presents(4);
  const int ids[] = {9, 10, 2, 30};
  const char* times[] = {"20250301100000", "20250301100000", "20250302000000", "20250228000000"};
  for (int i = 0; i < 4; ++i) {
    presents[i]._manId = ids[i];
    presents[i]._presentTime = TimeManager::String2DateTime2(times[i]);
  }
  Present::SortPresents(presents, false);
  EXPECT_EQ(Ids(presents), (std::vector<int32_t>{30, 10, 9, 2}));
  Present::SortPresents(presents, true);
  EXPECT_EQ(Ids(presents), (std::vector<int32_t>{2, 9, 10, 30}));
  // Removing ids keeps the order of what remains, here the reversed one.
  EXPECT_EQ(Ids(Present::WithoutIds(presents, {9, 30})), (std::vector<int32_t>{2, 10}));
}

class PresentResult : public uitest::UITest {};

TEST_F(PresentResult, MergesSameItemsKeepsHeroinesApartAndAddsBonus) {
  Mgr();
  std::vector<PresentData> tab(5);
  const int types[] = {2, 2, 1, 1, 2};
  const int objects[] = {7, 7, 3001, 3001, 8};
  // Presents 1 to 5, each with a count of 2, so a merged row is recognisable by its 4.
  for (int i = 0; i < 5; ++i) {
    tab[i]._manId = i + 1;
    tab[i]._objectType = types[i];
    tab[i]._objectId = objects[i];
    tab[i]._num = 2;
  }
  // Lists arrive as dictionaries with index keys, and a present id may be a number or text, as "2"
  // shows.
  const Present::ReceiveAnswer answer(
      Dict{{"receive_man_id", Dict{{"0", 1}, {"1", "2"}, {"2", 3}, {"3", 4}}},
           {"over_man_id", Dict{{"0", 5}}},
           {"drop_skill_item", Dict{{"0", 50}, {"1", 50}, {"2", 51}}},
           {"rarity_up_chara", Dict{{"0", 3001}}}});
  ASSERT_TRUE(answer._accepted);
  // Presents 1 and 2 merge into one row of item 7, 3 and 4 stay two rows though both are heroine
  // 3001, and bonus items 50 and 51 follow, making five. Present 5 is in the over list and gets no
  // row.
  const Present::ResultRows rows = Present::BuildResultRows(tab, answer);
  ASSERT_EQ(rows._objects.size(), 5u);
  EXPECT_EQ(rows._objects[0]->_num, 4) << "two presents of item 7 in one row";
  EXPECT_EQ(rows._objects[1]->_type, 1);
  EXPECT_EQ(rows._objects[2]->_type, 1);
  EXPECT_TRUE(rows._flags[1]) << "rarity up";
  EXPECT_EQ(rows._objects[3]->_id, 50);
  EXPECT_EQ(rows._objects[3]->_num, 2) << "a bonus id twice counts two";
  EXPECT_TRUE(rows._flags[3] && rows._flags[4] && rows._cut_in);

  // An answer without any lists counts as refused, and then even a filled tab gives no rows.
  const Present::ReceiveAnswer refused(Dict{});
  EXPECT_FALSE(refused._accepted);
  EXPECT_TRUE(Present::BuildResultRows(tab, refused)._objects.empty());
}

TEST_F(PresentResult, NamesByObjectType) {
  Mgr();
  // Types 3, 5 and 10 each have their own wording, with the count grouped in thousands. Types 4, 8
  // and 11 have no name here and must give empty text.
  struct Case {
    int32_t type;
    int64_t num;
    const char* text;
  } cases[] = {{3, 12345, "12,345G"},
               {5, 1500, "Nova Hearts×1,500"},
               {10, 2000, "2,000Pt"},
               {4, 1, ""},
               {8, 1, ""},
               {11, 1, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(StdPresent::GetPresentObjectName(c.type, 1, c.num, -1), c.text) << c.type;
}

// Goes through the row's own reader instead of setting fields, so the tests use dates and limits
// as parsed.
std::shared_ptr<CodeDataM> Campaign(int32_t event, int32_t group, int32_t limit = 0) {
  auto row = std::make_shared<CodeDataM>();
  ReadStatus status;
  row->SetData_fromMetaObj(Dict{{"event_id", event},
                                {"event_name", "Camp"},
                                {"group_id", group},
                                {"codeLimit", limit},
                                {"start_time", "2025-01-01 00:00:00"},
                                {"end_time", "2025-06-30 00:00:00"}},
                           status);
  // An expectation, not an assert: a fatal assert returns without a value and would not compile in
  // a function that returns the row.
  EXPECT_TRUE(status) << status.error();
  return row;
}

TEST(CodeCampaigns, GroupsIndexesAndStates) {
  CodeDataManager manager;
  // Campaigns 1 and 4 share group 5; campaign 2 has group -1 and must be missing from the group
  // list and from the lookup by event.
  manager.SetCodeDataMList({Campaign(1, 5), Campaign(2, -1), Campaign(3, 7), Campaign(4, 5)});
  EXPECT_EQ(manager.GetGroupIdList(), (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(manager.GetCodeDataContainerListByGroupId(5)->size(), 2u);
  EXPECT_FALSE(manager.GetCodeDataContainerListByGroupId(-1));
  EXPECT_FALSE(manager.GetCodeDataContainerByEventId(2)) << "group -1 is left out";
  // Event 99 matches no campaign and must not disturb the state given to event 3. Clearing
  // afterwards removes only the states; the containers remain, which the dereference below relies
  // on.
  manager.SetCodeResponseDataList({{3, 1, 0}, {99, 1, 1}});
  EXPECT_TRUE(manager.GetCodeDataContainerByEventId(3)->_codeResponseData);
  manager.ClearResponseData();
  EXPECT_FALSE(manager.GetCodeDataContainerByEventId(3)->_codeResponseData);

  const auto row = Campaign(1, 1);
  const DateTime end = TimeManager::String2DateTime2("20250630000000");
  // The end moment itself still belongs to the period.
  EXPECT_TRUE(row->IsInPeriod(end));
  EXPECT_FALSE(row->IsEnd(end));
  // With no end time sent, the row falls back to the start of 2015-11-01 and already counts as
  // ended at that very moment, unlike the dated row above.
  CodeDataM bare;
  ReadStatus status;
  bare.SetData_fromMetaObj(Dict{{"event_id", 1}}, status);
  EXPECT_EQ(bare._endTime, TimeManager::String2DateTime2("20151101000000"));
  EXPECT_TRUE(bare.IsEnd(end));
}

// A limit of 0 does not mean unlimited: one success completes it. Otherwise the successes must
// reach the limit, so 2 of 3 is open and 3 of 3 is complete. A campaign with no state is never
// complete, which is kept apart from zero successes.
TEST(CodeCampaigns, CompletesAtTheLimit) {
  struct Case {
    int32_t limit;
    std::optional<int32_t> successes;
    bool complete;
  } cases[] = {{0, std::nullopt, false},
               {0, 0, false},
               {0, 1, true},
               {3, 2, false},
               {3, 3, true},
               {1, 1, true}};
  for (const Case& c : cases) {
    CodeDataContainer container{Campaign(1, 1, c.limit), {}};
    if (c.successes) container._codeResponseData = CodeResponseData{1, *c.successes, 0};
    EXPECT_EQ(container.IsComplete(), c.complete) << c.limit << " " << c.successes.value_or(-1);
  }
}

TEST(CodeCampaigns, ReadsAnswers) {
  ReadStatus status;
  // Tabs part the campaigns and newlines their numbers: event id, successes, failures today.
  // "7\n0\n3" is event 7 with no success and three failures.
  const auto states = ParseCodeStates("1\n2\n0\t7\n0\n3", status);
  ASSERT_TRUE(status);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1]._evnetId, 7);
  EXPECT_EQ(states[1]._failureCountToday, 3);
  EXPECT_TRUE(ParseCodeStates("", status).empty());

  // The second line is the error code, the third the message and the fifth today's failures.
  const CodeEntryAnswer failed = ParseCodeEntry("x\n12\nThe code is wrong\n0\n2", status);
  EXPECT_EQ(failed._errorCode, 12);
  EXPECT_EQ(failed._message, "The code is wrong");
  EXPECT_EQ(failed._failureCountToday, 2);
  ReadStatus bad;
  // Text where the error code belongs must clear the status; the returned answer is ignored.
  ParseCodeEntry("x\nnot", bad);
  EXPECT_FALSE(bad);
}

}  // namespace

namespace {

// A received-gifts row made from its template, as the window's pooled rows are.
class ReceivedRow : public uitest::UITest {
 protected:
  void SetUp() override {
    RegisterRewardsComponents();
    Mgr();
    // The row component is added to the instantiated template, whose parts it finds by path, so
    // the paths used in these tests must match the template's names.
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Present/SetReceived");
    ASSERT_TRUE(obj);
    row = obj->AddComponent<Present::PresentReceived>();
  }
  bool Shown(const char* path) const { return row->gameObject()->Find(path)->activeSelf(); }
  std::string Text(const char* path) const {
    return row->gameObject()->Find(path)->GetComponent<TextUnit>()->textMesh()->text();
  }
  static GameLib::ObjectData Heroine(int32_t id) {
    GameLib::ObjectData object;
    object._type = 1;
    object._id = id;
    object._object_name = "Aoi";
    return object;
  }
  Present::PresentReceived* row = nullptr;
};

// One row is initialised three times, as a pooled row would be, so each call must also hide what
// the previous one showed. The case without a card has to run before the card is registered.
TEST_F(ReceivedRow, AHeroineShowsHerProgressOnlyWithACard) {
  // Without her card: the heroine part, neither progress part.
  row->Init(Heroine(30010000), true, true);
  EXPECT_TRUE(Shown("chara"));
  EXPECT_TRUE(Shown("rarityup"));
  EXPECT_FALSE(Shown("chara/rarityup_ok"));
  EXPECT_FALSE(Shown("chara/rarityup_ng"));

  // With her card past every growth row: the gained points alone.
  auto card = std::make_shared<StdChara::CharaDataEx>();
  // The card names the heroine as 3001 while the gift carries the full appearance number 30010000,
  // so the row must reduce one to the other to find the card. The map itself is keyed by the
  // card's own id, 77.
  card->_chara_id = 3001;
  card->_man_id = 77;
  card->_rank_exp = 1250;
  card->_prev_rank_exp = 1000;
  GameLib::GameMgr::CharaDataMap cards;
  cards[card->_man_id] = card;
  Mgr()->SetCharaDataArray(cards);
  row->Init(Heroine(30010000), false, true);
  EXPECT_FALSE(Shown("rarityup"));
  EXPECT_FALSE(Shown("chara/rarityup_ok"));
  ASSERT_TRUE(Shown("chara/rarityup_ng"));
  // The gain is the difference between the points now and before: 1250 - 1000 = 250.
  EXPECT_EQ(Text("chara/rarityup_ng/plus"), "(<color=#FFDD00>+250</color> FPt)");

  // An item: the heroine part goes.
  GameLib::ObjectData item;
  item._type = 2;
  item._id = 101;
  item._num = 3;
  row->Init(item, false, true);
  EXPECT_FALSE(Shown("chara"));
}

}  // namespace
