#include "foundation/record/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/io/Log.h"

namespace {

// The plain ordered model the randomized dictionary tests check against.
using OrderedModel = std::vector<std::pair<std::string, int>>;

OrderedModel::iterator FindIn(OrderedModel& model, const std::string& key) {
  return std::find_if(model.begin(), model.end(), [&](auto& e) { return e.first == key; });
}

// Sets key to v in place, or at the end when `it` (FindIn's answer for key) found none.
void SetIn(OrderedModel& model, OrderedModel::iterator it, const std::string& key, int v) {
  if (it != model.end()) {
    it->second = v;
  } else {
    model.emplace_back(key, v);
  }
}

// Rows of one table with the given columns, cell c of row r holding c * 10 + r.
std::vector<Dict> RowsWithColumns(const std::vector<std::string>& keys, int count) {
  Dict columns;
  for (const std::string& key : keys) columns.AppendNew(key, Value());
  std::vector<Dict> rows(count);
  for (int r = 0; r < count; ++r) {
    for (std::size_t c = 0; c < keys.size(); ++c) {
      rows[r].AppendNewLike(columns, c, static_cast<int>(c * 10) + r);
    }
  }
  return rows;
}

// The entry a linear search of the row's own keys finds, or null.
const Value* SearchedEntry(const Dict& row, std::string_view key) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row.EntryAt(i).first == key) return &row.EntryAt(i).second;
  }
  return nullptr;
}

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
    OrderedModel model;
    const int key_space = 5 + round * 7;
    for (int op = 0; op < 400; ++op) {
      const std::string key = "k" + std::to_string(rng() % key_space);
      auto it = FindIn(model, key);
      if (rng() % 5 == 0) {
        EXPECT_EQ(dict.Erase(key), it != model.end());
        if (it != model.end()) model.erase(it);
      } else {
        const int v = static_cast<int>(rng() % 1000);
        dict.Set(key, v);
        SetIn(model, it, key, v);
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

TEST(ValueTest, CopiesAndMovesKeepTypeAndValue) {
  const Value cases[] = {
      Value(),
      Value(true),
      Value(false),
      Value(std::numeric_limits<int32_t>::min()),
      Value(std::numeric_limits<uint32_t>::max()),
      Value(std::numeric_limits<int64_t>::min()),
      Value(std::numeric_limits<uint64_t>::max()),
      Value(-2.5f),
      Value(-0.0),
      Value(1e300),
      Value("short"),
      Value(std::string(100, 'x')),
      Value(Value::Bytes{0, 1, 255}),
      Value(Dict{{"a", 1}, {"b", Value(List{"x", 2.5})}}),
      Value(List{Value(), Value(Dict{{"k", "v"}})}),
  };
  for (const Value& original : cases) {
    const std::string text = original.ToText();
    Value copy = original;
    EXPECT_EQ(copy.type(), original.type()) << text;
    EXPECT_EQ(copy, original) << text;
    Value moved = std::move(copy);
    EXPECT_EQ(moved, original) << text;
    Value assigned(7);
    assigned = moved;
    EXPECT_EQ(assigned, original) << text;
    assigned = Value("other");
    assigned = std::move(moved);
    EXPECT_EQ(assigned, original) << text;
    EXPECT_EQ(assigned.ToText(), text);
  }
  EXPECT_EQ(Value(std::numeric_limits<uint64_t>::max()).TryGetUInt64(),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(Value(-2.5f).TryGetFloat(), -2.5f);
  EXPECT_TRUE(std::signbit(*Value(-0.0).TryGetDouble()));
  EXPECT_FALSE(Value(std::nan("")) == Value(std::nan("")));  // as for the reals themselves
}

TEST(ValueTest, MovingAPartOfAValueOverTheWholeKeepsThePart) {
  Value root;
  root["child"]["leaf"] = "kept";
  root["other"] = 1;
  root = std::move(root["child"]);
  EXPECT_EQ(root["leaf"].AsText(), "kept");
  EXPECT_EQ(root.Find("other"), nullptr);

  Dict table;
  for (int i = 0; i < 20; ++i) table.Set(std::to_string(i), Value(Dict{{"row", i}}));
  table = std::move(*table.Find("7")->TryGetDict());
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table["row"].AsInt32(), 7);
}

// Values hold text and containers apart: moving a value (a list growing, a row moved into its
// table) hands the same object over, so what a reader points at stays valid, and the source
// is left null rather than owning it twice.
TEST(ValueTest, HeldTextAndContainersStayPutWhenTheirValueMoves) {
  List list;
  list.emplace_back(std::string(40, 't'));
  list.emplace_back(Dict{{"k", 1}});
  list.emplace_back(List{1, 2});
  const auto text = list[0].TryGetText();
  const Dict* dict = list[1].TryGetDict();
  const List* inner = list[2].TryGetList();
  for (int i = 0; i < 1000; ++i) list.emplace_back(i);
  EXPECT_EQ(list[0].TryGetText()->data(), text->data());
  EXPECT_EQ(list[1].TryGetDict(), dict);
  EXPECT_EQ(list[2].TryGetList(), inner);
  EXPECT_EQ(*text, std::string(40, 't'));

  Value moved = std::move(list[1]);
  EXPECT_EQ(moved.TryGetDict(), dict);
  EXPECT_TRUE(list[1].IsNull());
  list[0] = std::move(list[2]);
  EXPECT_EQ(list[0].TryGetList(), inner);
  EXPECT_TRUE(list[2].IsNull());
}
// Every kind of write against a plain ordered model, with lookups (which build the index
// lazily), copies and moves at random points, through sizes with and without an index.
TEST(ValueTest, LazyIndexStaysTrueThroughEveryWrite) {
  std::mt19937 rng(11);
  for (int round = 0; round < 12; ++round) {
    Dict dict;
    OrderedModel model;
    const int key_space = 4 + round * 25;
    for (int op = 0; op < 1500; ++op) {
      const std::string key = "k" + std::to_string(rng() % key_space);
      const int v = static_cast<int>(rng() % 1000);
      auto it = FindIn(model, key);
      switch (rng() % 9) {
        case 0:
          EXPECT_EQ(dict.Erase(key), it != model.end());
          if (it != model.end()) model.erase(it);
          break;
        case 1:
          if (it == model.end()) {
            dict.AppendNew(key, v);
            model.emplace_back(key, v);
          }
          break;
        case 2:
          dict[key] = v;
          SetIn(model, it, key, v);
          break;
        case 3: {
          const Value* found = dict.Find(key);
          ASSERT_EQ(found != nullptr, it != model.end()) << key;
          if (found) {
            EXPECT_EQ(found->AsInt32(), it->second);
          }
          break;
        }
        case 4: {
          Dict copy = dict;
          dict = std::move(copy);
          break;
        }
        case 5: {
          const Dict copy(dict);
          ASSERT_EQ(copy.Contains(key), it != model.end());
          dict = copy;
          break;
        }
        default:
          dict.Set(key, v);
          SetIn(model, it, key, v);
          break;
      }
      ASSERT_EQ(dict.size(), model.size());
    }
    for (std::size_t i = 0; i < model.size(); ++i) {
      EXPECT_EQ(dict.EntryAt(i).first, model[i].first);
      const Value* found = dict.Find(model[i].first);
      ASSERT_NE(found, nullptr) << model[i].first;
      EXPECT_EQ(found->AsInt32(), model[i].second);
    }
    EXPECT_EQ(dict.Find("absent"), nullptr);
  }
}

TEST(ValueTest, MergeRepeatedKeysKeepsFirstPlaceAndLastValue) {
  std::mt19937 rng(5);
  for (const int count : {2, 8, 9, 20, 64, 65, 300}) {
    for (const bool with_repeats : {false, true}) {
      Dict appended;
      Dict expected;
      for (int i = 0; i < count; ++i) {
        // With repeats, about one key in four names an earlier entry.
        const int id = with_repeats && i > 0 && rng() % 4 == 0 ? static_cast<int>(rng() % i) : i;
        const std::string key = "key" + std::to_string(id);
        appended.AppendNew(key, i);
        expected.Set(key, i);
      }
      appended.MergeRepeatedKeys();
      EXPECT_EQ(appended, expected) << count << (with_repeats ? " with repeats" : "");
      for (const auto& [key, value] : expected) {
        ASSERT_NE(appended.Find(key), nullptr) << key;
        EXPECT_EQ(*appended.Find(key), value);
      }
    }
  }
}

TEST(ValueTest, ConcurrentReadersOfAFreshDictionaryAllFindEveryKey) {
  Dict rows;
  for (int i = 0; i < 2000; ++i) rows.AppendNew(std::to_string(i), i);  // no index built yet
  const Dict& shared = rows;
  std::vector<int> misses(8, 0);
  std::vector<std::thread> readers;
  for (int t = 0; t < 8; ++t) {
    readers.emplace_back([&shared, &misses, t] {
      for (int i = 0; i < 2000; ++i) {
        const Value* found = shared.Find(std::to_string((i * 7 + t) % 2000));
        if (!found || found->AsInt32() != (i * 7 + t) % 2000) ++misses[t];
      }
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(misses, std::vector<int>(8, 0));
}

}  // namespace

// Erasing keeps the index: after erasing from a large indexed dictionary in a scattered order,
// every remaining key is still found at its new place and every erased one is gone.
TEST(ValueTest, ErasingFromAnIndexedDictionaryKeepsEveryLookupTrue) {
  Dict dict;
  constexpr int kCount = 5000;
  for (int i = 0; i < kCount; ++i) dict.AppendNew("key" + std::to_string(i), i);
  ASSERT_NE(dict.Find("key0"), nullptr);  // builds the index
  std::vector<bool> erased(kCount, false);
  for (int step = 0; step < kCount / 2; ++step) {
    const int i = (step * 7919) % kCount;
    EXPECT_EQ(dict.Erase("key" + std::to_string(i)), !erased[i]);
    erased[i] = true;
  }
  std::size_t position = 0;
  for (int i = 0; i < kCount; ++i) {
    const Value* found = dict.Find("key" + std::to_string(i));
    if (erased[i]) {
      EXPECT_EQ(found, nullptr) << i;
      continue;
    }
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->AsInt32(), i);
    EXPECT_EQ(dict.EntryAt(position++).first, "key" + std::to_string(i));
  }
  EXPECT_EQ(position, dict.size());
}

// Rows that share one key list stay independent: every write, erase, copy and destruction of
// one row leaves the others as their own models say, and they equal rows built key by key.
TEST(ValueTest, RowsSharingAKeyListChangeApart) {
  std::mt19937 rng(21);
  constexpr int kRows = 6;
  constexpr int kColumns = 12;
  Dict first;
  for (int c = 0; c < kColumns; ++c) first.AppendNew("column_" + std::to_string(c), c);
  std::vector<Dict> rows(kRows);
  std::vector<OrderedModel> models(kRows);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (r > 0 && c == r) continue;  // rows leave out a column, as table rows skip unset cells
      rows[r].AppendNewLike(first, c, r * 100 + c);
      models[r].emplace_back(first.EntryAt(c).first, r * 100 + c);
    }
  }
  first = Dict();  // the rows keep the list alive
  for (int op = 0; op < 4000; ++op) {
    const int r = static_cast<int>(rng() % kRows);
    Dict& row = rows[r];
    OrderedModel& model = models[r];
    const std::string key = "column_" + std::to_string(rng() % (kColumns + 4));
    const int v = static_cast<int>(rng() % 1000);
    auto it = FindIn(model, key);
    switch (rng() % 6) {
      case 0:
        EXPECT_EQ(row.Erase(key), it != model.end());
        if (it != model.end()) model.erase(it);
        break;
      case 1: {
        const int other = static_cast<int>(rng() % kRows);
        row = Dict(rows[other]);
        model = models[other];
        break;
      }
      case 2: {
        const Dict& other = rows[(r + 1) % kRows];
        if (other.empty()) break;
        const std::size_t at = rng() % other.size();
        const std::string taken = other.EntryAt(at).first;
        if (FindIn(model, taken) == model.end()) {
          row.AppendNewLike(other, at, v);
          model.emplace_back(taken, v);
        }
        break;
      }
      default:
        row.Set(key, v);
        SetIn(model, it, key, v);
        break;
    }
  }
  for (int r = 0; r < kRows; ++r) {
    ASSERT_EQ(rows[r].size(), models[r].size()) << r;
    for (std::size_t i = 0; i < models[r].size(); ++i) {
      EXPECT_EQ(rows[r].EntryAt(i).first, models[r][i].first);
      EXPECT_EQ(rows[r].EntryAt(i).second.AsInt32(), models[r][i].second);
    }
    Dict rebuilt;
    for (const auto& [key, v] : models[r]) rebuilt.Set(key, v);
    EXPECT_EQ(rows[r], rebuilt) << r;
  }
}

// Rows sharing one key list find their keys through the list, from several threads at once:
// rows holding the keys in the list's order, in another order, with columns left out, after
// an erase, and a list holding a key twice (each row finds its first entry of it).
TEST(ValueTest, RowsSharingAKeyListFindWhatALinearSearchFinds) {
  Dict first;
  for (int c = 0; c < 12; ++c) first.AppendNew("column_" + std::to_string(c), c);
  struct Case {
    const char* what;
    std::vector<std::size_t> columns;  // of `first`, in the row's order
    const char* erased;
  };
  const std::vector<Case> cases = {
      {"list order", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, nullptr},
      {"reversed", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, nullptr},
      {"columns left out", {1, 3, 4, 8, 11}, nullptr},
      {"an erased entry", {0, 1, 2, 3, 4, 5}, "column_2"},
  };
  std::vector<Dict> rows;
  for (const Case& c : cases) {
    Dict row;
    for (std::size_t at : c.columns) row.AppendNewLike(first, at, static_cast<int>(at) * 10);
    if (c.erased) {
      ASSERT_TRUE(row.Erase(c.erased));
    }
    rows.push_back(std::move(row));
  }
  std::vector<std::thread> readers;
  std::vector<std::vector<std::string>> wrong(4);
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 14; ++c) {  // two keys no row holds
          const std::string key = "column_" + std::to_string((c + t) % 14);
          const auto& columns = cases[r].columns;
          const bool held = std::find_if(columns.begin(), columns.end(),
                                         [&](std::size_t at) {
                                           return first.EntryAt(at).first == key;
                                         }) != columns.end() &&
                            (!cases[r].erased || key != cases[r].erased);
          const Value* found = rows[r].Find(key);
          const bool right =
              held ? found && found->AsInt32() == std::stoi(key.substr(7)) * 10 : !found;
          if (!right) wrong[t].push_back(std::string(cases[r].what) + ": " + key);
        }
      }
    });
  }
  for (auto& reader : readers) reader.join();
  for (const auto& misses : wrong) {
    EXPECT_TRUE(misses.empty()) << misses.front();
  }

  Dict repeated;
  for (const char* key : {"a", "b", "a", "c", "d"})
    repeated.AppendNew(key, static_cast<int>(repeated.size()));
  const Dict copy(repeated);  // shares the list that holds "a" twice
  ASSERT_NE(copy.Find("a"), nullptr);
  EXPECT_EQ(copy.Find("a")->AsInt32(), 0);
  EXPECT_EQ(copy.Find("d")->AsInt32(), 4);
  EXPECT_EQ(copy.Find("e"), nullptr);
}

