// Pop-up window base: open and close by button and back key, counted pauses, filter switch.
#include <gtest/gtest.h>

#include "foundation/component/Pauser.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/list/ScrollControlList.h"
#include "ui/window/ConfirmBase.h"
#include "ui/window/ConfirmFilterButtonBase.h"
#include "ui/window/ConfirmWindows.h"

namespace uitest {
namespace {

// A window with its body, a close button at layout (900, 500) and recorded callbacks, and a
// scroll list stand-in under the pause groups.
class ConfirmBaseTest : public TouchTest {
 protected:
  // Builds a closed window for the test to open with On(). The close button sits under the body,
  // the object whose scale the opening animates, so the button shrinks and moves with it. The
  // callbacks capture the name by value because they run long after this call has returned.
  template <class Window = ConfirmBase>
  Window* MakeWindow(const std::string& name) {
    engine::SceneObject* root = engine::CreateObject(name);
    engine::SceneObject* body = engine::CreateObject("Confirm", root);
    engine::SceneObject* close = MakeTouchObject("Close", {900, 500}, body);
    close->AddComponent<ButtonAction>();
    // Deactivated before the window component is added, so the window starts closed and the first
    // On() is a real opening.
    root->SetActive(false);
    auto* window = root->AddComponent<Window>();
    window->SetConfirmObj(body);
    window->SetButtonClose(close->GetComponent<ButtonAction>());
    window->SetFunctionEnable([this, name] { calls.push_back(name + ".on"); });
    window->SetFunctionDisable([this, name] { calls.push_back(name + ".off"); });
    window->SetFunctionCloseButton([this, name] { calls.push_back(name + ".close"); });
    return window;
  }
  // A behaviour under a "ScrollList" pause marker, standing for a list underneath.
  engine::Component* MakeList() {
    // The pause marker sits on the parent and the behaviour on its child, so a test sees the pause
    // as the child's enabled flag going false.
    engine::SceneObject* list = engine::CreateObject("List");
    list->AddComponent<Pauser>()->SetPauseName("ScrollList");
    return engine::CreateObject("Row", list)->AddComponent<ButtonAction>();
  }
  // Back-key entries held right now. An open window normally accounts for one, so the count shows
  // whether opening and closing stay balanced.
  int Targets() { return BackKey().TargetCount(); }

