#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "CodecTestUtil.h"
#include "net/codec/MsgPacker.h"

using codectest::Bytes;
using codectest::Hex;

namespace {

std::optional<Value> Unpack(const Bytes& bytes, std::string* error = nullptr) {
  return MsgPack::MsgPacker().Unpack(bytes, error);
}

Dict Keyed(std::initializer_list<Value> values) {
  Dict dict;
  int i = 0;
  for (const auto& v : values) dict.Set(std::to_string(i++), v);
  return dict;
}

// Every wire type once, with the value it reads as.
struct WireCase {
  const char* hex;
  Value expected;
};
std::vector<WireCase> WireCases() {
  return {
      {"81 a8 726573 5f636f6465 00", Dict{{"res_code", Value(std::int32_t{0})}}},
      {"c0", Value()},
      {"c2", Value(false)},
      {"c3", Value(true)},
      {"7f", Value(std::int32_t{127})},
      {"e0", Value(std::int32_t{-32})},
      {"cc ff", Value(std::int32_t{255})},
      {"cd ff ff", Value(std::int32_t{65535})},
      {"ce 7f ff ff ff", Value(std::int32_t{2147483647})},
      {"ce ee 6b 28 00", Value(std::uint32_t{4000000000u})},
      {"cf 00 00 00 00 00 00 00 05", Value(std::uint64_t{5})},
      {"cf ff ff ff ff ff ff ff ff", Value(std::numeric_limits<std::uint64_t>::max())},
      {"d0 80", Value(std::int32_t{-128})},
      {"d0 05", Value(std::int32_t{5})},
      {"d1 80 00", Value(std::int32_t{-32768})},
      {"d2 80 00 00 00", Value(std::numeric_limits<std::int32_t>::min())},
      {"d3 00 00 00 00 ee 6b 28 00", Value(std::int64_t{4000000000})},
      {"d3 00 00 00 00 00 00 00 05", Value(std::int64_t{5})},
      {"ca 3f c0 00 00", Value(1.5f)},
      {"cb 3f f8 00 00 00 00 00 00", Value(1.5)},
      {"a0", Value("")},
      {"a1 61", Value("a")},
      {"d9 01 62", Value("b")},
      {"da 00 01 63", Value("c")},
      {"db 00 00 00 01 64", Value("d")},
      {"a3 e5 80 a4", Value("値")},
      {"c4 02 01 02", Value(Value::Bytes{1, 2})},
      {"c5 00 00", Value(Value::Bytes{})},
      {"c6 00 00 00 01 ff", Value(Value::Bytes{0xff})},
      {"92 a1 61 a1 62", Keyed({"a", "b"})},
      {"dc 00 02 01 c0", Keyed({std::int32_t{1}, Value()})},
      {"dd 00 00 00 01 c3", Keyed({true})},
      {"90", Dict()},
      {"80", Dict()},
      {"de 00 01 a1 6b 01", Dict{{"k", std::int32_t{1}}}},
      {"df 00 00 00 01 a1 6b 02", Dict{{"k", std::int32_t{2}}}},
      {"82 a1 7a 01 a1 61 91 81 a1 6a cf 00 00 00 00 00 00 00 07",
       Dict{{"z", std::int32_t{1}}, {"a", Keyed({Dict{{"j", std::uint64_t{7}}}})}}},
  };
}

}  // namespace

TEST(MsgPackerTest, MapsEveryWireTypeExactly) {
  std::vector<WireCase> cases = WireCases();
  cases.push_back({"01 02 03", Value(std::int32_t{1})});  // bytes after the value are ignored
  for (const auto& c : cases) {
    std::string error;
    const auto value = Unpack(Hex(c.hex), &error);
    ASSERT_TRUE(value) << c.hex << ": " << error;
    EXPECT_EQ(value->type(), c.expected.type()) << c.hex;
    EXPECT_EQ(*value, c.expected) << c.hex;
  }
  // Insertion order is wire order.
  const auto ordered = Unpack(Hex("82 a1 7a 01 a1 61 02"));
  EXPECT_EQ(ordered->AsDict().EntryAt(0).first, "z");
}

