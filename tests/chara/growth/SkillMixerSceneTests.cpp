// The skill mixer scene against a stand-in server: the held skills listed, five units chosen
// with the mix and + buttons following, the composition dialog's candidate, rate and price, the
// mix request's item list, the result, and a failed mix; screenshots of the three views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/growth/GrowthTabs.h"
#include "chara/growth/mixer/SkillMixerManager.h"
#include "chara/growth/mixer/SkillMixerParts.h"
#include "chara/growth/mixer/SkillMixerSSP.h"
#include "core/scene/CommonManager.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillDataPassive.h"
#include "data/skill/SkillTable.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "engine/text/TextLabel.h"
#include "sortfilter/sort/SortProcessType.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace {

using namespace SkillMixer;
using charatest::Table;

// Root of the scene's object paths. It works only because the scene builder in SetUp renames the
// instantiated template to "SkillMixerManager"; Text, Shown and Invalid prepend it themselves,
// while h.TapOn needs the full path.
constexpr const char* kRoot = "SkillMixerManager/";
constexpr const char* kExe = "/web/skill_mixer/exe_skill_mixer.php";

// One skill master row. The only bonus is param_shoot at 2, which is why a list row shows "+2" for
// shoot and hides dribble. The item argument must match the item_id of an ItemRow whose effect is
// this skill's id, since the two tables refer to each other.
Dict Passive(int32_t id, int32_t lv, int32_t item, const std::string& name) {
  return Dict{{"skill_id", id},     {"skill_category", 1}, {"param_shoot", 2},
              {"param_dribble", 0}, {"param_pass", 0},     {"param_technic", 0},
              {"skill_lv", lv},     {"skill_type", 1},     {"skill_item_id", item},
              {"skill_name", name}};
}

// One item master row whose effect column holds the id of the skill that the item carries: item
// 101 with effect 10 is Strong Shot. The name is built from the id, so the bonus line can be
// checked as "Item 101 ×1".
Dict ItemRow(int32_t id, int32_t effect) {
  return Dict{{"item_id", id},   {"item_category", 14}, {"item_name", "Item " + std::to_string(id)},
              {"item_text", ""}, {"max_num", "999"},    {"effect", effect},
              {"g_ball", 10},    {"sort_no", id}};
}

