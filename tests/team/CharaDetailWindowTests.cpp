// The character detail pop-up: skill rows, favour, condition countdown across openings,
// portraits whose key was released, half-time stamina.
#include <gtest/gtest.h>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaGrowth.h"
#include "data/skill/SkillData.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "foundation/time/TimeManager.h"
#include "team/TeamCardHooks.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/team/CardWidgetFixture.h"

namespace {

using Team::CharaDetailWindow;
using teamtest::Child;
using teamtest::Label;
using DETAIL_TYPE = CharaDetailWindow::DETAIL_TYPE;

// Counts the portraits drawn and answers the half-time stamina.
struct RecordingHooks : Team::TeamCardHooks {
  // Runs on over the whole test and is not set back by an opening, so expected counts add up: 1
  // after the first draw, 2 after the second.
  int portraits = 0;
  bool half_time = false;
  // Empty stands for a player who is not on the match map.
  std::optional<Stamina> stamina;
  // The id of the latest stamina query, kept so a test can check how the window builds it.
  std::string asked;
  void SetPortrait(engine::SceneObject*, StdChara::CharaDataEx&) override { ++portraits; }
  bool IsHalfTimeScene() override { return half_time; }
  std::optional<Stamina> GetHalfTimeStamina(const std::string& id) override {
    asked = id;
    return stamina;
  }
};

// Builds the window by hand instead of loading a layout: each part is created in the scene and
// then handed to the window's field. Some parts are also looked up by object name, so the names
// count as much as the fields.
class CharaDetailWindowTest : public teamtest::CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    // The fixture keeps its own pointer to the installed hooks, so a test can change an answer
    // between two openings without installing again.
    hooks = std::make_shared<RecordingHooks>();
    Team::TeamCardHooks::Install(hooks);
    // Passed to OpenDetailWindow as its first argument. It sits on an object of its own, which
    // stays active while the window's root is switched off.
    runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
    engine::SceneObject* root = engine::CreateObject("PlayerDetailWindow");
    window = root->AddComponent<CharaDetailWindow>();
    // The window starts closed, so a test that waits for this object to become active waits for
    // the opening itself.
    root->SetActive(false);
    engine::SceneObject* confirm = Child("Confirm", root);
    engine::SceneObject* status = Child("StatusAndOwnerInfo(ステータスを表示)", confirm);
    window->_charaStatusSet = status;
    window->_charaSkillSet = Child("SkillListAndCloth(スキルを表示)", confirm);
    window->_naviChara = Child("portrait", status);
    window->_conditionSet = Child("condition", status);
    window->_conditionTime = Label("time", window->_conditionSet.get());
    window->_objBarCondition = Child("bar", window->_conditionSet.get());
    // No field points at this label: it is reached by its name under the bar, which is also how
    // the tests read it.
    Label("text_time", window->_objBarCondition.get());
    // Not handed to the window either, so the fixture holds the pointer to check when the caption
    // is hidden.
    caption = Child("text_allcuretime", Child("condition_status", status));
    for (int i = 0; i < CharaDetailWindow::CONDITION_MARK_NUM; ++i)
      window->_obj_condition_max[i] = Child("mark" + std::to_string(i), status);
    window->_text_favor = Label("favor", status);
    window->_text_stamina = Label("stamina", status);
    window->_injuryDetailObj = Child("injury", status);
    window->_text_injury_time = Label("injury_time", window->_injuryDetailObj.get());
    // One row more than the five skill entries the sample card yields, so the last row has no
    // entry to show.
    for (int i = 0; i < 6; ++i) {
      engine::SceneObject* row = Child("row" + std::to_string(i), window->_charaSkillSet.get());
      Label("_dytext_skill_name", row);
      Label("_dytext_skill_cost", row);
      window->_charaSkillList.emplace_back(row);
    }
  }
  // Hooks and asset manager are shared by the whole process. Both are dropped here, or the next
  // test would start with this one's answers and with portraits already in the bank.
  void TearDown() override {
    Team::TeamCardHooks::Install(nullptr);
    GameLib::GameAssetMgr::FreeInstance();
    CardWidgetTest::TearDown();
  }
  // Opens on the status page without a close callback; a test that needs the skill page or the
  // callback calls OpenDetailWindow itself.
  void Open(const std::shared_ptr<StdChara::CharaDataEx>& card, bool half_time = false) {
    window->OpenDetailWindow(runner, card, DETAIL_TYPE::STATUS, -1, nullptr, half_time);
  }
  // Puts the card's portrait bundle in the asset bank under the window's key.
  static void HoldPortrait(const StdChara::CharaDataEx& card) {
    // The picture's content plays no part: a small white square is enough, since the tests look at
    // whether the bundle is held.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "portrait");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "p");
    // The path is made from the card's character, pose and costume, so call this after those are
    // set and before Open. The key must be the window's own: a later release of that key is what
    // takes the portrait away again.
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
        GameLib::AssetBundle(
            GameLib::GameAssetMgr::GetPath_chara(card._chara_id, card._pose, card._costume),
            {sprite}),
        CharaDetailWindow::asset_key());
  }

  std::shared_ptr<RecordingHooks> hooks;
  engine::Component* runner = nullptr;
  CharaDetailWindow* window = nullptr;
  engine::SceneObject* caption = nullptr;
};