// Inside a container a value is read one way when its widest form fits before the end and
// another close to the end; a map's value one way under a new key and another under the key
// the row before had there. All give the same value of the same type.
TEST(MsgPackerTest, ElementsKeepTheWireTypesWhereverTheyStand) {
  const Value null;
  const Dict row_before{{"a", null}, {"b", true}};
  for (const auto& c : WireCases()) {
    const Dict row{{"a", null}, {"b", c.expected}};
    struct Place {
      const char* hex;  // "V" where the value stands
      Value expected;
      std::vector<std::size_t> path;  // positions down to the value
    };
    const Place places[] = {
        {"9a V c0 c0 c0 c0 c0 c0 c0 c0 c0",
         Keyed({c.expected, null, null, null, null, null, null, null, null, null}),
         {0}},
        {"92 c0 V", Keyed({null, c.expected}), {1}},
        {"92 82 a1 61 c0 a1 62 V 82 a1 61 c0 a1 62 c3 c0 c0 c0 c0 c0 c0 c0 c0 c0",
         Keyed({row, row_before}),
         {0, 1}},
        {"92 82 a1 61 c0 a1 62 c3 82 a1 61 c0 a1 62 V c0 c0 c0 c0 c0 c0 c0 c0 c0",
         Keyed({row_before, row}),
         {1, 1}},
        {"92 82 a1 61 c0 a1 62 c3 82 a1 61 c0 a1 62 V", Keyed({row_before, row}), {1, 1}},
    };
    for (const auto& place : places) {
      std::string hex = place.hex;
      hex.replace(hex.find('V'), 1, c.hex);
      std::string error;
      const auto got = Unpack(Hex(hex), &error);
      ASSERT_TRUE(got) << hex << ": " << error;
      EXPECT_EQ(*got, place.expected) << hex;
      const Value* at = &*got;
      for (const std::size_t i : place.path) at = &at->AsDict().EntryAt(i).second;
      EXPECT_EQ(at->type(), c.expected.type()) << hex;
    }
  }
}

TEST(MsgPackerTest, RejectsWhatTheRecordsCannotHold) {
  std::string deep;
  for (int i = 0; i <= MsgPack::MsgPacker::MAX_DEPTH; ++i) deep += "91 ";
  deep += "01";
  std::string shallow;
  for (int i = 0; i < MsgPack::MsgPacker::MAX_DEPTH; ++i) shallow += "91 ";
  shallow += "01";
  ASSERT_TRUE(Unpack(Hex(shallow)));

  struct Case {
    const char* what;
    std::string hex;
  };
  const Case cases[] = {
      {"integer key", "81 01 01"},
      {"null key", "81 c0 01"},
      {"array key", "81 90 01"},
      {"map key", "81 80 01"},
      {"repeated key", "82 a1 61 01 a1 61 02"},
      {"byte c1", "c1"},
      {"fixext 1", "d4 01 00"},
      {"fixext 16", "d8 01 00000000000000000000000000000000"},
      {"ext 8", "c7 01 01 00"},
      {"ext 32", "c9 00 00 00 01 01 00"},
      {"ext inside a map", "81 a1 61 d4 01 00"},
      {"empty input", ""},
      {"map ends early", "82 a1 61 01"},
      {"string ends early", "a5 61 62"},
      {"str 32 length past the end", "db ff ff ff ff 61"},
      {"array count past the end", "dd ff ff ff ff 01"},
      {"map count past the end", "df 7f ff ff ff"},
      {"integer ends early", "cf 00 00"},
      {"nesting too deep", deep},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Unpack(Hex(c.hex), &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

namespace {

// A random document packed by the library's packer, with the value the reader must give.
struct Generator {
  explicit Generator(unsigned seed) : rng(seed) {}
  std::mt19937 rng;
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer{buffer};

  Value Any(int depth) {
    switch (rng() % (depth > 3 ? 7 : 9)) {
      case 0:
        packer.pack_nil();
        return Value();
      case 1: {
        const bool b = rng() & 1;
        packer.pack(b);
        return Value(b);
      }
      case 2: {
        const std::uint64_t v = std::uint64_t{rng()} << (rng() % 40);
        packer.pack_uint64(v);
        if (v < 0x80000000u) return Value(static_cast<std::int32_t>(v));
        if (v <= 0xffffffffu) return Value(static_cast<std::uint32_t>(v));
        return Value(v);
      }
      case 3: {
        const std::int64_t v = -static_cast<std::int64_t>(std::uint64_t{rng()} << (rng() % 31)) - 1;
        packer.pack_int64(v);
        if (v >= std::numeric_limits<std::int32_t>::min())
          return Value(static_cast<std::int32_t>(v));
        return Value(v);
      }
      case 4: {
        // Non-integral: the packer writes integral reals as integers.
        const double d = static_cast<double>(rng() % 100000) + 0.5;
        if (rng() & 1) {
          packer.pack_float(static_cast<float>(d));
          return Value(static_cast<float>(d));
        }
        packer.pack_double(d);
        return Value(d);
      }
      case 5: {
        const std::string s = codectest::RandomAlnum(rng, rng() % 40);
        packer.pack(s);
        return Value(s);
      }
      case 6: {
        const Bytes b = codectest::RandomBytes(rng, rng() % 300);
        packer.pack_bin(static_cast<std::uint32_t>(b.size()));
        packer.pack_bin_body(reinterpret_cast<const char*>(b.data()),
                             static_cast<std::uint32_t>(b.size()));
        return Value(b);
      }
      case 7: {
        const std::uint32_t n = rng() % 20;
        packer.pack_array(n);
        Dict dict;
        for (std::uint32_t i = 0; i < n; ++i) dict.AppendNew(std::to_string(i), Any(depth + 1));
        return Value(std::move(dict));
      }
      default: {
        const std::uint32_t n = rng() % 20;
        packer.pack_map(n);
        Dict dict;
        for (std::uint32_t i = 0; i < n; ++i) {
          const std::string key = "k" + std::to_string(i) + codectest::RandomAlnum(rng, rng() % 5);
          packer.pack(key);
          dict.AppendNew(key, Any(depth + 1));
        }
        return Value(std::move(dict));
      }
    }
  }
};

}  // namespace

TEST(MsgPackerTest, RandomDocumentsDecodeAndEveryTruncationFails) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Generator gen(seed);
    const std::uint32_t n = 1 + gen.rng() % 8;
    gen.packer.pack_map(n);
    Dict expected;
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::string key = "key" + std::to_string(i);
      gen.packer.pack(key);
      expected.AppendNew(key, gen.Any(0));
    }
    const Bytes bytes(gen.buffer.data(), gen.buffer.data() + gen.buffer.size());
    std::string error;
    const auto value = Unpack(bytes, &error);
    ASSERT_TRUE(value) << seed << ": " << error;
    EXPECT_EQ(*value, Value(expected)) << seed;
    for (std::size_t size = 0; size < bytes.size(); size += 1 + size / 16) {
      EXPECT_FALSE(MsgPack::MsgPacker().Unpack(bytes, 0, size)) << seed << " at " << size;
    }
  }
}

