// The stand-in server's deck store: a save's decks are kept whole, and a save with any bad
// deck keeps none of them.
#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace {

// The deck both tests start from. It holds number 1, which the good deck in the refusal test would
// replace.
Dict FirstDecks() {
  return Dict{{"1", Dict{{"deck_id", 1}, {"formation_id", 1}, {"member_list", Dict{{"0", 101}}}}}};
}

// Comparing the written text also catches a number kept as a string, such as "deck_id":"2" in
// place of 2.
std::string DeckText(const Dict& decks) {
  return Json::Write(Value(decks));
}

TEST(DeckStore, KeepsEachSavedDeckAndLeavesTheOthers) {
  devserver::DeckStore store(FirstDecks());
  std::string error;
  ASSERT_TRUE(store.ApplyDeckDataList(
      R"({"1":{"deck_id":"2","formation_id":"3","deck_man_id_ary":"102,-1,101",)"
      R"("bench_man_id_ary":"-1,103"}})",
      &error))
      << error;
  const Dict decks = store.Decks();
  // The new deck is filed under its deck_id, 2, not under the save's key "1", so deck 1 survives.
  // The comma lists become entries numbered from 0, and -1 keeps its place so the ids after it do
  // not move up. The save sent no open_flg; the store adds it as 0.
  EXPECT_EQ(DeckText(decks),
            R"({"1":{"deck_id":1,"formation_id":1,"member_list":{"0":101}},)"
            R"("2":{"deck_id":2,"formation_id":3,"member_list":{"0":102,"1":-1,"2":101},)"
            R"("bench_list":{"0":-1,"1":103},"open_flg":0}})");
}

TEST(DeckStore, ABadDeckRefusesTheWholeSave) {
  // This deck is valid, comes first and has formation 2 where the kept deck 1 has 1. A store that
  // applied decks one by one would already have replaced deck 1 on reaching the bad one.
  const std::string good =
      R"("0":{"deck_id":"1","formation_id":"2","deck_man_id_ary":"1","bench_man_id_ary":""})";
  struct Case {
    const char* name;
    std::string text;
  };
  // Besides the range and length limits, the type counts: formation_id has to be text, so the bare
  // number 1 is refused.
  const Case cases[] = {
      {"not JSON", "{"},
      {"not an object", "[1]"},
      {"deck id 0",
       "{" + good +
           R"(,"1":{"deck_id":"0","formation_id":"1","deck_man_id_ary":"1","bench_man_id_ary":""}})"},
      {"deck id 9",
       "{" + good +
           R"(,"1":{"deck_id":"9","formation_id":"1","deck_man_id_ary":"1","bench_man_id_ary":""}})"},
      {"id not a number",
       "{" + good +
           R"(,"1":{"deck_id":"2","formation_id":"1","deck_man_id_ary":"1,x","bench_man_id_ary":""}})"},
      {"12 starters",
       "{" + good +
           R"(,"1":{"deck_id":"2","formation_id":"1","deck_man_id_ary":"1,2,3,4,5,6,7,8,9,10,11,12","bench_man_id_ary":""}})"},
      {"8 bench places",
       "{" + good +
           R"(,"1":{"deck_id":"2","formation_id":"1","deck_man_id_ary":"","bench_man_id_ary":"1,2,3,4,5,6,7,8"}})"},
      {"no formation",
       "{" + good + R"(,"1":{"deck_id":"2","deck_man_id_ary":"1","bench_man_id_ary":""}})"},
      {"formation a number",
       "{" + good +
           R"(,"1":{"deck_id":"2","formation_id":1,"deck_man_id_ary":"1","bench_man_id_ary":""}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store for each case keeps one case's result from hiding another's.
    devserver::DeckStore store(FirstDecks());
    std::string error;
    EXPECT_FALSE(store.ApplyDeckDataList(c.text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(DeckText(store.Decks()), DeckText(FirstDecks())) << "deck 1 was not replaced";
  }
}

}  // namespace
