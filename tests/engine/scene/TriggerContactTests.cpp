// Trigger contacts: a meeting begins and ends once, both objects are told, plain colliders meet
// nothing, and handlers that destroy or switch off things are safe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TriggerContacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec3;

// Sits on the same object as a collider and writes one line per callback, naming the other side,
// so a test can compare a whole history and catch a repeated or missing call.
class Recorder : public engine::Component, public engine::TriggerHandler {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    log.push_back("enter " + other.gameObject()->name());
    if (destroy_other_on_enter) engine::Destroy(other.gameObject());
  }
  void OnTriggerExit2D(engine::Collider2D& other) override {
    log.push_back("exit " + other.gameObject()->name());
  }
  std::vector<std::string> log;
  bool destroy_other_on_enter = false;
};

// The box is one unit wide, so on one axis two of them overlap while their centres are less than 1
// apart: 0.5 meets, 3 does not.
engine::BoxCollider2D* Box(const char* name, Vec3 at, bool trigger) {
  engine::SceneObject* obj = engine::CreateObject(name);
  obj->SetLocalPosition(at);
  auto* box = obj->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1, 1});
  box->SetTrigger(trigger);
  return box;
}

TEST(TriggerContacts, AMeetingBeginsAndEndsOnceForBothObjects) {
  testsupport::Harness h;
  auto* panel = Box("panel", {0, 0, 0}, true);
  auto* ball = Box("ball", {3, 0, 0}, false);
  auto* on_panel = panel->gameObject()->AddComponent<Recorder>();
  auto* on_ball = ball->gameObject()->AddComponent<Recorder>();
  h.Step();
  EXPECT_TRUE(on_panel->log.empty());
  ball->gameObject()->SetLocalPosition({0.5f, 0, 0});
  // Three steps with the ball resting inside the panel still give a single enter, since staying in
  // contact is not reported again.
  h.Step(3);
  EXPECT_EQ(on_panel->log, (std::vector<std::string>{"enter ball"}));
  EXPECT_EQ(on_ball->log, (std::vector<std::string>{"enter panel"}));
  ball->gameObject()->SetLocalPosition({3, 0, 0});
  h.Step();
  EXPECT_EQ(on_panel->log, (std::vector<std::string>{"enter ball", "exit ball"}));
  EXPECT_EQ(h.engine().contacts().ContactCount(), 0u);
}

TEST(TriggerContacts, PlainCollidersMeetNothingAndASwitchedOffOneLeaves) {
  testsupport::Harness h;
  auto* a = Box("a", {0, 0, 0}, false);
  Box("b", {0.2f, 0, 0}, false);
  auto* on_a = a->gameObject()->AddComponent<Recorder>();
  h.Step(2);
  EXPECT_TRUE(on_a->log.empty()) << "two plain colliders are no trigger contact";

  // It overlaps b as well, but b carries no Recorder; a's log holds only its own meeting.
  auto* trigger = Box("t", {0, 0.3f, 0}, true);
  h.Step();
  EXPECT_EQ(on_a->log, (std::vector<std::string>{"enter t"}));
  // Nothing moves here, so the exit comes from the switch-off alone.
  trigger->SetEnabled(false);
  h.Step();
  EXPECT_EQ(on_a->log, (std::vector<std::string>{"enter t", "exit t"}));
}

TEST(TriggerContacts, AHandlerThatDestroysTheOtherObjectIsSafe) {
  testsupport::Harness h;
  auto* panel = Box("panel", {0, 0, 0}, true);
  auto* on_panel = panel->gameObject()->AddComponent<Recorder>();
  on_panel->destroy_other_on_enter = true;
  // The balls sit at 0, 0.1 and 0.2, all inside the panel, so the handler asks for three destroys
  // while further meetings may still be waiting to be reported.
  for (int i = 0; i < 3; ++i) Box(("ball" + std::to_string(i)).c_str(), {0.1f * i, 0, 0}, false);
  h.Step(3);
  // Three lines for three balls leaves no room for an exit: a destroyed ball is dropped from the
  // contacts without one.
  EXPECT_EQ(on_panel->log.size(), 3u) << "each ball entered once, none left";
  EXPECT_EQ(h.engine().contacts().ContactCount(), 0u);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