// A row reader asks for keys in column order, out of it, and for columns the table lacks
// (some as long as a column and with its first letter, some no column resembles), with rows
// of two tables interleaved: every answer is the one a search of the row's own keys gives.
TEST(ValueTest, RowLookupsInAnyOrderAndForMissingColumnsFindWhatASearchFinds) {
  const std::vector<std::vector<std::string>> tables = {
      {"id", "league_id", "name", "", "start_time", "end_time", "v"},
      {"name", "id", "levels_id", "end_time", "x", "league_ix"},
  };
  std::vector<std::vector<Dict>> rows(tables.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    Dict columns;
    for (const std::string& key : tables[t]) columns.AppendNew(key, Value());
    for (int r = 0; r < 3; ++r) {
      Dict row;
      for (std::size_t c = 0; c < tables[t].size(); ++c) {
        row.AppendNewLike(columns, c, static_cast<int>(t * 100 + c * 10) + r);
      }
      rows[t].push_back(std::move(row));
    }
  }
  const std::vector<std::vector<std::string>> reads = {
      {"id", "league_id", "name", "", "start_time", "end_time", "v"},  // column order
      {"v", "end_time", "start_time", "", "name", "league_id", "id"},  // reversed
      {"league_ix", "id", "league_id", "levels_id", "lx", "name", "x", "end_timf", "e"},
      {"", "", "id", "id", "name", "nam", "names", "v", "w", "end_time", "x"},
  };
  for (const auto& read : reads) {
    for (int r = 0; r < 3; ++r) {
      for (const std::string& key : read) {
        for (std::size_t t = 0; t < tables.size(); ++t) {
          const Dict& row = rows[t][r];
          EXPECT_EQ(row.Find(key), SearchedEntry(row, key))
              << "table " << t << " row " << r << " key \"" << key << "\"";
        }
      }
    }
  }
}

