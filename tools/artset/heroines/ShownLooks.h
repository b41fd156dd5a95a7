// The heroine looks the sample world's answers show beside the cards: a rental heroine, a
// friend's or a rival's captain, each named by "<who>_chara_id", "<who>_chara_pose" and
// "<who>_chara_costume" in one record.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace artset {

// (heroine, pose, costume) of every such record below `world`/answers; a record whose three
// fields are not all numbers (a missing rental reads null) names none. None (with `error`) when
// an answer does not read.
std::optional<std::set<std::tuple<int, int, int>>> ShownLooks(const std::filesystem::path& world,
                                                              std::string* error);

}  // namespace artset