TEST_F(CharaDetailWindowTest, SkillRowsKeepTheirPlacesForMissingSkills) {
  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  Open(card);
  // No costume skill: the (missing) sub skill takes row 0, the learned skills follow, then the
  // nova row stays empty.
  const auto& list = window->skill_data_list();
  // Five entries: one for the sub skill, three learned, one nova. The gap at index 2 is the
  // learned "none" between 501 and 502; dropping it instead of keeping a null would move 502 up a
  // row.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[1], GameLib::GameMgr::GetSkillData(501));
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(list[3], GameLib::GameMgr::GetSkillData(502));
  EXPECT_EQ(list[4], nullptr);
  engine::SceneObject* row0 = window->_charaSkillList[0].get();
  // The row object itself stays active for a missing skill; its labels are what is hidden.
  EXPECT_TRUE(row0->activeSelf());
  EXPECT_FALSE(row0->Find("_dytext_skill_name")->activeSelf());
  engine::SceneObject* row1 = window->_charaSkillList[1].get();
  EXPECT_EQ(row1->Find("_dytext_skill_name")->GetComponent<TextUnit>()->_text,
            list[1]->_skill_name);
  EXPECT_FALSE(row1->Find("_dytext_skill_cost")->activeSelf());  // passive: no cost

  // A layout with fewer rows than skills is filled up to its last row only.
  window->_charaSkillList.resize(2);
  // The list still holds five entries but there are now two rows, so filling has to stop at the
  // shorter of the two or it would index past the end of _charaSkillList.
  Open(card);
  EXPECT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }));
}

TEST_F(CharaDetailWindowTest, FavourIsCappedAndEmptyForRentals) {
  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  Open(card);
  // Read straight after Open, with no frame stepped: the texts are filled during the call, before
  // the window need be visible.
  EXPECT_EQ(window->_text_favor->_text, "40");
  // The window is given the same card object again, so the new value is seen at the next Open.
  // 1000 lies beyond the last stage and is shown as 300.
  card->_appearance_data["0000"]->_favor = 1000;
  Open(card);
  EXPECT_EQ(window->_text_favor->_text, "300");  // the base costume's last trust stage
  // Any user id other than the player's own turns the card into a rental, whose favour is left
  // blank instead of showing the capped 300 from before.
  card->_user_id = UserData::GetUserId() + 1;
  ASSERT_TRUE(card->IsRental());
  Open(card);
  EXPECT_EQ(window->_text_favor->_text, "");
}

TEST_F(CharaDetailWindowTest, EachOpeningCountsTheConditionAfresh) {
  const int32_t max = StdChara::ConstInt("MAX_CHARA_CONDITION_TIME");
  auto full = teamtest::OwnCard();
  full->_condition = max;
  HoldPortrait(*full);
  Open(full);
  ASSERT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }));
  // One more frame after the window appears, so the condition display has been updated while
  // active before its flag and labels are read.
  h.Step();
  EXPECT_TRUE(window->condition_cure_flg());
  EXPECT_FALSE(window->_conditionTime->gameObject()->activeSelf());
  EXPECT_FALSE(caption->activeSelf());
  EXPECT_EQ(window->_objBarCondition->Find("text_time")->GetComponent<TextUnit>()->_text,
            "Recovered");
  // One mark, best level first.
  const auto level = static_cast<int>(StdChara::GetCondition(max));
  // The marks run against the level: level 5 lights mark 0, level 4 lights mark 1. The other marks
  // must be dark, so one left on by mistake fails as well.
  for (int i = 0; i < CharaDetailWindow::CONDITION_MARK_NUM; ++i)
    EXPECT_EQ(window->_obj_condition_max[i]->activeSelf(), i == 5 - level) << i;

  // The next card below its maximum shows its countdown again.
  auto tired = teamtest::OwnCard();
  // Ten points short as of the present moment, so recovery still has time to run when the window
  // opens.
  tired->_condition = max - 10;
  tired->_condition_time = TimeManager::GetNowDateTime();
  window->CloseDetailWindow();
  Open(tired);
  // Checked before any frame is stepped: the opening itself has to clear the flag the full card
  // left true. The same check after the step shows that the update did not set it again.
  EXPECT_FALSE(window->condition_cure_flg());
  ASSERT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }));
  h.Step();
  EXPECT_FALSE(window->condition_cure_flg());
  EXPECT_TRUE(window->_conditionTime->gameObject()->activeSelf());
  EXPECT_TRUE(caption->activeSelf());
  EXPECT_NE(window->_conditionTime->_text, "");
}

