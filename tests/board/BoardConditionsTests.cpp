// The board's unlock condition texts: the heroine's block read from the condition pack, the
// lines, and the tokens put into words.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/scene/BoardConditions.h"
#include "data/chara/StdChara.h"
#include "engine/io/Files.h"
#include "net/cipher/TextUtil.h"
#include "tests/support/TempFolder.h"

namespace {

using LumenBoard::BoardConditionTexts;

constexpr const char* kPassword = "condition-pass";

void PutInt(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xff);
}

// A condition pack: the heroines' blocks, each enciphered as the install ships them.
std::string Pack(const std::vector<std::pair<int32_t, std::string>>& blocks) {
  std::string names, body, sizes;
  for (const auto& [chara, text] : blocks) {
    const std::string sealed = TextUtil::EncryptText(text, kPassword).value_or("");
    names += std::to_string(chara) + "\n";
    PutInt(sizes, static_cast<int32_t>(sealed.size()));
    body += sealed;
  }
  std::string out;
  PutInt(out, static_cast<int32_t>(blocks.size() + 1));
  PutInt(out, static_cast<int32_t>(names.size()));
  return out + sizes + names + body;
}

// Scenario 00010001 is read; rarity and heroine tokens are worded by number.
std::optional<std::string> Words(std::string_view key, std::string_view value) {
  if (key == "advId" && value == "00010001") return std::string("First match");
  if (key == "rarity" && value == "7") return std::string("NOVA");
  return std::nullopt;
}

TEST(BoardConditions, TokensAreWordedEverywhereTheyStand) {
  struct Case {
    const char* text;
    const char* worded;
  };
  const Case cases[] = {
      {"Read [advId:00010001]", "Read First match"},
      {"[rarity:7] twice: [rarity:7]", "NOVA twice: NOVA"},
      {"Unknown [foo:1] stays", "Unknown [foo:1] stays"},
      {"Unread [advId:00020002] stays", "Unread [advId:00020002] stays"},
      {"Not a token [rarity 7] nor [rarity:]", "Not a token [rarity 7] nor [rarity:]"},
      {"[advId:00010001] then [rarity:7]", "First match then NOVA"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoardConditionTexts::WordTokens(c.text, Words), c.worded) << c.text;
  // The scene's words: the rarity's own name, the title the story gives, nothing unknown.
  const auto game = BoardConditionTexts::GameWording([](std::string_view id) {
    return id == "00010001" ? std::optional<std::string>("First match") : std::nullopt;
  });
  EXPECT_EQ(game("rarity", "7"), StdChara::RARITY_NAME().at(StdChara::RARITY(7)));
  EXPECT_EQ(game("advId", "00010001"), "First match");
  EXPECT_EQ(game("advId", "00020002"), std::nullopt);
  EXPECT_EQ(game("rarity", "x"), std::nullopt);
  EXPECT_EQ(game("foo", "1"), std::nullopt);
}

TEST(BoardConditions, TheHeroinesBlockIsReadOnceFromThePack) {
  testsupport::TempFolder dir;
  const std::string path = dir / "conditions.dat";
  ASSERT_TRUE(engine::Files::WriteFile(
      path, Pack({{3001,
                   "1,Clear [advId:00010001]\n2,Reach [rarity:7]\nnot a line\n2,Reach "
                   "[rarity:7] at last,extra\r\n"},
                  {3002, "1,Someone else's"}})));
  BoardConditionTexts texts;
  ASSERT_TRUE(texts.InitConditionData(3001, path, kPassword));
  EXPECT_EQ(texts.GetConditionUnlockExplain(1, Words), "Clear First match");
  EXPECT_EQ(texts.GetConditionUnlockExplain(2, Words), "Reach NOVA at last")
      << "a later line of an id wins; the text is the second field";
  EXPECT_EQ(texts.GetConditionUnlockExplain(3, Words), "") << "no such condition";
  EXPECT_EQ(texts.ScenarioIds({1, 2, 1, 9}), std::vector<std::string>{"00010001"});
  // Read once a scene: the pack is not opened again for her.
  ASSERT_TRUE(engine::Files::WriteFile(path, "broken"));
  EXPECT_TRUE(texts.InitConditionData(3001, path, kPassword));
  EXPECT_EQ(texts.GetConditionUnlockExplain(1, Words), "Clear First match");
  // Another heroine from a broken pack: no texts, and what was read stays.
  EXPECT_FALSE(texts.InitConditionData(3002, path, kPassword));
  EXPECT_EQ(texts.GetConditionUnlockExplain(2, Words), "Reach NOVA at last");
  EXPECT_FALSE(BoardConditionTexts().InitConditionData(3001, dir / "missing.dat", kPassword));
}

}  // namespace
