// The board list against the stand-in server and the sample world: the heroine boards in the
// sort the dialog decided (kept for the next visit), the event tab with the unlocked event
// board, and the sort button only on the heroine tab.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/list/LumenBoardListManager.h"
#include "board/scene/BoardEntry.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using LumenBoardList::LumenBoardListManager;

class BoardList : public sampletest::HomeClientTest {
 protected:
  // Nothing busy covers the screen: a request still answering keeps its busy mark over the
  // list, and the taps would land on it.
  static bool Idle() {
    return !GameLib::GameMgr::GetInstance()->IsLoadingIndicator() && !FadeManager::isFade();
  }
  void TapWhenIdle(const engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(h().StepUntilRealtime(Idle));
    ASSERT_TRUE(h().TapOn(obj->Path()));
  }
  LumenBoardListManager* OpenList(LumenBoardListManager* leaving = nullptr) {
    // The list shown before must go first: the new one may take its address.
    engine::ObjRef<LumenBoardListManager> before(leaving);
    LumenBoard::OpenBoardList();
    LumenBoardListManager* list = nullptr;
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      auto* active = dynamic_cast<LumenBoardListManager*>(CommonManager::Instance());
      if (!before && active && active->IsStartSceneAllOK() && Idle()) list = active;
      return list != nullptr || sampletest::ClientStart::Panel() != nullptr;
    })) << client->FirstError();
    h().Step(2);
    return list;
  }
  // The board numbers of the shown rows of a list, top first.
  static std::vector<int32_t> Boards(engine::SceneObject* rows) {
    std::vector<int32_t> boards;
    for (engine::SceneObject* row : rows->children())
      if (auto* unit = row->GetComponent<LumenBoardList::LumenBoardListUnit>();
          unit && row->activeSelf())
        boards.push_back(unit->board_number());
    return boards;
  }
  static bool Shown(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root->Find(path);
    return obj && obj->activeInHierarchy();
  }
};

TEST_F(BoardList, SortsTheHeroineBoardsAndOffersTheEventTab) {
  LumenBoardListManager* list = OpenList();
  ASSERT_NE(list, nullptr);
  engine::SceneObject* root = list->gameObject();
  EXPECT_TRUE(list->EventBoardTab()) << "the summer cup's board is unlocked";
  EXPECT_TRUE(Shown(root, "Tab"));
  engine::SceneObject* chara = root->Find("base_window/list_chara/rows");
  engine::SceneObject* event = root->Find("base_window/list_event/rows");
  ASSERT_TRUE(chara && event);
  EXPECT_EQ(Boards(chara).size(), 6u) << "Aoi's two boards and four heroines' first";
  EXPECT_TRUE(Shown(root, "sortBtn"));
  EXPECT_FALSE(Shown(root, "base_window/list_chara/IfEmptyList"));
  EXPECT_LE(chara->childCount(), LumenBoardListManager::POOL_ROWS) << "pooled rows";
  // A heroine board's row names its heroine by her first name under her icon.
  engine::SceneObject* first = chara->GetChild(0);
  EXPECT_TRUE(Shown(first, "obj_icon/Icon"));
  // The icon lies over the row's plate and under its texts, seen by the list's camera.
  auto* picture = first->Find("obj_icon/Icon")->GetComponent<ObjectIcon>()->GetIconRenderer();
  const auto* plate = first->Find("btn_board")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(picture && plate);
  EXPECT_EQ(picture->sortingLayerName(), "middle");
  EXPECT_GE(picture->sortingOrder(), 10);
  EXPECT_EQ(plate->sortingLayerName(), "middle");
  EXPECT_LT(plate->sortingOrder(), picture->sortingOrder());
  EXPECT_EQ(picture->gameObject()->layer(), first->layer());
  EXPECT_TRUE(Shown(first, "obj_icon/text_chara_name"));
  const std::string name =
      first->Find("obj_icon/text_chara_name")->GetComponent<engine::TextLabel>()->text();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name.find(' '), std::string::npos) << name;
  EXPECT_TRUE(Shown(first, "text_title"));
  EXPECT_FALSE(Shown(first, "text_title_event"));
  // Both tab badges start hidden.
  EXPECT_FALSE(Shown(root, "Tab/tab_chara/Check/low"));
  EXPECT_FALSE(Shown(root, "Tab/tab_event/Check/low"));
  EXPECT_FALSE(shot->Save("board_list_heroines").empty());

  // Board 1 has a node released, board 2 none.
  auto& sort = list->SortFilterControl();
  sort.DecideAction({3004}, {}, "");
  h().Step(2);
  EXPECT_EQ(Boards(chara), (std::vector<int32_t>{1, 1, 1, 1, 1, 2}));
  sort.DecideAction({3003}, {}, "");
  h().Step(2);
  EXPECT_EQ(Boards(chara), (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(LumenBoardListManager::_sortType, 3003);

  TapWhenIdle(root->Find("Tab/tab_event/Off"));
  h().Step(2);
  EXPECT_FALSE(Shown(root, "sortBtn")) << "the event boards do not sort";
  EXPECT_FALSE(chara->activeInHierarchy());
  ASSERT_TRUE(event->activeInHierarchy());
  EXPECT_EQ(Boards(event), std::vector<int32_t>{1});
  const auto* title = event->GetChild(0)->Find("text_title_event");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->activeInHierarchy()) << "an event board's own title";
  EXPECT_EQ(title->GetComponent<engine::TextLabel>()->text(), "Summer cup board");
  EXPECT_FALSE(Shown(event->GetChild(0), "obj_icon/text_chara_name"));
  EXPECT_FALSE(shot->Save("board_list_events").empty());

  // The next visit starts in the sort decided last.
  TapWhenIdle(root->Find("Tab/tab_chara/Off"));
  h().Step(2);
  list = OpenList(list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Boards(list->gameObject()->Find("base_window/list_chara/rows")),
            (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
}

}  // namespace
