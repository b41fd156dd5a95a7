// The small tutorial pieces: the received list's rows kept for reuse, the guided scene's start
// and wait counter, and the navigator's face swap.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/object/ObjectData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "startup/splash/NaviFace.h"
#include "startup/splash/TutorialScenarioResult.h"
#include "startup/splash/TutorialSceneManager.h"
#include "tests/startup/StartupFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

// Three small components are each put on a bare scene object and driven through their public
// calls, without the flow that normally surrounds them. The result list gets a test filler that
// notes which objects it was handed. That filler is static and outlives a test, so the fixture
// removes it. The guided scene and the face are judged by what they switch on their objects.
class TutorialPiecesTest : public startuptest::StartupTest {
 protected:
  // The filler holds a reference to a vector local to a test, so it must not stay installed after
  // that test.
  void TearDown() override {
    TutorialScenarioResult::SetRowFiller({});
    StartupTest::TearDown();
  }
  static std::vector<std::shared_ptr<GameLib::ObjectData>> Objects(int count) {
    std::vector<std::shared_ptr<GameLib::ObjectData>> out;
    for (int i = 0; i < count; ++i) {
      auto object = std::make_shared<GameLib::ObjectData>();
      // Ids start at 100, so the filled order can be told from row indices.
      object->_id = 100 + i;
      out.push_back(object);
    }
    return out;
  }
};

TEST_F(TutorialPiecesTest, AShorterListHidesTheRowsBeyondItAndKeepsThemForReuse) {
  std::vector<int32_t> filled;
  TutorialScenarioResult::SetRowFiller(
      [&filled](engine::SceneObject*, const GameLib::ObjectData& object) {
        filled.push_back(object._id);
      });
  auto* result =
      engine::CreateObject("TutorialScenarioResult")->AddComponent<TutorialScenarioResult>();
  result->Init(Objects(5));
  ASSERT_EQ(result->Rows().size(), 5u);
  const std::vector<engine::ObjRef<engine::SceneObject>> first = result->Rows();
  EXPECT_FALSE(result->IsActive()) << "filled closed";

  // Without this the five ids of the first Init would stand in front of the three expected next.
  filled.clear();
  result->Init(Objects(3));
  // The content number follows the latest list, whereas Rows() keeps all five: rows 0 to 2 are
  // active, 3 and 4 hidden.
  EXPECT_EQ(result->GetContentNum(), 3);
  EXPECT_EQ(filled, (std::vector<int32_t>{100, 101, 102}));
  ASSERT_EQ(result->Rows().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(result->Rows()[i].get(), first[i].get()) << "row " << i << " reused";
    EXPECT_EQ(result->Rows()[i]->activeSelf(), i < 3) << "row " << i;
  }
  result->Open();
  EXPECT_TRUE(result->IsActive());
}

TEST_F(TutorialPiecesTest, TheGuidedSceneShowsItsNavigatorAndCountsOnlyWithAMaximum) {
  engine::SceneObject* root = engine::CreateObject("TutorialScene");
  engine::SceneObject* navi = engine::CreateObject("navi", root);
  engine::SceneObject* next = engine::CreateObject("next", root);
  next->AddComponent<ButtonAction>();
  // Both children are hidden before the component exists, so finding them active after one frame
  // shows that the component did it.
  navi->SetActive(false);
  next->SetActive(false);
  auto* scene = root->AddComponent<Tutorial::TutorialSceneManager>();
  h.Step();
  EXPECT_TRUE(navi->activeSelf());
  EXPECT_TRUE(next->activeSelf());

  scene->UpdateWaitCnt();
  EXPECT_EQ(scene->WaitCount(), 0) << "no maximum: nothing counts";
  scene->SetWaitCount(2);
  // Four calls against a maximum of 2 count 1, 2, 2, 2.
  for (int i = 0; i < 4; ++i) scene->UpdateWaitCnt();
  EXPECT_EQ(scene->WaitCount(), 2) << "stops at the maximum";
  // Setting a maximum also restarts the count, here from 2 back to 0.
  scene->SetWaitCount(3);
  EXPECT_EQ(scene->WaitCount(), 0);
  scene->AddSceneIndex();
  EXPECT_EQ(scene->SceneIndex(), 1);
}

TEST_F(TutorialPiecesTest, TheFaceTakesTheSheetsFirstPictureOrANamedOne) {
  engine::SceneObject* obj = engine::CreateObject("navi");
  auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
  auto* face = obj->AddComponent<NaviFace>();
  face->SetSprite("Texture/Common/noimage_640x200");
  EXPECT_NE(renderer->sprite(), nullptr);
  // The pair is a sheet and a picture name. A name the sheet lacks clears the picture set just
  // before instead of keeping it.
  face->SetSprite(std::pair<std::string, std::string>{"Texture/Common/noimage_640x200", "none"});
  EXPECT_EQ(renderer->sprite(), nullptr);
}

}  // namespace
