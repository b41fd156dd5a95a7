#pragma once

// What the sort and filter engine reads of features that live above it or do not exist in
// this client yet (the club facilities, the team battle, the shop's item records). The app
// installs the real answers; until then the stand-ins below answer.

#include <cstdint>
#include <functional>
#include <optional>

namespace StdChara {
class CharaDataEx;
}

namespace SortFilter {

struct SortFilterHooks {
  // The club facility type (0 company, 1 stadium, 2 clubhouse) the card works at, -1 for
  // none; none while the club data is not loaded. Stand-in: -1 (no facilities yet).
  std::function<std::optional<int32_t>(int32_t man_id)> charaManageType;
  // Whether the card has a special row in the team battle's bonus-point phase (the app installs
  // it over the team-battle block and masters). Stand-in: false.
  std::function<bool(const StdChara::CharaDataEx& card)> isTeamBattleBonusChara;

  static void Install(SortFilterHooks hooks);
  static const SortFilterHooks& Get();
};

}  // namespace SortFilter
