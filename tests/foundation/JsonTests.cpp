/*
 * Feeds JSON text and parsed values to the record converters and compares the records with
 * expected values, then checks the text written from values. Json::Parse keeps the JSON types and
 * serves as the plain reading beside the converters, which type numbers on their own terms;
 * ConvertJsonDataToList turns scalars into text. ByTypingRule restates the number typing apart
 * from the converters, so random texts and reals can be checked without listed answers. The random
 * inputs come from fixed seeds, so a failing text comes up again on the next run. Results are
 * optionals, asserted before they are dereferenced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"

namespace {

// One JSON member through the first and the second converter.
struct TypingCase {
  // Spliced into the object as it stands, so quotes inside the literal decide the JSON type: "7"
  // with quotes is a string member, 3.0 without them is a number.
  const char* json_value;
  Value first;
  // Differs from first in the null row alone: the second converter gives an empty text where the
  // first keeps a null value.
  Value second;
};

TEST(JsonReaderTest, NumberTypingOfConvertedRecords) {
  // Strings and numbers end up under one rule. The real 3.0 becomes the text 3 and so the integer
  // 3, while 1.5 has no integer form and stays text. 18446744073709551615 does not fit in int64_t,
  // so its digits are kept as text.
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

// The typing rule stated on its own: an integer text (NumberText) unless it has two or more
// characters and begins with "0".
Value ByTypingRule(const std::string& text) {
  // The length test lets a lone "0" through to become the integer 0, while "007", "00" and also
  // "0.5" stop here and keep their characters.
  if (text.size() > 1 && text[0] == '0') return Value(text);
  if (const auto n = NumberText::ParseInt64(text)) {
    // The narrower type is taken when the number fits: 2147483647 becomes an int32_t, 2147483648
    // stays an int64_t.
    if (*n >= INT32_MIN && *n <= INT32_MAX) return static_cast<int32_t>(*n);
    return *n;
  }
  return Value(text);
}

TEST(JsonReaderTest, TextTypingMatchesTheRuleOnRandomTexts) {
  std::mt19937 rng(3);
  // The tab is spelled as a backslash and a t, a JSON escape that the parser decodes. No piece
  // holds a quote or a lone backslash, so any joining of them is still a valid JSON string.
  const std::string pieces[] = {"0", "1", "9", "5", " ", "\\t", "-", "+", "a", ".", "e", ":"};
  // Fixed texts at the edges: the largest int64_t, one past it, the smallest, and numbers with
  // blanks or line breaks before, after or inside them.
  std::vector<std::string> texts = {"9223372036854775807",
                                    "9223372036854775808",
                                    "-9223372036854775808",
                                    "123456789012345678",
                                    "1234567890123456789",
                                    "2015-01-01 00:00:00",
                                    "12 ",
                                    "1 2",
                                    "\\n7",
                                    "7\\n",
                                    "- 1",
                                    "0 "};
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // Counts pieces, not characters, from 1 to 21. The largest int64_t has 19 digits, so the
    // longer runs go past what an integer can hold.
    const int length = 1 + static_cast<int>(rng() % 21);
    for (int c = 0; c < length; ++c) {
      // Mostly digits, so numbers and near-numbers dominate.
      text += rng() % 3 ? std::string(1, static_cast<char>('0' + rng() % 10))
                        : pieces[rng() % std::size(pieces)];
    }
    texts.push_back(text);
  }
  for (const std::string& json_text : texts) {
    const auto record = Common::JsonData2DictionaryEx("{\"k\":\"" + json_text + "\"}");
    ASSERT_TRUE(record) << json_text;
    const Value& got = (*record)["k"];
    ASSERT_TRUE(got.IsText() || got.IsInteger()) << json_text;
    // The rule has to see the decoded text, with a real tab in place of the escape, so the same
    // string is parsed on its own and its text is typed.
    const auto plain = Json::Parse("\"" + json_text + "\"");
    ASSERT_TRUE(plain);
    EXPECT_EQ(got, ByTypingRule(plain->ToText())) << json_text << " -> " << got.ToText();
  }
}

TEST(JsonReaderTest, RealsTypeAsTheirFifteenDigitText) {
  std::mt19937_64 rng(9);
  // Picked around the places where fifteen digits change the outcome. 1.0000000000000002 shortens
  // to 1 and so types as an integer, and 0.1 + 0.2 shortens to 0.3.
  std::vector<double> reals = {1.25,
                               -1.25,
                               0.1 + 0.2,
                               1e-4,
                               9.99e-5,
                               123456789012345.6,
                               999999999999999.9,
                               1e15,
                               1e21,
                               5e-324,
                               0.30000000000000004,
                               2.5e-3,
                               100.5,
                               1.0000000000000002,
                               0.999999999999999944,
                               -0.0,
                               7.0,
                               -3e9,
                               3.0,
                               100.0,
                               1e14,
                               99999999999999.98};
  for (int i = 0; i < 4000; ++i) {
    const double decimals = std::pow(10.0, static_cast<double>(rng() % 8));
    // A whole number from -1000000000 to 1000000000 over a power of ten from 1 to 10000000, which
    // gives everyday decimals: 1234500 over 1000 is 1234.5.
    reals.push_back(static_cast<double>(static_cast<int64_t>(rng() % 2000000001) - 1000000000) /
                    decimals);
    double bits;
    const uint64_t pattern = rng();
    // Random bits taken as a double reach the whole exponent range, very small and very large
    // values included. The copy avoids reading an integer through a pointer to double.
    std::memcpy(&bits, &pattern, sizeof bits);
    // Infinities and NaN have no JSON number form, so they are left out.
    if (std::isfinite(bits)) reals.push_back(bits);
  }
  for (const double v : reals) {
    char digits[40];
    // Seventeen significant digits bring a double back exactly, so the parser meets v itself and
    // the shortening to fifteen digits is the converter's work.
    std::snprintf(digits, sizeof digits, "%.17g", v);
    std::string json = std::string("{\"r\":") + digits;
    // Whole values print without a point: 1e15 comes out as 1000000000000000, which would be read
    // as an integer and miss the path for reals.
    if (json.find_first_of(".eE") == std::string::npos)
      json += ".0";  // a JSON real, not an integer
    json += "}";
    const auto record = Common::JsonData2DictionaryEx(json);
    ASSERT_TRUE(record) << json;
    const Value expected = ByTypingRule(NumberText::FormatDouble(v));
    EXPECT_EQ((*record)["r"], expected) << json << " -> " << (*record)["r"].ToText();
    const auto texts = Common::ConvertJsonDataToList(json);  // the text form, whole reals too
    ASSERT_TRUE(texts && texts->size() == 1) << json;
    EXPECT_EQ(texts->front()["r"], Value(NumberText::FormatDouble(v))) << json;
  }
}

// A repeated key keeps its first place and takes its last value, at every dictionary size.
TEST(JsonReaderTest, RepeatedKeysKeepTheirFirstPlaceAndTakeTheLastValue) {
  for (const int count : {3, 12, 100}) {
    std::string json = "{";
    for (int i = 0; i < count; ++i)
      json += "\"k" + std::to_string(i) + "\":\"" + std::to_string(i) + "\",";
    // k1 was written second with the value "1". The repeat must leave it at index 1 and add no
    // entry. The text "last" is not a number, so the three readers agree on its value.
    json += "\"k1\":\"last\"}";
    const auto plain = Json::Parse(json);
    const auto record = Common::JsonData2DictionaryEx(json);
    const auto texts = Common::ConvertJsonDataToList(json);
    ASSERT_TRUE(plain && record && texts) << json;
    for (const Dict* dict : {&plain->AsDict(), &*record, &texts->front()}) {
      ASSERT_EQ(dict->size(), static_cast<std::size_t>(count)) << count;
      EXPECT_EQ(dict->EntryAt(1).first, "k1");
      EXPECT_EQ((*dict)["k1"], Value("last"));
      EXPECT_TRUE(dict->Contains("k" + std::to_string(count - 1)));
    }
  }
}

// Rows usually repeat the keys of the row before; one that differs only by a repeated key
// is still merged, for short, word-sized and long keys.
TEST(JsonReaderTest, ARowRepeatingAKeyIsMergedAfterARowWithout) {
  for (const std::string prefix : {"k", "key", "key_0000", "a_rather_long_column_name_"}) {
    std::string first = "{", second = "{";
    for (int i = 0; i < 12; ++i) {
      // Keys of one length, so only their bytes tell the repeat apart.
      const std::string key = "\"" + prefix + (i < 10 ? "0" : "") + std::to_string(i) + "\"";
      first += key + ":\"" + std::to_string(i) + "\",";
      // The second row names its first key again in place of its last.
      second += (i == 11 ? "\"" + prefix + "00\"" : key) + ":\"" + std::to_string(i) + "\",";
    }
    // Both loops end on a comma, which is turned into the closing brace.
    first.back() = '}';
    second.back() = '}';
    const std::string json = "{\"a\":" + first + ",\"b\":" + second + "}";
    const std::string list = "[" + first + "," + second + "]";
    const auto plain = Json::Parse(json);
    const auto record = Common::JsonData2DictionaryEx(json);
    const auto texts = Common::ConvertJsonDataToList(list);
    ASSERT_TRUE(plain && record && texts) << json;
    for (const Dict* row : {&(*plain)["b"].AsDict(), &(*record)["b"].AsDict(), &(*texts)[1]}) {
      // The second row writes twelve members, 00 to 10 and then 00 again, which leaves eleven
      // keys, with 00 holding the last value, 11.
      EXPECT_EQ(row->size(), 11u) << prefix;
      // Compared as text because the typed record holds the integer 11 where the other two hold
      // the text.
      EXPECT_EQ((*row)[prefix + "00"].ToText(), "11") << prefix;
    }
    // Merging the repeat in the second row must not take a key from the first row, which came
    // before it with the same number of members.
    EXPECT_EQ((*record)["a"].size(), 12u);
  }
}

// Rows of one table hold their keys once between them (down to their nested records), a row
// with other keys holds its own, and a row taken out keeps its keys after the table is gone.
TEST(JsonReaderTest, RowsOfATableShareTheirKeys) {
  const std::string json =
      R"({"1":{"id":"1","sub":{"x":1},"n":2},"2":{"id":"2","sub":{"x":3},"n":4},
                               "3":{"id":"3","n":5,"extra":6}})";
  auto plain = Json::Parse(json);
  auto record = Common::JsonData2DictionaryEx(json);
  ASSERT_TRUE(plain && record);
  // Runs on the plain tree and on the typed record, since both are expected to share keys between
  // rows.
  for (Dict* table : {plain->TryGetDict(), &*record}) {
    const Dict& first = (*table)["1"].AsDict();
    const Dict& second = (*table)["2"].AsDict();
    const Dict& third = (*table)["3"].AsDict();
    // Compares addresses, not characters: equal keys stored twice would fail here.
    EXPECT_EQ(&first.EntryAt(0).first, &second.EntryAt(0).first);
    EXPECT_EQ(&first.EntryAt(2).first, &second.EntryAt(2).first);
    EXPECT_EQ(&first["sub"].AsDict().EntryAt(0).first, &second["sub"].AsDict().EntryAt(0).first);
    // The third row lacks "sub" and adds "extra", so "n" moves up to index 1 and the key list of
    // the rows before cannot serve it.
    EXPECT_EQ(third.EntryAt(0).first, "id");
    EXPECT_EQ(third.EntryAt(1).first, "n");
    EXPECT_EQ(third.EntryAt(2).first, "extra");
    // Index 1 is row "2". The references above point into the table, so their last use has to come
    // before the row is moved out and the table is emptied.
    Value taken = std::move(table->ValueAt(1));
    *table = Dict();
    // The typed record writes the id as the number 2, the plain tree as the quoted string it was
    // read from; x and n are numbers in both.
    EXPECT_EQ(Json::Write(taken), R"({"id":)" + std::string(table == &*record ? "2" : "\"2\"") +
                                      R"(,"sub":{"x":3},"n":4})");
  }
}

TEST(JsonReaderTest, KeysKeepDocumentOrderAndNestedObjectsConvert) {
  const auto record = Common::JsonData2DictionaryEx(R"({"z":"1","a":{"y":"02","b":"3"},"m":null})");
  ASSERT_TRUE(record);
  // Joining the keys in iteration order shows document order at once: sorted keys would give
  // "amz".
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
  // As a member of an object, 1.5 would become the text "1.5"; as an array element it stays a
  // real.
  EXPECT_EQ(a["2"], Value(1.5));
  EXPECT_EQ(a["3"], Value(true));
  EXPECT_TRUE(a["4"].IsNull());
  EXPECT_EQ(a["5"]["0"], Value(1));
  // An object inside an array brings the member typing back, so "9" becomes the integer 9.
  EXPECT_EQ(a["6"]["x"], Value(9));

  const auto second = Common::JsonData2DictionaryEx2(R"({"a":[null,"7",{"n":null}]})");
  ASSERT_TRUE(second);
  // The second converter replaces null inside arrays and nested objects too, yet leaves the array
  // string "7" as text.
  EXPECT_EQ((*second)["a"]["0"], Value(""));
  EXPECT_EQ((*second)["a"]["1"], Value("7"));
  EXPECT_EQ((*second)["a"]["2"]["n"], Value(""));
}

TEST(JsonReaderTest, TopLevelArrayAndErrors) {
  const auto top = Common::JsonData2DictionaryEx(R"([{"id":"1"},{"id":"2"}])");
  ASSERT_TRUE(top);
  // A top-level array becomes a record keyed by index, so "1" is the second element, whose id is
  // 2.
  EXPECT_EQ((*top)["1"]["id"], Value(2));

  // The last two are well-formed JSON, but a bare number or string has no members to make a record
  // of, so they fail with an error like the broken texts.
  const char* bad[] = {"", "{", R"({"a":1,})", "42", R"("text")"};
  for (const char* json : bad) {
    std::string error;
    EXPECT_FALSE(Common::JsonData2DictionaryEx(json, &error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
}

// A string with room for the parser's padding is read where it lies; whatever its spare
// capacity holds after the text must not change what is read, nor make bad text readable.
TEST(JsonReaderTest, TextReadInPlaceIgnoresWhatLiesPastItsEnd) {
  struct Case {
    const char* text;
    const char* after;  // left in the spare capacity, past the final null
  };
  // Several tails would complete a broken text if they were read: "e}" turns {"k":tru into a whole
  // object, and "]" closes [1,2.
  const Case cases[] = {
      {"12", "345678"},
      {"-1.5", "e300"},
      {R"({"a":1})", R"(,"b":2})"},
      {R"(["x",)", R"("y"])"},
      {R"("abc)", R"(def")"},
      {R"({"k":tru)", "e}"},
      {"[1,2", "]"},
      {"", "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string held;
    held.reserve(256);
    held = std::string(c.text) + '\0' + c.after;
    // Shrinking does not clear the buffer: the tail stays behind the final null, outside the
    // string but within its capacity.
    held.resize(std::strlen(c.text));
    // The assignment may have taken over the temporary's buffer in place of the reserved one, so
    // the spare room is checked here and not assumed.
    ASSERT_GE(held.capacity(), held.size() + 64);
    std::string copied_error;
    std::string held_error;
    // A view carries no capacity, so reading through it gives the reference result that the
    // in-place read is held to.
    const std::string_view view = held;
    const auto copied = Json::Parse(view, &copied_error);
    const auto in_place = Json::Parse(held, &held_error);
    ASSERT_EQ(in_place.has_value(), copied.has_value()) << held_error;
    if (copied) {
      EXPECT_EQ(*in_place, *copied);
    }
    // The messages must match as well, so a failure in place is the same failure and not one
    // caused by the tail.
    EXPECT_EQ(held_error, copied_error);
    const auto converted = Common::JsonData2DictionaryEx(held);
    const auto converted_copy = Common::JsonData2DictionaryEx(view);
    ASSERT_EQ(converted.has_value(), converted_copy.has_value());
    if (converted) {
      EXPECT_EQ(*converted, *converted_copy);
    }
  }
}

TEST(JsonReaderTest, TreesFarLargerThanTheirTextAreUnreadable) {
  // Joins count copies of the item into an array: "0" three times gives [0,0,0].
  const auto repeated = [](const std::string& item, int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
    return out + "]";
  };
  std::string rows = "{";
  for (int row = 0; row < 5000; ++row) {
    const std::string id = std::to_string(100000 + row);
    rows += (row ? ",\"" : "\"") + id + R"(":{"id":")" + id + R"(","name":"heroine )" + id +
            R"(","rate":1.25,"flag":true,"count":)" + std::to_string(row * 7) + "}";
  }
  rows += "}";
  struct Case {
    const char* what;
    std::string text;
    bool readable;
  };
  // Each small item becomes a whole entry of the tree: long runs of them are refused past
  // the fixed allowance, while master-like rows and long texts read.
  const Case cases[] = {
      {"a long list of zeros", repeated("0", 1000000), false},
      {"a long list of empty lists", repeated("[]", 1000000), false},
      {"a short list of zeros", repeated("0", 100000), true},
      {"master-like rows", rows, true},
      {"one long text", "[\"" + std::string(8 << 20, 't') + "\"]", true},
  };
  // The length of the text is not what decides: a million zeros take about 2 MB and are refused,
  // while a single string of 8 MB is read as one entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string plain_error, record_error, list_error;
    EXPECT_EQ(Json::Parse(c.text, &plain_error).has_value(), c.readable) << plain_error;
    EXPECT_EQ(Common::JsonData2DictionaryEx(c.text, &record_error).has_value(), c.readable);
    if (c.readable) continue;
    EXPECT_FALSE(Common::ConvertJsonDataToList(c.text, &list_error));
    for (const std::string& error : {plain_error, record_error, list_error})
      EXPECT_NE(error.find("would build more than"), std::string::npos) << error;
  }
}

TEST(JsonReaderTest, ConvertersAcceptAParsedPlainValue) {
  const char* json = R"({"n":"12","r":2.0,"s":"0.5","l":[1,"x"]})";
  const auto parsed = Json::Parse(json);
  ASSERT_TRUE(parsed);
  // Plain parsing leaves the digits as a string and the list as a list indexed by number; typing
  // and index records come with the converters.
  EXPECT_EQ((*parsed)["n"], Value("12"));
  EXPECT_EQ((*parsed)["l"][1], Value("x"));
  // Converting a tree parsed beforehand must give the same record as converting the text directly.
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
  // A nested array is not expanded in the text form: the fixed text kListText stands in its place,
  // while a nested object stays a record.
  EXPECT_EQ(row["e"], Value(std::string(Value::kListText)));
  // A single object is accepted as well and comes back as a list of one row.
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
  // The divisions give infinity and NaN, which JSON cannot express.
  EXPECT_EQ(Json::Write(Value(List{Value(1.0 / 0.0), Value(0.0 / 0.0)})), "[null,null]");
  // Standard JSON readers accept true and false in lower case alone, which the default form does
  // not write.
  EXPECT_EQ(Json::Write(Value(Dict{{"a", Value(List{true, false})}}), Json::BoolText::Literals),
            R"({"a":[true,false]})");
}

TEST(JsonWriterTest, WrittenTextReadsBackWithTheSameTexts) {
  Dict record{
      {"name", "a\"b\\c\n"}, {"list", Value(List{1, "x"})}, {"nested", Value(Dict{{"k", "v"}})}};
  const std::string json = Common::ConvertObjectToJsonStr(Value(record));
  const auto back = Json::Parse(json);
  ASSERT_TRUE(back) << json;
  // Quote, backslash and line break leave as escapes and must come back as the same single
  // characters.
  EXPECT_EQ((*back)["name"], Value("a\"b\\c\n"));
  EXPECT_EQ((*back)["list"][0], Value(1));
  EXPECT_EQ((*back)["nested"]["k"], Value("v"));
}

}  // namespace
