// A division row on the scene's row template: which case and grade objects it shows, and
// where its button leads (the division change while another division of the league is in
// play, else the select action).

#include <memory>
#include <string>

#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/scene/Templates.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "tests/league/select/SelectFixture.h"

namespace selecttest {
namespace {

using League2Select::BTN_MODE;
using League2Select::League2DivisionOne;
using DivisionRowTest = SelectTest;

// The two halves are kept apart because a test needs both: the row goes to Startup, and the record
// can also go into the scene's own list.
struct Division {
  std::shared_ptr<League2DivisionDataM> row = std::make_shared<League2DivisionDataM>();
  std::shared_ptr<League2DivisionDataI> record = std::make_shared<League2DivisionDataI>();
};

// League and division ids are written to the row and to its record alike, so the two agree however
// the code under test pairs them. The record is unlocked in every case; only the clear and play
// marks vary.
Division MakeDivision(int32_t id, std::string name, bool clear, bool playing) {
  Division d;
  d.row->_league_id = 1;
  d.row->_division_id = id;
  d.row->_name = std::move(name);
  d.row->_use_act = 3;
  d.record->_league_id = 1;
  d.record->_division_id = id;
  d.record->_unlock_flg = 1;
  d.record->_clear_flg = clear ? 1 : 0;
  d.record->SetPrePlaying(playing);
  d.row->SetDivisionDataI(d.record);
  return d;
}

// Reads the object's own active flag and not its parents', so the answer does not depend on where
// the instantiated row hangs. A path that is not found counts as not shown, so a false result
// alone does not prove that the object exists.
bool Shown(engine::SceneObject* row, const char* path) {
  engine::SceneObject* obj = row->Find(path);
  return obj && obj->activeSelf();
}

TEST_F(DivisionRowTest, CasesAndGradeObjects) {
  Main_League2Select& scene = Open({});
  struct Case {
    std::string name;
    bool clear, playing;
    const char* shown_case;
    const char* grade_text;
    bool joining;
  };
  // The second case is cleared and in play at once: the play mark decides, so the row offers the
  // challenge and not the retry.
  for (const Case& c : {
           Case{"3\xE9\x83\xA8", true, false, "_case_retry", "grade_info/text_bu", false},
           Case{"2+", true, true, "_case_challenge", "grade_info/text_plus", true},
           Case{"Final", false, false, "_case_challenge", "grade_info/text_other", false},
       }) {
    const Division d = MakeDivision(1, c.name, c.clear, c.playing);
    // A new copy of the template for each case keeps objects switched on by an earlier case from
    // being counted in the next.
    engine::SceneObject* row = engine::Instantiate(scene.GetSrcLeagueDivisionOne());
    row->SetActive(true);
    auto* one = row->AddComponent<League2DivisionOne>();
    // The select action is left empty because this test never presses the button.
    one->Startup(scene, nullptr, d.row, {});
    // Checks the whole group, so a row that shows the right case but leaves another one on also
    // fails.
    for (const char* name : {"_case_challenge", "_case_retry", "_case_cannot_challenge"}) {
      EXPECT_EQ(Shown(row, name), std::string(name) == c.shown_case) << c.name << " " << name;
    }
    for (const char* path :
         {"grade_info/text_bu", "grade_info/text_plus", "grade_info/text_other"}) {
      EXPECT_EQ(Shown(row, path), std::string(path) == c.grade_text) << c.name << " " << path;
    }
    EXPECT_EQ(Shown(row, "_case_challenge/icon_joining"), c.joining) << c.name;
  }
}

TEST_F(DivisionRowTest, ButtonOpensTheDivisionChangeWhileAnotherDivisionIsInPlay) {
  Main_League2Select& scene = Open({});
  const Division played = MakeDivision(1, "Division 1", false, true);
  const Division other = MakeDivision(2, "Division 2", false, false);
  // Startup gets only one division, so the scene's record list is where the other division, the
  // one in play, is made known.
  scene.Data()._division_data_i_list = {played.record, other.record};
  int selected = 0;
  // Counts calls of the select action; both rows share the counter, which is why the second half
  // expects 1 and not 2.
  auto count = [&](const std::shared_ptr<League2DivisionDataM>&) { ++selected; };

  engine::SceneObject* row = engine::Instantiate(scene.GetSrcLeagueDivisionOne());
  auto* one = row->AddComponent<League2DivisionOne>();
  one->Startup(scene, nullptr, other.row, count);
  // Division 2 is not the one in play, so the press opens the dialog and the select action is not
  // called.
  one->OnOkAction();
  EXPECT_EQ(selected, 0);
  EXPECT_TRUE(scene.gameObject()->Find("Challenge Dialog")->activeSelf());

  engine::SceneObject* played_row = engine::Instantiate(scene.GetSrcLeagueDivisionOne());
  auto* played_one = played_row->AddComponent<League2DivisionOne>();
  played_one->Startup(scene, nullptr, played.row, count);
  // The dialog is already open from the first press, so only the counter can tell where this press
  // led.
  played_one->OnOkAction();
  EXPECT_EQ(selected, 1) << "the division in play is picked";
}

}  // namespace
}  // namespace selecttest
