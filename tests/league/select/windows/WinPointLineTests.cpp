// The win-point line: drawn a segment at a time over frames, the tip told to the runner every
// frame, and nothing drawn without points.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/draw/components/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "league/select/windows/division/League2WinPointLine.h"

namespace selecttest {
namespace {

using engine::Vec3;
using League2Select::League2WinPointLine;

class WinPointLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject* obj = engine::CreateObject("LeagueWinPointLine");
    line = obj->AddComponent<League2WinPointLine>();
    line->SetLineDrawSpeed(0.25f);  // three frames a segment, and one to close it
    renderer = obj->GetOrAddComponent<engine::LineRenderer>();
  }
  engine::Engine engine;
  League2WinPointLine* line = nullptr;
  engine::LineRenderer* renderer = nullptr;
  std::vector<Vec3> tips;
};

TEST_F(WinPointLineTest, DrawsSegmentBySegmentAndTheTipLeadsTheRunner) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
  line->SetParam(points, [this](Vec3 tip) { tips.push_back(tip); });
  EXPECT_EQ(renderer->positionCount(), 1);
  EXPECT_FLOAT_EQ(renderer->startWidth(), 0.01f);
  line->Update();
  EXPECT_TRUE(tips.empty()) << "not drawing before it is started";

  line->SetStartDrawFlg(true);
  line->Update();
  ASSERT_EQ(renderer->positionCount(), 2);
  EXPECT_NEAR(renderer->GetPosition(1).x, 0.4f, 1e-5f) << "two fifths of the first segment";
  int frames = 1;
  while (line->IsDrawing() && frames < 100) {
    line->Update();
    ++frames;
  }
  // Two segments of three frames and a closing frame each, and the frame that stops.
  EXPECT_EQ(frames, 9);
  ASSERT_EQ(renderer->positionCount(), 3);
  EXPECT_EQ(renderer->GetPosition(1), (Vec3{1, 0, 0}));
  EXPECT_NEAR(renderer->GetPosition(2).y, 2.0f, 1e-5f);
  ASSERT_EQ(tips.size(), 9u);
  EXPECT_NEAR(tips[3].x, 1.0f, 1e-5f) << "the first segment closed at its end";
  EXPECT_NEAR(tips[4].y, 0.8f, 1e-5f) << "the second segment two fifths up";
  EXPECT_EQ(tips.back(), line->EndPos());
}

TEST_F(WinPointLineTest, NoPointsDrawNothingAndOnePointStopsAtOnce) {
  line->SetParam({}, [this](Vec3 tip) { tips.push_back(tip); });
  line->SetStartDrawFlg(true);
  EXPECT_EQ(renderer->positionCount(), 0);
  line->Update();
  EXPECT_FALSE(line->IsDrawing());

  line->SetParam({{0.5f, 0.5f, 0}}, [this](Vec3 tip) { tips.push_back(tip); });
  line->SetStartDrawFlg(true);
  line->Update();
  EXPECT_FALSE(line->IsDrawing());
  EXPECT_EQ(renderer->positionCount(), 1);
}

}  // namespace
}  // namespace selecttest
