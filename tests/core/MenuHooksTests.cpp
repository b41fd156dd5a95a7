/*
 * Checks which user data sets the game manager requests for the menu and how it keeps its footer
 * manager. The fixture installs builders that turn a server value into a fake set, fresh or stale,
 * and hooks that record each request in a list. The hooks are shared by the whole process and
 * point into the fixture or into locals of a test, so they are cleared when the fixture goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/user/UserDataManager.h"
#include "foundation/record/Value.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using GameLib::UserDataManager;
using Type = UserDataManager::DataType;

// A data set whose freshness the test sets through the value it is built from ("stale").
class FakeSet : public GameLib::UserDataSet {
 public:
  explicit FakeSet(bool stale) : _stale(stale) {}
  bool IsExpires() const override { return _stale; }

 private:
  bool _stale;
};

class MenuTest : public CoreTest {
 protected:
  MenuTest() {
    for (Type t : kAll)
      UserDataManager::SetBuilder(t, [](const Value& v) {
        // The state comes as a plain text or under "state" in a dictionary. A dictionary without
        // that key gives a fresh set.
        const Value* state = v.IsDict() ? v.Find("state") : &v;
        return std::make_shared<FakeSet>(state && state->ToText() == "stale");
      });
    auto& hooks = GameLib::MenuHooks::Installed();
    hooks.mark_data_request = [this](Type t) { marked.push_back(static_cast<int>(t)); };
    // The member is read when the hook is called, so a test can change it after the fixture is
    // built.
    hooks.is_skill_mixer_open = [this] { return skill_mixer_open; };
  }
  // The hooks capture this fixture, so leaving them installed would let a later call reach a
  // destroyed object.
  ~MenuTest() override { GameLib::MenuHooks::Installed() = {}; }

  void HoldAll(const std::string& state) {
    // The team-battle set is built from a dictionary only.
    for (Type t : kAll)
      UserDataManager::GetInstance()->SetServerResponseData(
          static_cast<int>(t),
          t == Type::TEAM_BATTLE ? Value(Dict{{"state", state}}) : Value(state));
  }

  static constexpr Type kAll[] = {Type::VIP,         Type::SKILL_MIXER,  Type::VOTE,
                                  Type::TEAM_BATTLE, Type::SHOP_BUY,     Type::EXPEDITION,
                                  Type::CAMPAIGN,    Type::DURATION_PASS};
  std::vector<int> marked;
  bool skill_mixer_open = false;
};

TEST_F(MenuTest, MarksTheMenusDataSetsThatAreMissingOrStale) {
  struct Case {
    const char* label;
    const char* held;  // every set held with this freshness, "" for none held
    bool skill_mixer_open;
    std::vector<Type> dropped;
    std::vector<int> expected;
  };
  // The expected numbers are DataType values in the order of the requests, and the order is
  // compared too. Type 6 is requested only while the skill mixer is open. Types 2, 3 and 17 are
  // requested when missing but not when they are held and stale.
  const std::vector<Case> cases = {
      {"all fresh, skill mixer closed", "fresh", false, {}, {}},
      {"only the duration pass missing", "fresh", false, {Type::DURATION_PASS}, {17}},
      {"nothing held, skill mixer closed", "", false, {}, {8, 7, 5, 10, 2, 3, 17}},
      {"nothing held, skill mixer open", "", true, {}, {8, 6, 7, 5, 10, 2, 3, 17}},
      {"all stale: only the timed sets", "stale", true, {}, {8, 6, 7, 5, 10}},
  };
  for (const Case& c : cases) {
    // The sets held by the previous case go away with the singletons. This must come before
    // HoldAll, which fills the new manager. The builders were set once in the constructor and have
    // to survive it.
    SingletonDestroyer::RemoveAllInheritancedClass();
    if (*c.held) HoldAll(c.held);
    for (Type t : c.dropped) UserDataManager::GetInstance()->ClearFormServer(static_cast<int>(t));
    skill_mixer_open = c.skill_mixer_open;
    marked.clear();
    EXPECT_EQ(Mgr()->RequestMenuResponse(), !c.expected.empty()) << c.label;
    EXPECT_EQ(marked, c.expected) << c.label;
  }
}

// Records its calls as texts in a list that belongs to the caller, which must outlive this object.
class FakeFooters : public GameLib::FooterManagerInterface {
 public:
  explicit FakeFooters(std::vector<std::string>* out) : _out(out) {}
  void Init(engine::SceneObject*, int footer_type, std::function<void()>) override {
    _out->push_back("Init(" + std::to_string(footer_type) + ")");
  }
  engine::SceneObject* GetNowFooter() override { return nullptr; }
  void Release() override { _out->push_back("Release"); }

 private:
  std::vector<std::string>* _out;
};

TEST_F(MenuTest, OneFooterManagerReinitialisedPerScene) {
  std::vector<std::string> calls;
  int made = 0;
  GameLib::MenuHooks::Installed().make_footer_manager = [&] {
    ++made;
    return std::make_unique<FakeFooters>(&calls);
  };
  const auto mgr = Mgr();
  mgr->OpenFooter();  // no footer manager yet: nothing
  mgr->InitFooterManager(0);
  mgr->InitFooterManager(2);
  // The second Init reached the footer manager made by the first, so the factory ran once for two
  // scenes.
  EXPECT_EQ(made, 1);
  mgr->ReleaseMenu();
  // Release was called on the footer manager before the game manager let go of it.
  EXPECT_EQ(mgr->GetFooterManager(), nullptr);
  EXPECT_TRUE(mgr->IsFinishInitMenu()) << "no menu counts as ready";
  EXPECT_EQ(calls, (std::vector<std::string>{"Init(0)", "Init(2)", "Release"}));
}

}  // namespace
