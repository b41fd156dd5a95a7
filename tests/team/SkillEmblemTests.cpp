// The skill emblem's icons and tap action, and the skill balloon's quarters and contents.
#include <gtest/gtest.h>

#include "data/master/MasterTables.h"
#include "data/skill/SkillData.h"
#include "display/DisplayComponents.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "team/TeamComponents.h"
#include "team/widget/AboutRarityConfirm.h"
#include "team/widget/SkillRarityEmblem.h"
#include "team/widget/SkillRarityEmblemConfirm.h"
#include "tests/data/item/ItemRows.h"
#include "tests/team/CardWidgetFixture.h"
#include "ui/UIComponents.h"
#include "ui/control/ButtonAction2.h"

namespace {

using charatest::ReadSkill;
using teamtest::Child;
using teamtest::Label;
using ICON_TYPE = SkillRarityEmblem::ICON_TYPE;

// The item id varies between callers to show that it has no influence on the icon of a category 2
// skill.
Dict SubPassiveRow(int32_t id, int32_t item) {
  return Dict{{"skill_id", id}, {"skill_category", 2}, {"skill_item_id", item}};
}

// The small icon's name is the middle one's with "icon_" in front. Active skills choose their
// number by kind (2 gives 701, 9 gives 717), while category 2 gives 718 for items 55 and 66 alike.
TEST(SkillRarityEmblem, IconByKindAndSize) {
  struct Case {
    Dict row;
    ICON_TYPE type;
    const char* sheet;
    const char* name;
  };
  const Case cases[] = {
      {charatest::ActiveSkillRow(1, 2, 100), ICON_TYPE::SMALL, SkillRarityEmblem::kSkillTypeSheet,
       "icon_0000701"},
      {charatest::ActiveSkillRow(1, 2, 100), ICON_TYPE::MIDDLE, SkillRarityEmblem::kSkillTypeSheet,
       "00000701"},
      {charatest::ActiveSkillRow(1, 9, 100), ICON_TYPE::SMALL, SkillRarityEmblem::kSkillTypeSheet,
       "icon_0000717"},
      {SubPassiveRow(2, 55), ICON_TYPE::SMALL, SkillRarityEmblem::kSkillTypeSheet, "icon_0000718"},
      {SubPassiveRow(2, 66), ICON_TYPE::MIDDLE, SkillRarityEmblem::kSkillTypeSheet, "00000718"},
  };
  for (const Case& c : cases) {
    auto icon = SkillRarityEmblem::IconOf(*ReadSkill(c.row), c.type);
    // This has to stop the test on failure, because the next lines dereference the optional.
    ASSERT_TRUE(icon.has_value()) << c.name;
    EXPECT_EQ(icon->first, c.sheet);
    EXPECT_EQ(icon->second, c.name);
  }
  // Passive icons are named by the picture id of the skill's item.
  Dict passive = charatest::PassiveSkillRow(3, 1, 1);
  passive.Set("skill_item_id", Value(4021));
  // This check must come before the item is loaded: with no item 4021 in the master there is no
  // picture id to read, and the name falls back to 99999999.
  EXPECT_EQ(SkillRarityEmblem::IconOf(*ReadSkill(passive), ICON_TYPE::SMALL),
            (std::pair<std::string, std::string>{SkillRarityEmblem::kPassiveSheet, "99999999"}))
      << "an item the master lacks";
  Dict item = itemtest::ItemRow(4021, 14, "Shoot up");
  // The picture id differs from the item id on purpose, so the expected "4001" can only come from
  // image_id and not from 4021.
  item.Set("image_id", Value(4001));
  ASSERT_TRUE(itemtest::LoadItems({item}));
  EXPECT_EQ(SkillRarityEmblem::IconOf(*ReadSkill(passive), ICON_TYPE::SMALL),
            (std::pair<std::string, std::string>{SkillRarityEmblem::kPassiveSheet, "4001"}));
  // The master tables are a single shared instance, so the item would otherwise stay loaded for
  // whatever runs next.
  GameLib::MasterTables::Instance().Clear();
  // An active kind outside the table has no icon.
  EXPECT_FALSE(
      SkillRarityEmblem::IconOf(*ReadSkill(charatest::ActiveSkillRow(1, 42, 1)), ICON_TYPE::SMALL));
}

// An item whose picture the shipped passive sheet lacks shows the sheet's picture for items
// without one, not an empty emblem.
TEST(SkillRarityEmblem, APictureTheSheetLacksShowsItsStandIn) {
  testsupport::Harness h;
  Dict passive = charatest::PassiveSkillRow(3, 1, 1);
  passive.Set("skill_item_id", Value(4021));
  Dict item = itemtest::ItemRow(4021, 14, "Shoot up");
  item.Set("image_id", Value(4001));
  // The item is present here, so IconOf would answer "4001" as in the test above. The fallback
  // under test comes later, when SetType looks for that name in the sheet.
  ASSERT_TRUE(itemtest::LoadItems({item}));
  auto* emblem = engine::CreateObject("emblem")->AddComponent<SkillRarityEmblem>();
  emblem->SetType(ReadSkill(passive), false, ICON_TYPE::SMALL);
  ASSERT_NE(emblem->skillIcon(), nullptr);
  const auto& picture = emblem->skillIcon()->sprite();
  // A missing sprite is compared as an empty name, which makes the test fail with a readable
  // message instead of dereferencing null.
  EXPECT_EQ(picture ? picture->name() : "", "99999999");
  GameLib::MasterTables::Instance().Clear();
}

// A balloon layout: four variants, each with an emblem, blocks and labels.
struct BalloonLayout {
  SkillRarityEmblemConfirm* confirm = nullptr;
  std::array<SkillRarityEmblemDetail*, 4> details{};
  // Variants are stored in quarter order: 0 upper left, 1 upper right, 2 lower left, 3 lower
  // right. The root starts inactive so a test can see the tap open it. Each parameter label gets a
  // row object of its own, since a row is hidden through the label's parent. Finally the layout is
  // handed to the emblems as the balloon their taps use.
  BalloonLayout() {
    engine::SceneObject* root = engine::CreateObject("skill_rarity_emblem_detail");
    root->SetActive(false);
    confirm = root->AddComponent<SkillRarityEmblemConfirm>();
    confirm->_obj_parent = Child("anchor", root);
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject* obj = Child("detail" + std::to_string(i), confirm->_obj_parent.get());
      auto* detail = obj->AddComponent<SkillRarityEmblemDetail>();
      detail->_skill_rarity_emblem = Child("emblem", obj)->AddComponent<SkillRarityEmblem>();
      detail->_obj_active = Child("active", obj);
      detail->_obj_passive = Child("passive", obj);
      for (int k = 0; k < 4; ++k)
        detail->_text_param[k] = Label("param", Child("row" + std::to_string(k), obj));
      detail->_text_cost = Label("cost", obj);
      detail->_text_skill_name = Label("name", obj);
      detail->_text_skill_text = Label("text", obj);
      details[i] = detail;
      confirm->_detail_list[i] = detail;
    }
    SkillRarityEmblem::UseConfirm(confirm);
  }
  // Emblems reach the balloon through shared state, so it is withdrawn here to keep a later test
  // from using a dead layout. The tests declare the harness before the layout, so this runs while
  // the harness still exists.
  ~BalloonLayout() { SkillRarityEmblem::UseConfirm(nullptr); }
  // Gives the index of the one visible variant, -1 when none is visible and -2 when two or more
  // are. With 1 and 3 visible, shown goes from -1 to 1 and then to -2, so a test comparing with a
  // quarter also proves that the others are hidden.
  int Shown() const {
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (details[i]->gameObject()->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;
  }
};

TEST(SkillRarityEmblem, TapOpensTheBalloonInTheEmblemsQuarterForTheSkillFirstGiven) {
  testsupport::Harness h;
  h.MakeCamera();
  BalloonLayout balloon;
  engine::SceneObject* obj = engine::CreateObject("emblem");
  // Right of the centre and below it, which is quarter 3.
  obj->SetWorldPosition({4.0f, -2.0f, 0.0f});  // lower right of the 1138 x 640 layout
  auto* emblem = obj->AddComponent<SkillRarityEmblem>();
  Dict first = charatest::ActiveSkillRow(1, 2, 100);
  first.Set("skill_name", Value("First"));
  emblem->SetType(ReadSkill(first), true, ICON_TYPE::SMALL);
  Dict second = charatest::ActiveSkillRow(2, 5, 100);
  second.Set("skill_name", Value("Second"));
  // The flag is now false and the notice goes off, so the second call does take effect. Only the
  // tap action stays with the first skill, as the name "First" in the balloon shows further down.
  emblem->SetType(ReadSkill(second), false, ICON_TYPE::SMALL);  // keeps the first tap action
  EXPECT_FALSE(emblem->notice()->activeSelf());
  ASSERT_NE(emblem->button(), nullptr);
  emblem->button()->Action();
  EXPECT_TRUE(balloon.confirm->gameObject()->activeSelf());
  EXPECT_EQ(balloon.Shown(), 3);
  EXPECT_EQ(balloon.details[3]->_text_skill_name->_text, "First");
  EXPECT_TRUE(balloon.details[3]->_obj_active->activeSelf());
  EXPECT_FALSE(balloon.details[3]->_obj_passive->activeSelf());
}

// Right of the centre adds 1 to the quarter and below it adds 2, so (3, -2) gives 1 + 2 = 3. A
// point exactly on the centre adds neither and gives 0.
TEST(SkillRarityEmblemConfirm, QuartersOfTheMainCamerasView) {
  testsupport::Harness h;
  h.MakeCamera();
  engine::SceneObject* obj = engine::CreateObject("probe");
  const std::pair<engine::Vec3, int> cases[] = {
      {{-3.0f, 2.0f, 0.0f}, 0},
      {{3.0f, 2.0f, 0.0f}, 1},
      {{-3.0f, -2.0f, 0.0f}, 2},
      {{3.0f, -2.0f, 0.0f}, 3},
      {{0.0f, 0.0f, 0.0f}, 0}};  // the centre counts as upper left
  for (const auto& [position, quarter] : cases) {
    obj->SetWorldPosition(position);
    EXPECT_EQ(SkillRarityEmblemConfirm::GetDetail(obj), quarter) << position.x << "," << position.y;
  }
}

// An emblem in a list is seen through the list's own camera, which looks at another part of the
// world: the quarter and the balloon's place come from that camera, not the main one.
TEST(SkillRarityEmblemConfirm, AnEmblemSeenThroughAListCameraOpensBesideIt) {
  testsupport::Harness h;
  engine::Camera* main = h.MakeCamera();
  const int list_layer = engine::Layers::NameToLayer("List");
  // A negative layer number must stop the test here, because shifting by it below would be
  // undefined.
  ASSERT_GE(list_layer, 0);
  // The layer is removed from the main camera and given to the list camera alone, so only one
  // camera can claim the emblem.
  main->SetCullingMask(main->cullingMask() & ~(1u << list_layer));
  engine::Camera* list = h.MakeCamera("list_camera", 1.0f);
  list->gameObject()->SetWorldPosition({100.0f, 0.0f, -10.0f});
  list->SetCullingMask(1u << list_layer);
  BalloonLayout balloon;
  // The balloon itself belongs to the main camera's view, so the emblem's place has to be carried
  // over from one camera to the other.
  balloon.confirm->_camera = main;
  engine::SceneObject* obj = engine::CreateObject("emblem");
  // The layer is what ties the emblem to the list camera, so it is set before the quarter is asked
  // for.
  obj->SetLayer(list_layer);
  obj->SetWorldPosition({103.0f, 2.0f, 0.0f});  // upper right of the list camera's view
  EXPECT_EQ(SkillRarityEmblemConfirm::GetDetail(obj), 1);
  auto* emblem = obj->AddComponent<SkillRarityEmblem>();
  emblem->SetType(ReadSkill(charatest::ActiveSkillRow(1, 2, 100)), true, ICON_TYPE::SMALL);
  emblem->button()->Action();
  EXPECT_EQ(balloon.Shown(), 1);
  const engine::Vec3 at = balloon.confirm->_obj_parent->position();
  // The emblem stands 103 - 100 = 3 to the right of the list camera, and the balloon lands 3 to
  // the right in the main view. Using the emblem's world position directly would give 103.
  EXPECT_NEAR(at.x, 3.0f, 1e-3f);
  EXPECT_NEAR(at.y, 2.0f, 1e-3f);
}

TEST(SkillRarityEmblemDetail, PassiveBonusRowsShowOnlyPositiveValues) {
  testsupport::Harness h;
  BalloonLayout balloon;
  // Shoot, dribble, pass and technic fill rows 0 to 3 in that order, so the values 0, 5, 0 and 12
  // leave only rows 1 and 3 visible.
  Dict row = Dict{{"skill_id", 7},      {"skill_category", 1}, {"param_shoot", 0},
                  {"param_dribble", 5}, {"param_pass", 0},     {"param_technic", 12},
                  {"skill_lv", 1},      {"skill_type", 1},     {"skill_text", "Bonus"}};
  SkillRarityEmblemDetail* detail = balloon.details[0];
  // The variant is filled directly, without a tap, so this test needs no camera and no quarter.
  detail->SetData(ReadSkill(row), false);
  const bool shown[] = {false, true, false, true};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(detail->_text_param[k]->gameObject()->parent()->activeSelf(), shown[k]) << k;
  EXPECT_EQ(detail->_text_param[1]->_text, "+5");
  EXPECT_EQ(detail->_text_param[3]->_text, "+12");
  EXPECT_FALSE(detail->_obj_active->activeSelf());
  EXPECT_TRUE(detail->_obj_passive->activeSelf());
  EXPECT_EQ(detail->_text_skill_text->_text, "Bonus");
}

// The balloon the client ships: the first tap of a scene makes it from its template, and it
// shows the tapped skill in the variant of the emblem's quarter; later taps reuse it.
TEST(SkillRarityEmblem, ATapOpensTheShippedBalloon) {
  testsupport::Harness h;
  h.MakeCamera();
  // The component types have to be registered before the tap, since the balloon is then built from
  // a template that uses them. No BalloonLayout is made in this test, so there is no ready balloon
  // to fall back on.
  RegisterUIComponents();
  RegisterDisplayComponents();
  Team::RegisterTeamComponents();
  engine::SceneObject* obj = engine::CreateObject("emblem");
  obj->SetWorldPosition({-4.0f, 2.0f, 0.0f});  // upper left
  auto* emblem = obj->AddComponent<SkillRarityEmblem>();
  Dict row = charatest::ActiveSkillRow(1, 2, 100);
  row.Set("skill_name", Value("Power Shot"));
  row.Set("skill_text", Value("A strong shot."));
  emblem->SetType(ReadSkill(row), true, ICON_TYPE::SMALL);
  // Errors logged during the setup are dropped, so the loop below sees only those of the tap. It
  // fails only on messages that name the balloon or its classes and lets others pass.
  h.ClearErrors();
  emblem->button()->Action();
  for (const std::string& error : h.errors()) {
    EXPECT_EQ(error.find("skill_rarity_emblem_detail"), std::string::npos) << error;
    EXPECT_EQ(error.find("SkillRarityEmblem"), std::string::npos) << error;
  }

  // The instance is found under the template's name with "(Clone)" added.
  engine::SceneObject* balloon = engine::FindObject("skill_rarity_emblem_detail(Clone)");
  ASSERT_NE(balloon, nullptr);
  auto* confirm = balloon->GetComponent<SkillRarityEmblemConfirm>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(balloon->activeSelf());
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(confirm->_detail_list[i].get(), nullptr) << i;
    // An emblem at (-4, 2) lies in quarter 0, so the first variant must be on and the other three
    // off.
    EXPECT_EQ(confirm->_detail_list[i]->gameObject()->activeSelf(), i == 0) << i;
  }
  SkillRarityEmblemDetail* shown = confirm->_detail_list[0].get();
  EXPECT_EQ(shown->_text_skill_name->_text, "Power Shot");
  EXPECT_EQ(shown->_text_skill_text->_text, "A strong shot.");
  EXPECT_TRUE(shown->_obj_active->activeSelf());
  EXPECT_FALSE(shown->_obj_passive->activeSelf());
  EXPECT_FLOAT_EQ(confirm->_obj_parent->position().x, -4.0f) << "the balloon hangs at the emblem";
  for (const auto& requirement : shown->_text_requirement) ASSERT_NE(requirement.get(), nullptr);

