// The costume ability page as the hub's tab: a costume's offers on two tabs, the locked
// parameter-up offer with its games condition, the equip confirmation with the trust after,
// the request and the page rebuilt from the card the answer left; a screenshot of the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/load/Resource.h"
#include "chara/growth/GrowthTabs.h"
#include "chara/growth/ability/AbilityPage.h"
#include "chara/growth/ability/AbilityTab.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "net/cipher/TextUtil.h"
#include "sortfilter/SortFilterController.h"
#include "team/widget/SkillRarityEmblem.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/GameMgrUIKit.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace {

using charatest::Table;
constexpr const char* kEquip = "/web/chara/exe_equip_ability.php";
const std::string kEquipDialog = "EquipDialog/scaler/window/";
const std::string kResult = "EquipResultDialog/Canvas_content/scaler/grp_text/sub_window/";

Dict Named(Dict row, const std::string& name) {
  row.Set("skill_name", name);
  return row;
}

class AbilityPage : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    RegisterCharaGrowthComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    engine::Files::SetDataDir(data.path());
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetLocalInstallFilePath("db")));
    // The costume row that serves every costume (100 trust times the lending skill), and a
    // parameter-up offer to everyone that asks for 10 games and 3 goals.
    WriteMaster("ability_data_m",
                R"({"0":{"ability_id":1,"target_type":3,"target_id":0,"skill_id":0,)"
                R"("skill_category":0,"need_favor_num":100,"condition_list":""},)"
                R"("1":{"ability_id":11,"target_type":0,"target_id":0,"skill_id":801,)"
                R"("skill_category":3,"need_favor_num":50,"condition_list":"1,10|2,3"}})");
    WriteMaster("ability_condition_data_m", R"({"0":{"condition_id":1,"name":"Games"},)"
                                            R"("1":{"condition_id":2,"name":"Goals"}})");
    // The UI kit brings the back key the dialogs register with.
    GameLib::GameMgr::SetUIMaker([] { return std::make_unique<GameMgrUIKit>(); });
    GameLib::GameMgr::GetInstance()->CreateSysObj("AbilityPage");
    h.MakeCamera();
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    // Costume 0202 is one the card does not own.
    Dict unowned = charatest::CostumeRow(3001, 2, 2, 5, 603);
    unowned.Set("name", "Gala");
    ASSERT_TRUE(
        CharaMasters::SetAppearanceData(Table({charatest::CostumeRow(3001, 0, 0, 0, 601),
                                               charatest::CostumeRow(3001, 1, 1, 5, 602), unowned}))
            .ok());
    Dict param_up{{"skill_id", 801},    {"skill_category", 3}, {"param_shoot", 5},
                  {"param_dribble", 0}, {"param_pass", 0},     {"param_technic", 0},
                  {"skill_lv", 1},      {"skill_type", 1},     {"skill_name", "Shoot Up"}};
    Dict kick = Named(charatest::ActiveSkillRow(601, 2, 1230), "Power Kick");
    kick.Set("skill_text", "A low drive.");
    kick.Set("stamina_cost", 12);
    param_up.Set("skill_text", "Shots +5.");
    ASSERT_TRUE(SkillTable::SetSkillData(
                    Table({kick, Named(charatest::ActiveSkillRow(602, 2, 1000), "Swift Pass"),
                           Named(charatest::ActiveSkillRow(603, 2, 1000), "Long Shot"), param_up}))
                    .ok());
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    card->_rarity = 14;
    card->_league_game = 5;
    card->_league_get_point = 4;
    card->_appearance_data["0000"] = growthtest::Costume(0, 0, 1000, 100);
    card->_appearance_data["0101"] = growthtest::Costume(1, 1, 0, 100);
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);

    // The parameter-up skill's item picture (an item the lookup does not know) is held as
    // loaded, so the page's opening does not wait on the asset server.
    auto texture = engine::Texture::Create(4, 4, {0.4f, 0.8f, 0.5f, 1}, "item");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "item_picture");
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
        GameLib::AssetBundle(
            GameLib::GameAssetMgr::GetPath_item(Resource::GetImageId_fromItemId(0)), {sprite}),
        "AbilityPageTests");

    root = engine::CreateObject("Hub");
    // The hub's controller, set up as the list scene sets it up.
    sort_filter.Init();
    for (int32_t place : {12, 13}) sort_filter.AddPlaceSetup(place);
    Chara::CharaDetailTabContext context;
    context.root = root;
    context.sort_filter = &sort_filter;
    tab = Chara::Appearance::Ability::MakeAbilityTab(context);
    ASSERT_NE(tab, nullptr);
    page = root->Find("AbilityParent");
    base_targets = Targets();
  }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset("AbilityPageTests", true);
    GameLib::GameMgr::FreeInstance();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    RoadTest::TearDown();
    engine::Files::SetDataDir("");
  }
  static void WriteMaster(const std::string& table, const std::string& json) {
    ASSERT_TRUE(
        TextUtil::SaveTextFile_Cryptography(Common::GetLocalInstallFilePath("db/" + table + ".dat"),
                                            json, Common::RESPONSE_ENCRYPT_STR()))
        << table;
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* obj = page->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
  }
  bool Shown(const std::string& path) const {
    engine::SceneObject* obj = page->Find(path);
    return obj && obj->activeInHierarchy();
  }
  bool Tap(const std::string& path) { return h.TapOn("Hub/AbilityParent/" + path); }
  // The picture a shown renderer draws, by its sheet frame name.
  std::string IconName(const std::string& path) const {
    engine::SceneObject* obj = page->Find(path);
    auto* icon =
        obj && obj->activeInHierarchy() ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return icon && icon->sprite() ? icon->sprite()->name() : std::string("<none>");
  }
  static int Targets() {
    return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->TargetCount();
  }
  // The back-key entries the page's dialogs hold.
  size_t BackTargets() const { return static_cast<size_t>(Targets() - base_targets); }
  void BackKey() { h.PressBack(); }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* page = nullptr;
  SortFilter::SortFilterController sort_filter;
  std::unique_ptr<Chara::CharaDetailTab> tab;
  int base_targets = 0;
  testsupport::TempFolder data;
};

