#pragma once

// The unlock condition texts of the board nodes: one block a heroine in the install's condition
// pack ("id,text" lines, enciphered), read once a scene, and the texts' tokens ("[key:value]":
// a scenario id "advId", a rarity number "rarity", a heroine id "charaId") put into words.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LumenBoard {

class BoardConditionTexts {
 public:
  static constexpr const char* PACK_PATH = "lumenboard/lmboard_condition_data2.dat";
  // The word for a token's value, none to leave the token as it stands.
  using Wording =
      std::function<std::optional<std::string>(std::string_view key, std::string_view value)>;

  // Reads the heroine's block from the pack at `pack_path` once, deciphered with `password`;
  // false (logged) when the pack or her block cannot be read (her conditions then have no text).
  bool InitConditionData(int32_t chara_id, const std::string& pack_path, std::string_view password);
  // "id,text" lines; a later line of an id replaces the earlier, a line without an id is
  // skipped (logged).
  void AddLines(std::string_view text);
  // The scenario ids that the conditions' texts name, once each, in order.
  std::vector<std::string> ScenarioIds(const std::vector<int32_t>& condition_ids) const;
  // The condition's text with its tokens worded; empty for an id without text.
  std::string GetConditionUnlockExplain(int32_t condition_id, const Wording& wording) const;
  // Every "[key:value]" token the wording knows replaced, each everywhere it stands.
  static std::string WordTokens(const std::string& text, const Wording& wording);
  // The scene's wording: a scenario's title from `scenario_title`, the rarity's name, the
  // heroine's name.
  static Wording GameWording(
      std::function<std::optional<std::string>(std::string_view adv_id)> scenario_title);

 private:
  std::map<int32_t, std::string> _conditionDescDic;
  std::set<int32_t> _conditionDescCharaList;
};

}  // namespace LumenBoard