  // Shared by all windows of a test, in call order, so the order of events between two windows can
  // be compared as well.
  std::vector<std::string> calls;
};

// On() reports the opening at once, while its own callback waits for the growth to end and runs
// once. On closing, the disable callback comes before the close-button callback.
TEST_F(ConfirmBaseTest, OpensGrowingFromAQuarterAndClosesWithItsButton) {
  ConfirmBase* w = MakeWindow("W");
  int scaled = 0;
  w->On([&] { ++scaled; });
  EXPECT_TRUE(w->IsActive());
  EXPECT_EQ(calls, std::vector<std::string>{"W.on"});
  EXPECT_EQ(Targets(), 1);
  h.Step();
  // One frame after opening, the scale has barely left a quarter. The 0.6 bound leaves room for
  // that first step of growth.
  EXPECT_LT(w->GetConfirmObj()->localScale().x, 0.6f);
  h.StepSeconds(0.4);
  EXPECT_NEAR(w->GetConfirmObj()->localScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(scaled, 1);
  // Drops what was played so far, so the comparison below sees only the sound of the closing tap.
  sounds.clear();
  h.TapAt({900, 500});
  EXPECT_FALSE(w->IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"W.on", "W.off", "W.close"}));
  EXPECT_EQ(sounds, std::vector<std::string>{"se_0002"});
  EXPECT_EQ(Targets(), 0);
}

// Each press closes one window, the latest opened, and removes its entry. The window below stays
// open until the next press.
TEST_F(ConfirmBaseTest, BackKeyClosesTheLastOpenedFirst) {
  ConfirmBase* lower = MakeWindow("Lower");
  ConfirmBase* upper = MakeWindow("Upper");
  lower->On();
  upper->On();
  h.Step();
  h.PressBack();
  EXPECT_FALSE(upper->IsActive());
  EXPECT_TRUE(lower->IsActive());
  h.PressBack();
  EXPECT_FALSE(lower->IsActive());
  EXPECT_EQ(Targets(), 0);
}

// A second On() on an open window adds neither a callback nor a back-key entry. Off() on a closed
// window skips the disable callback but still runs the close-button one, which is why the list is
// cleared before the second Off().
TEST_F(ConfirmBaseTest, OnWhileOpenAndOffWhileClosed) {
  ConfirmBase* w = MakeWindow("W");
  w->_scale_flg = false;
  int scaled = 0;
  w->On([&] { ++scaled; });
  w->On();
  EXPECT_EQ(calls, std::vector<std::string>{"W.on"});
  EXPECT_EQ(Targets(), 1);
  h.StepSeconds(0.5);
  EXPECT_EQ(scaled, 0);  // no animation, no end callback
  w->Off();
  calls.clear();
  w->Off();
  EXPECT_EQ(calls, std::vector<std::string>{"W.close"});
}

// Entries are stacked in opening order, so removing the lower window's entry also drops the one
// above it. The count goes from 2 to 0 while the upper window stays open, and its close button
// must still work without an entry.
TEST_F(ConfirmBaseTest, LowerClosedByCodeTakesTheUpperEntryWithIt) {
  ConfirmBase* lower = MakeWindow("Lower");
  ConfirmBase* upper = MakeWindow("Upper");
  lower->On();
  upper->On();
  lower->Off();
  EXPECT_EQ(Targets(), 0);
  EXPECT_TRUE(upper->IsActive());
  // The tap must wait for full size. The button is 331 by 180 pixels from the centre at (569,
  // 320), so at a quarter scale it would sit near (652, 365), not at (900, 500).
  h.StepSeconds(0.5);
  h.TapAt({900, 500});
  EXPECT_FALSE(upper->IsActive());
}

// Pauses are counted: the lists stay paused until the last window closes, and a window
// destroyed while open gives its pause back.
TEST_F(ConfirmBaseTest, ListsResumeOnlyWhenTheLastWindowGoes) {
  // Holds on the list go from 2 after both openings to 1 after upper->Off(), and to 0 once the
  // lower window is destroyed. That window never gets an Off(), so destruction itself has to
  // return both its pause and its back-key entry.
  engine::Component* row = MakeList();
  ConfirmBase* lower = MakeWindow("Lower");
  ConfirmBase* upper = MakeWindow("Upper");
  lower->On();
  upper->On();
  EXPECT_FALSE(row->enabled());
  upper->Off();
  EXPECT_FALSE(row->enabled());
  engine::Destroy(lower->gameObject());
  h.Step();
  EXPECT_TRUE(row->enabled());
  EXPECT_EQ(PauseCount::Holds("ScrollList"), 0);
  EXPECT_EQ(Targets(), 0);
}

// The harness tears the world down with the window still open over a paused list.
TEST_F(ConfirmBaseTest, AnOpenWindowAtShutdownLeavesCleanly) {
  MakeList();
  MakeWindow("W")->On();
  h.Step();
  EXPECT_EQ(PauseCount::Holds("ScrollList"), 1);
}

// The same tap is made twice. The second one closes the window, which shows that the first hit the
// right spot and was stopped by the lock alone.
TEST_F(ConfirmBaseTest, LockedCloseButtonIgnoresTouches) {
  ConfirmBase* w = MakeWindow("W");
  w->On();
  h.StepSeconds(0.5);
  w->LockWindow();
  h.TapAt({900, 500});
  EXPECT_TRUE(w->IsActive());
  w->UnlockWindow();
  h.Step();
  h.TapAt({900, 500});
  EXPECT_FALSE(w->IsActive());
}

class TestFilterButton : public ConfirmFilterButtonBase {
 public:
  // No test compares this value; it only has to be some filter number.
  int GetFilter() const override { return 7; }
};

TEST_F(ConfirmBaseTest, FilterButtonTogglesAndDisableIgnoresPresses) {
  auto* filter = MakeButton<TestFilterButton>("Filter");
  // The state objects are indexed by state: 0 shows for DISABLE, 1 for OFF and 2 for ON.
  for (int i = 0; i < 3; ++i) {
    filter->_obj_state[static_cast<size_t>(i)] =
        engine::CreateObject("state" + std::to_string(i), filter->gameObject());
  }
  filter->Init(ConfirmFilterButtonBase::FILTER_STATE::OFF);
  EXPECT_TRUE(filter->_obj_state[1]->activeSelf());
  EXPECT_FALSE(filter->_obj_state[2]->activeSelf());
  h.TapAt({569, 320});
  EXPECT_EQ(filter->FilterState(), ConfirmFilterButtonBase::FILTER_STATE::ON);
  EXPECT_TRUE(filter->_obj_state[2]->activeSelf());
  filter->SetFilterState(ConfirmFilterButtonBase::FILTER_STATE::DISABLE);
  EXPECT_FALSE(filter->UpdateFilterState());
  h.TapAt({569, 320});
  EXPECT_EQ(filter->FilterState(), ConfirmFilterButtonBase::FILTER_STATE::DISABLE);
  EXPECT_TRUE(filter->_obj_state[0]->activeSelf());
}

// Switching closes the current window completely, close-button callback included, before the other
// one opens. Both switch buttons share one position, so the same tap goes back and forth, reaching
// the button of whichever window is active.
TEST_F(ConfirmBaseTest, RarityWindowsSwitchToEachOther) {
  auto* rarity = MakeWindow<ConfirmAboutRarity>("Rarity");
  auto* rarity_up = MakeWindow<ConfirmAboutRarityUp>("RarityUp");
  const auto make_switch = [this](ConfirmAboutRaritySwitch* from, ConfirmBase* to) {
    engine::SceneObject* obj = MakeTouchObject("Switch", {300, 200}, from->GetConfirmObj());
    auto* button = obj->AddComponent<Menu::ButtonDialog>();
    button->SetDialog(to->gameObject());
    from->SetSwitchButton(button);
    return button;
  };
  // Both windows have to exist before this wiring, since each button points at the other window.
  make_switch(rarity, rarity_up);
  make_switch(rarity_up, rarity);
  rarity->On();
  h.StepSeconds(0.4);  // grown to full size
  h.TapAt({300, 200});
  EXPECT_FALSE(rarity->IsActive());
  EXPECT_TRUE(rarity_up->IsActive());
  EXPECT_EQ(Targets(), 1);  // one window open, one back-key entry
  h.StepSeconds(0.4);
  h.TapAt({300, 200});
  EXPECT_TRUE(rarity->IsActive());
  EXPECT_FALSE(rarity_up->IsActive());
  EXPECT_EQ(calls,
            (std::vector<std::string>{"Rarity.on", "Rarity.off", "Rarity.close", "RarityUp.on",
                                      "RarityUp.off", "RarityUp.close", "Rarity.on"}));
}

TEST_F(ConfirmBaseTest, AnInnerListRecordsItsRestAtCreation) {
  ConfirmBase* w = MakeWindow("Detail");
  engine::SceneObject* content = engine::CreateObject("Content", w->GetConfirmObj());
  // The position must be set before the list component is added, because the list takes its rest
  // position from it at creation. The window is still closed here, so this does not depend on
  // opening it.
  content->SetLocalPosition({0.5f, -1.25f, 0.0f});
  auto* list = content->AddComponent<ScrollControlList>();
  list->SetParent(content);
  w->SetScrollList(list);
  EXPECT_EQ(w->GetScrollList(), list);
  EXPECT_FLOAT_EQ(list->GetDefaultPos().x, 0.5f);
  EXPECT_FLOAT_EQ(list->GetDefaultPos().y, -1.25f);
}

// With no window component on the dialog, the button has no On() to call and activates the object
// directly.
TEST_F(ConfirmBaseTest, ADialogButtonWithoutAWindowShowsTheDialog) {
  engine::SceneObject* dialog = engine::CreateObject("Plain");
  dialog->SetActive(false);
  auto* button = MakeButton<Menu::ButtonDialog>("Open", {300, 200});
  button->SetDialog(dialog);
  EXPECT_EQ(button->GetConfirmBase(), nullptr);
  h.TapAt({300, 200});
  EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(ConfirmBaseTest, ACloseDialogButtonHidesTheDialogThenRunsItsCallback) {
  engine::SceneObject* dialog = engine::CreateObject("Plain");
  auto* button = MakeButton<Menu::ButtonCloseDialog>("Close", {300, 200});
  EXPECT_EQ(button->GetPlaySe(), "se_0002");
  button->SetDialog(dialog);
  bool hidden_first = false;
  int closes = 0;
  button->SetFunctionCloseButton([&] {
    // Read inside the callback, because a check after the tap could not tell whether hiding came
    // first.
    hidden_first = !dialog->activeSelf();
    ++closes;
  });
  h.TapAt({300, 200});
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(hidden_first);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace uitest
