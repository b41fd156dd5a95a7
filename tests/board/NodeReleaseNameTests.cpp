// The release effect's name of a scenario reward: the scenario's heading once its information
// is read, nothing before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardHooks.h"
#include "board/scene/NodeReleaseEffect.h"

namespace {

using LumenBoard::BoardHooks;

// Replaces two board hooks with stubs and checks the name given to a type 6 reward. The heading
// stub knows one scenario while the plain-title stub answers for any id, so the empty name for
// 30010002 shows that the plain title is no fallback. The hooks are process-wide, so they are
// copied first and put back at the end.
TEST(NodeReleaseName, AScenarioRewardIsNamedByItsHeading) {
  const BoardHooks kept = BoardHooks::Get();
  BoardHooks::Get().scenario_title = [](std::string_view) -> std::optional<std::string> {
    return "Plain title";
  };
  BoardHooks::Get().scenario_head_title = [](std::string_view id) -> std::optional<std::string> {
    if (id != "30010001") return std::nullopt;
    return "Episode 1: The first steps";
  };
  const struct {
    int64_t id;
    const char* name;
  } cases[] = {{30010001, "Episode 1: The first steps"}, {30010002, ""}};
  for (const auto& c : cases) {
    const ObjectManager::ObjectData reward(6, c.id, 1);
    EXPECT_EQ(LumenBoard::NodeReleaseEffect::GetItemObjectName(reward), c.name) << c.id;
  }
  BoardHooks::Get() = kept;
}

}  // namespace