std::string Text(const std::string& path) {
  engine::SceneObject* obj = engine::FindObject(kRoot + path);
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

// True only when the object and all its parents are active. A missing object also counts as
// hidden, so an EXPECT_FALSE on this says nothing about whether the path exists.
bool Shown(const std::string& path) {
  engine::SceneObject* obj = engine::FindObject(kRoot + path);
  return obj && obj->activeInHierarchy();
}

// Reads the button's blocked flag. A missing button counts as blocked, so it is the EXPECT_FALSE
// checks that prove the path leads to a real button.
bool Invalid(const std::string& path) {
  engine::SceneObject* obj = engine::FindObject(kRoot + path);
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  return !button || button->_invalid_flg;
}

class SkillMixerScene : public hometest::HomeTest {
 protected:
  // The answers and master tables must stand before Enter, because the scene asks the server and
  // builds its list on the way in. Tests that need other data replace it at the start of their
  // body, also before Enter.
  void SetUp() override {
    HomeTest::SetUp();
    RegisterCharaGrowthComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // The rate of 200 for target level 3 is the divisor of the success rate that the first test
    // checks.
    server.Answer("/web/skill_mixer/get_skill_mixer_data.php",
                  R"({"res_code":0,"skill_mixer_data":"0\t1\t10\t20",)"
                  R"("success_rate_data_ary":{"0":{"target_lv":"3","rate":"200"}}})");
    // Result item 105 leads through its effect to skill 20, Rocket Shot. The bonus is one unit of
    // item 101, and free_num 0 makes the paid button replace the free one afterwards.
    server.Answer(kExe, R"({"res_code":0,"result_type":"1","result_skill_item_id":"105",)"
                        R"("omake_item_id":"101","omake_item_num":"1","free_num":"0"})");
    UserData::SetOpeningStep(100);
    // The levels are chosen for the tests: 2 and 1 are mixable inputs, 6 is held but must not be
    // listed, and Rocket Shot is the level-3 outcome.
    ASSERT_TRUE(SkillTable::SetSkillData(
                    Table({Passive(10, 2, 101, "Strong Shot"), Passive(11, 1, 102, "Quick Shot"),
                           Passive(12, 6, 103, "Legend Shot"), Passive(20, 3, 105, "Rocket Shot")}))
                    .ok());
    Dict items;
    for (const auto& [item, skill] :
         std::vector<std::pair<int32_t, int32_t>>{{101, 10}, {102, 11}, {103, 12}, {105, 20}})
      items.Set(std::to_string(item), Value(ItemRow(item, skill)));
    ASSERT_TRUE(ItemManager::SetItemData(items).ok());
    // Item 105 gets no count, so Rocket Shot is known to the tables but not held, and the list is
    // left with Strong Shot and Quick Shot.
    for (const auto& [item, count] :
         std::vector<std::pair<const char*, int32_t>>{{"101", 2}, {"102", 4}, {"103", 1}})
      UserItemHolder::GetInstance()->SetItemNum(item, count, std::nullopt);
    // The scene is built from its layout template whenever it is loaded. An ASSERT inside this
    // lambda leaves only the lambda, so the tests still check the pointer that Enter returns.
    engine::RegisterScene(SkillMixerManager::SCENE_NAME, [] {
      engine::SceneObject* root = engine::Instantiate(SkillMixerManager::LAYOUT_TEMPLATE);
      ASSERT_NE(root, nullptr);
      root->SetName("SkillMixerManager");
      auto* mgr = root->GetComponent<SkillMixerManager>();
      // Both flags are cleared right after the template is instantiated, so the manager starts
      // without its install and login checks.
      mgr->_install_start = false;
      mgr->_check_login = false;
    });
  }
  // The tables, the item holder and the currency source outlive a single test, so they are emptied
  // here; otherwise counts or hearts set by one test would reach the next.
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    UserItemHolder::FreeInstance();
    UserItemHolder::SetCurrencySource({});
    HomeTest::TearDown();
  }
  SkillMixerManager* Enter() { return LoadScene<SkillMixerManager>("the skill mixer"); }
  // Two units of the level-2 skill and three of the level-1 one.
  void ChooseFive() {
    // Rows are tapped by position, so this relies on the order on entry: row0 is Strong Shot (2
    // held), row1 is Quick Shot (4 held). The ASSERT leaves only this helper, and callers notice a
    // short choice through the total or the mix button.
    for (const char* row : {"row0", "row0", "row1", "row1", "row1"})
      ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/" + row + "/stepper/plus")) << row;
    h.Step();
  }
  // The mix button opens the composition dialog once the candidate's picture has had its answer.
  bool OpenComposition() {
    // Returns bool rather than asserting, because gtest's fatal assertions need a void function;
    // callers wrap it in ASSERT_TRUE. It taps the free-mix button, so a free mix must be left and
    // exactly five units chosen.
    auto* scene = dynamic_cast<SkillMixerManager*>(CommonManager::Instance());
    if (!scene || !h.TapOn(std::string(kRoot) + "draw/btn_mix")) return false;
    return StepUntil([scene] { return scene->Composition()->IsActive(); });
  }
  // The asset server has no production bundle or navigator: the scene goes on without them.
  testsupport::PictureServer pictures;
};

