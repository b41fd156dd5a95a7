// The scout result icon list: which cells show what, the end state after a skip, and the
// animation calls back into the list.
#include <gtest/gtest.h>

#include "data/chara/CharaDataEx.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/screen/scout/CharaIconList.h"
#include "tests/support/Harness.h"

namespace {

using CharaIconListNp::CharaIcon;
using CharaIconListNp::CharaIconList;
using CharaIconListNp::ScoutCharaData;

// Builds one animator state. A given end_call becomes an event at time length, so it is raised
// when the state has played through; with nullptr the state ends without calling anything, as the
// stop states need.
engine::AnimState State(const std::string& name, float length, const char* end_call) {
  engine::AnimState state;
  state.name = name;
  state.length = length;
  if (end_call) state.events.push_back({length, end_call, {}});
  return state;
}

// Builds a list of twelve cells by hand, each with its own animator. The tests fill ten entries at
// most, so there are also unused cells to look at.
class CharaIconListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("scout", [this] {
      h.MakeCamera();
      engine::SceneObject* obj = engine::CreateObject("chara_list");
      auto* anime = obj->AddComponent<engine::Animator>();
      // This fade carries PlayEnd but no PlayIcon events, so playing it does not bring the cells
      // in; a test that wants a cell to have its turn sends that message itself.
      anime->AddState(State(CharaIconList::kFade, 1.0f, "PlayEnd"));
      anime->AddState(State(CharaIconList::kFadeStop, 0.0f, nullptr));
      list = obj->AddComponent<CharaIconList>();
      for (int i = 0; i < 12; ++i) {
        engine::SceneObject* cell = engine::CreateObject("cell" + std::to_string(i), obj);
        auto* cell_anime = cell->AddComponent<engine::Animator>();
        cell_anime->AddState(State(CharaIcon::kFadeIn, 0.2f, "onAnimationEndCallBack"));
        cell_anime->AddState(State(CharaIcon::kFadeInStop, 0.0f, nullptr));
        // The order in this array is the cell's index: entry i of setup and number i of PlayIcon
        // both refer to cell i.
        list->_charaIconAry.emplace_back(cell->AddComponent<CharaIcon>());
      }
    });
    // The callback counts its calls instead of setting a flag, so a second call for the same fade
    // would show up.
    list->Init([this] { ++ended; });
  }

  // Gives the drawn cards ids from 3000 up but repeats the same entry for all of them, so the
  // cells filled by one call are of one kind.
  void Fill(int drawn, ScoutCharaData entry) {
    std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
    std::vector<ScoutCharaData> entries;
    for (int i = 0; i < drawn; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_chara_id = 3000 + i;
      cards.push_back(card);
      entries.push_back(entry);
    }
    list->setup(cards, entries, ObjectIcon::FRAME::TOUCH);
  }

  testsupport::Harness h;
  CharaIconList* list = nullptr;
  int ended = 0;
};

TEST_F(CharaIconListTest, CellsBeyondTheDrawnEntriesAreHidden) {
  Fill(10, {.DataType = 1, .CharaId = 3000, .Pose = 1, .Costume = 2});
  const auto& cells = list->getCharaIconAry();
  for (size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(cells[i]->gameObject()->activeSelf(), i < 10) << i;
  EXPECT_EQ(list->dispIconNum(), 10);
  ASSERT_NE(cells[0]->icon(), nullptr);
  EXPECT_EQ(cells[0]->icon()->gameObject()->name(), "icon");
  EXPECT_EQ(cells[0]->icon()->type(), ObjectIcon::TYPE::CHARA);
  EXPECT_EQ(cells[0]->icon()->id(), 3000);
}

TEST_F(CharaIconListTest, ItemEntriesShowTheItemOfTheirType) {
  struct Case {
    int32_t type;
    int32_t own_id;
    int32_t item;
  };
  // Types 3, 5 and 10 stand for one fixed item each, so the entry's own 77 is ignored and the
  // items 4, 1 and 13 appear. Type 7 has no such item here and shows the entry's own id.
  for (const Case& c : {Case{3, 77, 4}, Case{5, 77, 1}, Case{10, 77, 13}, Case{7, 77, 77}}) {
    Fill(1, {.DataType = c.type, .CharaId = c.own_id});
    // The icon is fetched again after each Fill, because the same cell is set up anew in every
    // pass and a pointer kept from an earlier pass may no longer be its icon.
    const ObjectIcon* icon = list->getCharaIconAry()[0]->icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->id(), c.item) << c.type;
    EXPECT_EQ(icon->type(), ObjectIcon::TYPE::ITEM) << c.type;
  }
}

