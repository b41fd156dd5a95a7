#include <gtest/gtest.h>

#include <string>

#include "foundation/Common.h"
#include "foundation/Json.h"

namespace {

// One JSON member through the first and the second converter.
struct TypingCase {
  const char* json_value;
  Value first;
  Value second;
};

TEST(JsonReaderTest, NumberTypingOfConvertedRecords) {
  const TypingCase cases[] = {
      {R"("7")", Value(7), Value(7)},
      {R"("0")", Value(0), Value(0)},
      {R"("007")", Value("007"), Value("007")},
      {R"("00")", Value("00"), Value("00")},
      {R"(" 12 ")", Value(12), Value(12)},
      {R"("-5")", Value(-5), Value(-5)},
      {R"("+5")", Value(5), Value(5)},
      {R"("12a")", Value("12a"), Value("12a")},
      {R"("")", Value(""), Value("")},
      {R"("2147483647")", Value(2147483647), Value(2147483647)},
      {R"("2147483648")", Value(int64_t{2147483648}), Value(int64_t{2147483648})},
      {R"(9876543210)", Value(int64_t{9876543210}), Value(int64_t{9876543210})},
      {R"(-2147483649)", Value(int64_t{-2147483649}), Value(int64_t{-2147483649})},
      {R"(18446744073709551615)", Value("18446744073709551615"), Value("18446744073709551615")},
      {R"(3.0)", Value(3), Value(3)},
      {R"(1.5)", Value("1.5"), Value("1.5")},
      {R"(0.5)", Value("0.5"), Value("0.5")},
      {R"(1e20)", Value("1E+20"), Value("1E+20")},
      {R"(true)", Value("True"), Value("True")},
      {R"(false)", Value("False"), Value("False")},
      {R"(null)", Value(), Value("")},
  };
  for (const auto& c : cases) {
    const std::string json = std::string(R"({"k":)") + c.json_value + "}";
    const auto first = Common::JsonData2DictionaryEx(json);
    const auto second = Common::JsonData2DictionaryEx2(json);
    ASSERT_TRUE(first && second) << json;
    EXPECT_EQ((*first)["k"], c.first) << json << " -> " << (*first)["k"].ToText();
    EXPECT_EQ((*second)["k"], c.second) << json << " -> " << (*second)["k"].ToText();
  }
}

TEST(JsonReaderTest, KeysKeepDocumentOrderAndNestedObjectsConvert) {
  const auto record = Common::JsonData2DictionaryEx(R"({"z":"1","a":{"y":"02","b":"3"},"m":null})");
  ASSERT_TRUE(record);
  std::string keys;
  for (const auto& [key, value] : *record) keys += key;
  EXPECT_EQ(keys, "zam");
  EXPECT_EQ((*record)["a"]["y"], Value("02"));
  EXPECT_EQ((*record)["a"]["b"], Value(3));
  EXPECT_TRUE((*record)["m"].IsNull());
}

TEST(JsonReaderTest, ArraysBecomeIndexRecordsWithElementsKeepingTheirJsonType) {
  const auto record = Common::JsonData2DictionaryEx(R"({"a":["5",5,1.5,true,null,[1],{"x":"9"}]})");
  ASSERT_TRUE(record);
  const Value& a = (*record)["a"];
  ASSERT_TRUE(a.IsDict());
  EXPECT_EQ(a["0"], Value("5"));  // strings inside arrays are not typed
  EXPECT_EQ(a["1"], Value(5));
  EXPECT_EQ(a["2"], Value(1.5));
  EXPECT_EQ(a["3"], Value(true));
  EXPECT_TRUE(a["4"].IsNull());
  EXPECT_EQ(a["5"]["0"], Value(1));
  EXPECT_EQ(a["6"]["x"], Value(9));

  const auto second = Common::JsonData2DictionaryEx2(R"({"a":[null,"7",{"n":null}]})");
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["a"]["0"], Value(""));
  EXPECT_EQ((*second)["a"]["1"], Value("7"));
  EXPECT_EQ((*second)["a"]["2"]["n"], Value(""));
}

