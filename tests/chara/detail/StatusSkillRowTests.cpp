// The status window's skill rows, through the hook the app installs over the window's skill
// page: locked, released with name, emblem and cost, the sealed mark, a learned skill without
// its record, and the sub-skill row's rarity and mode rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/status/StatusSkillRows.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaSkillData.h"
#include "data/skill/SkillData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "navi/CharaNaviComponents.h"
#include "navi/status/StatusSkillRowHooks.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/ui/UITestSupport.h"

namespace {

// Checks what the skill-row hooks leave visible on an instantiated status page. SetUp builds the
// page and a card, a test picks a row by name, a call on the hooks object writes into that row,
// and the helpers read back active flags and label text. Each test drives one row object through
// several calls, so a call must also clear what the one before it switched on. The card and the
// static mode flag are inputs too, and must be set before the call they are meant to affect.
class StatusSkillRows : public uitest::UITest {
 protected:
  void SetUp() override {
    RegisterCharaNaviComponents();
    RegisterCharaDetailComponents();
    h.MakeCamera();
    page = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus2_Skill_v5");
    ASSERT_TRUE(page);
    card._chara_id = 3001;
    card._rarity = 7;
  }
  // The mode flag is static and outlives the fixture. The last sub-skill case leaves it false, so
  // without this line later tests in the same process would run outside version-6 mode.
  void TearDown() override { Common::IS_VER6_MODE = true; }
  engine::SceneObject* Row(const char* name) {
    return page->Find(std::string("skill_list/") + name);
  }
  // A missing child counts as hidden. Since activeSelf ignores the parents, "release/cost" can
  // read true while "release" itself is off, which is why the container and its parts are checked
  // separately.
  static bool Shown(engine::SceneObject* row, const char* part) {
    engine::SceneObject* obj = row->Find(part);
    return obj && obj->activeSelf();
  }
  static std::string Name(engine::SceneObject* row) {
    return row->Find("release/name")->GetComponent<engine::TextLabel>()->text();
  }
  // Goes through the real SkillData factory with a master row. The name is set afterwards, so the
  // text the tests expect does not depend on that row.
  static std::shared_ptr<SkillData> Active(int32_t id) {
    ReadStatus status;
    const Dict row = charatest::ActiveSkillRow(id, 1, 10);
    auto skill = SkillData::CreateSkillData(&row, status);
    EXPECT_TRUE(status) << status.error();
    skill->_skill_name = "Dash";
    return skill;
  }

  engine::SceneObject* page = nullptr;
  StdChara::CharaDataEx card;
  std::shared_ptr<CharaStatusWindow::StatusSkillRowHooks> rows = Chara::MakeStatusSkillRowHooks();
};

TEST_F(StatusSkillRows, LockedReleasedAndALearnedSkillWithoutItsRecord) {
  engine::SceneObject* row = Row("skill_2");
  rows->SetParam(row, nullptr, &card);
  EXPECT_TRUE(Shown(row, "lock"));
  EXPECT_FALSE(Shown(row, "release"));

  // The same row was locked a moment ago, so this call has to switch the lock off as well as fill
  // the release part.
  rows->SetParam(row, Active(501), &card);
  EXPECT_FALSE(Shown(row, "lock"));
  EXPECT_EQ(Name(row), "Dash");
  EXPECT_TRUE(Shown(row, "release/cost")) << "an active skill shows its cost";
  EXPECT_FALSE(Shown(row, "seal"));

  // An id without a record is a learned skill, so the row stays released with "N/A". The cost was
  // left on by the previous call and must be switched off here.
  StdChara::CharaSkillData unknown;
  unknown._skill_id = 777;
  rows->SetSkillPanelParam(row, &unknown, card);
  EXPECT_EQ(Name(row), "N/A");
  EXPECT_FALSE(Shown(row, "release/emblem"));
  EXPECT_FALSE(Shown(row, "release/cost"));
  // A null skill means nothing was learned and gives the lock, unlike the unknown id above.
  rows->SetSkillPanelParam(row, nullptr, card);
  EXPECT_TRUE(Shown(row, "lock"));
}

TEST_F(StatusSkillRows, TheSubSkillRowFollowsRarityAndMode) {
  engine::SceneObject* row = Row("skill_sub");
  // Rarity is judged before the skill: rarity 7 with a skill still locks, while rarity 14 shows
  // "none" or "release" depending on the skill.
  struct Case {
    bool ver6;
    int32_t rarity;
    bool with_skill;
    bool row_shown, lock, none, release;
  } cases[] = {
      {true, 7, true, true, true, false, false},      // any rarity but 14: locked
      {true, 14, false, true, false, true, false},    // not equipped
      {true, 14, true, true, false, false, true},     // the skill
      {false, 14, true, false, false, false, false},  // outside version-6 mode: hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rarity) + (c.ver6 ? " v6" : " old") +
                 (c.with_skill ? " +skill" : ""));
    Common::IS_VER6_MODE = c.ver6;
    // Cases share one row, so its state is reset first. Otherwise a mark left from the previous
    // case could satisfy this one.
    row->SetActive(true);
    for (const char* part : {"lock", "none", "release"}) row->Find(part)->SetActive(false);
    card._rarity = c.rarity;
    rows->SetSubSkillParam(row, c.with_skill ? Active(502) : nullptr, card);
    EXPECT_EQ(row->activeSelf(), c.row_shown);
    // On a hidden row the marks have no defined state, so the false values in that case's last
    // three columns are not compared.
    if (!c.row_shown) continue;
    EXPECT_EQ(Shown(row, "lock"), c.lock);
    EXPECT_EQ(Shown(row, "none"), c.none);
    EXPECT_EQ(Shown(row, "release"), c.release);
  }
}

}  // namespace
