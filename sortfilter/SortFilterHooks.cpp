// The installed hooks of the sort and filter engine, with their stand-ins.

#include "sortfilter/SortFilterHooks.h"

#include <utility>

namespace SortFilter {
namespace {

SortFilterHooks StandIns() {
  SortFilterHooks hooks;
  hooks.charaManageType = [](int32_t) -> std::optional<int32_t> { return -1; };
  hooks.isTeamBattleBonusChara = [](const StdChara::CharaDataEx&) { return false; };
  return hooks;
}

SortFilterHooks& Installed() {
  static SortFilterHooks hooks = StandIns();
  return hooks;
}

}  // namespace

void SortFilterHooks::Install(SortFilterHooks hooks) {
  const SortFilterHooks stand_ins = StandIns();
  if (!hooks.charaManageType) hooks.charaManageType = stand_ins.charaManageType;
  if (!hooks.isTeamBattleBonusChara)
    hooks.isTeamBattleBonusChara = stand_ins.isTeamBattleBonusChara;
  Installed() = std::move(hooks);
}

const SortFilterHooks& SortFilterHooks::Get() {
  return Installed();
}

}  // namespace SortFilter
