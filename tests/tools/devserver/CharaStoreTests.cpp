// The stand-in server's player cards: a skill equip, a costume wear and a present change the
// card and answer it in the system keys; a change it refuses keeps the card as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/devserver/routes/CharaRoutes.h"

namespace {

// Card 101 of heroine 3001: wears costume 0102, owns 0000, 0102 and the locked 0203; one empty
// learned-skill slot (record 11) and one holding skill 5001 (record 12).
constexpr const char* kCard =
    "1001,101,3001,1,5,150,64,0,0,0,1,0,2,30,5000,300,0,0,0,20,0,0,0,0,1,2,0,3,4,5,6,7,8,9,2,"
    "700,700,700,700,900,100,"
    "0\t0\t800\t0\t0\t1\t0\t-1\t-1|1\t2\t10\t0\t0\t0\t0\t-1\t-1|2\t3\t0\t0\t1\t0\t0\t-1\t-1,"
    "11\t0\t-1|12\t0\t5001,1\t2,1,2,3,4,5,5,5,5,5,5,5";

// Rarities 5 to 7 from 4000 rank points a step; levels 30 to 32 and the rarity-5 cap 50.
devserver::CharaStore::Growth Growth() {
  // The rank-point and experience thresholds lie close together so that one small present crosses
  // them, and the expected cards below follow from these numbers.
  devserver::CharaStore::Growth growth;
  // Each rarity maps to the rank points it starts at and the value its four equal card fields
  // take. At 5000 points the card turns rarity 6 and its 700s become 2200; at 6000 they become
  // 2400.
  growth.rarities = {{5, {4000, 2000}}, {6, {5000, 2200}}, {7, {6000, 2400}}};
  // Each level maps to the experience it starts at and the amount its arrival adds to the card's
  // 900 field. Going from 30 to 32 adds 10 + 12, giving 922. Levels 33 to 49 have no row and add
  // nothing, so going from 30 to 50 adds 10 + 12 + 10, giving 932.
  growth.levels = {{30, {4930, 10}}, {31, {5100, 10}}, {32, {5270, 12}}, {50, {8000, 10}}};
  return growth;
}

// Builds a fresh store for one card, so no test sees another's changes. A test that needs a
// different starting state passes its own card text.
devserver::CharaStore Store(const std::string& card = kCard) {
  // The category decides what an item may be used for and the effect how much it does. Here 14
  // teaches the skill named by its effect, 8 raises trust, 9 rank points and 13 experience, the
  // last three by the effect times the count given.
  Dict items{{"60002", Dict{{"item_category", 14}, {"effect", 5002}}},
             {"101", Dict{{"item_category", 8}, {"effect", 50}}},
             {"201", Dict{{"item_category", 9}, {"effect", 100}}},
             {"501", Dict{{"item_category", 13}, {"effect", 100}}},
             {"502", Dict{{"item_category", 13}, {"effect", 500}}}};
  // The card sits under key "1" with its text in "_", the same two keys AnsweredCard reads back
  // from an answer.
  return devserver::CharaStore(Dict{{"1", Dict{{"_", card}}}}, std::move(items), Growth());
}

// The card record the answer carries, or "" when it carries none.
std::string AnsweredCard(const Dict& answer) {
  // Each step passes a null on to the next, so an answer without the card, as a refusal is, ends
  // in "" instead of a crash.
  const Value* cards = answer.Find("user_chara");
  const Dict* card_map = cards ? cards->TryGetDict() : nullptr;
  const Value* card = card_map ? card_map->Find("1") : nullptr;
  const Dict* entry = card ? card->TryGetDict() : nullptr;
  const Value* text = entry ? entry->Find("_") : nullptr;
  return text ? text->ToText() : "";
}

// Changes the first match only, in a copy, so the pattern must be long enough to hit the intended
// field first. The pattern must also occur: when find returns npos, replace throws
// std::out_of_range and the test fails.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The request names the heroine (3001), not the card (101), and picks the slot by its record
// number. The skill stored is the item's effect, 5002, not the item id 60002.
TEST(CharaStore, AnEquipTeachesTheSlotTheItemsSkill) {
  auto store = Store();
  const Dict answer =
      store.EquipSkill(Dict{{"chara_id", 3001}, {"skill_man_id", 11}, {"item_id", "60002"}});
  EXPECT_EQ(answer["res_code"].ToText(), "0");
  EXPECT_EQ(answer["req_update_chara"].ToText(), "1");
  const std::string learned = Replaced(kCard, "11\t0\t-1", "11\t0\t5002");
  EXPECT_EQ(AnsweredCard(answer), learned);
  // Kept: the next change starts from it.
  const Dict again =
      store.EquipSkill(Dict{{"chara_id", "3001"}, {"skill_man_id", "12"}, {"item_id", 60002}});
  // The second equip overwrites a slot that already held 5001. Its ids also swap form, text for
  // number and number for text, so both forms must be read.
  EXPECT_EQ(AnsweredCard(again), Replaced(learned, "12\t0\t5001", "12\t0\t5002"));
}

TEST(CharaStore, AWearPutsTheCostumeOnTheCard) {
  auto store = Store();
  // The four-digit key holds two two-digit numbers: "0102" is stored as 1,2 and "0000" as 0,0.
  const Dict answer = store.WearCostume(Dict{{"man_id", 101}, {"appearance", "0000"}});
  EXPECT_EQ(answer["res_code"].ToText(), "0");
  // The pattern carries the fields on both sides of the pair, which ties the match to the worn
  // costume and shows that its neighbours stay.
  EXPECT_EQ(AnsweredCard(answer), Replaced(kCard, "0,0,0,0,1,2,0,3", "0,0,0,0,0,0,0,3"));
}

// Card 101 at rarity 5, 4850 rank points (150 to rarity 6), level 30 with 5000 experience.
const std::string kGrowingCard = Replaced(kCard, "3001,1,5,150,", "3001,1,5,4850,");

// Items taken by a store's spender, "id x count" each; it holds 20 of every item.
struct Spent {
  std::vector<std::string> taken;
  // The returned function keeps a pointer to this Spent, so the Spent must stay alive for as long
  // as the store may call it.
  devserver::CharaStore::ItemSpender Spender() {
    return [this](std::string_view id, int64_t count) -> std::optional<Dict> {
      // An excessive count is turned down before anything is recorded, so taken stays empty. A
      // count of exactly 20 passes. The limit applies to each call alone; earlier calls do not
      // lower it.
      if (count > 20) return std::nullopt;
      taken.push_back(std::string(id) + " x" + std::to_string(count));
      // The text ":left" marks this entry as the spender's own, so a test can tell that the store
      // passed it on.
      return Dict{{"res_update_item", 1}, {"user_item", Dict{{"0", std::string(id) + ":left"}}}};
    };
  }
};

TEST(CharaStore, APresentGrowsTheCardAndTakesTheItems) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t count;
    std::vector<std::pair<std::string, std::string>> changes;  // replaced in kGrowingCard
  };
  // From 4850 rank points, one item 201 gives 4950, two give 5050 and rarity 6, and twenty would
  // give 6850 but stop at 6000. In these three cases the field after 900 takes the 4850 held
  // before the present; experience and trust leave it at 100. Three of item 101 raise trust by 3 x
  // 50, from 800 to 950.
  const Case cases[] = {
      {"rank points within the rarity",
       201,
       1,
       {{"3001,1,5,4850,", "3001,1,5,4950,"}, {"900,100,", "900,4850,"}}},
      {"rank points past the next rarity",
       201,
       2,
       {{"3001,1,5,4850,", "3001,1,6,5050,"},
        {"700,700,700,700,900,100,", "2200,2200,2200,2200,900,4850,"}}},
      {"rank points stop at rarity 7",
       201,
       20,
       {{"3001,1,5,4850,", "3001,1,7,6000,"},
        {"700,700,700,700,900,100,", "2400,2400,2400,2400,900,4850,"}}},
      {"experience to the next level",
       501,
       1,
       {{",2,30,5000,", ",2,31,5100,"}, {",900,100,", ",910,100,"}}},
      {"experience over two levels",
       502,
       1,
       {{",2,30,5000,", ",2,32,5500,"}, {",900,100,", ",922,100,"}}},
      {"experience stops at the level cap",
       502,
       10,
       {{",2,30,5000,", ",2,50,8000,"}, {",900,100,", ",932,100,"}}},
      {"trust on the base outfit", 101, 3, {{"0\t0\t800\t", "0\t0\t950\t"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = Store(kGrowingCard);
    Spent spent;
    // The spender must be set before the present is given, since a store without one refuses it.
    store.SetItemSpender(spent.Spender());
    const Dict answer =
        store.GivePresent(Dict{{"man_id", 101}, {"item_id", c.item}, {"num", c.count}});
    EXPECT_EQ(answer["res_code"].ToText(), "0");
    EXPECT_EQ(answer["req_update_chara"].ToText(), "1");
    std::string grown = kGrowingCard;
    // The changes build on each other, so a later pattern has to match the text the earlier ones
    // left.
    for (const auto& [from, to] : c.changes) grown = Replaced(grown, from, to);
    EXPECT_EQ(AnsweredCard(answer), grown);
    // The whole count is taken in one call, even where the gain is cut at a top: the twenty of
    // item 201 are all spent though the card stops at 6000.
    EXPECT_EQ(spent.taken,
              std::vector<std::string>{std::to_string(c.item) + " x" + std::to_string(c.count)});
    EXPECT_EQ(answer["user_item"].AsDict().Find("0")->ToText(), std::to_string(c.item) + ":left");
  }
}

TEST(CharaStore, ARefusedPresentTakesNothingAndKeepsTheCard) {
  struct Case {
    const char* name;
    std::string card;
    Dict fields;
    // False leaves the store without a spender, which is a refusal of its own even for a present
    // that would otherwise be accepted.
    bool spender = true;
  };
  // The count of 21 is one more than the spender allows. The last two cards already stand at the
  // top of their growth, 6000 points at rarity 7 and 8000 experience at level 50, so the present
  // could add nothing.
  const Case cases[] = {
      {"too few held", kGrowingCard, Dict{{"man_id", 101}, {"item_id", 201}, {"num", 21}}},
      {"no item keeper", kGrowingCard, Dict{{"man_id", 101}, {"item_id", 201}, {"num", 1}}, false},
      {"a skill item", kGrowingCard, Dict{{"man_id", 101}, {"item_id", 60002}, {"num", 1}}},
      {"unknown item", kGrowingCard, Dict{{"man_id", 101}, {"item_id", 9}, {"num", 1}}},
      {"none given", kGrowingCard, Dict{{"man_id", 101}, {"item_id", 201}, {"num", 0}}},
      {"other card", kGrowingCard, Dict{{"man_id", 102}, {"item_id", 201}, {"num", 1}}},
      {"rank at its top", Replaced(kCard, "3001,1,5,150,", "3001,1,7,6000,"),
       Dict{{"man_id", 101}, {"item_id", 201}, {"num", 1}}},
      {"level at its cap", Replaced(kCard, ",2,30,5000,", ",2,50,8000,"),
       Dict{{"man_id", 101}, {"item_id", 501}, {"num", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = Store(c.card);
    Spent spent;
    if (c.spender) store.SetItemSpender(spent.Spender());
    const Dict refused = store.GivePresent(c.fields);
    EXPECT_EQ(refused["res_code"].ToText(), "2");
    EXPECT_FALSE(refused["err_message"].ToText().empty());
    EXPECT_EQ(AnsweredCard(refused), "");
    // For a card at its top the spender would have agreed, so this shows that the store refuses
    // before it asks for the items.
    EXPECT_TRUE(spent.taken.empty());
    // Putting on the costume already worn succeeds and alters nothing, which makes the answer a
    // way to read the kept card.
    const Dict worn = store.WearCostume(Dict{{"man_id", 101}, {"appearance", "0102"}});
    EXPECT_EQ(AnsweredCard(worn), c.card) << "the card was not changed";
  }
}

TEST(CharaStore, ARefusedChangeKeepsTheCard) {
  struct Case {
    const char* name;
    // Chooses the call the fields go to: EquipSkill when true, WearCostume when false.
    bool equip;
    Dict fields;
  };
  // Each case breaks one condition and leaves the other fields valid, so the refusal can be traced
  // to that condition. Costume 0203 is on the card but locked, while 0304 is not on it at all;
  // both are refused.
  const Case cases[] = {
      {"not a skill item", true, Dict{{"chara_id", 3001}, {"skill_man_id", 11}, {"item_id", 101}}},
      {"unknown item", true, Dict{{"chara_id", 3001}, {"skill_man_id", 11}, {"item_id", 9}}},
      {"other heroine", true, Dict{{"chara_id", 3002}, {"skill_man_id", 11}, {"item_id", 60002}}},
      {"no such slot", true, Dict{{"chara_id", 3001}, {"skill_man_id", 13}, {"item_id", 60002}}},
      {"slot not a number", true,
       Dict{{"chara_id", 3001}, {"skill_man_id", "1x"}, {"item_id", 60002}}},
      {"locked costume", false, Dict{{"man_id", 101}, {"appearance", "0203"}}},
      {"costume not owned", false, Dict{{"man_id", 101}, {"appearance", "0304"}}},
      {"key not four digits", false, Dict{{"man_id", 101}, {"appearance", "000"}}},
      {"other card", false, Dict{{"man_id", 102}, {"appearance", "0000"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = Store();
    const Dict refused = c.equip ? store.EquipSkill(c.fields) : store.WearCostume(c.fields);
    EXPECT_EQ(refused["res_code"].ToText(), "2");
    EXPECT_FALSE(refused["err_message"].ToText().empty());
    EXPECT_EQ(AnsweredCard(refused), "");
    // The refusal carries no card, so a wear of the current costume reads it back.
    const Dict worn = store.WearCostume(Dict{{"man_id", 101}, {"appearance", "0102"}});
    EXPECT_EQ(AnsweredCard(worn), kCard) << "the card was not changed";
  }
}

}  // namespace
