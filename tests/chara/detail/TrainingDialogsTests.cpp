// The training tab and its dialogs on their templates: the row states as menus are chosen, the
// sale dialog's reused rows, and the result's steps frame by frame with skip and staff.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/training/CharaTraining.h"
#include "chara/detail/training/CharaTrainingMenuUnit.h"
#include "chara/detail/training/ConfirmCharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"
#include "chara/detail/training/ConfirmCharaTrainingResult.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace {

using Chara::CharaTraining;
using Chara::CharaTrainingMenuUnit;
using Chara::ConfirmCharaTraining;
using Chara::ConfirmCharaTrainingResult;
using GameLib::TrainingData::TrainingMenuParam;
using GameLib::TrainingData::TrainingUserData;
using BUTTON_STATE = CharaTrainingMenuUnit::BUTTON_STATE;
using TASK = ConfirmCharaTrainingResult::TASK;

// Drives the training tab and its dialogs on real templates, with game data held in process-wide
// singletons. SetUp stores one card and two menu kinds; a test then calls Hold to set the user's
// menus, MakeTab to build the tab, and OnItemUseCallback to fill the rows from that holding. From
// there the tests press the buttons found in the templates and compare row states, labels and the
// selected list. The derived result fixture reuses the same card but opens the result dialog by
// itself. TearDown frees the singletons so that no holding or card reaches the next test.
class TrainingScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCharaDetailComponents();
    UserData::SetOpeningStep(100);  // past the opening: skip works
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    // Keys 0 and 1 are shoot and dribble. Shoot stands at 50 of 100 and can still grow; dribble
    // stands at 100 of 100, so a menu that raises nothing else has no effect on this card.
    card->_max_param = {{0, 100}, {1, 100}, {2, 100}, {3, 100}};
    card->_base_param = {{0, 50}, {1, 100}};
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    // Selects the card stored above under 101 as the current one. The id is static, so TearDown
    // sets it back to -1.
    StdChara::_man_id = 101;
    // Menu 1 trains shoot, menu 2 only the capped dribble.
    Dict rows;
    rows.Set("0", MasterRow(1, "0", "150"));
    rows.Set("1", MasterRow(2, "1", "2500"));
    ASSERT_TRUE(GameLib::TrainingMenuParamHolder::GetInstance()->SetData(rows).ok());
  }
  void TearDown() override {
    GameLib::UserDataManager::FreeInstance();
    GameLib::TrainingMenuParamHolder::FreeInstance();
    GameLib::GameMgr::FreeInstance();
    StdChara::_man_id = -1;
  }
  // gain_key is a position in the keys array written as text: "1" gives dribble "5" and the other
  // five "0". Numbers are stored as strings throughout the row.
  static Dict MasterRow(int32_t menu, const char* gain_key, const char* price) {
    Dict row;
    row.Set("menu", std::to_string(menu));
    row.Set("type", "1");
    row.Set("menu_name", "Menu " + std::to_string(menu));
    row.Set("menu_text", "text");
    const char* keys[] = {"shoot", "dribble", "pass", "technic", "stamina", "recovery"};
    for (int i = 0; i < 6; ++i) row.Set(keys[i], std::to_string(i) == gain_key ? "5" : "0");
    row.Set("league_game_num", "0");
    row.Set("ssp_name", "anim_" + std::to_string(menu));
    row.Set("sale_price", price);
    row.Set("sort_lv", "1");
    row.Set("sort_type", "1");
    return row;
  }
  // `shoot` menus of kind 1 and `dribble` of kind 2, ids from 1.
  static void Hold(int shoot, int dribble) {
    auto training = std::make_shared<TrainingUserData>();
    // This is the capacity behind the "/20" label, independent of how many menus are held.
    training->_extend = 20;
    int32_t id = 1;
    // Ids run on across both kinds: Hold(6, 1) makes ids 1 to 6 of kind 1 and id 7 of kind 2.
    for (int i = 0; i < shoot + dribble; ++i, ++id)
      training->_menu_list[id] =
          std::make_shared<TrainingUserData::TrainingMenu>(id, i < shoot ? 1 : 2, DateTime());
    // Puts the new holding in place for the tab to read, so Hold has to run before
    // OnItemUseCallback.
    GameLib::UserDataManager::GetInstance()->SetData(GameLib::UserDataManager::DataType::TRAINING,
                                                     training);
  }
  // The sale dialog is created separately and handed over before Init. The returned tab has not
  // yet been given the user's menus; the tests do that with OnItemUseCallback.
  CharaTraining* MakeTab() {
    engine::SceneObject* root = engine::CreateObject("hub");
    engine::SceneObject* made = engine::Instantiate(CharaTraining::TEMPLATE, root);
    EXPECT_NE(made, nullptr);
    auto* tab = made ? made->GetComponent<CharaTraining>() : nullptr;
    engine::SceneObject* buy = engine::Instantiate(CharaTraining::BUY_TEMPLATE, root);
    tab->SetConfirmCharaTrainingBuy(buy->GetComponent<Chara::ConfirmCharaTrainingBuy>());
    tab->Init(nullptr, {}, root);
    return tab;
  }
  // Skips empty and inactive rows, so the vector's length is the number of visible rows and its
  // order is theirs.
  static std::vector<BUTTON_STATE> States(const CharaTraining& tab) {
    std::vector<BUTTON_STATE> states;
    for (const auto& row : tab.GetRows())
      if (row && row->gameObject()->activeSelf()) states.push_back(row->GetTraining());
    return states;
  }

  // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it spans
  // the life of the objects the tests create.
  testsupport::Harness h;
};