TEST(MsgPackerTest, TreesFarLargerThanTheirInputAreUnreadable) {
  // Each case: a document and whether it may be built. A one-byte nil becomes a whole
  // dictionary entry, so long runs of tiny items are refused past the fixed allowance.
  const auto pack = [](auto&& write) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    write(packer);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
  };
  const auto nils = [&](std::uint32_t lists, std::uint32_t each) {
    return pack([&](auto& p) {
      p.pack_array(lists);
      for (std::uint32_t i = 0; i < lists; ++i) {
        p.pack_array(each);
        for (std::uint32_t k = 0; k < each; ++k) p.pack_nil();
      }
    });
  };
  struct Case {
    const char* what;
    Bytes bytes;
    bool readable;
  };
  const Case cases[] = {
      {"one long list of nils", nils(1, 2000000), false},
      {"many lists of nils adding up", nils(1000, 2000), false},
      {"a short list of nils", nils(1, 100000), true},
      {"records with named fields", pack([](auto& p) {
         p.pack_array(20000);
         for (int i = 0; i < 20000; ++i) {
           p.pack_map(3);
           p.pack("card_id");
           p.pack(100000 + i);
           p.pack("name");
           p.pack("heroine " + std::to_string(i));
           p.pack("skills");
           p.pack_array(2);
           p.pack(i);
           p.pack(i + 1);
         }
       }),
       true},
      {"a large binary", pack([](auto& p) {
         const std::string blob(4 << 20, 'b');
         p.pack_bin(static_cast<std::uint32_t>(blob.size()));
         p.pack_bin_body(blob.data(), static_cast<std::uint32_t>(blob.size()));
       }),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto value = Unpack(c.bytes, &error);
    EXPECT_EQ(value.has_value(), c.readable) << error;
    if (!c.readable) {
      EXPECT_NE(error.find("would build more than"), std::string::npos) << error;
    }
  }
}

