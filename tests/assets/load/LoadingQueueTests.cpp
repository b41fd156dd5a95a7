/*
 * Drives the loading queue with fake elements whose end each test decides, and steps frames to see
 * which ones start and when. An element writes its name to the fixture's shared list as its
 * routine runs, so the list gives both the number and the order of starts. The queue is a
 * singleton, so it is cleared after each test. Its routines belong to the runner component, and
 * the last test destroys that component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/load/LoadingQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "foundation/singleton/Singleton.h"
#include "tests/support/Harness.h"

namespace {

using GameLib::LoadingQueue;

// Records when it starts; ends when the test says so.
class Element : public LoadingQueue::QueueElement {
 public:
  Element(std::string name, std::vector<std::string>& started)
      : _name(std::move(name)), _started(started) {}
  bool IsLoadingEnd() const override { return end; }
  engine::Routine OnAction() override { return Act(this); }
  bool end = false;

 private:
  // The routine returns at once, yet the element keeps its slot: the queue goes by IsLoadingEnd,
  // which stays false until a test sets `end`.
  static engine::Routine Act(Element* self) {
    self->_started.push_back(self->_name);
    co_return;
  }
  std::string _name;
  std::vector<std::string>& _started;
};

class LoadingQueueTest : public ::testing::Test {
 protected:
  ~LoadingQueueTest() override { SingletonDestroyer::RemoveAllInheritancedClass(); }
  std::shared_ptr<Element> Add(const std::string& name, int32_t prio) {
    auto e = std::make_shared<Element>(name, started);
    queue->AddLoadQueue(e, prio, runner);
    return e;
  }
  testsupport::Harness h;
  engine::Component* runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
  std::shared_ptr<LoadingQueue> queue = LoadingQueue::GetInstance();
  std::vector<std::string> started;
};

TEST_F(LoadingQueueTest, AtMostFourRunAndOneStartsPerFrame) {
  std::vector<std::shared_ptr<Element>> elements;
  for (int i = 0; i < 6; ++i) elements.push_back(Add("e" + std::to_string(i), 0));
  EXPECT_TRUE(queue->IsCoroutineStart());
  // Counts from what has already started, as adding may have started an element before the first
  // step.
  for (size_t frame = started.size(); frame < 4; frame = started.size()) {
    h.Step();
    ASSERT_EQ(started.size(), frame + 1) << "one start per frame";
  }
  // Five spare frames give e4 every chance to start; it must not while four are unfinished.
  h.Step(5);
  EXPECT_EQ(started, (std::vector<std::string>{"e0", "e1", "e2", "e3"}));
  EXPECT_EQ(queue->GetLoadingCount(), 4);
  elements[1]->end = true;
  ASSERT_TRUE(h.StepUntil([&] { return started.size() == 5; }, 10));
  EXPECT_EQ(started.back(), "e4");
  // This also marks e5, which has not started yet; it must still get its start before the queue
  // empties.
  for (auto& e : elements) e->end = true;
  ASSERT_TRUE(h.StepUntil([&] { return !queue->IsCoroutineStart(); }, 20));
  ASSERT_TRUE(h.StepUntil([&] { return queue->GetLoadingCount() == 0; }, 20));
  EXPECT_EQ(started.size(), 6u);
}

// A larger number means a lower priority: "low" (1) is added before "normal" (0) but starts after
// it.
TEST_F(LoadingQueueTest, LowPriorityWaitsForNormalOnes) {
  std::vector<std::shared_ptr<Element>> busy;
  for (int i = 0; i < 4; ++i) busy.push_back(Add("busy", 0));
  h.Step(6);
  auto low = Add("low", 1);
  auto normal = Add("normal", 0);
  h.Step(2);
  EXPECT_EQ(started.size(), 4u);
  for (auto& e : busy) e->end = true;
  ASSERT_TRUE(h.StepUntil([&] { return started.size() == 6; }, 20));
  EXPECT_EQ(started[4], "normal");
  EXPECT_EQ(started[5], "low");
}

TEST_F(LoadingQueueTest, AStoppedRunnerFreesItsSlots) {
  for (int i = 0; i < 4; ++i) Add("e" + std::to_string(i), 0);
  h.Step(6);
  EXPECT_EQ(queue->GetLoadingCount(), 4);
  // No element has ended here and no frame is stepped afterwards, so the slots must be freed
  // during the destruction itself.
  engine::DestroyImmediate(runner->gameObject());
  EXPECT_EQ(queue->GetLoadingCount(), 0);
  EXPECT_FALSE(queue->IsCoroutineStart());
}

}  // namespace