TEST(JsonReaderTest, TopLevelArrayAndErrors) {
  const auto top = Common::JsonData2DictionaryEx(R"([{"id":"1"},{"id":"2"}])");
  ASSERT_TRUE(top);
  EXPECT_EQ((*top)["1"]["id"], Value(2));

  const char* bad[] = {"", "{", R"({"a":1,})", "42", R"("text")"};
  for (const char* json : bad) {
    std::string error;
    EXPECT_FALSE(Common::JsonData2DictionaryEx(json, &error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
}

TEST(JsonReaderTest, ConvertersAcceptAParsedPlainValue) {
  const char* json = R"({"n":"12","r":2.0,"s":"0.5","l":[1,"x"]})";
  const auto parsed = Json::Parse(json);
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["n"], Value("12"));
  EXPECT_EQ((*parsed)["l"][1], Value("x"));
  EXPECT_EQ(Common::JsonData2DictionaryEx(*parsed), Common::JsonData2DictionaryEx(json));
  EXPECT_EQ(Common::JsonData2DictionaryEx2(*parsed), Common::JsonData2DictionaryEx2(json));
  EXPECT_TRUE(Common::JsonData2DictionaryEx_array(Value("not an array")).empty());
}

TEST(JsonReaderTest, TextRecordList) {
  const auto list = Common::ConvertJsonDataToList(R"([{"a":1,"b":{"c":2.5},"d":null,"e":[1]}])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  const Dict& row = (*list)[0];
  EXPECT_EQ(row["a"], Value("1"));
  EXPECT_EQ(row["b"]["c"], Value("2.5"));
  EXPECT_TRUE(row["d"].IsNull());
  EXPECT_EQ(row["e"], Value(std::string(Value::kListText)));
  const auto one = Common::ConvertJsonDataToList(R"({"a":true})");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0]["a"], Value("True"));
}

TEST(JsonWriterTest, OutputForms) {
  struct Case {
    Value value;
    const char* json;
  };
  const Case cases[] = {
      {Value(Dict{{"a", 1}, {"c", Value(List{true, 2.5})}}), R"({"a":1,"c":[True,2.5]})"},
      {Value("\\"), R"("\\")"},
      {Value("\""), R"("\"")"},
      {Value("line\nbreak\ttab\x01"), R"("line\u000abreak\u0009tab\u0001")"},
      {Value("日本"), "\"日本\""},
      {Value(List{}), "[]"},
      {Value(Dict{}), "{}"},
      {Value(), "null"},
      {Value(Dict{{"n", Value()}}), R"({"n":null})"},
      {Value(false), "False"},
      {Value(-12), "-12"},
      {Value(uint64_t{18446744073709551615u}), "18446744073709551615"},
      {Value(0.1f), "0.1"},
      {Value(1.0 / 3.0), "0.333333333333333"},
      {Value(100.0), "100"},
      {Value(1e-7), "1E-07"},
      {Value(1e15), "1E+15"},
      {Value(123456789012345.0), "123456789012345"},
      {Value(0.0001), "0.0001"},
      {Value(-0.0), "0"},
      {Value(Value::Bytes{1, 255}), "[1,255]"},
      {Value(Dict{{"k\"", 1}}), R"({"k\"":1})"},
  };
  for (const auto& c : cases) EXPECT_EQ(Common::ConvertObjectToJsonStr(c.value), c.json);
}

TEST(JsonWriterTest, NonFiniteRealsBecomeNullAndBoolLiteralsOnRequest) {
  EXPECT_EQ(Json::Write(Value(List{Value(1.0 / 0.0), Value(0.0 / 0.0)})), "[null,null]");
  EXPECT_EQ(Json::Write(Value(Dict{{"a", Value(List{true, false})}}), Json::BoolText::Literals),
            R"({"a":[true,false]})");
}

TEST(JsonWriterTest, WrittenTextReadsBackWithTheSameTexts) {
  Dict record{
      {"name", "a\"b\\c\n"}, {"list", Value(List{1, "x"})}, {"nested", Value(Dict{{"k", "v"}})}};
  const std::string json = Common::ConvertObjectToJsonStr(Value(record));
  const auto back = Json::Parse(json);
  ASSERT_TRUE(back) << json;
  EXPECT_EQ((*back)["name"], Value("a\"b\\c\n"));
  EXPECT_EQ((*back)["list"][0], Value(1));
  EXPECT_EQ((*back)["nested"]["k"], Value("v"));
}

}  // namespace
