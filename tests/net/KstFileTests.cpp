#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "engine/io/Files.h"
#include "engine/text/Utf8.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"
#include "net/codec/KstJson.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::string_view kPassword = "mCYcMkN9UfLRjBZwMBlDjSZ44S3lWH0M";

std::optional<Dict> Table(std::string_view json, std::string* error = nullptr) {
  return KstJson::Convert_KstJson2KeyValAry(std::string("KST_J") + std::string(json), error);
}

// A protected text of `payload` whose check text is that of `checked`, as a writer that
// checksums other bytes than it stores would make it.
std::string ProtectedWithCheckOf(std::string_view payload, std::string_view checked) {
  codectest::Bytes block = codectest::ToBytes(TextUtil::GetCalcCRC32(checked) + "00000000");
  block.insert(block.end(), payload.begin(), payload.end());
  for (std::size_t i = 0; i < block.size(); ++i)
    block[i] ^= static_cast<std::uint8_t>(kPassword[i % kPassword.size()]);
  return Base64::Encode(block);
}

}  // namespace

TEST(KstJsonTest, ColumnTablesBecomeRowsKeyedByPosition) {
  struct Case {
    const char* what;
    const char* json;
    Dict expected;
  };
  const Case cases[] = {
      {"empty object", "{}", Dict()},
      {"names without rows", R"({"value_name_ary":["id"],"values_ary":[]})", Dict()},
      {"rows without names", R"({"values_ary":[[1]]})", Dict()},
      {"empty names", R"({"value_name_ary":[],"values_ary":[[1],[]]})",
       Dict{{"0", Dict()}, {"1", Dict()}}},
      {"unset cell", R"({"value_name_ary":["id","name"],"values_ary":[[1,"a"],[2,"kst_null"]]})",
       Dict{{"0", Dict{{"id", std::int32_t{1}}, {"name", "a"}}},
            {"1", Dict{{"id", std::int32_t{2}}}}}},
      {"cell kinds",
       R"({"value_name_ary":["n","big","real","flag","nul","txt","arr"],
           "values_ary":[[7,3000000000,1.5,true,null,"0123",[1,"x"]]]})",
       Dict{{"0", Dict{{"n", std::int32_t{7}},
                       {"big", std::int64_t{3000000000}},
                       {"real", 1.5},
                       {"flag", true},
                       {"nul", ""},
                       {"txt", "0123"},
                       {"arr", Dict{{"0", std::int32_t{1}}, {"1", "x"}}}}}}},
      {"extra cells ignored", R"({"value_name_ary":["a"],"values_ary":[[1,2,3]]})",
       Dict{{"0", Dict{{"a", std::int32_t{1}}}}}},
      {"a repeated key takes its last value",
       R"({"value_name_ary":["x"],"values_ary":[[1]],"values_ary":[[2],[3]]})",
       Dict{{"0", Dict{{"x", std::int32_t{2}}}}, {"1", Dict{{"x", std::int32_t{3}}}}}},
      {"names in their text form",
       R"({"value_name_ary":[1,true,2.5,null],"values_ary":[[1,2,3,4]]})",
       Dict{{"0", Dict{{"1", std::int32_t{1}},
                       {"True", std::int32_t{2}},
                       {"2.5", std::int32_t{3}},
                       {"", std::int32_t{4}}}}}},
      {"object cell", R"({"value_name_ary":["o"],"values_ary":[[{"k":1,"r":2.0,"k":null}]]})",
       Dict{{"0", Dict{{"o", Dict{{"k", ""}, {"r", std::int32_t{2}}}}}}}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto table = Table(c.json, &error);
    ASSERT_TRUE(table) << c.what << ": " << error;
    EXPECT_EQ(Value(*table), Value(c.expected)) << c.what;
  }
  const auto table = Table(R"({"value_name_ary":["n","big"],"values_ary":[[7,3000000000]]})");
  EXPECT_TRUE((*table)["0"]["n"].IsInt32());
  EXPECT_TRUE((*table)["0"]["big"].IsInt64());
}

