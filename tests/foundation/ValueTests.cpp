#include "foundation/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

struct ErrorCounter {
  int count = 0;
  int id = engine::AddLogHook([this](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++count;
  });
  ~ErrorCounter() { engine::RemoveLogHook(id); }
};

TEST(ValueTest, IntegersKeepTheirWidthAndSignedness) {
  struct Case {
    Value value;
    Value::Type type;
    std::string text;
  };
  const Case cases[] = {
      {Value(int32_t{-5}), Value::Type::Int32, "-5"},
      {Value(uint32_t{4000000000u}), Value::Type::UInt32, "4000000000"},
      {Value(int64_t{-9000000000}), Value::Type::Int64, "-9000000000"},
      {Value(uint64_t{18446744073709551615u}), Value::Type::UInt64, "18446744073709551615"},
      {Value(short{7}), Value::Type::Int32, "7"},
      {Value(true), Value::Type::Bool, "True"},
      {Value(2.5f), Value::Type::Float, "2.5"},
      {Value(0.1), Value::Type::Double, "0.1"},
      {Value(2.0), Value::Type::Double, "2"},
      {Value("abc"), Value::Type::Text, "abc"},
      {Value(), Value::Type::Null, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.type(), c.type) << c.text;
    EXPECT_EQ(c.value.ToText(), c.text);
  }
}

TEST(ValueTest, ExactReadsFailOnOtherTypesAndLogOnce) {
  ErrorCounter errors;
  const Value number(int64_t{12});
  EXPECT_FALSE(number.IsInt32());
  EXPECT_FALSE(number.TryGetInt32().has_value());
  EXPECT_EQ(number.TryGetInteger(), 12);
  EXPECT_EQ(number.AsInt32(-1), -1);
  EXPECT_EQ(errors.count, 1);
  EXPECT_EQ(number.AsInt64(), 12);
  EXPECT_EQ(Value("x").AsText(), "x");
  EXPECT_TRUE(Value(3).AsText().empty());
  EXPECT_EQ(errors.count, 2);
  EXPECT_FALSE(Value(uint64_t{1} << 63).TryGetInteger().has_value());
}

TEST(ValueTest, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
  Dict d;
  d.Set("b", 1);
  d.Set("a", 2);
  d["c"] = "three";
  d.Set("b", 10);
  std::string order;
  for (const auto& [key, value] : d) order += key + "=" + value.ToText() + ";";
  EXPECT_EQ(order, "b=10;a=2;c=three;");
  EXPECT_EQ(d.size(), 3u);
  ASSERT_NE(d.Find("a"), nullptr);
  EXPECT_EQ(d.Find("zz"), nullptr);
  EXPECT_TRUE(d["missing"].IsNull());  // mutable [] inserts
  EXPECT_EQ(d.size(), 4u);
  const Dict& cd = d;
  EXPECT_TRUE(cd["other"].IsNull());
  EXPECT_EQ(cd.size(), 4u);
  EXPECT_TRUE(d.Erase("a"));
  EXPECT_EQ(d.EntryAt(1).first, "c");
}

TEST(ValueTest, NestedAccessCopyAndMove) {
  Value root;
  root["user"]["id"] = 7;
  root["list"].Append(1);
  root["list"].Append("two");
  EXPECT_EQ(root["user"]["id"].AsInt32(), 7);
  EXPECT_EQ(root["list"][1].AsText(), "two");
  EXPECT_TRUE(root["list"][5].IsNull());
  EXPECT_EQ(root.Find("nothing"), nullptr);

  Value copy = root;
  copy["user"]["id"] = 8;
  EXPECT_EQ(root["user"]["id"].AsInt32(), 7);
  EXPECT_FALSE(copy == root);

  Value moved = std::move(copy);
  EXPECT_EQ(moved["user"]["id"].AsInt32(), 8);
}

TEST(ValueTest, WritingKeysIntoANonDictionaryChangesNothing) {
  ErrorCounter errors;
  Value text("keep");
  text["k"] = 1;
  EXPECT_EQ(text.AsText(), "keep");
  EXPECT_EQ(errors.count, 1);
}

TEST(ValueTest, LargeDictionaryLooksUpEveryKey) {
  Dict rows;
  rows.Reserve(40000);
  for (int i = 0; i < 40000; ++i) rows.Set(std::to_string(i), i);
  ASSERT_EQ(rows.size(), 40000u);
  for (int i = 0; i < 40000; i += 997) EXPECT_EQ(rows[std::to_string(i)].AsInt32(), i);
  EXPECT_EQ(rows.EntryAt(39999).first, "39999");
}

// Set, Erase, copy and lookups against a plain ordered model, through the sizes where the
// dictionary switches from linear search to its hash index and grows the index.
TEST(ValueTest, DictionaryMatchesAnOrderedModel) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    Dict dict;
    std::vector<std::pair<std::string, int>> model;
    const int key_space = 5 + round * 7;
    for (int op = 0; op < 400; ++op) {
      const std::string key = "k" + std::to_string(rng() % key_space);
      auto it = std::find_if(model.begin(), model.end(), [&](auto& e) { return e.first == key; });
      if (rng() % 5 == 0) {
        EXPECT_EQ(dict.Erase(key), it != model.end());
        if (it != model.end()) model.erase(it);
      } else {
        const int v = static_cast<int>(rng() % 1000);
        dict.Set(key, v);
        if (it != model.end()) {
          it->second = v;
        } else {
          model.emplace_back(key, v);
        }
      }
    }
    const Dict copy = dict;
    ASSERT_EQ(copy.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
      EXPECT_EQ(copy.EntryAt(i).first, model[i].first);
      const Value* found = copy.Find(model[i].first);
      ASSERT_NE(found, nullptr) << model[i].first;
      EXPECT_EQ(found->AsInt32(), model[i].second);
    }
    EXPECT_EQ(copy.Find("absent"), nullptr);
    EXPECT_TRUE(copy == dict);
  }
}

}  // namespace
