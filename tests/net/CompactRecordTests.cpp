#include <gtest/gtest.h>

#include "net/codec/AJStrParser.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {

enum class Color : std::int32_t { Red = 1, Blue = 2 };

DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return *DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace

TEST(ResStrParserTest, FieldsAreTypedInOrderAndEmptyFieldsAreFields) {
  ResStrParser parser;
  parser.ImportString("1\t\t3000000000\t0\t2\tname");
  ASSERT_EQ(parser.Count(), 6);
  EXPECT_EQ(parser.GetValInc<std::int32_t>(), 1);
  EXPECT_EQ(parser.GetValInc<std::string>(), "");
  EXPECT_EQ(parser.GetValInc<std::int64_t>(), 3000000000);
  EXPECT_EQ(parser.GetValInc<DateTime>(), At(2014, 12, 31, 15, 0, 0));  // compact 0
  EXPECT_EQ(parser.GetValInc<Color>(), Color::Blue);
  EXPECT_EQ(parser.GetValInc<std::string>(), "name");
  EXPECT_TRUE(parser.status().ok());

  struct Case {
    const char* what;
    bool (*read)(ResStrParser&);
  };
  const Case failures[] = {
      {"empty field as a number", [](ResStrParser& p) { return p.GetVal<std::int32_t>(1) == 0; }},
      {"64-bit value as int32", [](ResStrParser& p) { return p.GetVal<std::int32_t>(2) == 0; }},
      {"text as a time", [](ResStrParser& p) { return p.GetVal<DateTime>(5) == DateTime(); }},
      {"past the last field", [](ResStrParser& p) { return p.GetValInc<std::string>().empty(); }},
      {"negative index", [](ResStrParser& p) { return p.GetVal<std::int32_t>(-1) == 0; }},
  };
  for (const auto& c : failures) {
    ResStrParser p = parser;
    EXPECT_TRUE(c.read(p)) << c.what;
    EXPECT_FALSE(p.status().ok()) << c.what;
  }
}

TEST(ResStrParserTest, SeparatorAndClear) {
  ResStrParser parser;
  parser.SetSeparator('\n');
  parser.ImportString("a\tb\nc");
  EXPECT_EQ(parser.Count(), 2);
  EXPECT_EQ(parser.GetVal<std::string>(0), "a\tb");
  parser.ImportString("");
  EXPECT_EQ(parser.Count(), 1);
  parser.Clear();
  EXPECT_EQ(parser.Count(), 0);
}

TEST(AJStrParserTest, ClientRecordsRoundTripAsTexts) {
  AJStrParser writer;
  writer.Add(std::string("1"));
  writer.Add(5);
  writer.Add(Color::Red);
  writer.AddNull();
  EXPECT_EQ(writer.CreateString(), R"(AJ["1","5","1",null])");

  AJStrParser reader;
  ASSERT_TRUE(reader.ImportString(writer.CreateString()));
  EXPECT_EQ(reader.GetValInc<std::int32_t>(), 1);
  EXPECT_EQ(reader.GetValInc<std::int32_t>(), 5);
  EXPECT_TRUE(reader.status().ok());
  // Texts are not enumerations or times.
  EXPECT_EQ(reader.GetVal<Color>(2), Color{0});
  EXPECT_FALSE(reader.status().ok());
  AJStrParser times;
  times.ImportString(writer.CreateString());
  times.GetVal<DateTime>(0);
  EXPECT_FALSE(times.status().ok());
  EXPECT_EQ(reader.GetVal<std::string>(3), "");  // null read as the empty text
}

TEST(AJStrParserTest, ServerRecordsKeepTheirKinds) {
  AJStrParser parser;
  ASSERT_TRUE(parser.ImportString(R"(AJ[2,"x",1.5,86400,"12"])"));
  EXPECT_EQ(parser.GetValInc<Color>(), Color::Blue);
  EXPECT_EQ(parser.GetValInc<std::string>(), "x");
  EXPECT_EQ(parser.GetValInc<float>(), 1.5f);
  EXPECT_EQ(parser.GetValInc<DateTime>(), At(2015, 1, 1, 15, 0, 0));
  EXPECT_EQ(parser.GetValInc<std::int32_t>(), 12);
  EXPECT_TRUE(parser.status().ok());
  EXPECT_EQ(parser.GetVal<std::string>(0), "");  // a number is not a text
  EXPECT_FALSE(parser.status().ok());

  // An object's member values by the converted-record rule.
  AJStrParser object;
  ASSERT_TRUE(object.ImportString(R"(AJ{"a":"7","b":"007"})"));
  EXPECT_EQ(object.GetVal<Color>(0), Color{7});
  EXPECT_EQ(object.GetVal<std::string>(1), "007");

  // Without "AJ", or with malformed JSON, the earlier list stays.
  EXPECT_FALSE(parser.ImportString("[1,2]"));
  EXPECT_FALSE(parser.ImportString("A"));
  EXPECT_EQ(parser.Count(), 5);
  AJStrParser broken;
  EXPECT_FALSE(broken.ImportString("AJ[1,"));
  EXPECT_FALSE(broken.status().ok());
  EXPECT_TRUE(broken.IsEmpty());
}