// Rows with columns past 16 bytes and columns alike in length and first letter, asked in
// column order (the quick answers) and for keys that differ from a column only in a middle
// word, in the last letter or in the first: every answer is the one a search of the row gives.
TEST(ValueTest, RowLookupsOfLongAndLookalikeKeysFindWhatASearchFinds) {
  const std::vector<std::string> keys = {"reward_event_join_list_str",
                                         "reward_event_win_list_str",
                                         "reward_g_base_a",
                                         "reward_g_base_b",
                                         "start_teaser_time_x",
                                         "id"};
  const std::vector<Dict> rows = RowsWithColumns(keys, 3);
  // Each lookalike is asked right after the column before the one it resembles.
  const std::vector<std::string> reads = {"reward_event_join_list_str",
                                          "reward_event_wXn_list_str",  // a middle word differs
                                          "reward_event_win_list_str",
                                          "reward_g_base_X",  // the last letter
                                          "reward_g_base_a",
                                          "Xeward_g_base_b",  // the first letter
                                          "reward_g_base_b",
                                          "start_teaser_time_x",
                                          "ie",
                                          "id",
                                          "reward_event_win_list_s",
                                          "reward_event_join_list_stX"};
  for (int r = 0; r < 3; ++r) {
    for (const std::string& key : reads) {
      EXPECT_EQ(rows[r].Find(key), SearchedEntry(rows[r], key))
          << "row " << r << " key \"" << key << "\"";
    }
  }
}

