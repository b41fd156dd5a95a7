/*
 * Keeps the tab makers in one map shared by the whole program, filled by registration and searched
 * by name.
 */
#include "chara/detail/hub/CharaDetailTabs.h"

#include <map>

namespace Chara {

namespace {

std::map<std::string, CharaDetailTabMaker, std::less<>>& Makers() {
  static std::map<std::string, CharaDetailTabMaker, std::less<>> makers;
  return makers;
}

}  // namespace

void RegisterCharaDetailTab(std::string_view name, CharaDetailTabMaker maker) {
  Makers()[std::string(name)] = std::move(maker);
}

void UnregisterCharaDetailTabs() {
  Makers().clear();
}

// The pointer leads into the map, so it must not be kept past UnregisterCharaDetailTabs; an empty
// maker counts as none.
const CharaDetailTabMaker* FindCharaDetailTab(std::string_view name) {
  const auto it = Makers().find(name);
  return it == Makers().end() || !it->second ? nullptr : &it->second;
}

}  // namespace Chara
