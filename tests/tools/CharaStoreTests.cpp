// The stand-in server's player cards: a skill equip and a costume wear change the card and
// answer it in the system keys; a change it refuses keeps the card as it was.
#include <gtest/gtest.h>

#include <string>

#include "tools/devserver/CharaRoutes.h"

namespace {

// Card 101 of heroine 3001: wears costume 0102, owns 0000, 0102 and the locked 0203; one empty
// learned-skill slot (record 11) and one holding skill 5001 (record 12).
constexpr const char* kCard =
    "1001,101,3001,1,5,150,64,0,0,0,1,0,2,30,5000,300,0,0,0,20,0,0,0,0,1,2,0,3,4,5,6,7,8,9,2,"
    "700,700,700,700,900,100,"
    "0\t0\t800\t0\t0\t1\t0\t-1\t-1|1\t2\t10\t0\t0\t0\t0\t-1\t-1|2\t3\t0\t0\t1\t0\t0\t-1\t-1,"
    "11\t0\t-1|12\t0\t5001,1\t2,1,2,3,4,5,5,5,5,5,5,5";

// Builds a fresh store on every call, so a test can change its card without touching another
// test's. The card sits under key "1" as one text in "_". Item 60002 is the one that teaches a
// skill, its effect 5002 being the skill number that ends up in the slot.
devserver::CharaStore Store() {
  Dict items{{"60002", Dict{{"item_category", 14}, {"effect", 5002}}},
             {"101", Dict{{"item_category", 8}, {"effect", 50}}}};
  return devserver::CharaStore(Dict{{"1", Dict{{"_", kCard}}}}, std::move(items));
}

// The card record the answer carries, or "" when it carries none.
std::string AnsweredCard(const Dict& answer) {
  // Each level is looked up only if the one above it was found, so an answer without cards gives
  // "" instead of a null access. Key "1" matches the one Store() files the card under.
  const Value* cards = answer.Find("user_chara");
  const Dict* card_map = cards ? cards->TryGetDict() : nullptr;
  const Value* card = card_map ? card_map->Find("1") : nullptr;
  const Dict* entry = card ? card->TryGetDict() : nullptr;
  const Value* text = entry ? entry->Find("_") : nullptr;
  return text ? text->ToText() : "";
}

// Changes the first match only, so `from` must be long enough to hit the intended place. A `from`
// that does not occur makes replace throw std::out_of_range, which fails the test.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(CharaStore, AnEquipTeachesTheSlotTheItemsSkill) {
  auto store = Store();
  const Dict answer =
      store.EquipSkill(Dict{{"chara_id", 3001}, {"skill_man_id", 11}, {"item_id", "60002"}});
  EXPECT_EQ(answer["res_code"].ToText(), "0");
  EXPECT_EQ(answer["req_update_chara"].ToText(), "1");
  const std::string learned = Replaced(kCard, "11\t0\t-1", "11\t0\t5002");
  // Ids and item swap their types against the first request (text for numbers and the reverse), so
  // both forms have to be accepted. Slot 12 already holds 5001, so this also covers overwriting a
  // learned skill.
  EXPECT_EQ(AnsweredCard(answer), learned);
  // Kept: the next change starts from it.
  const Dict again =
      store.EquipSkill(Dict{{"chara_id", "3001"}, {"skill_man_id", "12"}, {"item_id", 60002}});
  EXPECT_EQ(AnsweredCard(again), Replaced(learned, "12\t0\t5001", "12\t0\t5002"));
}

TEST(CharaStore, AWearPutsTheCostumeOnTheCard) {
  auto store = Store();
  const Dict answer = store.WearCostume(Dict{{"man_id", 101}, {"appearance", "0000"}});
  EXPECT_EQ(answer["res_code"].ToText(), "0");
  // The costume key is held as two numbers: 0102 stands in the card as 1,2, and wearing 0000 turns
  // that pair into 0,0. The neighbouring values in the pattern pin it to that place.
  EXPECT_EQ(AnsweredCard(answer), Replaced(kCard, "0,0,0,0,1,2,0,3", "0,0,0,0,0,0,0,3"));
}

TEST(CharaStore, ARefusedChangeKeepsTheCard) {
  struct Case {
    const char* name;
    bool equip;
    Dict fields;
  };
  // Each case differs from an accepted request in one value, so the refusal can be put down to
  // that value. Item 101 does exist in the store, but with category 8 instead of 14.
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
    // The refusal carries no card, so the stored one is read back through a wear that is accepted.
    // Costume 0102 is already on, so this wear alters nothing itself, and a slot changed by a
    // refused equip would show in the comparison.
    const Dict worn = store.WearCostume(Dict{{"man_id", 101}, {"appearance", "0102"}});
    EXPECT_EQ(AnsweredCard(worn), kCard) << "the card was not changed";
  }
}

}  // namespace