// Lookups remember this thread's last answer per key address: keys written one after another
// into one buffer (present, absent, alike to the table's sketch), and tables freed and made
// again where one holds a key the one before lacked, get the answer a search of the row gives.
TEST(ValueTest, RowLookupsThroughOneKeyBufferAndRemadeTablesFindWhatASearchFinds) {
  {
    const std::vector<Dict> rows =
        RowsWithColumns({"name_a1", "name_b1", "id", "level_long_column_1"}, 2);
    char buffer[32] = {};
    for (int round = 0; round < 3; ++round) {
      for (const char* key : {"name_a1", "name_c1", "name_b1", "name_c1", "level_long_column_1",
                              "level_long_column_2", "id", "name_b1", "nbme_b1"}) {
        std::strncpy(buffer, key, sizeof buffer - 1);
        const std::string_view view(buffer);
        for (const Dict& row : rows) {
          EXPECT_EQ(row.Find(view), SearchedEntry(row, view)) << "round " << round << " " << key;
        }
      }
    }
  }
  for (int round = 0; round < 6; ++round) {
    const bool holds = round % 2 == 1;
    std::vector<std::string> keys = {"id", "name", "end_time", "lever_a"};
    if (holds) keys.push_back("level_a");
    const std::vector<Dict> rows = RowsWithColumns(keys, 2);
    for (const Dict& row : rows) {
      EXPECT_EQ(row.Find("level_a"), SearchedEntry(row, "level_a")) << "round " << round;
      EXPECT_EQ(row.Find("level_a") != nullptr, holds) << "round " << round;
    }
  }
}

