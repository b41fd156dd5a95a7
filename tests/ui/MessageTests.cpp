// The typewriter messages: display units, placeholder and word replacement, typing and waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/UserData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "foundation/record/Value.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/fit/CameraUtility.h"
#include "ui/text/Message.h"

namespace uitest {
namespace {

TEST(SplitMessageTest, UnitsCarryTheOpenTags) {
  using Units = std::vector<std::string>;
  struct Case {
    const char* text;
    Units units;
  };
  const Case cases[] = {
      {"ab", {"a", "b"}},
      {"", {}},
      {"a<color=#f00>bc</color>d", {"a", "<color=#f00>b</color>", "<color=#f00>c</color>", "d"}},
      {"<b>x<i>y</i></b>z", {"<b>x</b>", "<b><i>y</i></b>", "z"}},
      {"<size=30>A</size>", {"<size=30>A</size>"}},
      {"a\nb", {"a", "\n", "b"}},
      {"<b>a\nb</b>", {"<b>a</b>", "\n", "<b>b</b>"}},
      {"1<2", {"1", "<", "2"}},
      {"<u>a</u>", {"<", "u", ">", "a", "<", "/", "u", ">"}},
      {"<b=1>a", {"<", "b", "=", "1", ">", "a"}},
      // A name put into a marked-up line: its characters come one by one, each kept from
      // forming a tag with the ones after it.
      {"<b><noparse><i>x</noparse></b>",
       {"<b><noparse><</noparse></b>", "<b><noparse>i</noparse></b>", "<b><noparse>></noparse></b>",
        "<b><noparse>x</noparse></b>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Message::SplitMessage(c.text), c.units) << c.text;
}

TEST(SplitMessageTest, SizeTagsFollowTheScreensScale) {
  struct Case {
    float scale;
    const char* text;
    const char* unit;
  };
  const Case cases[] = {
      {1.5f, "<size=30>A</size>", "<size=45>A</size>"},
      {0.5f, "<b><size=25>A</size></b>", "<b><size=12>A</size></b>"},  // truncated
      {2.0f, "<size=3.5>A</size>", "<size=3.5>A</size>"},              // not a whole number
      {-1.0f, "<size=30>A</size>", "<size=30>A</size>"},               // scale not known yet
  };
  for (const Case& c : cases) {
    CameraUtility::resolutionScale = c.scale;
    const std::vector<std::string> units = Message::SplitMessage(c.text);
    ASSERT_EQ(units.size(), 1u) << c.text;
    EXPECT_EQ(units[0], c.unit) << c.scale;
  }
  CameraUtility::resolutionScale = -1.0f;
}

TEST(SplitMessageTest, TagNames) {
  EXPECT_EQ(Message::GetTagName("<size=30>"), "size");
  EXPECT_EQ(Message::GetTagName("</color>"), "color");
  EXPECT_EQ(Message::GetTagName("<b>"), "b");
}

class MessageTest : public TouchTest {
 protected:
  MessageTest() {
    engine::SceneObject* obj = engine::CreateObject("Balloon");
    label = obj->AddComponent<RecordingText>();
    message = obj->AddComponent<Message>();
    message->SetLabel(label);
    UserData::SetOwnerName("Aoi");
    UserData::SetTeamName("Harbour FC");
  }
  ~MessageTest() override {
    UserData::SetOwnerName("");
    UserData::SetTeamName("");
  }

  RecordingText* label = nullptr;
  Message* message = nullptr;
};

TEST_F(MessageTest, PlaceholdersAndWordsAreReplacedInEveryMessage) {
  const Message::WordMap words{{"#item#", "boots"}};
  struct Case {
    const char* text;
    int line;
    const char* prepared;
  };
  for (const Case& c :
       {Case{"Hi #NAME#", 0, "Hi Aoi"}, Case{"#TEAM_NAME#@go", 0, "Harbour FC\ngo"},
        Case{"got #item#", 0, "got boots"}, Case{"#NAME#\xEF\xBC\xA0#item#", 0, "Aoi\nboots"}}) {
    message->SetMessage(c.text, &words, true, c.line, false);
    EXPECT_EQ(message->GetPreparedMessage(), c.prepared) << c.text;
    EXPECT_EQ(label->text, c.prepared) << c.text;
  }
}

// Every word of the map is replaced, whatever its shape, in one pass over the message as
// given: at each place the word replaced first among those starting there, left to right and
// never overlapping; the words inside a replacement, or inside a name, stay as they are.
TEST_F(MessageTest, EveryWordIsReplacedInOnePassOverTheMessage) {
  UserData::SetOwnerName("#TEAM_NAME#%item%");
  struct Case {
    const char* what;
    Message::WordMap words;
    const char* text;
    const char* prepared;
  };
  const Case cases[] = {
      {"words of any shape",
       {{"%item%", "boots"}, {"#COACH#", "head coach"}, {"[w]", "x"}, {"名", "Mei"}},
       "%item% for the #COACH#, [w] and 名",
       "boots for the head coach, x and Mei"},
      {"the first listed at a place wins", {{"%ab", "1"}, {"%a", "2"}}, "%abc %ax", "1c 2x"},
      {"left to right, never overlapping", {{"aa", "X"}}, "aaaaa", "XXa"},
      {"a word starting first wins over an overlapping one",
       {{"bc", "1"}, {"ab", "2"}},
       "abc",
       "2c"},
      {"replacements are not searched again",
       {{"%a%", "%b%"}, {"%b%", "%a%"}},
       "%a%%b% %a",
       "%b%%a% %a"},
      {"a word holding an earlier one is never reached", {{"x", "1"}, {"axb", "2"}}, "axb", "a1b"},
      {"the breaks and names come first",
       {{"@", "at"}, {"Dear #NAME#", "x"}, {"#NAME#", "y"}, {"%item%", "boots"}},
       "Dear #NAME#@%item%",
       "Dear #TEAM_NAME#%item%\nboots"},
      {"of two equal words the first counts", {{"%a%", "1"}, {"%a%", "2"}}, "%a%", "1"},
      {"\"#...#\" words beside a lone \"#\"",
       {{"#a#", "#b##b#"}, {"#b#", "#a#"}, {"#", "Z"}},
       "#a# #b# #a #x#b# ##",
       "#b##b# #a# Za Zx#a# ZZ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Message::ReplaceWords(c.text, &c.words), c.prepared) << c.what;
}

// Words sharing a long start, over a line of one character: at each place the one word that
// ends there is found, though every place starts a thousand bytes of nearly every word.
TEST_F(MessageTest, WordsSharingALongStartAreFoundWhereTheyEnd) {
  Message::WordMap words;
  for (std::size_t n : {1000u, 999u, 500u}) words.emplace_back(std::string(n, 'a') + "b", "X");
  words.emplace_back("a", "y");
  const std::string line = std::string(3000, 'a') + "b";
  EXPECT_EQ(Message::ReplaceWords(line, &words), std::string(2000, 'y') + "X");
  // The last listed word would have won at the same place.
  words.insert(words.begin(), {"a", "z"});
  EXPECT_EQ(Message::ReplaceWords(line, &words), std::string(3000, 'z') + "b");
}

// The scenario answer's worst case: seven words of 40 bytes, each replacement made of the next
// word. Replaced over the results of the words before, the line grew past gigabytes.
TEST_F(MessageTest, ASelfFeedingWordMapGrowsTheLineOnlyByItsReplacements) {
  Message::WordMap words;
  std::string line;
  std::string expected;
  for (int i = 0; i < 7; ++i) {
    const std::string word = "#WORD" + std::to_string(i) + "#";
    std::string replacement;
    while (replacement.size() < 40) replacement += "#WORD" + std::to_string((i + 1) % 7) + "#";
    replacement.resize(40);
    words.emplace_back(word, replacement);
    line += word + " ";
    expected += replacement + " ";
  }
  EXPECT_EQ(Message::ReplaceWords(line, &words), expected);
  EXPECT_EQ(expected.size(), 7u * 41u);
}

// An answer's word map is read within its bounds, so no answer can make every line's
// preparation walk a hundred thousand words.
TEST_F(MessageTest, AnAnswersWordMapIsReadWithinItsBounds) {
  const auto word = [](std::size_t i) { return "#W" + std::to_string(i) + "#"; };
  Dict many;
  for (std::size_t i = 0; i < Message::MaxWords + 50; ++i) many.Set(word(i), Value("v"));
  Dict large;
  const std::string long_value(Message::MaxWordMapBytes / 3, 'x');
  for (std::size_t i = 0; i < 4; ++i) large.Set(word(i), Value(long_value));
  Dict mixed{{"#COACH#", Value("head coach")},
             {"%TEAM%", Value("us")},
             {"#A#B#", Value("x")},
             {"", Value("x")},
             {"#N#", Value(7)}};
  struct Case {
    const char* what;
    Value answer;
    std::size_t kept;
  };
  const Case cases[] = {
      {"more words than kept", Value(many), Message::MaxWords},
      {"more bytes than kept", Value(large), 2},
      {"an empty word", Value(mixed), 4},
      {"not a dictionary", Value("#A#"), 0},
  };
  for (const Case& c : cases) {
    const Message::WordMap map = Message::ReadWordMap(c.answer);
    EXPECT_EQ(map.size(), c.kept) << c.what;
    std::size_t bytes = 0;
    for (const auto& [w, r] : map) bytes += w.size() + r.size();
    EXPECT_LE(bytes, Message::MaxWordMapBytes) << c.what;
  }
  const Message::WordMap map = Message::ReadWordMap(Value(mixed));
  EXPECT_EQ(Message::ReplaceWords("the #COACH# of %TEAM% and #N#", &map),
            "the head coach of us and 7");
}

TEST_F(MessageTest, APreparedMessageIsCutBetweenCharactersAtItsBound) {
  h.ClearErrors();
  // An 8 MiB line of three-byte characters.
  std::string huge;
  for (std::size_t i = 0; i < (8u << 20) / 3; ++i) huge += "\xE3\x81\x82";
  message->SetMessage(huge, nullptr, true, 0, false);
  const std::string& prepared = message->GetPreparedMessage();
  EXPECT_EQ(prepared.size(), Message::MaxMessageBytes / 3 * 3);
  EXPECT_EQ(prepared, huge.substr(0, prepared.size()));
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find(std::to_string(huge.size())), std::string::npos);
  // Words that would carry a line past the bound are cut with it, between two characters.
  std::string wide;
  for (int i = 0; i < 10000; ++i) wide += "\xE3\x81\x82";
  const Message::WordMap words{{"#x#", std::string(1000, 'y')}, {"%w%", wide}};
  EXPECT_EQ(Message::ReplaceWords("#x##x##x##x##x#", &words),
            std::string(Message::MaxMessageBytes, 'y'));
  EXPECT_EQ(Message::ReplaceWords("y#x#%w%", &words),
            std::string(1001, 'y') + wide.substr(0, (Message::MaxMessageBytes - 1001) / 3 * 3));
  EXPECT_EQ(h.errors().size(), 3u);
}

// A player's name is never markup, wherever a line puts it.
TEST_F(MessageTest, NamesShowAsWrittenInsideMarkedUpLines) {
  UserData::SetOwnerName("<size=512>Bob");
  UserData::SetTeamName("</noparse><b>FC");
  EXPECT_EQ(Message::ReplaceWords("<color=red>#NAME#</color> of #TEAM_NAME#", nullptr),
            "<color=red><noparse><size=512>Bob</noparse></color> of <noparse><b>FC</noparse>");
  EXPECT_EQ(engine::StripRichText(Message::ReplaceWords("<b>#NAME#</b>", nullptr)),
            "<size=512>Bob");
}

TEST_F(MessageTest, TypesOneUnitPerFrameThenRunsTheCallbackOnce) {
  message->SetLoop(false);
  int finished = 0;
  message->SetMessage2(
      "<b>ab</b>c", nullptr, false, [&] { ++finished; }, 0, false);
  EXPECT_EQ(label->text, "");
  h.Step();
  EXPECT_EQ(label->text, "<b>a</b>");
  h.Step();
  EXPECT_EQ(label->text, "<b>a</b><b>b</b>");
  h.Step();
  EXPECT_EQ(label->text, "<b>a</b><b>b</b>c");
  EXPECT_FALSE(message->IsMessageWait());
  h.Step();
  EXPECT_TRUE(message->IsMessageWait());
  EXPECT_EQ(finished, 1);
  h.Step(250);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->text, "<b>a</b><b>b</b>c") << "a message that does not loop stays";
}

TEST_F(MessageTest, LoopingMessageRestartsAfterItsWaitAndNeverCallsBack) {
  int finished = 0;
  message->SetMessage2(
      "ab", nullptr, true, [&] { ++finished; }, 0, false);
  EXPECT_TRUE(message->IsMessageWait());
  EXPECT_EQ(label->text, "ab");
  h.Step(Message::AfterInterval);
  EXPECT_EQ(label->text, "ab");
  h.Step();
  EXPECT_EQ(label->text, "") << "cleared after the wait";
  h.Step();
  EXPECT_EQ(label->text, "a");
  h.Step(400);
  EXPECT_EQ(finished, 0);
}

TEST_F(MessageTest, SkipShowsEverythingWithoutTheCallback) {
  message->SetLoop(false);
  int finished = 0;
  message->SetMessage2(
      "abc", nullptr, false, [&] { ++finished; }, 0, false);
  h.Step();
  message->SkipMessage();
  EXPECT_EQ(label->text, "abc");
  EXPECT_TRUE(message->IsMessageWait());
  h.Step(5);
  EXPECT_EQ(finished, 0);
}

TEST_F(MessageTest, EmptyMessageShowsNothing) {
  message->SetMessage("", false, false);
  h.Step(3);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(message->IsMessageWait());
}

}  // namespace
}  // namespace uitest