TEST_F(TrainingScreens, FiveChosenMenusMarkTheRestAtTheLimitAndCappedOnesCannotBeChosen) {
  Hold(6, 1);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  ASSERT_EQ(tab->GetRows().size(), 7u);
  const auto off = BUTTON_STATE::OFF, on = BUTTON_STATE::ON, max = BUTTON_STATE::MAX,
             none = BUTTON_STATE::NONE;
  EXPECT_EQ(States(*tab), (std::vector<BUTTON_STATE>{off, off, off, off, off, off, none}));
  // Presses the off button of the first five rows, which reaches the limit.
  for (int i = 0; i < 5; ++i)
    tab->GetRows()[static_cast<size_t>(i)]
        ->gameObject()
        ->Find("training/btn_off")
        ->GetComponent<ButtonAction>()
        ->Action();
  EXPECT_EQ(tab->GetSelectedList().size(), 5u);
  // At the limit the capped seventh row reads MAX too: the limit takes precedence over NONE.
  EXPECT_EQ(States(*tab), (std::vector<BUTTON_STATE>{on, on, on, on, on, max, max}));
  // Giving one menu back frees a place, so the sixth row returns to OFF and the capped seventh to
  // NONE.
  tab->GetRows()[0]->gameObject()->Find("training/btn_on")->GetComponent<ButtonAction>()->Action();
  EXPECT_EQ(States(*tab), (std::vector<BUTTON_STATE>{off, on, on, on, on, off, none}));
  // The sale mode starts empty and has no limit.
  tab->SetTab(CharaTraining::TAB::BUY);
  EXPECT_TRUE(tab->GetSelectedList().empty());
  // The capped menu cannot be trained but can be sold, so all seven rows accept the press.
  for (const auto& row : tab->GetRows())
    row->gameObject()->Find("buy/btn_off")->GetComponent<ButtonAction>()->Action();
  EXPECT_EQ(tab->GetSelectedList().size(), 7u);
  auto* total = tab->gameObject()->Find("sale/text_total")->GetComponent<engine::TextLabel>();
  // Six menus at 150 and one at 2500: 900 + 2500 = 3400, shown with a thousands separator.
  EXPECT_EQ(total->text(), "3,400");
}