// Follows one mix from list to result in a single scene, so each block depends on the state left
// by the one before it, including the tap that restores the fifth unit before the dialog opens.
TEST_F(SkillMixerScene, FiveUnitsMixIntoTheNextLevel) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Rows().size(), 2u) << "the level-6 skill is not listed";
  EXPECT_EQ(Text("draw/list/row0/name"), "Strong Shot ×2");
  EXPECT_EQ(Text("draw/list/row1/name"), "Quick Shot ×4");
  EXPECT_EQ(Text("draw/list/row0/status_back/shoot/value"), "+2");
  EXPECT_FALSE(Shown("draw/list/row0/status_back/dribble")) << "no dribble bonus";
  EXPECT_TRUE(Shown("draw/btn_mix")) << "one free mix left";
  EXPECT_FALSE(Shown("draw/btn_mix_pay"));
  EXPECT_TRUE(Invalid("draw/btn_mix"));

  ChooseFive();
  EXPECT_EQ(scene->Selection().UseTotal(), 5);
  EXPECT_FALSE(Invalid("draw/btn_mix"));
  // Row1 has only three of its four units chosen, so it is the total of five that blocks its +
  // here, not its own count.
  EXPECT_TRUE(Invalid("draw/list/row1/stepper/plus")) << "every + is blocked at five";
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("skill_mixer"), "");
  // Taking one back blocks the mix and frees the + of rows below their count.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/row1/stepper/minus"));
  // Now four units are chosen, two from each row. Row1 still has two of its four to give, so its +
  // opens again; row0 has none left, so its + stays blocked whatever the total.
  EXPECT_TRUE(Invalid("draw/btn_mix"));
  EXPECT_FALSE(Invalid("draw/list/row1/stepper/plus"));
  EXPECT_TRUE(Invalid("draw/list/row0/stepper/plus")) << "both of its two are chosen";
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/row1/stepper/plus"));

  ASSERT_TRUE(OpenComposition());
  EXPECT_EQ(Text("DialogComposition/Dialog/compotion_result/name"), "Rocket Shot");
  EXPECT_TRUE(Shown("DialogComposition/Dialog/compotion_result/result_icon"));
  EXPECT_FALSE(Shown("DialogComposition/Dialog/compotion_result/result_icon_question"));
  // The seven levels are two units at level 2 plus three at level 1: 2 x 2 + 3 x 1 = 7, and 20 x 7
  // x 100 / 200 = 70.
  EXPECT_EQ(Text("DialogComposition/Dialog/rate/value"), "70.0%") << "20 x 7 levels x 100 / 200";
  EXPECT_EQ(Text("DialogComposition/Dialog/question"), "1 more free mixes today. Want to mix?");
  EXPECT_EQ(Text("DialogComposition/Dialog/hearts/after"), "0") << "a free mix costs nothing";
  // The five units fill the five slots in the order of the inputs.
  EXPECT_EQ(Text("DialogComposition/Dialog/use_skill/slot0/name"), "Strong Shot");
  EXPECT_EQ(Text("DialogComposition/Dialog/use_skill/slot1/name"), "Strong Shot");
  EXPECT_EQ(Text("DialogComposition/Dialog/use_skill/slot4/name"), "Quick Shot");
  h.Step();
  EXPECT_NE(shot.Save("skill_mixer_composition"), "");

  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "DialogComposition/Dialog/btn_mix"));
  ASSERT_TRUE(StepUntil([&] { return Shown("DialogResult"); }));
  const auto calls = server.Calls(kExe);
  ASSERT_EQ(calls.size(), 1u);
  // The request names item ids, not skill ids, and repeats an id once per unit: 101 twice and 102
  // three times, in the order of the slots.
  EXPECT_EQ(calls[0].Field("item_list"), "|101,101,102,102,102|");
  EXPECT_TRUE(Shown("DialogResult/Dialog/state_success"));
  EXPECT_FALSE(Shown("DialogResult/Dialog/state_failed"));
  // A plain success uses List3; List1 belongs to the excellent outcome. The bonus sits in List2
  // beside either of them.
  EXPECT_TRUE(Shown("DialogResult/Dialog/compotion_result_List/List3"));
  EXPECT_FALSE(Shown("DialogResult/Dialog/compotion_result_List/List1"));
  EXPECT_EQ(Text("DialogResult/Dialog/compotion_result_List/List3/name"), "Rocket Shot");
  EXPECT_EQ(Text("DialogResult/Dialog/compotion_result_List/List2/item_name"), "Item 101 ×1");
  EXPECT_FALSE(scene->Composition()->IsActive());
  EXPECT_EQ(scene->Selection().UseTotal(), 0) << "a success starts the choice afresh";
  EXPECT_TRUE(Shown("draw/btn_mix_pay")) << "no free mix left";
  // The stored user data must have taken over the answer's free_num of 0, not just the buttons,
  // since the scene's free or paid choice has to agree with it.
  EXPECT_FALSE(GameLib::UserDataManager::GetInstance()
                   ->Get<GetResponseData>(GameLib::UserDataManager::DataType::SKILL_MIXER)
                   ->_free_num);
  h.Step();
  EXPECT_NE(shot.Save("skill_mixer_result"), "");
}