TEST(ValueTest, EntriesKeepTheirKeysThroughWritesToTheirValues) {
  Dict d;
  for (int i = 0; i < 20; ++i) d.AppendNew("key_" + std::to_string(i), i);
  std::swap(d.ValueAt(0), d.ValueAt(1));  // values change places, keys stay
  d.ValueAt(2) = Value(d);                // a copy of the whole dictionary under one of its keys
  d.ValueAt(3) = Value("three");          // replaced in place
  EXPECT_EQ(d.EntryAt(0).first, "key_0");
  EXPECT_EQ(d.EntryAt(0).second.AsInt32(), 1);
  EXPECT_EQ(d.EntryAt(1).first, "key_1");
  EXPECT_EQ(d.EntryAt(1).second.AsInt32(), 0);
  EXPECT_EQ(d["key_2"]["key_19"].AsInt32(), 19);
  EXPECT_EQ(d.EntryAt(3).first, "key_3");
  EXPECT_EQ(d["key_3"].AsText(), "three");

  // A key read from the dictionary itself, written back as its key list fills and moves (the
  // list holds 32 keys: 20, then 12 more after one is erased).
  const std::string& erased = d.EntryAt(5).first;
  ASSERT_TRUE(d.Erase(std::string(erased)));
  for (int i = 0; i < 12; ++i) d.AppendNew("more_" + std::to_string(i), i);
  d.AppendNew(std::string_view(erased), 5);
  EXPECT_EQ(d.EntryAt(d.size() - 1).first, "key_5");
  for (int i = 12; i < 100; ++i) d.AppendNew("more_" + std::to_string(i), i);
  d.Set(d.EntryAt(4).first, 40);  // the key in place, found
  EXPECT_EQ(d["key_4"].AsInt32(), 40);
  ASSERT_EQ(d.size(), 120u);

  // The entries read as a random-access sequence.
  const auto found =
      std::find_if(d.begin(), d.end(), [](const auto& e) { return e.first == "more_7"; });
  ASSERT_NE(found, d.end());
  EXPECT_EQ(found->second.AsInt32(), 7);
  EXPECT_EQ(std::distance(d.begin(), found), 19 + 7);  // key_5 went to the end
  EXPECT_EQ(std::prev(d.end())->first, "more_99");
  EXPECT_EQ(d.begin()[4].first, "key_4");
  EXPECT_LT(d.begin(), found);
}

