// The scout list model: the reply's lines joined with the masters, the groups and their order,
// the state that keeps or drops a set, the first scout and the scout-id lookups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "tests/scout/menu/ScoutTestSupport.h"

namespace {

// A piece of JSON without braces or commas around it, so whoever inserts it must add them.
constexpr const char* kPeriod = R"("start_time":"20240501000000","end_time":"20240531235959")";

// The extra text must start with its own comma. It may repeat a key already written, as set 7100
// does with its item and set 105 with its end; the expected lists count on the later value
// winning.
std::string ScoutRow(int scout_id, int set_id, int num, int sort, const char* extra = "") {
  return "\"" + std::to_string(scout_id) + "\":{\"scout_id\":" + std::to_string(scout_id) +
         ",\"set_id\":" + std::to_string(set_id) + ",\"num\":" + std::to_string(num) +
         ",\"sort\":" + std::to_string(sort) + ",\"need_item_id\":1," + kPeriod + extra + "}";
}

// Each test starts from the same master files, written into a temporary install folder, and
// differs only in the reply passed to Init. The manager joins the two, so a set may be missing
// because of its master row or because of its state.
class ScoutList : public scouttest::InstallFolderTest {
 protected:
  void SetUp() override {
    InstallFolderTest::SetUp();
    // Set 105 is always open but ended on 9 May, a day before the test's time. Sets 101 and 103
    // are not always open and depend on the reply. The sort numbers run against the id order for
    // 101, 102 and 103.
    Write(
        Gacha::ScoutDataM::kFile,
        "{" + ScoutRow(1011, 101, 1, 5) + "," + ScoutRow(1012, 101, 10, 5) + "," +
            ScoutRow(1021, 102, 10, 3, R"(,"is_always_open":1)") + "," +
            ScoutRow(1031, 103, 10, 4) + "," + ScoutRow(7101, 7100, 1, 6, R"(,"need_item_id":13)") +
            "," + ScoutRow(7051, 7050, 1, 7) + "," +
            ScoutRow(4501, 4500, 1, 8, R"(,"is_always_open":1)") + "," +
            ScoutRow(11011, 11001, 10, 1, R"(,"is_always_open":1)") + "," +
            ScoutRow(9991, 999, 1, 0, R"(,"is_always_open":1)") + "," +
            ScoutRow(1051, 105, 1, 9, R"(,"is_always_open":1,"end_time":"20240509000000")") + "}");
    // The boxes stand in the file as fountain, gold box and town box, so the displayed order, town
    // before gold, cannot simply come from the file.
    Write(Gacha::BoxDataM::kFile, std::string("{\"1\":{\"set_id\":5002,\"prefab_type\":1002,") +
                                      kPeriod + "},\"2\":{\"set_id\":5003,\"prefab_type\":1003," +
                                      kPeriod + "},\"3\":{\"set_id\":5001,\"prefab_type\":1001," +
                                      kPeriod + "}}");
    Write(Gacha::AokawaDataM::kFile,
          std::string("{\"1\":{\"set_id\":301,\"limit_count\":10,") + kPeriod + "}}");
    // Both sets have a discount master, but the reply below reports use of number 12 only, which
    // belongs to set 101.
    Write(GachaDiscountDataMManager::kFile,
          R"({"1":{"set_id":101,"discount_id":12,"item_id":1,"item_num":150,"try_num":3},)"
          R"("2":{"set_id":5001,"discount_id":15,"item_id":1,"item_num":50,"try_num":1}})");
    Write(ScoutViewDataMManager::kFile, R"({"1":{"set_id":101,"bg_id":7}})");
  }
  // Keeps the list's own order, so comparing the result checks the order along with the content.
  static std::vector<int32_t> SetIds(const GachaVer5DataManager& m) {
    std::vector<int32_t> ids;
    for (const auto& set : m.GetGachaVer5DataList()) ids.push_back(set->GetSetId());
    return ids;
  }
  // The reply travels as one string under this key, and the time is fixed, so the periods do not
  // depend on the day the test runs.
  void Fill(GachaVer5DataManager& m, const std::string& reply) {
    m.Init(now, Dict{{"response_str", reply}});
  }
  DateTime now = TimeManager::String2DateTime2("20240510120000");
};

TEST_F(ScoutList, GroupsInDisplayOrderWithStateAndDiscount) {
  GachaVer5DataManager m;
  // Lines end with a newline: version, states, first-scout flag, last scout id, token, background
  // and used discount. Within the states, tabs part the kinds, carriage returns the sets and
  // dollar signs the fields. So "101$2$1" is set 101 with 2 draws, open, and "103$0$0" is closed.
  Fill(m,
       "2\n101$2$1\r103$0$0\r7050$1$0\t301$4$x$1\t5001$30$12$1$2$3$5002$1$0\n0\n1012\nTOK\n4\n"
       "12\r3\r2024-05-01 10:00:00");
  // Kickoff, normal (by sort: 102, 101; 103 closed, 105 ended, 4500), heroine, town box, gold
  // box, ticket, friend.
  EXPECT_EQ(SetIds(m), (std::vector<int32_t>{11001, 102, 101, 4500, 301, 5001, 5003, 7050, 7100}));
  // The reply names a scout id, not a set id. It leads to set 101 through the master row of scout
  // 1012.
  EXPECT_EQ(m.GetBackScoutId(), 1012);
  EXPECT_EQ(m.GetBackSetId(), 101);
  EXPECT_EQ(m.GetGachaToken(), "TOK");
  EXPECT_EQ(m.GetDefaultBGId(), 4);
  EXPECT_EQ(m.GetScoutViewDataMBySetId(101)->BgId(), 7);

  // The list hands out the base type, so the cast also proves which kind was built: it gives null
  // for another one.
  const auto normal =
      std::dynamic_pointer_cast<GachaVer5Data_Normal>(m.GetGachaVer5DataBySetId(101));
  ASSERT_NE(normal, nullptr);
  // Two master rows with the same set id end up in one set, told apart by their draw count of 1
  // and 10.
  EXPECT_EQ(normal->GetScoutDataM_Single()->_scout_id, 1011);
  EXPECT_EQ(normal->GetScoutDataM_Mluti()->_scout_id, 1012);
  EXPECT_EQ(normal->GetResponseData()->_count, 2);
  ASSERT_NE(normal->GetGachaDiscountDataM(), nullptr);
  EXPECT_EQ(normal->GetGachaDiscountDataI()->TryNum(), 3);
  const auto ticket =
      std::dynamic_pointer_cast<GachaVer5Data_Normal>(m.GetGachaVer5DataBySetId(7050));
  // The closed flag drops the normal set 103 from the list, but not a ticket set.
  EXPECT_EQ(ticket->GetResponseData()->_is_open, 0) << "a closed ticket set stays listed";
  EXPECT_EQ(m.GetGachaVer5DataBySetId(7100)->GetGachaIdType(), GachaVer5Data::GachaIdType::Ticket);
  const auto town =
      std::dynamic_pointer_cast<GachaVer5Data_LumenTown>(m.GetGachaVer5DataBySetId(5001));
  EXPECT_EQ(town->GetRemainNum(), 12);
  EXPECT_EQ(town->GetToken(), "TOK");
  EXPECT_NE(town->GetGachaDiscountDataM(), nullptr);
  EXPECT_EQ(town->GetGachaDiscountDataI(), nullptr) << "discount 15 never used";
  // The master's limit of 10 less the 4 draws in the reply.
  EXPECT_EQ(m.GetGachaVer5DataBySetId(301)->GetRemainNum(), 6);
  EXPECT_EQ(m.GetGachaVer5DataBySetId(5002), nullptr) << "the fountain is not on this screen";
  EXPECT_EQ(m.GetGachaVer5DataBySetId(999), nullptr) << "the first scout only for new users";
  EXPECT_EQ(m.GetGachaVer5DataFirst()->GetSetId(), 11001);

  // Ids of boxes and heroine-hosted scouts are already set ids and come back as they are, and so
  // does an id that no master knows.
  struct Case {
    int32_t scout_id, set_id;
  } const cases[] = {{1012, 101},  {1011, 101},  {7101, 7100}, {11011, 11001},
                     {7051, 7050}, {5001, 5001}, {301, 301},   {424242, 424242}};
  for (const Case& c : cases) EXPECT_EQ(m.ScoutIdToSetId(c.scout_id), c.set_id) << c.scout_id;
}

TEST_F(ScoutList, FirstScoutAlone) {
  GachaVer5DataManager m;
  // The flag in the third line is 1. The first scout then stands alone, although the masters and
  // the state of set 101 would give other sets.
  Fill(m, "2\n101$2$1\t\t\n1\n-1\n\n0\n");
  EXPECT_TRUE(m.IsFirst());
  EXPECT_EQ(SetIds(m), (std::vector<int32_t>{999}));
  EXPECT_EQ(m.GetGachaVer5DataBySetId(101)->GetSetId(), 999) << "unknown ids give the first scout";
  EXPECT_EQ(m.GetGachaVer5DataFirst()->GetGachaType(), GachaVer5Data::GachaType::Sora);
}

TEST_F(ScoutList, MastersAloneWithoutStateOrVersion) {
  // A current reply without states, one of another version and an empty one. Set 101 is missing
  // each time: it is not always open and no usable state opens it. The sets of the other kinds are
  // listed without a state.
  for (const char* reply : {"2\n\n0\n-1\n\n0\n", "1\n101$2$1\t\t\n0\n1012\nTOK\n4\n", ""}) {
    GachaVer5DataManager m;
    Fill(m, reply);
    EXPECT_EQ(SetIds(m), (std::vector<int32_t>{11001, 102, 4500, 301, 5001, 5003, 7050, 7100}))
        << reply;
    EXPECT_EQ(m.GetBackSetId(), -1) << reply;
    // Only the first reply is read, and it says 0. The other two leave the value at -1. For the
    // empty reply the first character is the terminating zero, so the comparison is still valid.
    EXPECT_EQ(m.GetDefaultBGId(), -1 + (reply[0] == '2' ? 1 : 0)) << reply;
    EXPECT_EQ(m.GetGachaToken(), "");
  }
}

// The sample world's masters and scout list answer: one set of each kind the screen shows.
using ScoutSampleWorld = scouttest::InstallFolderTest;

TEST_F(ScoutSampleWorld, ListsOneScoutOfEachKind) {
  const std::string source = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/";
  // The sample files are read from the source tree, whose path is fixed when the tests are built,
  // and copied under the names the master readers expect.
  for (const char* name : {"scout_data_m", "box_data_m", "aokawa_data_m", "scout_campaign_data_m",
                           "scout_view_data_m", "gacha_discount_data_m"}) {
    const auto text = engine::Files::ReadText(source + "masters/" + name + ".json");
    ASSERT_TRUE(text) << name;
    Write((std::string("db/") + name + ".dat").c_str(), *text);
  }
  const auto answer = engine::Files::ReadText(source + "answers/web/scout/get_gacha_ver5.php.json");
  ASSERT_TRUE(answer);
  const std::optional<Value> reply = Json::Parse(*answer);
  ASSERT_TRUE(reply && reply->IsDict());
  GachaVer5DataManager m;
  // The parsed answer goes in whole, as a dictionary, so its own keys are tested as well. The date
  // is in 2025 to fall within the sample periods.
  m.Init(TimeManager::String2DateTime2("20250101120000"), reply->AsDict());
  using Type = GachaVer5Data::GachaIdType;
  std::vector<Type> types;
  for (const auto& set : m.GetGachaVer5DataList()) types.push_back(set->GetGachaIdType());
  // Comparing the full list checks three things at once: each kind is present, none appears twice,
  // and they stand in display order.
  EXPECT_EQ(types, (std::vector<Type>{Type::Kickoff, Type::Event, Type::Normal, Type::Aokawa,
                                      Type::LumenTown, Type::GoldBox, Type::Ticket, Type::Friend}));
  EXPECT_EQ(m.GetBackSetId(), 101);
  // Each screen's background is one of the rooms the art set draws (the stand-in's own bundle
  // 1 is a sheet of gauge parts, not a background).
  const auto room = [](int32_t id) { return id == 2 || id == 3; };
  EXPECT_TRUE(room(m.GetDefaultBGId())) << m.GetDefaultBGId();
  for (const auto& set : m.GetGachaVer5DataList()) {
    // A set may have no view row, and then it is passed over; the default background checked above
    // must always be one of the two rooms.
    if (const auto view = m.GetScoutViewDataMBySetId(set->GetSetId())) {
      EXPECT_TRUE(room(view->BgId())) << set->GetSetId();
    }
  }
}

}  // namespace