// The sale mode's choice has no limit: the training buttons never take it to the training, and
// the sale button takes no choice of the training mode.
TEST_F(TrainingScreens, EachModesButtonsTakeOnlyThatModesChoice) {
  Hold(6, 1);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  auto* train = tab->gameObject()->Find("btn_training/btn_sell")->GetComponent<ButtonAction>();
  auto* sell = tab->gameObject()->Find("sale/btn_sale")->GetComponent<ButtonAction>();
  // The button's visibility is tested when its row's turn comes, not beforehand. In training mode
  // the fifth press turns the remaining rows to MAX, their off buttons disappear and the loop
  // passes over them, leaving five chosen. In sale mode nothing is hidden and seven are chosen.
  auto choose = [tab](const char* mode) {
    for (const auto& row : tab->GetRows())
      if (engine::SceneObject* off = row->gameObject()->Find(std::string(mode) + "/btn_off");
          off && off->activeInHierarchy())
        off->GetComponent<ButtonAction>()->Action();
  };
  choose("training");
  EXPECT_EQ(tab->GetSelectedList().size(), 5u);
  EXPECT_TRUE(train->GetActive());
  EXPECT_TRUE(tab->CanTrain());
  EXPECT_FALSE(sell->GetActive());
  tab->SetTab(CharaTraining::TAB::BUY);
  EXPECT_FALSE(train->GetActive()) << "emptied with the change of mode";
  choose("buy");
  EXPECT_EQ(tab->GetSelectedList().size(), 7u);
  EXPECT_TRUE(sell->GetActive());
  EXPECT_FALSE(train->GetActive());
  EXPECT_FALSE(tab->CanTrain()) << "seven menus never reach the training";
}

TEST_F(TrainingScreens, AnEmptyHoldingShowsTheEmptyMarkAndTheLimit) {
  // Still stores a holding, with an empty menu list, so the capacity label has a value to show.
  Hold(0, 0);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  EXPECT_TRUE(tab->gameObject()->Find("empty")->activeSelf());
  EXPECT_FALSE(tab->gameObject()->Find("Scroll View/anchor/List")->activeSelf());
  EXPECT_EQ(tab->gameObject()->Find("count/num")->GetComponent<engine::TextLabel>()->text(), "0");
  EXPECT_EQ(tab->gameObject()->Find("count/max")->GetComponent<engine::TextLabel>()->text(), "/20");
  // With nothing to choose, the training button has to stay inactive.
  EXPECT_FALSE(
      tab->gameObject()->Find("btn_training/btn_sell")->GetComponent<ButtonAction>()->GetActive());
}

TEST_F(TrainingScreens, TheSaleDialogReusesItsRowsAndListsTheIdsInOrder) {
  Hold(5, 0);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  Chara::ConfirmCharaTrainingBuy* buy = tab->GetConfirmBuy();
  ASSERT_NE(buy, nullptr);
  Chara::Training::MenuList all = tab->GetShownList();
  buy->Open(all);
  // Closing and reopening with fewer menus is what tests the reuse: the five rows of the first
  // opening remain, and two of them are shown.
  buy->Off();
  buy->Open({all[3], all[1]});
  // The ids follow the order passed to Open, here the fourth menu before the second, not ascending
  // id.
  EXPECT_EQ(buy->GetBuyMenuList(),
            (std::vector<int32_t>{all[3]->_userData->_man_id, all[1]->_userData->_man_id}));
  ASSERT_EQ(buy->GetRows().size(), 5u);
  int shown = 0;
  for (const auto& row : buy->GetRows()) shown += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

// More menus than the window holds: the tab scrolls through its seven pooled rows, and the sale
// dialog lists every chosen menu on its own scrolling list with a bar, above the total.
TEST_F(TrainingScreens, ALongHoldingScrollsInTheTabAndInTheSale) {
  Hold(12, 0);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  ScrollControlList* list = tab->GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetParent()->children().size(), 7u) << "the pool, not the menu count";
  ASSERT_EQ(tab->GetRows().size(), 7u);
  const Chara::Training::MenuList shown = tab->GetShownList();
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(tab->GetRows().front()->GetMenuData(), shown.front());
  // Rate 1.0 is the end of the list. The frames stepped afterwards let the pooled rows take over
  // the menus now in view, so the last of seven rows carries the twelfth menu.
  list->SetPosY_fromRate(1.0f, true, true);
  h.Step(2);
  EXPECT_EQ(tab->GetRows().back()->GetMenuData(), shown.back()) << "scrolled to the end";

  Chara::ConfirmCharaTrainingBuy* buy = tab->GetConfirmBuy();
  ASSERT_NE(buy, nullptr);
  buy->Open(shown);
  h.Step(2);
  ScrollControlList* sale = buy->GetScrollList();
  ASSERT_NE(sale, nullptr);
  // Counts the entries of the list, which here must equal the twelve menus passed to Open.
  EXPECT_EQ(sale->GetNum(), 12);
  for (const auto& row : buy->GetRows())
    EXPECT_EQ(row->gameObject()->parent(), sale->GetParent()) << "each row is an entry of the list";
  ASSERT_NE(sale->GetBar(), nullptr);
  EXPECT_TRUE(sale->GetBar()->gameObject()->activeInHierarchy()) << "twelve rows need the bar";
}