TEST_F(CharaDetailWindowTest, APortraitWhoseKeyWasReleasedIsLoadedAgain) {
  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  Open(card);
  ASSERT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }));
  EXPECT_EQ(hooks->portraits, 1);
  window->CloseDetailWindow();

  // Listed and held: drawn at once, the portrait never hidden.
  Open(card);
  // The count has risen before a frame was stepped, so a held portrait is drawn inside Open.
  // Closing the window did not give up the bundle.
  EXPECT_EQ(hooks->portraits, 2);
  EXPECT_TRUE(window->_naviChara->activeSelf());
  h.Step();
  EXPECT_TRUE(window->gameObject()->activeSelf());
  window->CloseDetailWindow();

  // The caller's key controller released the key: the portrait is loaded again.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(CharaDetailWindow::asset_key(), true);
  Open(card);
  // Hidden while the load is pending, so the picture of the earlier opening does not show in the
  // meantime.
  EXPECT_FALSE(window->_naviChara->activeSelf());
  // The test puts no new bundle in the bank, so after several frames the window must still be
  // waiting: no third draw and no opening.
  h.Step(3);
  EXPECT_EQ(hooks->portraits, 2);  // waits for the load instead of drawing a released one
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(CharaDetailWindowTest, HalfTimeShowsTheMatchStaminaAndNoCondition) {
  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  hooks->half_time = true;
  // The label shows the first number, 37, and not the 80 beside it.
  hooks->stamina = Team::TeamCardHooks::Stamina{37, 80};
  Open(card, true);
  // The query joins the owner's user id and the card's character id with a dash.
  EXPECT_EQ(hooks->asked, std::to_string(UserData::GetUserId()) + "-345");
  EXPECT_EQ(window->_text_stamina->_text, "37");
  EXPECT_FALSE(window->_conditionSet->activeSelf());
  // A player not on the map keeps what the gauge showed.
  hooks->stamina.reset();
  Open(card, true);
  EXPECT_EQ(window->_text_stamina->_text, "37");
}

// Open, the pop-up's dimmer takes every tap over what it dims, the shell's footer drawn under it
// too (a button nearer the camera than the window, as the footer's BACK and MENU lie over a
// screen), on every screen that shows the pop-up.
TEST_F(CharaDetailWindowTest, TheOpenWindowsDimmerTakesTheTapsOfTheButtonsItDims) {
  h.MakeCamera();
  engine::SceneObject* root = window->gameObject();
  // Depths are chosen so that distance alone would favour the button: the mask ends up at -2.0 +
  // 0.3 = -1.7, the button lies at -3.1, nearer the camera.
  root->SetLocalPosition({0.0f, 0.0f, -2.0f});
  engine::SceneObject* mask = Child("mask", root);
  mask->SetLocalPosition({0.0f, 0.0f, 0.3f});
  mask->AddComponent<engine::BoxCollider2D>()->SetSize({11.4f, 6.4f});
  engine::SceneObject* footer_button = engine::CreateObject("footerButton_menu");
  footer_button->SetLocalPosition({4.85f, -2.85f, -3.1f});
  // The button spans x 4.15 to 5.55 and y -3.1 to -2.6, wholly within the mask's 5.7 by 3.2 half
  // size, so no edge of it sticks out to be tapped.
  footer_button->AddComponent<engine::BoxCollider2D>()->SetSize({1.4f, 0.5f});
  std::string why;
  // The baseline with the window closed. Without it, the refusal further down could just as well
  // come from a button that was never reachable.
  ASSERT_TRUE(engine::TapPointOf(*footer_button, &why, /*uncovered=*/true)) << why;

  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  Open(card);
  ASSERT_TRUE(h.StepUntil([&] { return root->activeSelf(); }));
  h.Step();
  EXPECT_FALSE(engine::TapPointOf(*footer_button, &why, /*uncovered=*/true))
      << "a tap under the dimmer reaches the button";
  // The reason must name the mask, which shows that the dimmer took the tap and not some other
  // obstacle.
  EXPECT_NE(why.find("PlayerDetailWindow/mask"), std::string::npos) << why;
  window->CloseDetailWindow();
  EXPECT_TRUE(engine::TapPointOf(*footer_button, &why, /*uncovered=*/true)) << why;
}

TEST_F(CharaDetailWindowTest, PagesAndClosing) {
  auto card = teamtest::OwnCard();
  HoldPortrait(*card);
  bool closed = false;
  // The callback writes to a local by reference, so the window has to be closed through it before
  // the test returns.
  window->OpenDetailWindow(
      runner, card, DETAIL_TYPE::SKILL, -1, [&] { closed = true; }, false);
  ASSERT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }));
  EXPECT_EQ(window->now_detail_type(), DETAIL_TYPE::SKILL);
  EXPECT_FALSE(window->_charaStatusSet->activeSelf());
  EXPECT_TRUE(window->_charaSkillSet->activeSelf());
  window->ChangeDetailInfo(DETAIL_TYPE::NONE);  // no page change
  EXPECT_TRUE(window->_charaSkillSet->activeSelf());
  // Both effects are expected at once, with no frame stepped: the callback has run and the window
  // is inactive.
  window->BackButtonFunc();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

}  // namespace
