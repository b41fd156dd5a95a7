// The team edit's character detail pop-up made from the screen's layout: every part the
// window fills is there, it fills them for the card, its page buttons switch pages and its
// close button closes it.
#include <gtest/gtest.h>

#include "assets/load/GameAssetMgr.h"
#include "display/text/TextUnit.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/support/servers/PictureServer.h"
#include "tests/team/screen/ScreenFixture.h"
#include "ui/control/ButtonAction.h"

namespace screentest {
namespace {

using Team::CharaDetailWindow;

constexpr const char* kStatus = "Confirm/StatusAndOwnerInfo(ステータスを表示)";
constexpr const char* kSkill = "Confirm/SkillListAndCloth(スキルを表示)";

class DetailWindowLayoutTest : public ScreenTest {
 protected:
  void TearDown() override {
    GameLib::GameAssetMgr::FreeInstance();
    ScreenTest::TearDown();
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* obj = window->gameObject()->Find(path);
    auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return label ? label->_text : "<none>";
  }
  testsupport::PictureServer pictures;
  CharaDetailWindow* window = nullptr;
};

TEST_F(DetailWindowLayoutTest, EveryPartIsLaidOutAndTheButtonsWork) {
  Start();
  window = layout.parts.panels.charaDetailWindow.get();
  ASSERT_NE(window, nullptr);
  // The parts the window fills, bound from the layout by path.
  EXPECT_TRUE(window->_charaStatusSet && window->_charaSkillSet && window->_charaNameSet &&
              window->_charaParam && window->_naviChara && window->_conditionSet &&
              window->_objBarCondition && window->_bar_condition && window->_conditionTime &&
              window->_text_stamina && window->_bar_stamina && window->_text_favor &&
              window->_injuryDetailObj && window->_text_injury_time);
  EXPECT_EQ(window->_charaSkillList.size(), 8u);
  for (const auto& row : window->_charaSkillList) {
    ASSERT_TRUE(row);
    EXPECT_NE(row->FindDeep("_dytext_skill_name"), nullptr);
    EXPECT_NE(row->FindDeep("skill_rarity_emblem"), nullptr);
  }
  for (const auto& mark : window->_obj_condition_max) EXPECT_TRUE(mark);
  EXPECT_NE(window->gameObject()->Find(std::string(kStatus) + "/skill_and_cloth"), nullptr);
  EXPECT_NE(window->gameObject()->Find(std::string(kStatus) + "/front_condition_back"), nullptr);
  EXPECT_NE(window->gameObject()->Find(std::string(kStatus) + "/condition_status/text_allcuretime"),
            nullptr);

  auto card = host.cards->cards[0];
  // The texts are filled at once; the window shows when its portrait load has ended (the
  // picture server has no bundle, so the load ends without one and without a retry panel).
  screen->ShowCharaDetailWindow(card);
  EXPECT_EQ(Text("Confirm/name/text_name"), "Card 101");
  EXPECT_NE(Text(std::string(kStatus) + "/param/param0"), "");
  ASSERT_TRUE(h.StepUntil([&] { return window->gameObject()->activeSelf(); }, 600));
  h.Step(2);  // its buttons start before the taps
  EXPECT_TRUE(window->_charaStatusSet->activeSelf());
  TapObject(window->gameObject()->Find(std::string(kStatus) + "/btn_skill"));
  EXPECT_EQ(window->now_detail_type(), CharaDetailWindow::DETAIL_TYPE::SKILL);
  EXPECT_TRUE(window->_charaSkillSet->activeSelf());
  EXPECT_FALSE(window->_charaStatusSet->activeSelf());
  TapObject(window->gameObject()->Find(std::string(kSkill) + "/btn_status"));
  EXPECT_TRUE(window->_charaStatusSet->activeSelf());
  // The close button's own action: what this test checks is what the button is bound to.
  auto* close = window->gameObject()->Find("Confirm/Close")->GetComponent<ButtonAction>();
  ASSERT_NE(close, nullptr);
  close->Action();
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screentest