// Rows after the first reuse its keys while they match in order; from the first key that
// differs, keys are decoded and checked for repeats again.
TEST(MsgPackerTest, RowsSharingKeysStillCatchRepeatsAndBadText) {
  struct Case {
    const char* what;
    const char* hex;
    std::optional<Value> expected;  // none: unreadable
  };
  const Value ab = Dict{{"a", std::int32_t{1}}, {"b", std::int32_t{2}}};
  const std::string replacement = "\xef\xbf\xbd";
  const Case cases[] = {
      {"same keys", "92 82 a1 61 01 a1 62 02 82 a1 61 03 a1 62 04",
       Keyed({ab, Dict{{"a", std::int32_t{3}}, {"b", std::int32_t{4}}}})},
      {"keys swapped", "92 82 a1 61 01 a1 62 02 82 a1 62 03 a1 61 04",
       Keyed({ab, Dict{{"b", std::int32_t{3}}, {"a", std::int32_t{4}}}})},
      {"shorter then longer row",
       "93 82 a1 61 01 a1 62 02 81 a1 61 05 83 a1 61 06 a1 62 07 a1 63 08",
       Keyed({ab, Dict{{"a", std::int32_t{5}}},
              Dict{{"a", std::int32_t{6}}, {"b", std::int32_t{7}}, {"c", std::int32_t{8}}}})},
      {"same key in a longer form", "92 82 a1 61 01 a1 62 02 82 d9 01 61 03 a1 62 04",
       Keyed({ab, Dict{{"a", std::int32_t{3}}, {"b", std::int32_t{4}}}})},
      {"key the row before has as its start", "92 82 a1 61 01 a1 62 02 82 a2 61 62 03 a1 62 04",
       Keyed({ab, Dict{{"ab", std::int32_t{3}}, {"b", std::int32_t{4}}}})},
      {"rows keyed by id", "82 a1 78 82 a1 61 01 a1 62 02 a1 79 82 a1 61 01 a1 62 02",
       Dict{{"x", ab}, {"y", ab}}},
      {"repeat after the keys part", "92 82 a1 61 01 a1 62 02 82 a1 61 03 a1 61 04", std::nullopt},
      {"repeat past the first row's keys", "92 82 a1 61 01 a1 62 02 83 a1 61 03 a1 62 04 a1 61 05",
       std::nullopt},
      {"repeat in a row keyed by id", "82 a1 78 82 a1 61 01 a1 62 02 a1 79 82 a1 61 01 a1 61 02",
       std::nullopt},
      {"malformed key in every row", "92 81 a1 ff 01 81 a1 ff 02",
       Keyed({Dict{{replacement, std::int32_t{1}}}, Dict{{replacement, std::int32_t{2}}}})},
      {"malformed key repeating a clean one", "92 81 a3 ef bf bd 01 82 a3 ef bf bd 02 a1 ff 03",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto value = Unpack(Hex(c.hex), &error);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << error;
    if (value) {
      EXPECT_EQ(*value, *c.expected);
    } else {
      EXPECT_NE(error.find("given twice"), std::string::npos) << error;
    }
  }
}

// Rows of a list hold their keys once between them, their nested maps and arrays too; a row
// taken out keeps its keys after the rest is gone.
TEST(MsgPackerTest, RowsOfAListShareTheirKeys) {
  // [{"a":1,"s":[1,2]},{"a":2,"s":[3,4,5]},{"b":3}]
  auto value =
      Unpack(Hex("93 82 a1 61 01 a1 73 92 01 02 82 a1 61 02 a1 73 93 03 04 05 81 a1 62 03"));
  ASSERT_TRUE(value);
  const Dict& first = value->AsDict()["0"].AsDict();
  const Dict& second = value->AsDict()["1"].AsDict();
  EXPECT_EQ(&first.EntryAt(0).first, &second.EntryAt(0).first);
  EXPECT_EQ(&first["s"].AsDict().EntryAt(1).first, &second["s"].AsDict().EntryAt(1).first);
  EXPECT_EQ(second["s"].AsDict().EntryAt(2).first, "2");
  Dict* rows = value->TryGetDict();
  Value taken = std::move(rows->ValueAt(1));
  value.reset();
  EXPECT_EQ(taken, Value(Dict{{"a", std::int32_t{2}}, {"s", Keyed({3, 4, 5})}}));
}

// Arrays anywhere in one document share one list of position keys, whatever their lengths and
// the order they come in (a longer array after a shorter one, inner arrays longer than the
// array holding them): each still reads as its elements keyed "0", "1", ... in order.
TEST(MsgPackerTest, ArraysOfAnyLengthShareThePositionKeys) {
  const auto keyed = [](const std::vector<Value>& items) {
    Dict dict;
    for (std::size_t i = 0; i < items.size(); ++i) dict.Set(std::to_string(i), items[i]);
    return Value(std::move(dict));
  };
  struct Case {
    const char* what;
    std::vector<int> lengths;  // of the inner arrays
  };
  const Case cases[] = {
      {"shorter then longer", {3, 1, 5, 0, 12}},
      {"inner longer than outer", {20, 20}},
      {"growing one by one", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"empty between", {0, 2, 0, 40, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // {"rows": [[0, 1, ...], [100, 101, ...], ...], "tail": [0, 1, ... past the longest row]}
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(2);
    packer.pack("rows");
    packer.pack_array(static_cast<std::uint32_t>(c.lengths.size()));
    std::vector<Value> rows;
    std::vector<Value> tail;
    for (std::size_t r = 0; r < c.lengths.size(); ++r) {
      packer.pack_array(static_cast<std::uint32_t>(c.lengths[r]));
      std::vector<Value> row;
      for (int i = 0; i < c.lengths[r]; ++i) {
        packer.pack(static_cast<int>(100 * r) + i);
        row.emplace_back(static_cast<int>(100 * r) + i);
      }
      rows.push_back(keyed(row));
      while (tail.size() < row.size() + 3) tail.emplace_back(static_cast<int>(tail.size()));
    }
    packer.pack("tail");
    packer.pack_array(static_cast<std::uint32_t>(tail.size()));
    for (std::size_t i = 0; i < tail.size(); ++i) packer.pack(static_cast<int>(i));
    const auto value = Unpack(Bytes(buffer.data(), buffer.data() + buffer.size()));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, Value(Dict{{"rows", keyed(rows)}, {"tail", keyed(tail)}}));
    // Arrays share the position keys read so far. Where an array is longer than every one
    // before it the keys grow into a new list: arrays read from then on share that one, and an
    // array being read around it (the outer one) goes on with a list of its own.
    const Dict& read_rows = (*value)["rows"].AsDict();
    std::set<const std::string*> lists = {&read_rows.EntryAt(0).first};
    std::size_t longest = c.lengths.size();
    std::size_t growths = 1;  // the tail
    for (const auto& [position, row] : read_rows) {
      if (row.size() > longest) ++growths, longest = row.size();
      if (row.size() > 0) lists.insert(&row.AsDict().EntryAt(0).first);
    }
    lists.insert(&(*value)["tail"].AsDict().EntryAt(0).first);
    EXPECT_LE(lists.size(), 2 * growths + 1);
  }
}

namespace {

// [0, 3, 6, ...] of `count` elements.
Bytes ArrayAnswer(std::uint32_t count) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_array(count);
  for (std::uint32_t i = 0; i < count; ++i) packer.pack(3 * i);
  return Bytes(buffer.data(), buffer.data() + buffer.size());
}

::testing::AssertionResult IsArrayOf(const Value& value, std::uint32_t count) {
  const Dict* dict = value.TryGetDict();
  if (!dict || dict->size() != count) return ::testing::AssertionFailure() << "size";
  for (std::uint32_t i = 0; i < count; ++i) {
    const Dict::Entry entry = dict->EntryAt(i);
    if (entry.first != std::to_string(i) ||
        entry.second != Value(static_cast<std::int32_t>(3 * i))) {
      return ::testing::AssertionFailure() << "element " << i << " of " << count;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

// A thread keeps the position keys from one answer to the next: answers read while the trees
// of earlier ones live (shorter, longer, past the kept length, empty) each read their own
// elements in order, the earlier trees keep theirs, and an answer within the kept keys shares
// them with the one before.
TEST(MsgPackerTest, PositionKeysAreKeptFromAnswerToAnswer) {
  std::vector<std::pair<std::uint32_t, Value>> trees;
  for (const std::uint32_t count : {5u, 300u, 2u, 9000u, 301u, 8192u, 8193u, 0u, 40u}) {
    std::optional<Value> value = Unpack(ArrayAnswer(count));
    ASSERT_TRUE(value) << count;
    trees.emplace_back(count, std::move(*value));
    for (const auto& [length, tree] : trees) EXPECT_TRUE(IsArrayOf(tree, length));
  }
  EXPECT_EQ(&trees[8].second.AsDict().EntryAt(0).first, &trees[5].second.AsDict().EntryAt(0).first);
  trees.clear();
  EXPECT_TRUE(IsArrayOf(*Unpack(ArrayAnswer(8100)), 8100));
}

// Threads reading answers at once each keep keys of their own.
TEST(MsgPackerTest, ThreadsReadArraysAtOnce) {
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      std::vector<Value> kept;
      for (std::uint32_t round = 0; round < 40; ++round) {
        const std::uint32_t count = (round * 37 + static_cast<std::uint32_t>(t) * 101) % 700;
        const std::optional<Value> value = Unpack(ArrayAnswer(count));
        if (!value || !IsArrayOf(*value, count)) ++wrong;
        if (value && round % 3 == 0) kept.push_back(*value);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}