// 64-bit numbers lie in the value's word when they fit and apart when they do not: either way
// they read back bit for bit, through copies, moves, comparison and a reader's block.
TEST(ValueTest, WideNumbersAtTheWordsEdgesKeepEveryBit) {
  constexpr std::int64_t kEdge = std::int64_t{1} << 55;
  const std::int64_t signed_cases[] = {0, -1, kEdge - 1, -kEdge, kEdge, -kEdge - 1,
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min()};
  const std::uint64_t unsigned_cases[] = {0, (std::uint64_t{1} << 56) - 1, std::uint64_t{1} << 56,
                                          std::numeric_limits<std::uint64_t>::max()};
  const double real_cases[] = {0.0, -0.0, 308.25, 0.1, -1e300, 5e-324,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
  RecordBlock block;
  const auto check = [&](auto v, auto read, Value::Type type) {
    const Value made(v);
    const Value carved(block, v);
    Value copy(made);
    Value moved(std::move(copy));
    for (const Value* value : std::initializer_list<const Value*>{&made, &carved, &moved}) {
      ASSERT_EQ(value->type(), type);
      const auto back = read(*value);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << made.ToText();
    }
    EXPECT_TRUE(copy.IsNull());
    if (v == v) {
      EXPECT_EQ(made, carved) << made.ToText();
    }
  };
  for (const std::int64_t v : signed_cases) {
    check(v, [](const Value& x) { return x.TryGetInt64(); }, Value::Type::Int64);
  }
  for (const std::uint64_t v : unsigned_cases) {
    check(v, [](const Value& x) { return x.TryGetUInt64(); }, Value::Type::UInt64);
  }
  for (const double v : real_cases) {
    check(v, [](const Value& x) { return x.TryGetDouble(); }, Value::Type::Double);
  }
  EXPECT_EQ(Value(std::numeric_limits<std::int64_t>::min()).ToText(), "-9223372036854775808");
  EXPECT_EQ(Value(0.1).ToText(), "0.1");
  EXPECT_FALSE(Value(std::uint64_t{1} << 63).TryGetInteger().has_value());
  EXPECT_EQ(Value(kEdge).TryGetInteger(), kEdge);
}

// A table's numbered keys come from the process's shared list: lookups read the number, only
// the keys the list writes are found, and the table changes as any dictionary does.
TEST(ValueTest, NumberedKeysFindAndChangeAsAnyKeys) {
  constexpr int kRows = 1500;  // past the shared list's first size
  Dict table;
  Dict small;
  for (int r = 0; r < kRows; ++r) table.AppendNumbered(r);
  for (int r = 0; r < 3; ++r) small.AppendNumbered(r * 2);
  Dict model;
  for (int r = 0; r < kRows; ++r) model.Set(std::to_string(r), r);
  EXPECT_EQ(table, model);
  EXPECT_EQ(&table.EntryAt(1).first, &small.EntryAt(1).first);
  for (const char* absent : {"", "1500", "007", "-1", "1e2", "12a", "99999999999", "3 "}) {
    EXPECT_EQ(table.Find(absent), nullptr) << absent;
  }
  EXPECT_EQ(small.Find("5"), nullptr);
  for (int r : {0, 9, 10, 255, 256, 1499}) EXPECT_EQ(table[std::to_string(r)].AsInt32(), r);
  table.Set("name", "x");
  model.Set("name", "x");
  EXPECT_TRUE(table.Erase("700"));
  EXPECT_TRUE(model.Erase("700"));
  table.AppendNumbered(-1);  // its position's number: "1500"
  model.Set("1500", -1);
  EXPECT_EQ(table, model);
  EXPECT_EQ(table["701"].AsInt32(), 701);
  EXPECT_EQ(small, (Dict{{"0", 0}, {"1", 2}, {"2", 4}}));
}
