#pragma once

// The scenario tab's reading of the user's scene records: which costume stages and board
// scenes make rows, and how one scene line looks (new, skill-up, need text, lock). The scene
// records come from the game manager, the scene masters from the story's scenario store.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara::ScenarioRules {

inline constexpr float kHeightHead = 0.86f;
inline constexpr float kHeightMiddle = 0.85f;
inline constexpr float kHeightTail = 0.87f;
inline constexpr float kHeightMargin = 0.08f;

// A row of `lines` scene lines: the head, a middle piece per line but the last, the tail.
float RowHeight(std::size_t lines);
// The offset of line `index` below the row's parts parent.
float LineOffset(std::size_t index);

struct LineView {
  bool is_new = false;
  bool skill_up = false;
  bool playable = false;
  // Favour-stage lines only; empty for a board line.
  std::string need_text;
};

std::string NeedFavorText(int32_t favor);
// `need_favor` -1 marks a board line.
LineView ViewLine(const std::string& adv_id, int32_t need_favor);

// The scene ids of every favour stage of the card's costumes, in stored order ("-1" and empty
// ids left out).
std::vector<std::string> CostumeAdvIds(const StdChara::CharaDataEx& card);
// Every stage of the costume names a scene whose master is read.
bool HasCostumeRow(const StdChara::AppearanceUserData& costume);
// The ids the user has a record of and whose master is read, in order.
std::vector<std::string> ReleasedIds(const std::vector<std::string>& ids);

}  // namespace Chara::ScenarioRules
