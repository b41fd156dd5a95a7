// The parameter line: sort keys to kinds, deck numbers, card texts and what the line shows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"

namespace {

using namespace ObjectIconParam;

TEST(ObjectIconParam, SortKeysToKindsAndDeckNumbers) {
  // Several keys may share a kind, as 113 and 114 do, and keys without a line of their own give
  // NONE.
  const std::pair<int32_t, PARAM> cases[] = {{113, PARAM::TECHNIC},
                                             {114, PARAM::TECHNIC},
                                             {103, PARAM::NONE},
                                             {1001, PARAM::NONE},
                                             {1, PARAM::NONE},
                                             {4, PARAM::NONE},
                                             {6, PARAM::NAME},
                                             {12, PARAM::AFFILIATION},
                                             {106, PARAM::CONDITION},
                                             {301, PARAM::SKILL_SHOOT},
                                             {320, PARAM::SKILL_PASS_AND_GO},
                                             {311, PARAM::SKILL_PASS_CUT},
                                             {206, PARAM::CLUBHOUSE},
                                             {120, PARAM::GOAL_NUM}};
  for (auto [sort, kind] : cases) EXPECT_EQ(GetParam_fromSort(sort), kind) << sort;
  // Deck numbers have circled digits from 1 to 20; both neighbours of that range, 0 and 21, give
  // an empty text.
  EXPECT_EQ(GetStringValue(1), "①");
  EXPECT_EQ(GetStringValue(20), "⑳");
  EXPECT_EQ(GetStringValue(0), "");
  EXPECT_EQ(GetStringValue(21), "");
  EXPECT_EQ(SkillValueText(1.5f), "1.5x");
  // A whole factor is written without its decimal part.
  EXPECT_EQ(SkillValueText(2.0f), "2x");
}

TEST(ObjectIconParam, CardTexts) {
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  card._lv = 12;
  card._param[0] = 345;
  // The game count is the sum of both kinds: 3 + 4 = 7.
  card._league_game = 3;
  card._exhibition_game = 4;
  // Only one skill has a value, the one read for SKILL_SHOOT. The pass skill then gives a line
  // with an empty text, not a missing line.
  card._highSkillValDic = std::map<int32_t, float>{{2, 1.5f}};
  EXPECT_EQ(CardParam(PARAM::LV, card)->text, "Lv.12");
  EXPECT_EQ(CardParam(PARAM::SHOOT, card)->text, "345");
  EXPECT_EQ(CardParam(PARAM::GAME_NUM, card)->text, "7");
  EXPECT_EQ(CardParam(PARAM::SKILL_SHOOT, card)->text, "1.5x");
  EXPECT_EQ(CardParam(PARAM::SKILL_PASS, card)->text, "");
  EXPECT_EQ(CardParam(PARAM::AFFILIATION, card)->text, "");  // in no deck
  StdChara::CharaDataEx npc;
  npc._chara_id = 10;
  // No line at all, which differs from a line with an empty text: callers have to test the result
  // before using it.
  EXPECT_FALSE(CardParam(PARAM::CONDITION, npc));
}

// The club management answers which facility a card works at; until it is installed no card
// works at one and the line shows the card's decks.
class ClubJobs : public DisplayServices {
 public:
  // Ids 0 to 2 stand for their own facility type, and anything above gives -1, meaning no job.
  int32_t GetCharaManageType(int32_t man_id) const override { return man_id < 3 ? man_id : -1; }
};

TEST(ObjectIconParam, AffiliationShowsTheFacilityJobFirst) {
  // The installed services are shared by the whole process, so the test takes them out again at
  // the end.
  DisplayServices::Install(std::make_shared<ClubJobs>());
  struct Case {
    int32_t man_id;
    const char* text;
    // Set only when a job is shown; without one the line brings no colour of its own.
    std::optional<std::string> color;
  };
  const Case cases[] = {{0, "Office", "#137b09"},
                        {1, "Stadium", "#137b09"},
                        {2, "Clubhouse", "#137b09"},
                        {7, "", std::nullopt}};  // free, and in no deck
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    card._chara_id = 3001;
    card._man_id = c.man_id;
    const auto line = CardParam(PARAM::AFFILIATION, card);
    // Fatal, because the next lines read through the optional.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, c.text) << c.man_id;
    EXPECT_EQ(line->color, c.color) << c.man_id;
  }
  DisplayServices::Install(nullptr);
  // Id 2 gave "Clubhouse" while the club was installed; with the services gone the same id gives
  // an empty text.
  StdChara::CharaDataEx staff;
  staff._man_id = 2;
  EXPECT_EQ(CardParam(PARAM::AFFILIATION, staff)->text, "") << "no club installed";
}