TEST_F(SkillMixerScene, AFailedMixShowsNoResultAndKeepsTheChoice) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ChooseFive();
  ASSERT_TRUE(OpenComposition());
  // Replaces the successful answer from SetUp for the same path. It has to come before the tap,
  // which sends the request.
  server.Answer(kExe, R"({"res_code":4})");
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "DialogComposition/Dialog/btn_mix"));
  // While the request layer's panel stands the scene shows no result and keeps the choice
  // (the panel's own choices lead on from there).
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  // A few more steps after the panel appears give a wrongly opened result or a repeated request
  // time to show up before the checks.
  h.Step(5);
  EXPECT_EQ(server.Calls(kExe).size(), 1u);
  EXPECT_FALSE(Shown("DialogResult"));
  EXPECT_TRUE(scene->Composition()->IsActive());
  EXPECT_EQ(scene->Selection().UseTotal(), 5);
  EXPECT_TRUE(Shown("draw/btn_mix")) << "the free mix stays";
}

// A sort decision (most held first) rebuilds the rows in its order; the units chosen stay
// with their items.
TEST_F(SkillMixerScene, SortingKeepsTheChosenUnits) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Shown("draw/sort")) << "the sort label shows once the list is sorted";
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/row0/stepper/plus"));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/row0/stepper/plus"));
  ASSERT_EQ(Text("draw/list/row0/name"), "Strong Shot ×2");
  const auto by_held = static_cast<int32_t>(SortProcessUtility::SortProcessType::SkillNumDesc);
  // Hands the sort decision straight to the controller, without going through the sort dialog.
  // Ordered by held count, Quick Shot (4) moves above Strong Shot (2), so the two rows swap.
  scene->SortFilterController().DecideAction({by_held}, {}, "");
  h.Step();
  ASSERT_EQ(scene->Rows().size(), 2u);
  EXPECT_EQ(Text("draw/list/row0/name"), "Quick Shot ×4");
  EXPECT_EQ(Text("draw/list/row1/name"), "Strong Shot ×2");
  // The chosen count must follow the item to its new row. Were it tied to the row's position, row0
  // would show 2 for Quick Shot and the mix would take the wrong items.
  EXPECT_EQ(scene->Rows()[1]->GetPlusMinusBehaviour()->Val(), 2);
  EXPECT_EQ(scene->Rows()[0]->GetPlusMinusBehaviour()->Val(), 0);
  EXPECT_EQ(scene->Selection().UseTotal(), 2);
  // Three more make five: the mix takes the items chosen before the sort.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(h.TapOn(std::string(kRoot) + "draw/list/row0/stepper/plus"));
  // Two Strong Shot from before the sort and three Quick Shot from after it make five, which opens
  // the mix and blocks every +.
  EXPECT_FALSE(Invalid("draw/btn_mix"));
  EXPECT_TRUE(Invalid("draw/list/row1/stepper/plus"));
}

// Ten held items share six pooled rows: scrolling to the end binds the last items to them.
TEST_F(SkillMixerScene, ALongListRecyclesItsSixRows) {
  Dict skills, items;
  for (int32_t i = 0; i < 10; ++i) {
    // Skills 30 to 39 pair with items 201 to 210. All are level 1, so each of the ten can be
    // listed.
    skills.Set(std::to_string(i), Value(Passive(30 + i, 1, 201 + i, "Drill " + std::to_string(i))));
    items.Set(std::to_string(201 + i), Value(ItemRow(201 + i, 30 + i)));
  }
  ASSERT_TRUE(SkillTable::SetSkillData(skills).ok());
  ASSERT_TRUE(ItemManager::SetItemData(items).ok());
  // Drops the counts given in SetUp; the next GetInstance starts an empty holder, so only the ten
  // drill items are held.
  UserItemHolder::FreeInstance();
  for (int32_t i = 0; i < 10; ++i)
    UserItemHolder::GetInstance()->SetItemNum(std::to_string(201 + i), 1, std::nullopt);
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  engine::SceneObject* list = engine::FindObject(std::string(kRoot) + "draw/list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->children().size(), 6u) << "the pool, not the item count, bounds the rows";
  std::vector<std::string> names;
  for (SkillCompositionUnit* row : scene->Rows())
    names.push_back(row->gameObject()->Find("name")->GetComponent<engine::TextLabel>()->text());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Drill 0 ×1");
  // A rate of 1.0 is the far end of the list. The steps after it let the pooled rows take their
  // new items, so the names must be read again rather than kept from before the scroll.
  list->GetComponent<ScrollControlList>()->SetPosY_fromRate(1.0f, true, true);
  h.Step(2);
  names.clear();
  for (SkillCompositionUnit* row : scene->Rows())
    names.push_back(row->gameObject()->Find("name")->GetComponent<engine::TextLabel>()->text());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "Drill 9 ×1");
}

