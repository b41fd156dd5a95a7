// The scene-interrupt queue as the scene switch runs it, with recording windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StartupSceneHooks.h"
#include "core/scene/SceneInterruptController.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using SceneInterrupt::SceneInterruptController;
using SceneInterrupt::Interrupt::InterruptBase;
using Type = SceneInterrupt::Interrupt::InterruptGenerator::InterruptType;

// Loads for `load_frames` frames, stays open for `open_frames` updates, logs every step.
class RecordingInterrupt : public InterruptBase {
 public:
  // The log is borrowed, not owned, so the vector must outlive the window.
  RecordingInterrupt(int id, int load_frames, int open_frames, std::vector<std::string>* log)
      : _id(std::to_string(id)), _load(load_frames), _open(open_frames), _log(log) {}

 protected:
  engine::Routine InitSub(std::string assetKey) override {
    _log->push_back(_id + ":init:" + assetKey);
    // Each pass gives up one frame, so with a load of 1 the "init" and "loaded" entries fall on
    // either side of a frame marker; with 0 both would land in the same step.
    for (int i = 0; i < _load; ++i) co_await engine::NextFrame{};
    _log->push_back(_id + ":loaded");
  }
  void UpdateSub() override {
    _log->push_back(_id + ":update");
    // The count drops before the test: with 2 open frames the first update leaves 1 and the second
    // reaches 0 and sets the end flag. A count of 0 or less still gets one update.
    if (--_open <= 0) _isEnd = true;
  }
  void ReleaseSub() override { _log->push_back(_id + ":release"); }

 private:
  std::string _id;
  int _load;
  int _open;
  std::vector<std::string>* _log;
};

class RecordingHooks : public GameLib::StartupSceneHooks {
 public:
  explicit RecordingHooks(std::vector<std::string>* log) : _log(log) {}
  std::unique_ptr<InterruptBase> GenerateInterrupt(Type type) override {
    // Only AfterTutorial gets a window here; any other type yields null.
    if (type != Type::AfterTutorial) return nullptr;
    // Windows are numbered from 1 in the order they are made, which is what tells two windows of
    // the same type apart in the log. Each one loads for 1 frame and stays open for 2 updates.
    return std::make_unique<RecordingInterrupt>(++_made, 1, 2, _log);
  }
  void ReleaseInterruptAssets(const std::string& assetKey) override {
    _log->push_back("assets:" + assetKey);
  }

 private:
  std::vector<std::string>* _log;
  int _made = 0;
};

class SceneInterruptTest : public coretest::CoreTest {
 protected:
  void SetUp() override {
    GameLib::StartupSceneHooks::Install(std::make_shared<RecordingHooks>(&log));
  }

  // Frames until the routine ends, with a marker in the log at each frame boundary.
  int RunToEnd(engine::Routine& routine) {
    int frames = 0;
    // A routine that ends on its first step returns 0 and leaves no frame marker.
    if (!routine.Step()) return frames;
    // The cap keeps a routine that never ends from hanging the test; in that case the result is
    // 101.
    while (++frames <= 100) {
      h.Step();
      // The marker goes in after the world has stepped and before the routine resumes, so whatever
      // follows a "|" was logged by the routine in that new frame.
      log.push_back("|");
      if (!routine.Step()) break;
    }
    return frames;
  }

  // Declared before the controller and therefore destroyed after it, as windows write through a
  // pointer to this vector.
  std::vector<std::string> log;
  SceneInterruptController controller;
};

TEST_F(SceneInterruptTest, EmptyQueueReleasesTheKeyAndEndsOnItsFirstStep) {
  EXPECT_FALSE(controller.IsInterrupt());
  engine::Routine routine = controller.InterruptCoroutine();
  EXPECT_FALSE(routine.Step());
  EXPECT_TRUE(controller.IsEnd());
  // The asset key is released even though no window was ever made.
  EXPECT_EQ(log, (std::vector<std::string>{"assets:SceneInterrupt"}));
}

TEST_F(SceneInterruptTest, SameTypeTwiceShowsTwoWindowsOneAfterTheOther) {
  controller.AddInterruptType(Type::AfterTutorial);
  controller.AddInterruptType(Type::AfterTutorial);
  ASSERT_TRUE(controller.IsInterrupt());
  engine::Routine routine = controller.InterruptCoroutine();
  RunToEnd(routine);
  // The first update runs on the frame loading ends; the next window starts loading on the
  // frame the previous one is released.
  const std::vector<std::string> expected = {
      "1:init:SceneInterrupt", "|", "1:loaded", "1:update", "|", "1:update", "|", "1:release",
      "2:init:SceneInterrupt", "|", "2:loaded", "2:update", "|", "2:update", "|", "2:release",
      "assets:SceneInterrupt"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(controller.IsEnd());
}

TEST_F(SceneInterruptTest, AfterARunTheNextSwitchShowsNothingUntilATypeIsAdded) {
  controller.AddInterruptType(Type::AfterTutorial);
  engine::Routine first = controller.InterruptCoroutine();
  RunToEnd(first);
  // The run uses up the queued type, so nothing is left to show at the next switch.
  EXPECT_FALSE(controller.IsInterrupt());

  log.clear();
  engine::Routine again = controller.InterruptCoroutine();
  EXPECT_EQ(RunToEnd(again), 0);  // ends on its first step
  EXPECT_EQ(log, (std::vector<std::string>{"assets:SceneInterrupt"}));
}

TEST_F(SceneInterruptTest, TypeWithoutAWindowIsSkipped) {
  // Replaces the recording hooks from SetUp, so the queued type has nothing to make its window
  // from; it must neither cost a frame nor stay queued.
  GameLib::StartupSceneHooks::Install(nullptr);
  controller.AddInterruptType(Type::AfterTutorial);
  engine::Routine routine = controller.InterruptCoroutine();
  EXPECT_FALSE(routine.Step());
  EXPECT_TRUE(controller.IsEnd());
  EXPECT_FALSE(controller.IsInterrupt());
}

}  // namespace