TEST_F(AbilityPage, EquipsALentSkillAndRebuilds) {
  tab->Setup(101, std::string("0101"));
  tab->Open();
  h.Step();
  EXPECT_FALSE(Shown("Window/equipped"));
  // The default costume lends its skill: 100 x 1.23 trust; the card owns it.
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Power Kick");
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_description"), "A low drive.(cost: 12)");
  EXPECT_FALSE(Shown("Window/Scroll View/List/row0/grp_lock"));
  EXPECT_TRUE(Shown("Window/Scroll View/List/row0/btn_equip"));
  EXPECT_FALSE(Shown("Window/Scroll View/List/row1"));
  // A shot skill's icon; the parameter-up offer's item has no picture of its own.
  EXPECT_EQ(IconName("Window/Scroll View/List/row0/_icon"), "icon_0000701");
  ASSERT_TRUE(Tap("Window/tab_param_up/btn"));
  EXPECT_EQ(IconName("Window/Scroll View/List/row0/_icon"), "99999999");
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Shoot Up");
  // A parameter-up offer short of its play records: its text, no lock, the greyed button.
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_description"), "Shots +5.");
  EXPECT_FALSE(Shown("Window/Scroll View/List/row0/grp_lock"));
  EXPECT_TRUE(Shown("Window/Scroll View/List/row0/btn_cant_equip"));
  EXPECT_FALSE(Shown("Window/Scroll View/List/row0/btn_equip"));
  {
    // From the left: the icon, the name and description, the button; none runs into the next.
    engine::SceneObject* row = page->Find("Window/Scroll View/List/row0");
    const auto text = [row](const char* path) {
      return row->Find(path)->GetComponent<engine::TextLabel>()->bounds();
    };
    const auto plate = [row](const char* path) {
      return row->Find(path)->GetComponent<engine::SpriteRenderer>()->bounds();
    };
    EXPECT_GE(text("_dyText_description").min().x, plate("_icon").max().x)
        << "the description runs under the icon";
    EXPECT_GE(text("_dyText_name").min().x, plate("_icon").max().x)
        << "the name runs under the icon";
    EXPECT_LE(text("_dyText_description").max().x, plate("btn_cant_equip").min().x)
        << "the description runs under the button";
  }
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ability_page"), "");

  ASSERT_TRUE(Tap("Window/tab_active/btn"));
  ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_equip"));
  // The equip dialog: 123 used of 1,000, so 877 stay; 623 needed with the base that stays.
  ASSERT_TRUE(Shown("EquipDialog"));
  EXPECT_EQ(Text(kEquipDialog + "grp_math/skill/_dyText_skillName"), "Power Kick");
  EXPECT_EQ(Text(kEquipDialog + "grp_math/favP_need/_dyText_UsePoint"), "(Use: 123)");
  EXPECT_EQ(Text(kEquipDialog + "grp_math/favP_need/_dyText_NeedPoint"), "623");
  EXPECT_EQ(Text(kEquipDialog + "grp_math/favP_have/_dyText_RestPoint"), "877");
  EXPECT_FALSE(Shown(kEquipDialog + "grp_math/condition"));
  EXPECT_FALSE(Shown(kEquipDialog + "btn_confirm_cant"));
  EXPECT_FALSE(Shown(kEquipDialog + "Text_short_condition"));
  h.Step();
  EXPECT_NE(shot.Save("ability_equip_dialog"), "");
  ASSERT_TRUE(Tap(kEquipDialog + "btn_confirm"));
  ASSERT_TRUE(Shown("EquipConfirmDialog"));
  // The costume has no sub skill yet; the lent one comes after.
  EXPECT_EQ(Text("EquipConfirmDialog/window/grp/skill_before/_dyText_name"), "N/A");
  EXPECT_EQ(IconName("EquipConfirmDialog/window/grp/skill_before/_icon"), "<none>");
  EXPECT_EQ(IconName("EquipConfirmDialog/window/grp/skill_after/_icon"), "icon_0000701");
  EXPECT_EQ(Text("EquipConfirmDialog/window/grp/skill_before/_dyText_description"), "");
  EXPECT_EQ(Text("EquipConfirmDialog/window/grp/skill_after/_dyText_name"), "Power Kick");
  EXPECT_EQ(Text("EquipConfirmDialog/window/favor"), "1,000");
  EXPECT_EQ(Text("EquipConfirmDialog/window/favor_after"), "877");
  h.Step();
  EXPECT_NE(shot.Save("ability_confirm"), "");
  // The answer's card update puts the lent skill on the costume (here by hand).
  server.Answer(kEquip, R"({"res_code":0})");
  GameLib::GameMgr::GetInstance()->GetCharaData(101)->_appearance_data["0101"]->_sub_skill_id = 601;
  ASSERT_TRUE(Tap("EquipConfirmDialog/window/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return Shown("Window/equipped"); }));
  EXPECT_FALSE(Shown("EquipConfirmDialog"));
  EXPECT_FALSE(Shown("EquipDialog"));
  // The page rebuilt first, then the result opened over it with the heroine in the costume.
  ASSERT_TRUE(Shown("EquipResultDialog"));
  EXPECT_EQ(Text(kResult + "_dyText_skillName"), "Power Kick");
  EXPECT_EQ(IconName(kResult + "icon_bg/_Icon"), "00000701");
  auto* portrait = page->Find("EquipResultDialog/Chara")->GetComponent<CharaBase>();
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->GetChara(), 3001);
  EXPECT_EQ(portrait->GetCostume(), 1);
  h.Step();
  EXPECT_NE(shot.Save("ability_equip_result"), "");
  EXPECT_EQ(Text("Window/equipped/_dyText_name"), "Power Kick");
  EXPECT_TRUE(Shown("Window/empty")) << "the only offer is now the equipped one";
  const auto calls = server.Calls(kEquip);
  ASSERT_EQ(calls.size(), 1u);
  for (const auto& [name, value] :
       std::vector<std::pair<const char*, const char*>>{{"man_id", "101"},
                                                        {"pose", "1"},
                                                        {"costume", "1"},
                                                        {"ability_id", "1"},
                                                        {"skill_id", "601"}})
    EXPECT_EQ(calls[0].Field(name), value) << name;
  // The back key closes the result, and then nothing of the page is left on it.
  BackKey();
  EXPECT_FALSE(Shown("EquipResultDialog"));
  EXPECT_EQ(BackTargets(), 0u);
}

// A parameter-up skill's result shows its item's picture, which the page's opening loaded (the
// list rows keep the parameter-up icon).
TEST_F(AbilityPage, AParameterUpResultShowsItsItemsPicture) {
  auto card = GameLib::GameMgr::GetInstance()->GetCharaData(101);
  card->_league_game = 10;
  tab->Setup(101, std::string("0101"));
  tab->Open();
  ASSERT_TRUE(Tap("Window/tab_param_up/btn"));
  EXPECT_EQ(IconName("Window/Scroll View/List/row0/_icon"), "99999999");
  ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_equip"));
  ASSERT_TRUE(Tap(kEquipDialog + "btn_confirm"));
  server.Answer(kEquip, R"({"res_code":0})");
  ASSERT_TRUE(Tap("EquipConfirmDialog/window/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return Shown("EquipResultDialog"); }));
  EXPECT_EQ(Text(kResult + "_dyText_skillName"), "Shoot Up");
  EXPECT_EQ(IconName(kResult + "icon_bg/_Icon"), "item_picture");
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ability_param_up_result"), "");
}

// With the hub scene's dialog camera, every part of each ability dialog is drawn last by a
// camera above the list rows' own camera, so no row shows through a dialog.
TEST_F(AbilityPage, ItsDialogsDrawAboveTheListRows) {
  ASSERT_NE(engine::Instantiate("Prefabs/Chara/DialogCamera"), nullptr);
  const auto draw_depth = [](int32_t layer) {
    float depth = -1.0f;
    for (engine::Camera* camera : engine::Camera::AllCameras())
      if (camera->SeesLayer(layer)) depth = std::max(depth, camera->depth());
    return depth;
  };
  const auto expect_above = [&](const std::string& dialog, float rows) {
    std::vector<engine::SceneObject*> parts{page->Find(dialog)};
    ASSERT_TRUE(parts.back() && parts.back()->activeInHierarchy()) << dialog;
    while (!parts.empty()) {
      engine::SceneObject* part = parts.back();
      parts.pop_back();
      EXPECT_GT(draw_depth(part->layer()), rows) << part->Path();
      for (engine::SceneObject* child : part->children()) parts.push_back(child);
    }
  };
  tab->Setup(101, std::string("0101"));
  tab->Open();
  h.Step();
  engine::SceneObject* row = page->Find("Window/Scroll View/List/row0");
  ASSERT_TRUE(row && row->activeInHierarchy());
  const float rows = draw_depth(row->layer());
  ASSERT_GE(rows, 1.0f) << "the rows draw through the list's own camera";
  ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_equip"));
  expect_above("EquipDialog", rows);
  ASSERT_TRUE(Tap(kEquipDialog + "btn_confirm"));
  expect_above("EquipConfirmDialog", rows);
  server.Answer(kEquip, R"({"res_code":0})");
  ASSERT_TRUE(Tap("EquipConfirmDialog/window/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return Shown("EquipResultDialog"); }));
  expect_above("EquipResultDialog", rows);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ability_result_over_rows"), "");
}

// The active tab lists the lending costumes the card owns; the toggle adds the others, locked
// by their outfit. A sort decision refills the list only: a tab's remembered sort changes at
// its next fill, so leaving the tab and coming back restores it; a new opening resets both.
TEST_F(AbilityPage, TheToggleAddsUnownedCostumesAndEachTabKeepsItsSort) {
  tab->Setup(101, std::string("0101"));
  tab->Open();
  EXPECT_TRUE(Shown("Window/tab_active/obj_selected"));
  EXPECT_FALSE(Shown("Window/tab_active/btn"));
  EXPECT_TRUE(Shown("Window/tab_param_up/btn"));
  EXPECT_FALSE(Shown("Window/btn_notHave/_check"));
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Power Kick");
  EXPECT_FALSE(Shown("Window/Scroll View/List/row1"));

  ASSERT_TRUE(Tap("Window/btn_notHave"));
  EXPECT_TRUE(Shown("Window/btn_notHave/_check"));
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Power Kick");
  EXPECT_EQ(Text("Window/Scroll View/List/row1/_dyText_name"), "Long Shot");
  EXPECT_EQ(Text("Window/Scroll View/List/row1/grp_lock/textDetail"), "Outfit: Gala");
  EXPECT_TRUE(Shown("Window/Scroll View/List/row1/grp_lock"));
  EXPECT_FALSE(Shown("Window/Scroll View/List/row1/btn_equip"));
  EXPECT_FALSE(Shown("Window/Scroll View/List/row1/btn_cant_equip"));

  // Costumes by number, the other way round (the rows made before go at the frame's end).
  sort_filter.DecideAction({7002}, {}, "");
  h.Step();
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Long Shot");
  ASSERT_TRUE(Tap("Window/tab_param_up/btn"));
  EXPECT_TRUE(Shown("Window/tab_param_up/obj_selected"));
  EXPECT_FALSE(Shown("Window/empty")) << "only the active tab says it lacks costumes";
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Shoot Up");
  ASSERT_TRUE(Tap("Window/tab_active/btn"));
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Power Kick");

  sort_filter.DecideAction({7002}, {}, "");
  ASSERT_TRUE(Tap("Window/btn_notHave"));
  EXPECT_EQ(sort_filter.GetMainSortType(), 7002) << "a refill keeps the decision";
  ASSERT_TRUE(Tap("Window/btn_notHave"));
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Long Shot");
  tab->Close();
  tab->Open();
  h.Step();
  EXPECT_EQ(sort_filter.GetMainSortType(), 7001);
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Power Kick");
  EXPECT_TRUE(Shown("Window/btn_notHave/_check")) << "the toggle stays as the user left it";
}

// Without another released costume there is nothing to borrow: the page opens on the
// parameter-up offers with the active tab hidden.
TEST_F(AbilityPage, NothingToBorrowOpensOnTheParameterUpOffers) {
  ASSERT_TRUE(
      CharaMasters::SetAppearanceData(Table({charatest::CostumeRow(3001, 1, 1, 5, 602)})).ok());
  tab->Setup(101, std::string("0101"));
  tab->Open();
  EXPECT_FALSE(Shown("Window/tab_active"));
  EXPECT_TRUE(Shown("Window/tab_param_up/obj_selected"));
  EXPECT_EQ(Text("Window/Scroll View/List/row0/_dyText_name"), "Shoot Up");
}

// Twelve offers pass through the page's eight pooled rows: at the top the rows hold the first
// offers, scrolled to the end the last one is bound to a row.
TEST_F(AbilityPage, ManyOffersScrollThroughEightRows) {
  std::string rows;
  for (int i = 1; i <= 12; ++i)
    rows += (i > 1 ? "," : "") + std::string(R"(")") + std::to_string(i) + R"(":{"ability_id":)" +
            std::to_string(i) +
            R"(,"target_type":0,"target_id":0,"skill_id":801,"skill_category":3,)"
            R"("need_favor_num":)" +
            std::to_string(i * 10) + R"(,"condition_list":""})";
  WriteMaster("ability_data_m", "{" + rows + "}");
  Chara::CharaDetailTabContext context;
  context.root = engine::CreateObject("Many");
  context.sort_filter = &sort_filter;
  auto many = Chara::Appearance::Ability::MakeAbilityTab(context);
  ASSERT_NE(many, nullptr);
  many->Setup(101, std::string("0000"));
  many->Open();
  h.Step();
  engine::SceneObject* list = context.root->Find("AbilityParent/Window/Scroll View/List");
  ASSERT_NE(list, nullptr);
  // Whether a shown record is bound to entry `index`.
  const auto bound = [list](int index) {
    for (engine::SceneObject* row : list->children()) {
      const auto* pooled = row->GetComponent<ScrollControlListObject>();
      if (pooled && row->activeSelf() && pooled->index() == index) return true;
    }
    return false;
  };
  int records = 0;
  for (engine::SceneObject* row : list->children())
    if (row->GetComponent<Chara::Appearance::Ability::AbilityRecord>()) ++records;
  EXPECT_EQ(records, 8);
  EXPECT_TRUE(bound(0));
  EXPECT_FALSE(bound(11));
  list->GetComponent<ScrollControlList>()->SetPosY_fromRate(1.0f, true, true);
  h.Step();
  EXPECT_TRUE(bound(11));
  EXPECT_FALSE(bound(0));
}

// Every active skill type has its icon and its large picture in the shipped sheet, and the
// placeholder item picture stands in the parameter-up and passive sheets.
TEST(AbilityPictures, TheShippedSheetsHoldEveryPictureTheScreensAskFor) {
  testsupport::Harness h;
  for (int32_t type = 0; type < 10; ++type) {
    SCOPED_TRACE(type);
    EXPECT_NE(SpriteManager::SetSprite(Resource::GetPathActiveSkillIcon(type)), nullptr);
    EXPECT_NE(SpriteManager::SetSprite(Resource::GetPathActiveSkillImage(type)), nullptr);
  }
  EXPECT_NE(SpriteManager::SetSprite(Resource::GetPathParamUpSkillIcon(-1)), nullptr);
  EXPECT_NE(SpriteManager::SetSprite(Resource::GetPathPassiveSkillIcon(-1)), nullptr);
  EXPECT_NE(SpriteManager::SetSprite(SkillRarityEmblem::kSkillTypeSheet, "icon_0000718"), nullptr)
      << "the sub-passive skill";
}

// The hub's navigator stands beside the page in the costume the page shows.
TEST_F(AbilityPage, TheNavigatorStandsBesideThePageInItsCostume) {
  engine::SceneObject* navi_obj = engine::Instantiate("Prefabs/Navi/NaviChara", root);
  ASSERT_NE(navi_obj, nullptr);
  auto* navi = navi_obj->GetComponent<NaviChara>();
  Chara::CharaDetailTabContext context;
  context.root = engine::CreateObject("WithNavi");
  context.sort_filter = &sort_filter;
  context.navi = navi;
  auto with_navi = Chara::Appearance::Ability::MakeAbilityTab(context);
  ASSERT_NE(with_navi, nullptr);
  with_navi->Setup(101, std::string("0101"));
  with_navi->Open();
  EXPECT_EQ(navi_obj->parent(), context.root->Find("AbilityParent/naviCharaParent"));
  EXPECT_EQ(navi->GetPose(), 1);
  EXPECT_EQ(navi->GetCostume(), 1);
}

// What the equip dialog says falls short, for the locked parameter-up offer (10 games asked,
// 5 played) with more or less trust on the card.
TEST_F(AbilityPage, TheEquipDialogNamesWhatFallsShort) {
  struct Case {
    int32_t favor;
    const char* shortfall;
  };
  for (const Case& c :
       {Case{1000, "Games insufficient"}, Case{520, " Trust & Games insufficient"}}) {
    SCOPED_TRACE(c.favor);
    GameLib::GameMgr::GetInstance()->GetCharaData(101)->_appearance_data["0000"]->_favor = c.favor;
    tab->Setup(101, std::string("0101"));
    tab->Open();
    ASSERT_TRUE(Tap("Window/tab_param_up/btn"));
    EXPECT_TRUE(Shown("Window/Scroll View/List/row0/btn_cant_equip"));
    ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_cant_equip"));
    ASSERT_TRUE(Shown("EquipDialog"));
    EXPECT_EQ(Text(kEquipDialog + "Text_short_condition"), c.shortfall);
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition/title"), "Req. Games");
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition/_dyText_need"), "10");
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition/_dyText_now"), "5");
    // Every condition has its line; the goals are met.
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition1/title"), "Req. Goals");
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition1/_dyText_need"), "3");
    EXPECT_EQ(Text(kEquipDialog + "grp_math/condition1/_dyText_now"), "4");
    EXPECT_FALSE(Shown(kEquipDialog + "grp_math/condition2"));
    EXPECT_TRUE(Shown(kEquipDialog + "btn_confirm_cant"));
    EXPECT_FALSE(Shown(kEquipDialog + "btn_confirm"));
    EXPECT_FALSE(Shown(kEquipDialog + "grp_math/favP_have/_dyText_RestPoint"));
    // Closed by its button, it leaves no back-key entry behind.
    ASSERT_TRUE(Tap(kEquipDialog + "btn_close"));
    EXPECT_FALSE(Shown("EquipDialog"));
    EXPECT_EQ(BackTargets(), 0u);
  }
}

// Leaving for the present tab keeps the equip dialog open for the return, filled with the
// trust given meanwhile; any other reopening of the page closes it.
TEST_F(AbilityPage, TheEquipDialogWaitsForTheGiftsAndShowsTheNewTrust) {
  tab->Setup(101, std::string("0101"));
  tab->Open();
  ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_equip"));
  ASSERT_TRUE(Tap(kEquipDialog + "btn_exchange"));
  tab->Close();
  // Hidden with the page, the dialog leaves the back key to the tab shown meanwhile.
  EXPECT_EQ(BackTargets(), 0u);
  BackKey();
  GameLib::GameMgr::GetInstance()->GetCharaData(101)->_appearance_data["0000"]->_favor = 2000;
  tab->Open();
  ASSERT_TRUE(Shown("EquipDialog"));
  EXPECT_EQ(Text(kEquipDialog + "grp_math/favP_have/_dyText_HavePoint"), "2,000");
  EXPECT_EQ(BackTargets(), 1u);
  ASSERT_TRUE(Tap(kEquipDialog + "btn_exchange"));
  tab->Close();
  tab->Open();
  EXPECT_TRUE(Shown("EquipDialog"));
  // Back on the page, the back key closes it and nothing is left behind.
  BackKey();
  EXPECT_FALSE(Shown("EquipDialog"));
  EXPECT_EQ(BackTargets(), 0u);
  ASSERT_TRUE(Tap("Window/Scroll View/List/row0/btn_equip"));
  tab->Close();
  tab->Open();
  EXPECT_FALSE(Shown("EquipDialog"));
  EXPECT_EQ(BackTargets(), 0u);
}

// The help opens at the scene's top level, so the costume tab opens it without the page.
TEST_F(AbilityPage, TheHelpOpensFromThePageAndClosesByTheBackKey) {
  tab->Setup(101, std::string("0101"));
  tab->Open();
  ASSERT_TRUE(Tap("Window/btn_help_addSkill"));
  engine::SceneObject* help = engine::FindObject("AbilityHelpDialog(Clone)");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parent(), nullptr);
  EXPECT_EQ(BackTargets(), 1u);
  BackKey();
  EXPECT_FALSE(help->activeSelf());
  ASSERT_TRUE(Tap("Window/btn_help_addSkill"));
  EXPECT_TRUE(help->activeSelf()) << "the same dialog opens again";
  ASSERT_TRUE(h.TapOn("AbilityHelpDialog(Clone)/scaler/window/btn_close"));
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(BackTargets(), 0u);
}

}  // namespace