TEST_F(SkillMixerScene, NothingToMixShowsTheEmptyList) {
  // The tables stay filled and only the holdings go, so the list is empty because nothing is held,
  // not because no skill is known.
  UserItemHolder::FreeInstance();
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Rows().empty());
  EXPECT_TRUE(Shown("draw/no_skill"));
}

// The composition dialog's outcome, hearts, question line and buttons for each offer.
TEST_F(SkillMixerScene, TheCompositionShowsTheOfferItsHeartsAllow) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto skill = [](const std::string& name) {
    auto made = std::make_shared<SkillDataPassive>();
    made->_skill_name = name;
    return made;
  };
  // One offer and what the dialog must show for it. The price is 35 in every case: two free mixes
  // cost nothing, 1,200 hearts leave 1,165, and 30 hearts leave -5, which brings up the shop
  // button instead of a mix button.
  struct Case {
    std::vector<std::string> candidates;
    int32_t free_num;
    int32_t hearts;
    std::string name, question, now, after;
    bool short_of_hearts;
  };
  const std::vector<Case> cases{
      {{"Rocket Shot", "Rocket Pass"},
       2,
       0,
       "???? Lv3",
       "2 more free mixes today. Want to mix?",
       "0",
       "0",
       false},
      {{"Rocket Shot"},
       0,
       1200,
       "Rocket Shot",
       "Spend 35 Nova Hearts to mix skills?",
       "1,200",
       "1,165",
       false},
      {{"Rocket Shot"}, 0, 30, "Rocket Shot", "", "30", "-5", true},
  };
  const std::string dialog = "DialogComposition/Dialog/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " with " + std::to_string(c.hearts) + " hearts");
    // The hearts come from this source, not from the Setup arguments, so it has to be in place
    // before the dialog is set up.
    UserItemHolder::SetCurrencySource([hearts = c.hearts] {
      return UserItemHolder::Currency{hearts, 0};
    });
    ExeMixData mix;
    auto input = std::make_shared<MixerSkillData>();
    // A single input with five units in use must fill all five slots, which the slot loop below
    // checks.
    input->_num = input->_useNum = 5;
    input->_skill_data = skill("Strong Shot");
    mix.AddUseSkillId(input);
    for (const std::string& name : c.candidates) mix._get_skill_data_list.push_back(skill(name));
    mix._get_skill_lv = 3;
    scene->Composition()->Setup(mix, 35, c.free_num, 33.333f);
    scene->Composition()->On();
    h.Step(2);
    for (int slot = 0; slot < 5; ++slot)
      EXPECT_EQ(Text(dialog + "use_skill/slot" + std::to_string(slot) + "/name"), "Strong Shot");
    EXPECT_EQ(Text(dialog + "compotion_result/name"), c.name);
    const bool several = c.candidates.size() > 1;
    EXPECT_EQ(Shown(dialog + "compotion_result/result_icon_question"), several);
    EXPECT_EQ(Shown(dialog + "compotion_result/result_icon"), !several);
    EXPECT_EQ(Text(dialog + "rate/value"), "33.3%");
    EXPECT_EQ(Text(dialog + "hearts/now"), c.now);
    EXPECT_EQ(Text(dialog + "hearts/after"), c.after);
    EXPECT_EQ(Shown(dialog + "question"), !c.short_of_hearts);
    if (!c.short_of_hearts) {
      // Checked only when the line is shown; in the case short of hearts the expected text is left
      // empty.
      EXPECT_EQ(Text(dialog + "question"), c.question);
    }
    EXPECT_EQ(Shown(dialog + "no_heart"), c.short_of_hearts);
    EXPECT_EQ(Shown(dialog + "btn_shop"), c.short_of_hearts);
    EXPECT_EQ(Shown(dialog + "btn_mix"), c.free_num > 0);
    EXPECT_EQ(Shown(dialog + "btn_mix_pay"), c.free_num <= 0 && !c.short_of_hearts);
    // Closes the dialog so that the next case opens it afresh.
    scene->Composition()->OffBase();
  }
}