TEST_F(CharaIconListTest, AnItemEntryShowsWithoutACardAndAHeroineWithoutOneHides) {
  // The result scene's card list holds no card for an item.
  list->setup({nullptr, nullptr, std::make_shared<StdChara::CharaDataEx>()},
              {{.DataType = 2, .CharaId = 101},
               {.DataType = 1, .CharaId = 3001},
               {.DataType = 1, .CharaId = 3002}},
              ObjectIcon::FRAME::TOUCH);
  const auto& cells = list->getCharaIconAry();
  EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
  ASSERT_NE(cells[0]->icon(), nullptr);
  EXPECT_EQ(cells[0]->icon()->id(), 101);
  EXPECT_FALSE(cells[1]->gameObject()->activeSelf()) << "a heroine entry without its card";
  // Hidden cells are not closed up: the entry without its card leaves a gap at cell 1, and the
  // third entry still appears in cell 2.
  EXPECT_TRUE(cells[2]->gameObject()->activeSelf());
  EXPECT_FALSE(cells[3]->gameObject()->activeSelf());
}

TEST_F(CharaIconListTest, TheFadeShowsTheShownCellsOneByOne) {
  Fill(2, {.DataType = 1});
  const auto& cells = list->getCharaIconAry();
  list->PlayAnimation();
  ASSERT_FALSE(cells[0]->gameObject()->activeSelf()) << "the cells wait for their turn";
  ASSERT_FALSE(cells[1]->gameObject()->activeSelf());
  engine::MessageArg arg;
  arg.number = 0;
  list->gameObject()->SendMessage("PlayIcon", arg);
  EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
  EXPECT_TRUE(
      cells[0]->gameObject()->GetComponent<engine::Animator>()->IsInState(CharaIcon::kFadeIn));
  EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
  arg.number = 5;  // a hidden cell stays hidden
  list->gameObject()->SendMessage("PlayIcon", arg);
  EXPECT_FALSE(cells[5]->gameObject()->activeSelf());
  list->SetAnimationEnd();
  EXPECT_TRUE(cells[1]->gameObject()->activeSelf()) << "a skip shows the cells still waiting";
}

TEST_F(CharaIconListTest, ASkipPutsTheListAndTheUsedCellsIntoTheirEndStates) {
  Fill(3, {.DataType = 1});
  list->PlayAnimation();
  // One step gets the animations going, so the skip has to cut a fade of 1.0 s short instead of
  // finding it not yet started.
  h.Step();
  list->SetAnimationEnd();
  const auto& cells = list->getCharaIconAry();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(cells[static_cast<size_t>(i)]->IsAnimationEnd()) << i;
    EXPECT_TRUE(
        cells[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::Animator>()->IsInState(
            CharaIcon::kFadeInStop));
  }
  // Cell 3 received no entry, so the skip passes it over and it does not report a finished
  // animation.
  EXPECT_FALSE(cells[3]->IsAnimationEnd());
  EXPECT_TRUE(
      list->gameObject()->GetComponent<engine::Animator>()->IsInState(CharaIconList::kFadeStop));
  // A cell made active again after the skip does not fade in again.
  cells[0]->gameObject()->SetActive(false);
  cells[0]->gameObject()->SetActive(true);
  EXPECT_TRUE(
      cells[0]->gameObject()->GetComponent<engine::Animator>()->IsInState(CharaIcon::kFadeInStop));
}

TEST_F(CharaIconListTest, TheListsFadeCallsTheCallbackAtItsEnd) {
  Fill(2, {.DataType = 1});
  list->PlayAnimation();
  // 1.2 s runs past the fade's 1.0 s, so the PlayEnd event at its end has been raised by then, and
  // the callback must have run exactly once.
  h.StepSeconds(1.2);
  EXPECT_EQ(ended, 1);
}

}  // namespace