// Rows holding the same columns name them from one key list, unset cells left out; a row taken
// out keeps its keys after the table is gone, and a row changed apart changes alone.
TEST(KstJsonTest, RowsOfOneShapeShareTheirKeys) {
  auto table = Table(R"({"value_name_ary":["id","name","memo"],
                         "values_ary":[[1,"a","kst_null"],[2,"kst_null","m"],[3,"c","n"],
                                       [4,"d","kst_null"],[5,"kst_null","o"],[6,"f","p"]]})");
  ASSERT_TRUE(table);
  const auto row = [&](const char* key) -> const Dict& { return (*table)[key].AsDict(); };
  EXPECT_EQ(&row("0").EntryAt(1).first, &row("3").EntryAt(1).first);
  EXPECT_EQ(&row("1").EntryAt(1).first, &row("4").EntryAt(1).first);
  EXPECT_EQ(&row("2").EntryAt(2).first, &row("5").EntryAt(2).first);
  EXPECT_EQ(row("1").EntryAt(1).first, "memo");
  EXPECT_EQ(row("1").Find("name"), nullptr);
  EXPECT_EQ(row("4")["memo"].AsText(), "o");
  table->ValueAt(0).Set("memo", "added");
  (*table)["3"].Set("extra", 9);
  EXPECT_TRUE(table->ValueAt(4).TryGetDict()->Erase("id"));
  EXPECT_EQ(Value(row("0")), Value(Dict{{"id", std::int32_t{1}}, {"name", "a"}, {"memo", "added"}}));
  EXPECT_EQ(Value(row("3")), Value(Dict{{"id", std::int32_t{4}}, {"name", "d"}, {"extra", 9}}));
  EXPECT_EQ(Value(row("4")), Value(Dict{{"memo", "o"}}));
  EXPECT_EQ(Value(row("1")), Value(Dict{{"id", std::int32_t{2}}, {"memo", "m"}}));
  Value taken = std::move(table->ValueAt(1));
  table.reset();
  EXPECT_EQ(taken, Value(Dict{{"id", std::int32_t{2}}, {"memo", "m"}}));
}

TEST(KstJsonTest, MalformedTablesFail) {
  const char* cases[] = {
      R"({"value_name_ary":["a","b"],"values_ary":[[1]]})",    // fewer cells than names
      R"({"value_name_ary":["a","a"],"values_ary":[[1,2]]})",  // a name twice
      R"({"value_name_ary":["a"],"values_ary":[{"a":1}]})",    // a row that is no array
      R"({"value_name_ary":["a"],"values_ary":[[1]])",         // truncated JSON
      R"(17)",
      R"({"value_name_ary":["a"],"values_ary":7})",                         // rows no array
      R"({"value_name_ary":["a"],"values_ary":[[1]],"value_name_ary":7})",  // the last names
      // a later row failing after rows with texts were made (the second after its first cell)
      R"({"value_name_ary":["a","b"],"values_ary":[["long text of a row","x"],[1]]})",
      R"({"value_name_ary":["a","a"],"values_ary":[[1,"kst_null"],["long text of a row",3]]})",
  };
  for (const char* json : cases) {
    std::string error;
    EXPECT_FALSE(Table(json, &error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
  std::string error;
  EXPECT_FALSE(
      Table(R"({"value_name_ary":["a","a"],"values_ary":[[1,"kst_null"],[2,3]]})", &error));
  EXPECT_EQ(error, "column table: column \"a\" twice in row 1");
  // A name twice passes when one of its cells is unset.
  EXPECT_TRUE(Table(R"({"value_name_ary":["a","a"],"values_ary":[[1,"kst_null"]]})"));
}

TEST(KstJsonTest, FormatTestNeedsFiveCharacters) {
  codectest::ErrorLog log;
  EXPECT_EQ(KstJson::IsKstJsonFormat("KST_J{}"), true);
  EXPECT_EQ(KstJson::IsKstJsonFormat("{\"a\":1}"), false);
  EXPECT_EQ(KstJson::IsKstJsonFormat("KST_"), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "IsKstJsonFormat error: length:4 , str=KST_");
}

TEST(KstFileTest, ReadsEncipheredFilesOfBothForms) {
  testsupport::TempFolder folder;
  const std::string table_path = folder / "chara_data_m.dat";
  const std::string json_path = folder / "plain_m.dat";
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      table_path, R"(KST_J{"value_name_ary":["id"],"values_ary":[[5],[6]]})", kPassword));
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(json_path, R"({"1":{"id":"7","code":"007"}})",
                                                  kPassword));
  int error = -1;
  const auto table = KstFile::LoadLocalDBFile_toDicionary(table_path, kPassword, error);
  ASSERT_TRUE(table);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(table->EntryAt(1).first, "1");
  EXPECT_EQ((*table)["1"]["id"], Value(std::int32_t{6}));

  const auto plain = KstFile::LoadLocalDBFile_toDicionary(json_path, kPassword, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)["1"]["id"], Value(std::int32_t{7}));  // the converted-record typing
  EXPECT_EQ((*plain)["1"]["code"], Value("007"));

  const auto memory = KstFile::LoadLocalDBFile_toDicionary_fromMemory(
      *TextUtil::EncryptText("KST_J{}", kPassword), kPassword, error);
  ASSERT_TRUE(memory);
  EXPECT_TRUE(memory->empty());
}