// The chosen menus' icons draw with the confirmation, above its panel, as the screen's camera
// shows the raised window.
TEST_F(TrainingScreens, TheConfirmationsMenuIconsDrawAboveItsPanel) {
  engine::SceneObject* eye = engine::CreateObject("Main Camera");
  eye->SetLocalPosition({0, 0, -10});
  // The mask names the layers this camera draws. An icon on a different layer from the panel could
  // be missing from the picture however high its sorting order, hence the layer comparison below.
  eye->AddComponent<engine::Camera>()->SetCullingMask(
      engine::Layers::GetMask({"Default", "Confirm", "Dialog"}));
  Hold(2, 0);
  CharaTraining* tab = MakeTab();
  tab->OnItemUseCallback();
  ConfirmCharaTraining* confirm = tab->GetConfirmTraining();
  ASSERT_NE(confirm, nullptr);
  confirm->Open(101, tab->GetShownList());
  h.Step(2);
  auto* panel = confirm->gameObject()->Find("Dialog")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(panel, nullptr);
  engine::SceneObject* icons = confirm->gameObject()->Find("Dialog/icons");
  ASSERT_NE(icons, nullptr);
  ASSERT_EQ(icons->children().size(), 2u);
  engine::SortingLayers layers;
  for (engine::Drawable* d : icons->GetComponentsInChildren<engine::Drawable>(false)) {
    SCOPED_TRACE(d->gameObject()->Path());
    EXPECT_EQ(d->gameObject()->layer(), panel->gameObject()->layer());
    // Pairs compare the sorting layer first and the order inside it second. An icon in a higher
    // layer passes even with a lower order; in the panel's own layer it needs a strictly greater
    // one.
    const auto rank = [&layers](const engine::Drawable& x) {
      return std::pair(layers.Order(x.sortingLayerName()), x.sortingOrder());
    };
    EXPECT_GT(rank(*d), rank(*panel));
  }
}

// Opens the result dialog without a tab, feeding it hand-made results for the card that SetUp
// registered.
class TrainingResult : public TrainingScreens {
 protected:
  // Returns null if the template or its component is missing, so callers assert on the result
  // before using it.
  ConfirmCharaTrainingResult* Make() {
    engine::SceneObject* made = engine::Instantiate(CharaTraining::RESULT_TEMPLATE);
    auto* dialog = made ? made->GetComponent<ConfirmCharaTrainingResult>() : nullptr;
    if (dialog) dialog->Init(nullptr, CharaTraining::ASSET_KEY, nullptr);
    return dialog;
  }
  // Builds an answer for the card's own figures: shoot 50 with a gain of 5, dribble 100 with none.
  // A staff id of -1 means no staff, and a token flag of 1 turns on the support that IsSoraSupport
  // reports.
  static GameLib::TrainingData::TrainingResult Result(int32_t staff, int32_t token) {
    GameLib::TrainingData::TrainingResult result;
    result._result = 1;
    result._token_flg = token;
    result._staff_chara_id = staff;
    result._exe_chara_param = {50, 100, 0, 0};
    result._param_up = {5, 0, 0, 0};
    result._leagueGameNumBefore = 4;
    return result;
  }
  std::shared_ptr<StdChara::CharaDataEx> Card() const {
    return GameLib::GameMgr::GetInstance()->GetCharaData(101);
  }
};