// Builds by hand the object tree an icon works on: a plate with a text, numbered kind pictures and
// numbered favourite pictures. The names and counts matter, since the pictures are found by them.
class ParamLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::CreateObject("icon_root");
    Child(root, "icon");
    engine::SceneObject* plate = Child(root, "param");
    Child(plate, "text")->AddComponent<engine::TextLabel>();
    engine::SceneObject* types = Child(plate, "type");
    // Pictures "0" to "28"; ShownTypes goes through the same 29 names, so the two counts must
    // change together.
    for (int k = 0; k < 29; ++k) Child(types, std::to_string(k));
    engine::SceneObject* levels = Child(plate, "favorite");
    for (int j = 0; j < 4; ++j) Child(levels, std::to_string(j));
    // Added last, when all the children it may look for are in place.
    icon = root->AddComponent<ObjectIcon>();
  }
  static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* obj = engine::CreateObject(name);
    obj->SetParent(parent, false);
    return obj;
  }
  // The path must exist. Only the object's own flag is read, so a picture can count as shown under
  // a hidden plate.
  bool Shown(const std::string& path) { return root->Find(path)->activeSelf(); }
  std::string Text() { return root->Find("param/text")->GetComponent<engine::TextLabel>()->text(); }
  // Counts the visible kind pictures, so that a test can show that the expected one is on and all
  // the others are off.
  int ShownTypes() {
    int n = 0;
    for (int k = 0; k < 29; ++k) n += Shown("param/type/" + std::to_string(k));
    return n;
  }

  testsupport::Harness harness;
  engine::SceneObject* root = nullptr;
  ObjectIcon* icon = nullptr;
};

TEST_F(ParamLineTest, HeroineLineShowsKindTextAndPictures) {
  // The pictures and the text depend on the icon's type, so the type is set before any parameter.
  icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, 3001, 0, 0,
                ObjectIcon::FRAME::NONE);
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  card._lv = 12;
  icon->SetParam(PARAM::LV, card);
  EXPECT_EQ(Text(), "Lv.12");
  EXPECT_TRUE(Shown("param/type/10"));
  EXPECT_EQ(ShownTypes(), 1);
  // Costumes: one owned shows nothing; three show ×2 with the picture.
  card._appearance_data["0000"] = std::make_shared<StdChara::AppearanceUserData>();
  // The line counts the costumes beyond the first: one owned gives 1 - 1 = 0 and hides everything,
  // three give 3 - 1 = 2.
  icon->SetParam(PARAM::COSTUME, card);
  EXPECT_FALSE(Shown("param/text"));
  EXPECT_EQ(ShownTypes(), 0);
  card._appearance_data["0101"] = std::make_shared<StdChara::AppearanceUserData>();
  card._appearance_data["0102"] = std::make_shared<StdChara::AppearanceUserData>();
  icon->SetParam(PARAM::COSTUME, card);
  EXPECT_EQ(Text(), "×2");
  EXPECT_TRUE(Shown("param/type/15"));
  // Favourite level 2: its picture, no text.
  card._favorite = 2;
  // This kind uses the favourite pictures in place of the text, and only the picture of the
  // current level is on.
  icon->SetParam(PARAM::FAVORITE, card);
  EXPECT_TRUE(Shown("param/favorite/2"));
  EXPECT_FALSE(Shown("param/favorite/1"));
  EXPECT_FALSE(Shown("param/text"));
  EXPECT_FALSE(icon->wantsRefresh());
}

TEST_F(ParamLineTest, ItemIconShowsThePlateOnly) {
  icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, 5, 0, 0,
                ObjectIcon::FRAME::NONE);
  // This overload takes a ready text; for an item the plate appears but the text stays hidden.
  icon->SetParam(PARAM::SHOOT, "12");
  EXPECT_TRUE(Shown("param"));
  EXPECT_FALSE(Shown("param/text"));
  EXPECT_EQ(ShownTypes(), 0);
}

}  // namespace

namespace {

TEST_F(ParamLineTest, RefreshFollowsTheCardAndTheSharedListCountsIconsOnce) {
  // The common tree has no injury mark, so this test adds one before the icon is set.
  Child(root, "injury");
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_chara_id = 3001;
  // Passes the card as a shared pointer, so that the icon can read it again when it refreshes.
  icon->SetIcon(card, ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NONE, false);
  // Switches the mark on by hand against the card's state, so that the refresh has something to
  // correct.
  icon->SetInjury(true);
  icon->UpdateParam();  // not injured: the mark goes
  EXPECT_FALSE(Shown("injury"));
  harness.Step();  // Start registers the icon, without the timer flag
  // An icon registered without the timer flag does not stay enabled after its start.
  EXPECT_FALSE(icon->enabled());
  // The list is shared by all icons, so the checks compare with this count and not with a fixed
  // number.
  const size_t listed = ObjectIcon::ListedIconCount();
  EXPECT_GE(listed, 1u);
  // Adding a listed icon again, even with another flag, must not make a second entry.
  ObjectIcon::AddIcon(icon, true);
  EXPECT_EQ(ObjectIcon::ListedIconCount(), listed);
  root->SetActive(false);
  engine::Destroy(root);
  harness.Step();
  // Destroying the object takes its icon off the list, even though the object was inactive by
  // then.
  EXPECT_EQ(ObjectIcon::ListedIconCount(), listed - 1);
}

}  // namespace