// A payload that is not UTF-8 reads replaced (U+FFFD) when its check text is that of the
// replaced text, and fails its check when it is that of the stored bytes.
TEST(KstFileTest, MalformedUtf8ReadsReplacedOrFailsItsCheck) {
  const std::string padding(7000, ' ');  // past the deciphering's first piece
  struct Case {
    const char* what;
    std::string payload;
    bool check_of_replaced;
    int error;
    const char* name;  // the first row's "name", when the table reads
  };
  const Case cases[] = {
      {"column table, check of the bytes",
       "KST_J{\"value_name_ary\":[\"name\"],\"values_ary\":[[\"a\xff\"]]}", false,
       TextUtil::ERROR_CHECK, nullptr},
      {"column table, check of the replaced text",
       "KST_J{\"value_name_ary\":[\"name\"],\"values_ary\":[[\"a\xff\"]]}", true,
       TextUtil::ERROR_NONE, "a\xEF\xBF\xBD"},
      {"plain JSON, check of the replaced text", "{\"0\":{\"name\":\"\xE3\x81z\"}}", true,
       TextUtil::ERROR_NONE, "\xEF\xBF\xBDz"},
      {"deep in the text",
       "KST_J{\"value_name_ary\":[\"name\"]," + padding + "\"values_ary\":[[\"\xC0\xAF\"]]}", true,
       TextUtil::ERROR_NONE, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"deep in the text, check of the bytes",
       "KST_J{\"value_name_ary\":[\"name\"]," + padding + "\"values_ary\":[[\"\xC0\xAF\"]]}", false,
       TextUtil::ERROR_CHECK, nullptr},
      {"malformed JSON too", "KST_J{\"values_ary\":[\xff", true, KstFile::ERROR_FORMAT, nullptr},
      {"in the tag", "KST\xff{}", false, TextUtil::ERROR_CHECK, nullptr},
  };
  for (const auto& c : cases) {
    codectest::ErrorLog log;
    const std::string checked = c.check_of_replaced ? engine::SanitizeUtf8(c.payload) : c.payload;
    int error = -1;
    std::string reason;
    const auto table = KstFile::LoadLocalDBFile_toDicionary_fromMemory(
        ProtectedWithCheckOf(c.payload, checked), kPassword, error, &reason);
    EXPECT_EQ(error, c.error) << c.what;
    ASSERT_EQ(table.has_value(), c.name != nullptr) << c.what << ": " << reason;
    if (table) {
      EXPECT_EQ((*table)["0"]["name"], Value(c.name)) << c.what;
    }
    // As before: only an undecipherable text makes the format test's report.
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IsKstJsonFormat error: length:0 , str="),
              c.error == TextUtil::ERROR_CHECK ? 1 : 0)
        << c.what;
  }
}

// A payload shorter than the column-table tag is plain JSON: "{}" is a table without rows.
// Only an empty text stays unreadable.
TEST(KstFileTest, ATableShorterThanTheTagIsPlainJson) {
  codectest::ErrorLog log;
  struct Case {
    const char* payload;
    bool reads;
  };
  for (const Case& c : {Case{"{}", true}, Case{"[]", true}, Case{"{\"", false}, Case{"7", false}}) {
    int error = -1;
    const auto table = KstFile::LoadLocalDBFile_toDicionary_fromMemory(
        *TextUtil::EncryptText(c.payload, kPassword), kPassword, error);
    EXPECT_EQ(table.has_value(), c.reads) << c.payload;
    EXPECT_EQ(error, c.reads ? 0 : KstFile::ERROR_FORMAT) << c.payload;
    if (table) {
      EXPECT_TRUE(table->empty()) << c.payload;
    }
  }
  for (const std::string& line : log.lines())
    EXPECT_FALSE(line.starts_with("IsKstJsonFormat")) << "no format-test report: " << line;
  int error = -1;
  EXPECT_FALSE(KstFile::ReadTable("", error));
  EXPECT_EQ(error, KstFile::ERROR_FORMAT);
}

TEST(KstFileTest, UnreadableFilesGiveTheirErrorIds) {
  testsupport::TempFolder folder;
  const std::string damaged = folder / "damaged.dat";
  std::string text = *TextUtil::EncryptText("KST_J{}", kPassword);
  text[text.size() - 4] = text[text.size() - 4] == 'A' ? 'B' : 'A';  // a payload byte
  ASSERT_TRUE(engine::Files::WriteFile(damaged, text));
  const std::string broken = folder / "broken.dat";
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(broken, "KST_J{\"values_ary\":", kPassword));

  codectest::ErrorLog log;
  struct Case {
    std::string path;
    std::string_view password;
    int error;
  };
  const Case cases[] = {
      {folder / "missing.dat", kPassword, TextUtil::ERROR_LENGTH},
      {damaged, kPassword, TextUtil::ERROR_CHECK},
      {broken, "another password", TextUtil::ERROR_CHECK},
      {broken, kPassword, KstFile::ERROR_FORMAT},
  };
  for (const auto& c : cases) {
    int error = -1;
    std::string reason;
    EXPECT_FALSE(KstFile::LoadLocalDBFile_toDicionary(c.path, c.password, error, &reason))
        << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    EXPECT_FALSE(reason.empty()) << c.path;
  }
  // The three undecipherable files each report the untestable empty text once.
  const auto lines = log.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "IsKstJsonFormat error: length:0 , str="), 3);
}