TEST(CastMethodTest, TypedReadsWithDefaults) {
  const Dict row{{"text12", "12"},
                 {"int12", std::int32_t{12}},
                 {"null", Value()},
                 {"big", std::int64_t{5000000000}},
                 {"real", 1.5},
                 {"zero", std::int32_t{0}},
                 {"True", "True"},
                 {"FALSE", "FALSE"},
                 {"yes", "yes"},
                 {"flag", true},
                 {"dashed", "2016-01-02 03:04:05"},
                 {"digits", "20160102030405"},
                 {"bad date", "2016-13-02 03:04:05"}};
  struct IntCase {
    const char* key;
    std::int32_t expected;
    bool ok;
  };
  const IntCase ints[] = {{"text12", 12, true}, {"int12", 12, true}, {"null", -1, true},
                          {"absent", -1, true}, {"big", -1, false},  {"real", -1, false},
                          {"flag", -1, false},  {"yes", -1, false}};
  for (const auto& c : ints) {
    ReadStatus status;
    EXPECT_EQ(CastMethod::GetInt(row, c.key, -1, status), c.expected) << c.key;
    EXPECT_EQ(status.ok(), c.ok) << c.key;
  }
  struct BoolCase {
    const char* key;
    bool expected;
    bool ok;
  };
  const BoolCase bools[] = {{"zero", false, true},  {"int12", true, true}, {"True", true, true},
                            {"FALSE", false, true}, {"flag", true, true},  {"absent", true, true},
                            {"real", true, true},   {"yes", true, false}};
  for (const auto& c : bools) {
    ReadStatus status;
    EXPECT_EQ(CastMethod::GetBoolean(row, c.key, true, status), c.expected) << c.key;
    EXPECT_EQ(status.ok(), c.ok) << c.key;
  }

  ReadStatus status;
  EXPECT_EQ(CastMethod::GetLong(row, "big", 0, status), 5000000000);
  EXPECT_EQ(CastMethod::GetFloat(row, "real", 0, status), 1.5f);
  EXPECT_EQ(CastMethod::GetString(row, "int12", "", status), "12");
  EXPECT_EQ(CastMethod::GetString(row, "flag", "", status), "True");
  EXPECT_EQ(CastMethod::GetString(row, "null", "def", status), "def");
  EXPECT_EQ(CastMethod::GetDate(row, "dashed", "", status), At(2016, 1, 2, 3, 4, 5));
  EXPECT_EQ(CastMethod::GetDate(row, "digits", "", status), At(2016, 1, 2, 3, 4, 5));
  EXPECT_EQ(CastMethod::GetDate(row, "absent", "2015-01-01 00:00:00", status),
            At(2015, 1, 1, 0, 0, 0));
  EXPECT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(CastMethod::GetDate2(row, "bad date", DateTime(), status), DateTime());
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.error().find("bad date"), std::string::npos);
}

// Fields named as their keys with a leading underscore read in order with zero defaults; the
// first failing key is the one the status names.
TEST(CastMethodTest, NamedFieldsReadTheirOwnKeys) {
  const Dict row{{"man_id", "7"}, {"lv", std::int32_t{3}}, {"img", "a.png"}, {"big", "x"},
                 {"worse", "y"}};
  std::int32_t _man_id = -1, _lv = -1, _absent = -1;
  std::string _img = "old";
  ReadStatus status;
  PITCH_CAST_FIELDS(GetInt, row, status, _man_id, _lv, _absent);
  PITCH_CAST_FIELDS(GetString, row, status, _img);
  EXPECT_EQ(_man_id, 7);
  EXPECT_EQ(_lv, 3);
  EXPECT_EQ(_absent, 0);
  EXPECT_EQ(_img, "a.png");
  EXPECT_TRUE(status.ok()) << status.error();

  std::int64_t _big = 1, _worse = 1;
  PITCH_CAST_FIELDS(GetLong, row, status, _big, _worse);
  EXPECT_EQ(_big, 0);
  EXPECT_EQ(_worse, 0);
  EXPECT_NE(status.error().find("big"), std::string::npos) << status.error();
}
