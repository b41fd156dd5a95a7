// The line store: the packed heroine line file indexed once and read block by block (sample
// and damaged files), its lines' fields, and the navigator's master with its period and the
// next time it must be read again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "navi/line/CharaSerifDataManager.h"
#include "navi/line/SerifDataManager.h"
#include "navi/line/SerifRows.h"
#include "tests/navi/NaviTestSupport.h"
#include "tests/support/InstallMaster.h"

namespace {

using navitest::NaviTest;

// Builds small line files and navigator masters on disk, lets the stores read them, and checks the
// index, the parsed fields and the lines in force. The packed file is a count, a table of sizes
// and then the blocks, where block 0 lists the heroine ids and each later block holds the lines of
// the id at the same place in that list. Loading makes just the index; a heroine's block is parsed
// when her lines are first asked for. The master tests set the clock before the first request,
// because the rows kept depend on the time of reading.
void Int32(std::string& out, int32_t value) {
  // Lowest byte first, whatever the host's byte order: 300 is written as 2C 01 00 00. The unsigned
  // cast makes the shifts of a negative value plain bit moves, so -1 becomes four FF bytes.
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}

// N, the sizes, then the blocks as given (sizes taken from the blocks unless overridden).
std::string Packed(const std::vector<std::string>& blocks, std::vector<int32_t> sizes = {},
                   std::optional<int32_t> count = {}) {
  if (sizes.empty())
    for (const std::string& block : blocks) sizes.push_back(static_cast<int32_t>(block.size()));
  std::string out;
  // The count is written independently of the table, so a test can let the header claim 5 entries
  // while no table follows.
  Int32(out, count.value_or(static_cast<int32_t>(sizes.size())));
  for (int32_t size : sizes) Int32(out, size);
  for (const std::string& block : blocks) out += block;
  return out;
}

class LineFile : public NaviTest {
 protected:
  // Each call overwrites the same install path, so a test has one line file at a time and must
  // load it before writing the next.
  std::string Write(const std::string& bytes) {
    const std::string path = Common::GetLocalInstallFilePath(CharaSerifDataManager::FILE_PATH);
    EXPECT_TRUE(engine::Files::WriteFile(path, bytes));
    return path;
  }
};

TEST_F(LineFile, TheIndexPointsAtEachHeroinesBlock) {
  CharaSerifDataManager store;
  std::string error;
  // Block 0 lists 12 and 15; their blocks follow it back to back.
  ASSERT_TRUE(store.LoadFile(
      Write(Packed({"12\n15\n", std::string(20, 'a'), std::string(30, 'b')})), &error))
      << error;
  ASSERT_EQ(store._loadDataOneDic.size(), 2u);
  // The header takes 4 bytes for the count and 3 * 4 for the sizes, so block 0 starts at 16. Its
  // text is 6 bytes long, which puts heroine 12 at 22 and heroine 15 at 22 + 20 = 42.
  EXPECT_EQ(store._loadDataOneDic.at(12)._dataIndex, 22);
  EXPECT_EQ(store._loadDataOneDic.at(12)._dataSize, 20);
  EXPECT_EQ(store._loadDataOneDic.at(15)._dataIndex, 42);
  EXPECT_EQ(store._loadDataOneDic.at(15)._dataSize, 30);
  // A second load keeps the index it has.
  EXPECT_TRUE(store.LoadFile("no/such/file", &error));
  // The path led to no file, so the success above shows that a filled index returns early without
  // opening anything.
  EXPECT_EQ(store._loadDataOneDic.size(), 2u);
}

TEST_F(LineFile, ADamagedFileCountsAsMissingAndLeavesNoIndex) {
  // Each entry breaks one rule of the format. In the block past the end, for example, the file has
  // 4 + 8 + 3 + 3 = 18 bytes while its second size claims 400. Where there are fewer heroines than
  // blocks, two line blocks follow a list with a single id.
  struct Case {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"shorter than its count", std::string("\x01\x00", 2)},
      {"a negative count", Packed({"12\n"}, {3}, -1)},
      {"a size table past the end", Packed({}, {}, 5)},
      {"a block past the end", Packed({"12\n", "abc"}, {3, 400})},
      {"a negative block size", Packed({"12\n", "abc"}, {3, -3})},
      {"fewer heroines than blocks", Packed({"12\n", "a", "b"})},
      {"a heroine id that is not a number", Packed({"x\n", "a"})},
  };
  for (const Case& c : cases) {
    // A new store for each case, since one that already holds an index would report success
    // without reading the damaged bytes.
    CharaSerifDataManager store;
    std::string error;
    EXPECT_FALSE(store.LoadFile(Write(c.bytes), &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
    EXPECT_TRUE(store._loadDataOneDic.empty()) << c.label;
    // After a failed load a lookup answers null, so callers see a damaged file as a heroine
    // without lines.
    EXPECT_EQ(store.GetSerifDataListByCharaId(12), nullptr) << c.label;
  }
  CharaSerifDataManager store;
  std::string error;
  EXPECT_FALSE(store.LoadFile(Common::GetLocalInstallFilePath("db/none.dat"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  // An empty file list with no heroine is a valid file without lines.
  CharaSerifDataManager empty;
  // This file is four zero bytes: the count is 0, and there is neither a size table nor a block 0.
  EXPECT_TRUE(empty.LoadFile(Write(Packed({})), &error)) << error;
}

TEST_F(LineFile, AHeroinesLinesAreReadOnDemandWithTheirFields) {
  // Nine fields separated by tabs, one line of speech per row. An empty field still keeps its tab,
  // or the fields after it would move up.
  const std::string lines =
      "5\t2\t1\t\t101\tHello!\t1\t\t0\n"
      "\n"
      "123456\t1\t0\t1,3|2,4\t7\tLong number\t0\t3001/12\t0\n"
      "bad line\n"
      "7\t1\t0\t\t101\tVoiced\t4\t9\t0\n";
  ASSERT_TRUE(SerifDataManager::GetInstance()->_charaSerifDataManager.LoadFile(
      Write(Packed({"12\n15\n", lines, "1\t1\t0\t\t101\tOther\t0\t\t0\n"})), nullptr));
  auto store = SerifDataManager::GetInstance();
  const auto* list = store->GetSerifDataList(12, false);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_serifDataList.size(), 3u) << "the empty and the broken line are left out";
  EXPECT_FALSE(h.errors().empty()) << "the broken line is logged";
  EXPECT_EQ(store->_charaSerifDataManager._serifDataListDic.count(15), 0u)
      << "other heroines are not read";
  const auto& first = *list->_serifDataList[0];
  // The id joins the heroine's id and the line's number, padded to at least four digits: 12 and
  // 0005 give 120005. Numbers therefore need to be unique just within one heroine's block.
  EXPECT_EQ(first._serif_id, 120005);
  EXPECT_EQ(first._chara_id, 12);
  EXPECT_EQ(first._face, 2);
  EXPECT_EQ(first._dere_flg, 1);
  EXPECT_TRUE(first._conditions_ary.empty());
  EXPECT_EQ(first._place, 101);
  EXPECT_EQ(first._serif, "Hello!");
  EXPECT_EQ(first._action, 1);
  EXPECT_FALSE(first._serifVoiceData);
  EXPECT_EQ(first._priority, 0);
  EXPECT_EQ(first._order_no, 0);
  // No column carries the rate, the wait time or the mouth flag, so 1, 2000 and true are what the
  // parser fills in for each packed line.
  EXPECT_EQ(first._rate, 1);
  EXPECT_EQ(first._wait_time, 2000);
  EXPECT_TRUE(first._mouth_anim);
  const auto& second = *list->_serifDataList[1];
  // The padding is a minimum width and cuts nothing off: 12 and 123456 give 12123456.
  EXPECT_EQ(second._serif_id, 12123456) << "a long number stays whole";
  // The text 1,3|2,4 is split at the bar into two conditions, and the first number of each becomes
  // its id, hence 2 for the second.
  ASSERT_EQ(second._conditions_ary.size(), 2u);
  EXPECT_EQ(second._conditions_ary[1].at("id"), 2);
  ASSERT_TRUE(second._serifVoiceData);
  // A voice written as 3001/12 names both the character and the voice, so a line can use the voice
  // of someone other than its heroine.
  EXPECT_EQ(second._serifVoiceData->_charaId, 3001);
  EXPECT_EQ(second._serifVoiceData->_voiceId, 12);
  // A voice field with a bare number, here 9, is read as voice type 1.
  EXPECT_EQ(list->_serifDataList[2]->_serifVoiceData->_voiceType, 1);

  // Place 101 matches the lines numbered 5 and 7; a place of -1 applies no filter and also returns
  // the one at place 7.
  EXPECT_EQ(store->GetSerifData(12, 101).size(), 2u);
  EXPECT_EQ(store->GetSerifData(12, -1).size(), 3u);
  EXPECT_TRUE(store->GetSerifData(99, -1).empty()) << "no block, no lines";
  // The parsed lists are dropped here, so list and the references taken through it must not be
  // read after this call.
  store->ReleaseInvalidData();
  EXPECT_TRUE(store->_charaSerifDataManager._serifDataListDic.empty());
  EXPECT_EQ(store->GetSerifData(12, -1).size(), 3u) << "read again after a scene change";
}

class NaviMaster : public NaviTest {
 protected:
  void WriteMaster(const std::string& json) {
    testsupport::WriteInstallMaster(NaviSerifDataM::FILE_PATH, json);
  }
  // Builds one master entry in which the id, place and period vary. An empty start or end leaves
  // that side of the period open.
  static std::string Row(int id, const char* place, const char* start, const char* end) {
    return "\"" + std::to_string(id) + "\":{\"serif_id\":" + std::to_string(id) +
           ",\"chara_id\":3001,\"face\":1,\"dere_flg\":0,\"priority\":0,\"order_no\":1,"
           "\"rate\":1,\"wait_time\":1000,\"conditions\":\"\",\"place\":\"" +
           place + "\",\"name\":\"Aoi\",\"serif\":\"line " + std::to_string(id) +
           "\",\"mouth_anim\":1,\"action\":0,\"open_flg\":1,\"voice\":\"\",\"start_time\":\"" +
           start + "\",\"end_time\":\"" + end + "\"}";
  }
  static std::vector<int32_t> Ids(const SerifDataManager::Lines& lines) {
    std::vector<int32_t> ids;
    for (const auto& line : lines) ids.push_back(line->_serif_id);
    return ids;
  }
};

TEST_F(NaviMaster, LinesInForceByPeriodAndTheNextUpdateTime) {
  // Set before anything is read: at noon row 2 has yet to start, row 3 has ten seconds left and
  // row 5 is over.
  At("2030-06-01 12:00:00");
  WriteMaster("{" + Row(1, "102", "", "") + "," + Row(2, "102", "20300601130000", "") +
              "," +  // starts in an hour
              Row(3, "102", "2030-05-01 00:00:00", "2030-06-01 12:00:10") + "," +  // ends soon
              Row(4, "107", "", "") + "," + Row(5, "102", "", "2030-05-31 00:00:00") +
              "}");  // ended
  auto store = SerifDataManager::GetInstance();
  // A heroine id of -1 selects the navigator's master instead of a heroine's block. Row 2 also
  // shows that a date written as bare digits is understood like the one with separators.
  EXPECT_EQ(Ids(store->GetSerifData(-1, 102)), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Ids(store->GetSerifData(-1, 107)), (std::vector<int32_t>{4}));
  EXPECT_EQ(Ids(store->GetSerifData(-1, -1)), (std::vector<int32_t>{1, 3, 4}));
  // The next update is the coming start of row 2 at 13:00. Row 3 ends earlier, at 12:00:10, but an
  // end does not bring the update forward.
  EXPECT_EQ(store->_naviSerifDataManager._nextUpdateTime,
            *TimeManager::TryString2DateTime("2030-06-01 13:00:00"));
  // Row 3's end passes: still listed, no longer in force.
  h.StepSeconds(11);
  // Ends are checked at every request, while rows not yet started are left out when the master is
  // read. An expired row thus vanishes from the answers without a new read, but a new row needs
  // one.
  EXPECT_EQ(Ids(store->GetSerifData(-1, 102)), (std::vector<int32_t>{1}));
  store->ReleaseInvalidData();
  EXPECT_EQ(store->_naviSerifDataManager._serifDataList.GetList().size(), 3u)
      << "valid until the next start";
  // Once row 2 has started, the next scene change reads the master again.
  At("2030-06-01 13:00:01");
  // The time is now past the stored update time, so this call discards the list, where the same
  // call before 13:00 kept it.
  store->ReleaseInvalidData();
  EXPECT_EQ(Ids(store->GetSerifData(-1, 102)), (std::vector<int32_t>{1, 2}));
}

TEST_F(NaviMaster, AMissingOrUnreadableMasterGivesNoLines) {
  EXPECT_TRUE(SerifDataManager::GetInstance()->GetSerifData(-1, 102).empty()) << "missing";
  // Checked before the unreadable file is written, as the error log is expected to hold something
  // from then on.
  EXPECT_TRUE(h.errors().empty()) << "a missing master is no failure";
  ASSERT_TRUE(engine::Files::WriteFile(Common::GetLocalInstallFilePath(NaviSerifDataM::FILE_PATH),
                                       std::string("garbage")));
  // Without this the store could go on answering from its earlier, empty result and not look at
  // the new file.
  SerifDataManager::GetInstance()->Release();
  EXPECT_TRUE(SerifDataManager::GetInstance()->GetSerifData(-1, 102).empty());
  EXPECT_FALSE(h.errors().empty()) << "an unreadable master is reported";
  // A row that does not read keeps the rows before it.
  WriteMaster("{" + Row(1, "102", "", "") + ",\"2\":{\"serif_id\":\"x\"}}");
  SerifDataManager::GetInstance()->Release();
  // Row 2 has text where its id should be a number. Reading ends there, but row 1, already taken
  // in, remains usable.
  EXPECT_EQ(Ids(SerifDataManager::GetInstance()->GetSerifData(-1, 102)), std::vector<int32_t>{1});
}

}  // namespace
