// The script side of the story player without a scene: command strings and their codes, the
// move table, free-move parameters, faces to balloons, script ids, rows as read, what a script
// needs loaded, the choice texts and the stage positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/debug/DeveloperBuild.h"
#include "story/player/AdvDialogs.h"
#include "story/player/AdvPreload.h"
#include "story/player/AdvRow.h"
#include "story/player/AdvScript.h"
#include "story/player/ConfirmAdvSelect.h"
#include "story/player/StdAdv.h"
#include "tests/story/StoryFixture.h"
#include "tests/support/Harness.h"

namespace {

using storytest::Object;

using Adv::AdvScript;
using Adv::StdAdv::BALLOON_TYPE;
using Adv::StdAdv::POS;
using Adv::StdAdv::SCRIPT_COMMAND;

TEST(StoryScript, CommandStringsMatchExactly) {
  // The lookup neither trims nor folds case: "move_left" and "MOVE_LEFT " with its trailing blank
  // both give NONE, as do the empty text and an unknown word.
  const std::pair<const char*, SCRIPT_COMMAND> cases[] = {
      {"SCENE", SCRIPT_COMMAND::SCENE},
      {"SELECT_ITEM", SCRIPT_COMMAND::SELECT_ITEM},
      {"MOVE_RIGHT_OUT_LEFT_OUT", SCRIPT_COMMAND::MOVE_RIGHT_OUT_LEFT_OUT},
      {"MOVE_POS", SCRIPT_COMMAND::MOVE_POS},
      {"FADE_IN", SCRIPT_COMMAND::FADE_IN},
      {"move_left", SCRIPT_COMMAND::NONE},
      {"MOVE_LEFT ", SCRIPT_COMMAND::NONE},
      {"", SCRIPT_COMMAND::NONE},
      {"JUMP", SCRIPT_COMMAND::NONE},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(Adv::StdAdv::GetCommand_fromString(text), code) << text;
  }
  EXPECT_EQ(Adv::StdAdv::SCRIPT_COMMAND_STRING().size(), 48u) << "NONE and the 47 commands";
}

TEST(StoryScript, MovesNameTheirEndFirstAndStartWhereTheSlotStandsWithOnePosition) {
  struct Case {
    SCRIPT_COMMAND command;
    POS from;
    POS to;
  };
  // MOVE_LEFT_CENTER ends at LEFT and starts at CENTER. A position name may itself have two words,
  // so MOVE_RIGHT_OUT_LEFT_OUT splits into RIGHT_OUT as the end and LEFT_OUT as the start. With
  // one position in the name, "from" stays NONE.
  const Case cases[] = {
      {SCRIPT_COMMAND::MOVE_LEFT, POS::NONE, POS::LEFT},
      {SCRIPT_COMMAND::MOVE_RIGHT_OUT, POS::NONE, POS::RIGHT_OUT},
      {SCRIPT_COMMAND::MOVE_LEFT_CENTER, POS::CENTER, POS::LEFT},
      {SCRIPT_COMMAND::MOVE_CENTER_LEFT_OUT, POS::LEFT_OUT, POS::CENTER},
      {SCRIPT_COMMAND::MOVE_RIGHT_LEFT, POS::LEFT, POS::RIGHT},
      {SCRIPT_COMMAND::MOVE_LEFT_OUT_RIGHT_OUT, POS::RIGHT_OUT, POS::LEFT_OUT},
      {SCRIPT_COMMAND::MOVE_RIGHT_OUT_LEFT_OUT, POS::LEFT_OUT, POS::RIGHT_OUT},
      {SCRIPT_COMMAND::MOVE_POS, POS::NONE, POS::NONE},
      {SCRIPT_COMMAND::SET_LEFT, POS::NONE, POS::NONE},
  };
  for (const Case& c : cases) {
    // Both keys are read for each command here, so the result has to carry "from" and "to" even
    // for SET_LEFT and MOVE_POS, whose ends are both NONE.
    const auto move = AdvScript::GetMovePos_fromCommand(c.command);
    EXPECT_EQ(move.at("from"), c.from) << static_cast<int>(c.command);
    EXPECT_EQ(move.at("to"), c.to) << static_cast<int>(c.command);
  }
  // The placing commands and their positions go both ways; the others give NONE.
  for (auto pos : {POS::LEFT, POS::CENTER, POS::RIGHT, POS::LEFT_OUT, POS::RIGHT_OUT}) {
    // A round trip from position to command and back, so a change to one mapping without the other
    // shows here.
    EXPECT_EQ(AdvScript::GetSetPos_fromCommand(AdvScript::GetCommand_fromPos(pos)), pos);
  }
  EXPECT_EQ(AdvScript::GetCommand_fromPos(POS::OUT), SCRIPT_COMMAND::NONE);
  EXPECT_EQ(AdvScript::GetSetPos_fromCommand(SCRIPT_COMMAND::MOVE_LEFT), POS::NONE);
}

TEST(StoryScript, FreeMoveParameters) {
  struct Case {
    const char* text;
    float seconds, from_x, from_y, to_x, to_y;
  };
  // The text is seconds/x,y->x,y: "1.5/-3,0->0,0.5" moves from (-3, 0) to (0, 0.5) in 1.5 seconds.
  // Parts that are absent or not numbers come out as 0 in a fresh record, and numbers after the
  // second of a pair are dropped, so "2,3,9,9" ends at (2, 3).
  const Case cases[] = {
      {"1.5/-3,0->0,0.5", 1.5f, -3.0f, 0.0f, 0.0f, 0.5f},
      {"2", 2.0f, 0, 0, 0, 0},
      {"x/1,y->2,3,9,9", 0.0f, 1.0f, 0.0f, 2.0f, 3.0f},
      {"0.25/1,2->", 0.25f, 1.0f, 2.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    AdvScript::MovePosData data;
    data.SetData_fromParamStr(c.text);
    EXPECT_FLOAT_EQ(data._frame_sec, c.seconds) << c.text;
    EXPECT_FLOAT_EQ(data._from.x, c.from_x) << c.text;
    EXPECT_FLOAT_EQ(data._from.y, c.from_y) << c.text;
    EXPECT_FLOAT_EQ(data._to.x, c.to_x) << c.text;
    EXPECT_FLOAT_EQ(data._to.y, c.to_y) << c.text;
  }
  AdvScript::MovePosData kept;
  // A value set beforehand tells fields left alone from fields reset to 0, which a fresh record
  // could not show.
  kept._frame_sec = 7.0f;
  kept.SetData_fromParamStr("");
  EXPECT_FLOAT_EQ(kept._frame_sec, 7.0f) << "an empty text keeps the fields";
}

TEST(StoryScript, FacesChooseTheBalloonOfAuto) {
  // Faces 2 and 7 give FLUFFY, 3 and 6 give JAGGY. The negative, zero and large numbers have to
  // give NORMAL too, so a caller need not check the range of a face first.
  const std::pair<int, BALLOON_TYPE> cases[] = {
      {-1, BALLOON_TYPE::NORMAL}, {1, BALLOON_TYPE::NORMAL}, {2, BALLOON_TYPE::FLUFFY},
      {3, BALLOON_TYPE::JAGGY},   {6, BALLOON_TYPE::JAGGY},  {7, BALLOON_TYPE::FLUFFY},
      {12, BALLOON_TYPE::NORMAL}, {0, BALLOON_TYPE::NORMAL}, {40, BALLOON_TYPE::NORMAL},
  };
  for (const auto& [face, balloon] : cases)
    EXPECT_EQ(Adv::StdAdv::FaceBalloon(face), balloon) << face;
}

// The id becomes part of a path, so separators and dots must fail: "../../x" would otherwise lead
// out of the script folder. "123" fails on its length alone, and "-1", the id that Init leaves, is
// no valid id either. "0020" passes, so leading zeros count towards the four digits.
TEST(StoryScript, OnlyDigitIdsOfFourOrMoreBuildAScriptPath) {
  for (const char* good : {"0020", "30010001", "90010002"}) EXPECT_TRUE(Adv::StdAdv::IsAdvId(good));
  for (const char* bad : {"", "123", "../../x", "3001000a", "3001/0", "-1", " 3001"}) {
    EXPECT_FALSE(Adv::StdAdv::IsAdvId(bad)) << bad;
  }
}

TEST(StoryScript, HandOverValuesAndTheEntryRefusingBadIds) {
  testsupport::Harness h;
  // These values are shared by the whole process, so Init gives a known start whatever ran before.
  Adv::StdAdv::Init();
  EXPECT_EQ(Adv::StdAdv::_adv_id, "-1");
  EXPECT_FALSE(Adv::StdAdv::_next_scene.has_value());
  EXPECT_FALSE(Adv::StdAdv::LoadLevel("../etc", std::string("chara_list"), 0.2f, -0.2f));
  EXPECT_EQ(Adv::StdAdv::_adv_id, "-1") << "a refused id changes nothing";
  EXPECT_FALSE(Adv::StdAdv::_next_scene.has_value());
  h.ClearErrors();
  ASSERT_TRUE(Adv::StdAdv::LoadLevel("30010001", std::string("chara_list"), 0.2f, -0.2f));
  // The second call brings a new id but no scene. The id then comes from this call and the scene
  // from the one before it.
  ASSERT_TRUE(Adv::StdAdv::LoadLevel("30010002", std::nullopt, 0.2f, -0.2f));
  EXPECT_EQ(Adv::StdAdv::_adv_id, "30010002");
  EXPECT_EQ(Adv::StdAdv::_next_scene, "chara_list") << "a null scene keeps the earlier one";
  // Compared with the build's own flag, so the test holds in both kinds of build: a request of 1
  // counts in a developer build and has no effect in another.
  Adv::StdAdv::_isDebug = 1;
  EXPECT_EQ(Adv::StdAdv::IsDebug(), Developer::IsDeveloperBuild())
      << "only a developer build plays without the request";
  // Also leaves the shared values reset for tests that run later in the same process.
  Adv::StdAdv::Init();
  EXPECT_EQ(Adv::StdAdv::_isDebug, 0);
}

TEST(StoryScript, FixedStagePositionsAndThoseOutsideTheTable) {
  // These positions are asked for with a null picture, so they must come out without looking at
  // one. NONE and 9, a value outside the table, give 0.
  const std::pair<POS, float> cases[] = {{POS::LEFT, -2.36f},       {POS::CENTER, 0.0f},
                                         {POS::RIGHT, 2.36f},       {POS::LEFT_LEFT, -2.96f},
                                         {POS::RIGHT_RIGHT, 2.96f}, {POS::OUT, -100.0f},
                                         {POS::NONE, 0.0f},         {static_cast<POS>(9), 0.0f}};
  for (const auto& [pos, x] : cases) {
    EXPECT_FLOAT_EQ(Adv::StdAdv::GetPosition(pos, nullptr), x) << static_cast<int>(pos);
  }
  // Measured against a picture: an empty slot has none, so a move out of it uses x 0.
  EXPECT_FLOAT_EQ(Adv::StdAdv::GetPosition(POS::LEFT_OUT, nullptr), 0.0f);
}

TEST(StoryScript, RowsReadThroughTheirTextAndRequiredKeysAreReported) {
  // Numbers may come as text ("101" reads as 101). A null center reads as 0, a null name as empty
  // text, and the absent script_param0 as an empty param0.
  const Dict row =
      Object(R"({"bg":"101","chara":3001,"face":"105","appearance":102,"balloon":-1,"center":null,)"
             R"("serif":"Hi","name":null,"script":"SET_LEFT"})");
  std::string error;
  const Adv::AdvRow read = Adv::ReadRow(row, &error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(read.bg, 101);
  EXPECT_EQ(read.face, 105);
  EXPECT_EQ(read.appearance, 102);
  EXPECT_EQ(read.center, 0);
  EXPECT_EQ(read.name, "");
  EXPECT_EQ(read.param0, "");
  // Three ways to fail: a required key is absent, a required value is not a number, and an
  // optional key is present with text that is not a number. A null center passes above, while "c"
  // does not.
  for (const char* bad :
       {R"({"chara":1,"face":1,"appearance":0,"balloon":2})",
        R"({"bg":"x","chara":1,"face":1,"appearance":0,"balloon":2})",
        R"({"bg":1,"chara":1,"face":1,"appearance":0,"balloon":2,"center":"c"})"}) {
    std::string why;
    Adv::ReadRow(Object(bad), &why);
    EXPECT_FALSE(why.empty()) << bad;
  }
  testsupport::Harness h;
  std::vector<Dict> rows;
  // "b" stands first in the text, so the first row has bg 1. Rows play in sequence, and a
  // container sorted by key would put bg 2 in front.
  EXPECT_TRUE(Adv::ReadScriptRows(R"({"b":{"bg":1},"a":{"bg":2}})", "0001", rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Find("bg")->ToText(), "1") << "file order, not key order";
  // An unfinished text, a row that is not an object and an array at the top are each refused, and
  // the output stays empty.
  for (const char* bad : {"{", R"({"a":1})", "[1]"}) {
    std::vector<Dict> none;
    EXPECT_FALSE(Adv::ReadScriptRows(bad, "0001", none)) << bad;
    EXPECT_TRUE(none.empty());
  }
  h.ClearErrors();
}

TEST(StoryScript, APreloadGathersEachNeedOnceAndStopsAtARowThatDoesNotRead) {
  std::vector<Dict> rows;
  // The first two rows share a background and a portrait, and each is listed once. A -1 in bg or
  // chara adds nothing.
  for (
      const char* json :
      {R"({"bg":101,"chara":3001,"face":2,"appearance":102,"balloon":1})",
       R"({"bg":101,"chara":3001,"face":5,"appearance":102,"balloon":1,"script":"PLAY_SE","script_param0":"se_0003"})",
       R"({"bg":-1,"chara":7,"face":-1,"appearance":0,"balloon":2,"script":"SELECT_ITEM"})",
       R"({"bg":102,"chara":101,"face":-1,"appearance":0,"balloon":2,"script":"PLAY_VOICE","script_param0":"12/5005"})",
       R"({"bg":-1,"chara":-1,"face":-1,"appearance":0,"balloon":2,"script":"PLAY_VOICE","script_param0":"12/3/5005/2"})",
       R"({"bg":-1,"chara":-1,"face":-1,"appearance":0,"balloon":2,"script":"PLAY_VOICE","script_param0":"12/40"})",
       R"({"bg":-1,"chara":-1,"face":-1,"appearance":0,"balloon":2,"script":"NAME_CHANGE"})"}) {
    rows.push_back(Object(json));
  }
  const auto needs = Adv::GatherPreload(rows);
  ASSERT_TRUE(needs);
  // The key is 3001 * 10000 + 102 = 30010102.
  EXPECT_EQ(needs->portraits, std::vector<int32_t>{30010102});
  EXPECT_EQ(needs->backgrounds, (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(needs->items, std::vector<int32_t>{7}) << "101 without a face shows nothing";
  EXPECT_EQ(needs->sounds, std::vector<std::string>{"se_0003"});
  EXPECT_TRUE(needs->story_items);
  EXPECT_TRUE(needs->name_change);
  EXPECT_EQ(needs->voices.at(1), std::vector<std::string>{"12"});
  EXPECT_EQ(needs->voices.at(2), std::vector<std::string>{"12"});
  // "12/3/5005/2" gives 12 followed by its last part 2, hence "122". The entries of lists 1 and 2
  // are the first part alone.
  EXPECT_EQ(needs->voices.at(3), std::vector<std::string>{"122"}) << "heroine then costume";

  testsupport::Harness h;
  // The chara is text that is no number. One such row makes the whole result empty, although the
  // seven rows before it read well.
  rows.push_back(
      Object(R"({"adv_id":"0001","no":9,"bg":1,"chara":"a","face":1,"appearance":0,"balloon":2})"));
  EXPECT_FALSE(Adv::GatherPreload(rows));
  h.ClearErrors();
}

// A script past its bound is refused whole (a 44 MB script of 200,000 rows never ended).
TEST(StoryScript, ScriptsPastTheirBoundsAreRefusedWhole) {
  testsupport::Harness h;
  const std::string row = R"({"bg":-1,"chara":-1,"face":-1,"appearance":0,"balloon":0})";
  // Builds one object with keys "0", "1" and so on, all holding the same row; the comma goes
  // before each key but the first.
  const auto script_of = [&row](std::size_t count) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i)
      text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + row;
    return text + "}";
  };
  // One row too many, while the check below keeps the text under the byte bound, so only the row
  // count can cause the refusal.
  const std::string many = script_of(Adv::kMaxScriptRows + 1);
  ASSERT_LT(many.size(), Adv::kMaxScriptBytes);
  // The opposite case: a single row padded with blanks, which is valid JSON and breaks only the
  // byte bound.
  const std::string big = "{\"0\":" + row + std::string(Adv::kMaxScriptBytes, ' ') + "}";
  for (const std::string& script : {many, big}) {
    std::vector<Dict> rows;
    // Cleared for each script, so the count of one below belongs to this script alone.
    h.ClearErrors();
    EXPECT_FALSE(Adv::ReadScriptRows(script, "0001", rows));
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find("past the"), std::string::npos) << h.errors()[0];
  }
  std::vector<Dict> rows;
  // The row bound is inclusive: exactly kMaxScriptRows rows still read.
  EXPECT_TRUE(Adv::ReadScriptRows(script_of(Adv::kMaxScriptRows), "0001", rows));
  EXPECT_EQ(rows.size(), Adv::kMaxScriptRows);
}

// A heroine id past four digits has no portrait: the key of heroine and appearance went past
// 32 bits before.
TEST(StoryScript, AHeroineIdPastFourDigitsLoadsNoPortrait) {
  // The key is heroine * 10000 + appearance % 10000, so 120304 counts as 304. Heroine 9999 is the
  // largest allowed and keeps the key within eight digits, which fit in 32 bits. The pair 0, 0
  // gives the valid key 0, so "no portrait" has to be an empty optional and not 0.
  EXPECT_EQ(Adv::PortraitKey(3001, 102), 30010102);
  EXPECT_EQ(Adv::PortraitKey(3001, 120304), 30010304) << "the appearance's last four digits";
  EXPECT_EQ(Adv::PortraitKey(0, 0), 0);
  EXPECT_EQ(Adv::PortraitKey(10000, 0), std::nullopt);
  EXPECT_EQ(Adv::PortraitKey(2147483647, 1), std::nullopt);
  EXPECT_EQ(Adv::PortraitKey(-5, 1), std::nullopt);
  EXPECT_EQ(Adv::PortraitKey(3001, -1), std::nullopt);
  testsupport::Harness h;
  // Unlike a row that does not read, an id too large for a portrait does not stop the gathering:
  // it logs one error, and the next row still adds its portrait.
  const std::vector<Dict> rows = {
      Object(R"({"bg":-1,"chara":2147483647,"face":1,"appearance":0,"balloon":1})"),
      Object(R"({"bg":-1,"chara":3001,"face":1,"appearance":0,"balloon":1})")};
  const auto needs = Adv::GatherPreload(rows);
  ASSERT_TRUE(needs);
  EXPECT_EQ(needs->portraits, std::vector<int32_t>{30010000});
  EXPECT_EQ(h.errors().size(), 1u);
}

TEST(StoryScript, ChoiceTextsAndTheVerdicts) {
  // A head of one character, blank, dash and blank is dropped, and so are trailing blanks.
  // "Passing - drills" keeps its dash because more than one character stands before it. The last
  // case opens with a single character of three bytes, so the head is measured in characters, not
  // bytes.
  const std::pair<const char*, const char*> cases[] = {
      {"A - Shooting drills", "Shooting drills"},
      {"Passing - drills", "Passing - drills"},
      {"Rest   ", "Rest"},
      {"A -", "A -"},
      {"B - x  ", "x"},
      // Shorter than four characters: kept as it is, trailing blanks too.
      {"Go ", "Go "},
      {"\xEF\xBC\xA1 - Run", "Run"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(Adv::ConfirmAdvSelectUnit::FormatText(text), shown) << text;
  }
  EXPECT_EQ(Adv::ConfirmAdvChoiceResult::VerdictText(Adv::ConfirmAdvChoiceResult::RESULT::GOOD),
            "\nCongratulations!\nThis looks like a good step forward♪");
}

}  // namespace