// The paid-mix question carries colour tags: its label lays them out rather than showing them.
TEST_F(SkillMixerScene, ThePaidMixQuestionShowsItsPriceInColour) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  engine::SceneObject* obj = scene->gameObject()->Find("DialogUseNHMix");
  auto* dialog = obj ? obj->GetComponent<SkillMixerDialogUseNHMix>() : nullptr;
  ASSERT_NE(dialog, nullptr);
  dialog->Setup(35);
  engine::SceneObject* text_obj = obj->Find("window/text");
  auto* label = text_obj ? text_obj->GetComponent<engine::TextLabel>() : nullptr;
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->richText());
  // text() still holds the raw tags, so the price is looked for inside its colour tag; richText is
  // what makes the label lay them out.
  EXPECT_NE(label->text().find("<color=#FFFF00>35</color>"), std::string::npos) << label->text();
}

// Short of hearts for a paid mix, the composition offers the shop instead, and its button
// leaves for the shop scene.
TEST_F(SkillMixerScene, ShortOfHeartsTheShopButtonOpensTheShop) {
  // The shop needs a registered scene to change to. This one holds a single object, whose presence
  // at the end proves that the scene was really built.
  engine::RegisterScene("shop", [] { engine::CreateObject("ShopStandIn"); });
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  UserItemHolder::SetCurrencySource([] { return UserItemHolder::Currency{30, 0}; });
  ExeMixData mix;
  auto input = std::make_shared<MixerSkillData>();
  // A price of 35 against 30 hearts and no free mix brings up the shop button. The candidate is
  // simply the input skill again, since the outcome does not matter here.
  input->_num = input->_useNum = 5;
  auto skill = std::make_shared<SkillDataPassive>();
  skill->_skill_name = "Strong Shot";
  input->_skill_data = skill;
  mix.AddUseSkillId(input);
  mix._get_skill_data_list.push_back(input->_skill_data);
  mix._get_skill_lv = 2;
  scene->Composition()->Setup(mix, 35, 0, 50.0f);
  scene->Composition()->On();
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_NE(shot.Save("skill_mixer_no_hearts"), "");
  const std::string dialog = std::string(kRoot) + "DialogComposition/Dialog/";
  ASSERT_TRUE(Shown("DialogComposition/Dialog/no_heart"));
  EXPECT_FALSE(Shown("DialogComposition/Dialog/btn_mix_pay"));
  ASSERT_TRUE(h.TapOn(dialog + "btn_shop"));
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "shop"; }));
  EXPECT_NE(engine::FindObject("ShopStandIn"), nullptr);
}

