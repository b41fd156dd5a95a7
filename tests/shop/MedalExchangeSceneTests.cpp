// The medal exchange against the sample world: the heroine period sorted by goods start,
// newest first; paging to the uniform period and back; an exchange that counts one, marks the
// heroine as waiting in the present box and says where the goods went; a failed exchange
// that counts nothing; the heroine detail's costume skill; the heroine rows' aptitudes and
// rarity.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/object/ObjectData.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/record/Json.h"
#include "shop/ShopComponents.h"
#include "shop/exchange/MedalExchangeManager.h"
#include "shop/exchange/MedalExchangeParts.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/SkillRarityEmblem.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/DrawDepth.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace {

using MedalExchange::MedalExchangeManager;

constexpr const char* kGet = "web/medal_exchange/get_medal_exchange_data.php";
constexpr const char* kExe = "web/medal_exchange/exe_medal_exchange_data.php";

class MedalExchangeScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    RegisterShopComponents();
    RegisterWithoutStartChecks<MedalExchangeManager>("MedalExchangeManager");
    LoadSampleItemsAndCharas();
    WriteMaster("medal_exchange_data_m");
    WriteMaster("medal_exchange_item_data_m");
    Serve(kGet);
    Serve(kExe);
    UserItemHolder::GetInstance()->SetItemNum("50001", 120, std::nullopt);
    HoldPictures({4, 101, 301, 50001, 50002}, {{3001, 1, 2}, {3002, 0, 0}});
  }
  MedalExchangeManager* Enter() { return LoadScene<MedalExchangeManager>("the medal exchange"); }
  static std::vector<int32_t> Goods(const MedalExchangeManager& scene) {
    std::vector<int32_t> ids;
    for (const auto& entry : scene.Shown())
      ids.push_back(entry->_medalExchangeItemDataM->_exchange_item_id);
    return ids;
  }
};