  // Its mask closes it; the next tap opens the same balloon again.
  confirm->GetButtonClose()->Action();
  // The harness advances one step before the closed state is read; opening is checked straight
  // after the tap.
  h.Step();
  EXPECT_FALSE(balloon->activeSelf());
  emblem->button()->Action();
  EXPECT_TRUE(balloon->activeSelf());
  // The pointer is compared with the first balloon, so a replacement object under the same name
  // would fail.
  EXPECT_EQ(engine::FindObject("skill_rarity_emblem_detail(Clone)"), balloon);
}

// The rarity explanation page: its two buttons run what the dialog added to them.
TEST(AboutRarityConfirm, ButtonsRunTheirActionsAndThePageShowsAndHides) {
  testsupport::Harness h;
  engine::SceneObject* page = engine::CreateObject("about_rarity");
  // The page finds its buttons by these child names in its constructor, so both must exist before
  // it is made.
  auto* up = Child("btn_about_rarityUp", page)->AddComponent<ButtonAction2>();
  auto* close = Child("btn_close", page)->AddComponent<ButtonAction2>();
  AboutRarityConfirm about(page);
  EXPECT_EQ(about._btn.get(), up);
  EXPECT_EQ(about._closeBtn.get(), close);
  std::vector<std::string> pressed;
  about.AddBtnAction([&] { pressed.push_back("rarity up"); });
  about.AddCloseBtnAction([&] { pressed.push_back("close"); });
  up->Action();
  close->Action();
  EXPECT_EQ(pressed, (std::vector<std::string>{"rarity up", "close"}));
  about.SetActive(false);
  EXPECT_FALSE(page->activeSelf());
  about.SetActive(true);
  EXPECT_TRUE(page->activeSelf());

  // Cleared so that the count below covers only the bare page, which reports one error for each of
  // its two missing buttons and leaves both pointers null.
  h.ClearErrors();
  AboutRarityConfirm bare(engine::CreateObject("empty_page"));
  EXPECT_EQ(bare._btn.get(), nullptr);
  EXPECT_EQ(h.errors().size(), 2u) << "each missing button is named";
  // With a null button the action is dropped and the call returns normally.
  bare.AddBtnAction([&] { pressed.push_back("never"); });  // nothing to add it to
}

}  // namespace