// Each outcome shows its own animated object and layout; a bonus of none hides its line.
TEST_F(SkillMixerScene, TheResultShowsTheLayoutOfItsOutcome) {
  SkillMixerManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto rocket = std::make_shared<SkillDataPassive>();
  rocket->_skill_name = "Rocket Shot";
  const std::string list = "DialogResult/Dialog/compotion_result_List/";
  struct Case {
    SuccessState state;
    int32_t bonus;
    const char* object;
  };
  // The item id is set in all three cases and only the count changes, so the failure case shows
  // that a count of 0 is what hides the bonus line. Good has no case of its own, but its object
  // must stay hidden in each.
  for (const Case& c : {Case{SuccessState::FAILURE, 0, "state_failed"},
                        Case{SuccessState::SUCCESS, 1, "state_success"},
                        Case{SuccessState::EXCELLENT, 2, "state_excellent"}}) {
    SCOPED_TRACE(c.object);
    MixResultData result;
    result._success_state = static_cast<int32_t>(c.state);
    result._skill_data = rocket;
    result._omake_item_id = 101;
    result._omake_item_num = c.bonus;
    scene->Result()->Init(result);
    scene->Result()->On();
    h.Step(2);
    for (const char* object : {"state_failed", "state_success", "state_good", "state_excellent"})
      EXPECT_EQ(Shown(std::string("DialogResult/Dialog/") + object),
                object == std::string(c.object))
          << object;
    const bool greater = c.state == SuccessState::EXCELLENT;
    EXPECT_EQ(Shown(list + "List1"), greater);
    EXPECT_EQ(Shown(list + "List3"), c.state == SuccessState::SUCCESS);
    EXPECT_EQ(Shown(list + "failed"), c.state == SuccessState::FAILURE);
    if (greater) {
      EXPECT_EQ(Text(list + "List1/name"), "Rocket Shot");
    }
    EXPECT_EQ(Shown(list + "List2/item_name"), c.bonus > 0);
    if (c.bonus > 0) {
      EXPECT_EQ(Text(list + "List2/item_name"), "Item 101 ×" + std::to_string(c.bonus));
    }
    // IsEndAnim is asked for the same state that was shown. It must be false at first and turn
    // true later, so an answer that is constantly true would fail here.
    EXPECT_FALSE(scene->Result()->IsEndAnim(static_cast<int32_t>(c.state))) << "it has just begun";
    ASSERT_TRUE(
        StepUntil([&] { return scene->Result()->IsEndAnim(static_cast<int32_t>(c.state)); }));
    scene->Result()->OffBase();
  }
}

// The production over a bundle of three 200-frame animations, with the sounds recorded.
class SkillMixerProduction : public SkillMixerScene {
 protected:
  // The bundle is added under the scene's own asset key before a test calls Enter, so the scene
  // finds the production loaded instead of going on without it.
  void SetUp() override {
    SkillMixerScene::SetUp();
    audio = std::make_shared<testsupport::RecordingAudioBackend>();
    engine::AudioDevice::Install(audio);
    AudioManager::Initialize();
    ASSERT_TRUE(AudioManager::GetInstance()->setupEmbeddedAudio());
    AudioManager::SetBGM_Mute(false);
    AudioManager::SetSE_Mute(false);
    std::string sample =
        engine::Files::ReadText(engine::Resources::PathOf("ssp/sample/pop.json")).value_or("");
    const auto at = sample.find("\"frames\": 30");
    ASSERT_NE(at, std::string::npos);
    // The 12 characters replaced are exactly the text searched for. At 200 frames a stage lasts
    // long enough for a tap or a check to land while it still plays. An unreadable sample becomes
    // an empty string and stops at the assertion above.
    sample.replace(at, 12, "\"frames\": 200");
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : SkillMixerSSP::ANIMATIONS)
      files.emplace_back(std::string(SkillMixerSSP::TEMPLATE_FOLDER) + name + ".prefab", sample);
    auto bundle = GameLib::AssetBundle::LoadFromMemory(
        GameLib::AssetBundle::Pack(files),
        GameLib::GameAssetMgr::GetPath_ssp(SkillMixerSSP::BUNDLE));
    ASSERT_TRUE(bundle);
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_SSP, std::move(*bundle), SkillMixerManager::ASSET_KEY);
  }
  void TearDown() override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(SkillMixerManager::ASSET_KEY, true);
    AudioManager::GetInstance()->Reset();
    SkillMixerScene::TearDown();
    // The recording backend is taken out last, after the audio manager has been reset and the
    // scene torn down, so both still have a device while they finish.
    engine::AudioDevice::Install(nullptr);
  }
  // How often the effect was started, by its name.
  int Played(const std::string& se) const {
    std::vector<std::string> paths;
    // A play is recorded with a number only, while the name stands in the "addSE " call that
    // loaded the sound. The nth such call is taken as id n, counted from 0, so play id 2 belongs
    // to the third path collected.
    for (const std::string& call : audio->calls)
      if (call.rfind("addSE ", 0) == 0) paths.push_back(call.substr(6));
    int n = 0;
    for (const auto& play : audio->plays)
      if (play.kind == "se" && play.id >= 0 && static_cast<size_t>(play.id) < paths.size() &&
          paths[play.id].find(se) != std::string::npos)
        ++n;
    return n;
  }
  // Chooses five and mixes; the production's first stage stands.
  void StartMix() {
    ChooseFive();
    ASSERT_TRUE(OpenComposition());
    ASSERT_TRUE(h.TapOn(std::string(kRoot) + "DialogComposition/Dialog/btn_mix"));
    // The full-screen button catches the taps that end a stage, so its appearance means that the
    // production accepts input.
    ASSERT_TRUE(StepUntil([] { return Shown("screen_btn"); }));
  }
  const SSPUnit& Stage(int n) const { return SkillMixerSSP::GetInstance()->Unit(n); }
  // The stage's object may not exist yet, so it is tested before its activity is read. Stages are
  // numbered from 1 to 3.
  bool StageShown(int n) const { return Stage(n)._obj && Stage(n)._obj->activeInHierarchy(); }

  std::shared_ptr<testsupport::RecordingAudioBackend> audio;
};