TEST_F(MedalExchangeScene, PeriodsSortAndExchange) {
  MedalExchangeManager* scene = Enter();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->ShownIndex(), 0);
  // The pop-ups and the result are drawn over the list, their parts hidden now included.
  const auto* dialog_camera =
      scene->gameObject()->Find("Dialog Camera")->GetComponent<engine::Camera>();
  const std::function<void(const engine::SceneObject*)> over = [&](const engine::SceneObject* o) {
    EXPECT_TRUE(dialog_camera->SeesLayer(o->layer())) << o->Path();
    for (const engine::SceneObject* child : o->children()) over(child);
  };
  over(scene->gameObject()->Find("result"));
  over(scene->gameObject()->Find("Dialog"));
  // Newest goods start first.
  EXPECT_EQ(Goods(*scene), (std::vector<int32_t>{3, 2, 4, 1}));
  EXPECT_EQ(Text(scene->gameObject(), "remain_medal/_dytext_status"), "120");
  std::string line = Text(scene->gameObject(), "talking_kasumi/text_serihu1");
  // The line is wrapped at 18 characters.
  std::replace(line.begin(), line.end(), '\n', ' ');
  EXPECT_EQ(line, "Trade your Star Medal until 2030/12/31(火)＠23:59!");
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("medal_exchange").empty());

  // To the uniform period and back: its goods in master order, then the heroine period again.
  ASSERT_TRUE(Press(scene->gameObject(), "btn_next_page"));
  ASSERT_TRUE(StepUntil([&] { return !scene->IsBusy(); }));
  EXPECT_EQ(scene->ShownIndex(), 1);
  EXPECT_EQ(Goods(*scene), (std::vector<int32_t>{1}));
  EXPECT_FALSE(Shown(scene->gameObject(), "Sort"));
  ASSERT_TRUE(Press(scene->gameObject(), "btn_prev_page"));
  ASSERT_TRUE(StepUntil([&] { return !scene->IsBusy(); }));
  EXPECT_EQ(Goods(*scene), (std::vector<int32_t>{3, 2, 4, 1}));

  // Beni's base costume: 30 medals; the exchange dialog, then the result.
  const auto beni = scene->Shown().back();
  scene->OpenDialogExchange(*beni->_medalExchangeItemDataM);
  ASSERT_TRUE(scene->Dialog() && scene->Dialog()->IsActive());
  EXPECT_EQ(scene->Dialog()->CountLine(), "Star Medal(Remaining: 120→<color=#FEEF00FF>90</color>)");
  EXPECT_FALSE(beni->IsLock());
  scene->Dialog()->ExchangeButton()->Action();
  scene->Dialog()->ExchangeButton()->Action();
  ASSERT_TRUE(StepUntil([&] { return !scene->ResultText().empty(); }));
  const auto calls = server.Calls("/" + std::string(kExe));
  ASSERT_EQ(calls.size(), 1u) << "a second tap during the exchange does nothing";
  EXPECT_EQ(calls[0].Field("period_id"), "2001");
  EXPECT_EQ(calls[0].Field("exchange_item_id"), "1");
  EXPECT_EQ(scene->ResultText(), "Present(s) sent to Inbox.");
  EXPECT_TRUE(Shown(scene->gameObject(), "result/reward"));
  // The result plays in: the plate grows open, then its text, sparks and OK button come.
  const engine::SceneObject* reward = scene->gameObject()->Find("result/reward");
  const auto* anim = reward->GetComponent<engine::Animator>();
  ASSERT_NE(anim, nullptr);
  const engine::SceneObject* plate = reward->Find("animation_base");
  EXPECT_LT(plate->localScale().x, 0.9f);
  EXPECT_FALSE(Shown(reward, "animation_base/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return Shown(reward, "animation_base/btn_ok"); }));
  EXPECT_TRUE(Shown(reward, "animation_base/burst")) << "the sparks fly while the button comes";
  ASSERT_TRUE(StepUntil([&] { return anim->normalizedTime() >= 1.0f; }));
  EXPECT_FLOAT_EQ(plate->localScale().x, 1.0f);
  EXPECT_FALSE(Shown(reward, "animation_base/burst"));
  EXPECT_TRUE(Shown(reward, "animation_base/text_recieve"));
  // What the animation shows late is drawn by the camera over the dialog, as the plate is.
  for (const char* part : {"animation_base/plate", "animation_base/text_recieve",
                           "animation_base/btn_ok", "animation_base/burst/s0"})
    EXPECT_TRUE(dialog_camera->SeesLayer(reward->Find(part)->layer())) << part;
  EXPECT_EQ(beni->_medalExchangeItemDataI._exchangeNum, 1);
  EXPECT_TRUE(beni->IsLock()) << "she waits in the present box now";
  h.Step(2);
  EXPECT_FALSE(shot.Save("medal_exchange_result").empty());
  // The back key closes the result and the dialog with it.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  ASSERT_TRUE(StepUntil([&] { return !scene->IsBusy(); }));
  EXPECT_FALSE(scene->Dialog()->IsActive());
}

TEST_F(MedalExchangeScene, HeroineRowsShowAptitudesAndTheRarityTheyGive) {
  const auto grow = Json::Parse(missionstest::SampleFile("masters/type_revision_data_m.json"));
  ASSERT_TRUE(grow && CharaMasters::SetGrowTypeData(grow->AsDict()).ok());
  std::vector<std::pair<std::string, int32_t>> rarities;
  MedalExchange::MedalExchangeRow::RarityIconHook() = [&](engine::SceneObject* letters,
                                                          int32_t rarity) {
    const engine::SceneObject* row = letters->parent()->parent();
    rarities.emplace_back(Text(row, "_case_not_empty/chara_name_set/texts/_dytext_name"), rarity);
  };
  MedalExchangeManager* scene = Enter();
  MedalExchange::MedalExchangeRow::RarityIconHook() = nullptr;
  ASSERT_TRUE(scene);
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("medal_exchange_positions").empty());
  // The sample heroines: Aoi a forward, Beni a midfielder; item and gold rows have no block.
  struct Case {
    const char* name;
    bool block;
    std::vector<int32_t> levels;
  };
  const Case cases[] = {{"Aoi", true, {2, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
                        {"Beni", true, {0, 0, 0, 2, 2, 2, 0, 0, 0, 0}},
                        {"Gold×1000", false, {}}};
  for (const Case& c : cases) {
    const engine::SceneObject* row = nullptr;
    for (auto* goods :
         scene->gameObject()->GetComponentsInChildren<MedalExchange::MedalExchangeRow>())
      if (Text(goods->gameObject(), "_case_not_empty/chara_name_set/texts/_dytext_name") == c.name)
        row = goods->gameObject();
    ASSERT_TRUE(row) << c.name;
    EXPECT_EQ(Shown(row, "_case_not_empty/status/PositionPanel"), c.block) << c.name;
    EXPECT_EQ(Shown(row, "_case_not_empty/rarity_icons"), c.block) << c.name;
    for (size_t i = 0; i < c.levels.size(); ++i)
      for (int32_t level = 1; level <= 3; ++level)
        EXPECT_EQ(Shown(row, "_case_not_empty/status/PositionPanel/proper" + std::to_string(i + 1) +
                                 "/level" + std::to_string(level)),
                  c.levels[i] == level)
            << c.name << " position " << i + 1 << " level " << level;
  }
  std::sort(rarities.begin(), rarities.end());
  rarities.erase(std::unique(rarities.begin(), rarities.end()), rarities.end());
  EXPECT_EQ(rarities, (std::vector<std::pair<std::string, int32_t>>{{"Aoi", 3}, {"Beni", 3}}));
}

TEST_F(MedalExchangeScene, SceneParameterPicksThePeriodOfItsMedal) {
  engine::LoadSceneAsync(MedalExchangeManager::SCENE_NAME);
  // The parameter travels with the switch; the scene reads it at its start.
  FadeManager::GetInstance()->LoadLevel(std::string(MedalExchangeManager::SCENE_NAME) + "%50002",
                                        0.0f, 0.0f, false);
  ASSERT_TRUE(StepUntil([] {
    auto* scene = dynamic_cast<MedalExchangeManager*>(CommonManager::Instance());
    return scene && scene->IsPreparationEnd() && scene->GetParamNum() > 0;
  }));
  auto* scene = dynamic_cast<MedalExchangeManager*>(CommonManager::Instance());
  EXPECT_EQ(scene->ShownIndex(), 1);
}

TEST_F(MedalExchangeScene, TheHeroineDetailShowsHerCostumeSkillWithItsEmblem) {
  Dict skill = charatest::ActiveSkillRow(601, 2, 1250);
  skill.Set("skill_name", "Blast");
  ASSERT_TRUE(SkillTable::SetSkillData(charatest::Table({skill})).ok());
  MedalExchangeManager* scene = Enter();
  ASSERT_TRUE(scene);
  const auto beni = scene->Shown().back();
  const GameLib::ObjectData& object = *beni->_medalExchangeItemDataM->_item_obj_data;
  const std::string detail = "Dialog/MedalExchangeDetail/";
  for (const bool with_skill : {false, true}) {
    ASSERT_TRUE(
        CharaMasters::SetAppearanceData(
            charatest::Table({charatest::CostumeRow(
                object._id, object._chara_pose, object._chara_costume, 0, with_skill ? 601 : -1)}))
            .ok());
    scene->OpenDetail(*beni->_medalExchangeItemDataM);
    h.Step();
    EXPECT_EQ(Text(scene->gameObject(), detail + "SkillOne/_dytext_skill_name"),
              with_skill ? "Blast" : "");
    EXPECT_EQ(Shown(scene->gameObject(), detail + "SkillOne/skill_rarity_emblem"), with_skill);
    GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
    ASSERT_TRUE(StepUntil([&] { return !Shown(scene->gameObject(), "Dialog"); }));
  }
}

// The exchange dialog shows the picture of the goods it asks about, as its list row does: the
// heroines' icons in the goods' costumes (the fixture holds those).
TEST_F(MedalExchangeScene, TheExchangeDialogShowsTheGoodsIcon) {
  MedalExchangeManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_EQ(Goods(*scene), (std::vector<int32_t>{3, 2, 4, 1}));
  int pictured = 0;
  for (const auto& entry : scene->Shown()) {
    const auto& goods = *entry->_medalExchangeItemDataM;
    if (goods.ObjectType() != MedalExchange::kGoodsChara) continue;
    SCOPED_TRACE(goods._exchange_item_id);
    scene->OpenDialogExchange(goods);
    h.Step();
    const engine::SceneObject* icon =
        scene->gameObject()->Find("Dialog/MedalExchangeDialog/content_chara/icon/Icon");
    ASSERT_TRUE(icon && icon->activeInHierarchy());
    const auto& sprite = icon->GetComponent<engine::SpriteRenderer>()->sprite();
    const GameLib::ObjectData& heroine = *goods._item_obj_data;
    char name[32];
    std::snprintf(name, sizeof name, "icon_%02d%02d", heroine._chara_pose, heroine._chara_costume);
    EXPECT_EQ(sprite ? sprite->name() : "", name);
    ++pictured;
    GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
    ASSERT_TRUE(StepUntil([&] { return !Shown(scene->gameObject(), "Dialog"); }));
  }
  EXPECT_EQ(pictured, 2);
}

// Both pop-ups and their dimmers are drawn over the goods list, which its own camera draws
// over the scene's main one.
TEST_F(MedalExchangeScene, ThePopUpsAreDrawnOverTheGoodsList) {
  MedalExchangeManager* scene = Enter();
  ASSERT_TRUE(scene);
  const MedalExchange::MedalExchangeItemDataM& goods =
      *scene->Shown().back()->_medalExchangeItemDataM;
  const float list_depth =
      scene->gameObject()->FindDeep("List Camera")->GetComponent<engine::Camera>()->depth();
  for (const char* popup : {"MedalExchangeDialog", "MedalExchangeDetail"}) {
    SCOPED_TRACE(popup);
    if (std::string_view(popup) == "MedalExchangeDialog")
      scene->OpenDialogExchange(goods);
    else
      scene->OpenDetail(goods);
    h.Step();
    const engine::SceneObject* mask =
        scene->gameObject()->Find(std::string("Dialog/") + popup + "/mask");
    ASSERT_TRUE(mask && mask->activeInHierarchy());
    EXPECT_GT(testsupport::DrawnAtDepth(*mask), list_depth);
    GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
    ASSERT_TRUE(StepUntil([&] { return !Shown(scene->gameObject(), "Dialog"); }));
  }
}

}  // namespace

// The start-up outlives the scene's object on the game manager's persistent one; a scene left
// while it waits ends it quietly at its next check.
TEST_F(MedalExchangeScene, TheStartUpRunsOnThePersistentObjectAndEndsWhenTheSceneGoes) {
  engine::Component* persistent = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  ASSERT_NE(persistent, nullptr);
  engine::LoadSceneAsync(MedalExchangeManager::SCENE_NAME);
  ASSERT_TRUE(StepUntil([&] { return persistent->IsRoutineRunning("MedalExchangeStartup"); }));
  engine::LoadSceneAsync("ownerroom");
  ASSERT_TRUE(StepUntil([&] { return !persistent->IsRoutineRunning("MedalExchangeStartup"); }));
  EXPECT_EQ(engine::FindObjectOfType<MedalExchangeManager>(), nullptr);
  // A visit after that starts up as before.
  EXPECT_NE(Enter(), nullptr);
}