// Without the production's bundle every animation is missing: the steps go by at once.
TEST_F(TrainingResult, WithoutItsAnimationsTheResultShowsTheGainsAtOnce) {
  ConfirmCharaTrainingResult* dialog = Make();
  ASSERT_NE(dialog, nullptr);
  dialog->Open(Result(-1, 1), Card(), std::vector<std::string>{"a", "b", "c"});
  EXPECT_TRUE(dialog->IsSoraSupport());
  EXPECT_EQ(dialog->GetTask(), TASK::FINISH);
  EXPECT_EQ(dialog->GetExeMenuIndex(), 3) << "three menus went by";
  engine::SceneObject* alone = dialog->gameObject()->Find("Dialog/result_no_staff");
  EXPECT_TRUE(alone->activeSelf());
  EXPECT_FALSE(dialog->gameObject()->Find("Dialog/sora_support")->activeSelf());
  auto text = [alone](const char* path) {
    return alone->Find(path)->GetComponent<engine::TextLabel>()->text();
  };
  // A raised value is the old one plus the gain, 50 + 5 = 55, in the highlight colour. Dribble
  // gained nothing, so its 100 stays white.
  EXPECT_EQ(text("result_status/status/param_0/after"), "<color=#FFDD00>55</color>");
  EXPECT_EQ(text("result_status/status/param_1/after"), "<color=#FFFFFF>100</color>");
  EXPECT_EQ(text("result_status/status/status_4/_dytext_status"), "<color=#FFFFFF>4</color>");
  EXPECT_TRUE(alone->Find("type/type_1")->activeSelf());
  EXPECT_FALSE(alone->Find("type/type_0")->activeSelf());
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_training_result"), "");
  dialog->GetTask();
  // The OK button, not the passing of time, takes the dialog from FINISH to END and closes it.
  alone->Find("btn_ok")->GetComponent<ButtonAction>()->Action();
  EXPECT_EQ(dialog->GetTask(), TASK::END);
  EXPECT_FALSE(dialog->IsActive());
}

TEST_F(TrainingResult, TheStaffSupportLastsForItsAnimationAndCannotBeSkipped) {
  ConfirmCharaTrainingResult* dialog = Make();
  ASSERT_NE(dialog, nullptr);
  // A staff heroine the user owns: her support comes first and cannot be skipped.
  dialog->Open(Result(3001, 0), Card(), std::vector<std::string>{"a"});
  // 3001 is the character id of the registered card, so this staff member counts as owned; 3999
  // further down matches no card.
  EXPECT_TRUE(dialog->IsStaffSupport());
  EXPECT_EQ(dialog->GetTask(), TASK::STAFF_START);
  h.StepSeconds(0.5);
  // SetUp has put the user past the opening, where skipping works, so the unchanged task shows
  // that the staff step itself refuses the skip.
  dialog->Skip();
  EXPECT_EQ(dialog->GetTask(), TASK::STAFF_START);
  EXPECT_TRUE(dialog->gameObject()->Find("Dialog/staff_support")->activeInHierarchy());
  // The support must end by itself once its animation has run. The bound makes a step that never
  // ends fail the test instead of hanging it.
  ASSERT_TRUE(h.StepUntil([&] { return dialog->GetTask() == TASK::FINISH; }, 300));
  EXPECT_TRUE(dialog->gameObject()->Find("Dialog/result_with_staff")->activeSelf());
  // A staff heroine not owned shows no staff.
  dialog->ChangeTask(TASK::END);
  dialog->Open(Result(3999, 0), Card(), std::vector<std::string>{"a"});
  EXPECT_FALSE(dialog->IsStaffSupport());
}

}  // namespace