TEST_F(SkillMixerProduction, TapsEndEachStageAndTheResultFollowsOnce) {
  AudioManager::PlayBgm("bgm_0002", 0.0f, true);
  ASSERT_NE(Enter(), nullptr);
  ASSERT_TRUE(StepUntil([] { return AudioManager::GetPlayBgm() == "bgm_0002"; }));
  StartMix();
  EXPECT_FALSE(Shown("draw")) << "the scene's own view goes while the production plays";
  EXPECT_TRUE(StageShown(1));
  EXPECT_TRUE(AudioManager::IsPlaySe("se_5072"));
  // The music's shortest fade-out lasts half a second; the taps come after it.
  EXPECT_TRUE(StepUntil([] { return !AudioManager::GetPlayBgm(); }))
      << "no music during the production";
  EXPECT_FALSE(Shown("DialogResult"));
  for (int stage = 1; stage <= 3; ++stage) {
    // Waits for both the stage and the button, so that each tap ends the intended stage and not
    // the one before it.
    ASSERT_TRUE(StepUntil([&] { return StageShown(stage) && Shown("screen_btn"); })) << stage;
    ASSERT_TRUE(h.TapOn(std::string(kRoot) + "screen_btn")) << stage;
    h.Step();
  }
  ASSERT_TRUE(StepUntil([] { return Shown("DialogResult"); }));
  // Gives a second run of the end action time to happen; the count of one success sound below
  // would reveal it.
  h.Step(30);
  EXPECT_TRUE(Shown("draw"));
  EXPECT_FALSE(Shown("screen_btn"));
  EXPECT_EQ(Played("se_5073"), 1) << "the tap that ends the waiting loop";
  EXPECT_EQ(Played("se_5075") + Played("se_5076"), 0) << "the third stage ended at once";
  EXPECT_FALSE(AudioManager::IsPlaySe("se_5072"));
  EXPECT_EQ(Played("se_0107"), 1) << "one success sound: the end action ran once";
  EXPECT_TRUE(StepUntil([] { return AudioManager::GetPlayBgm() == "bgm_0002"; }))
      << "the music comes back";
}

TEST_F(SkillMixerProduction, TheBackKeyEndsTheLoopAndTheLastStagePlaysItsEffects) {
  ASSERT_NE(Enter(), nullptr);
  StartMix();
  // The first stage ends with its animation; the loop waits for the back key.
  ASSERT_TRUE(StepUntil([&] { return StageShown(2); }, 2000));
  // Twice the 200 frames of the animation: a stage that ended with its animation would be gone by
  // now.
  h.Step(400);
  EXPECT_TRUE(StageShown(2)) << "the loop has no limit";
  h.PressBack();
  ASSERT_TRUE(StepUntil([&] { return StageShown(3); }));
  EXPECT_EQ(Played("se_5073"), 0) << "the back key skips the tap's effect";
  EXPECT_FALSE(Shown("DialogResult")) << "the back key ended the stage, not the scene";
  // No tap this time: the last stage runs to its own end, so its effects are all played, unlike in
  // the test above where a tap cut it short. The larger limit leaves room for the full animation.
  ASSERT_TRUE(StepUntil([] { return Shown("DialogResult"); }, 2000));
  EXPECT_EQ(Played("se_5076"), 1);
  EXPECT_EQ(Played("se_5075"), 6);
}

}  // namespace
