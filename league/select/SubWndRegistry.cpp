/*
 * Keeps the makers in one map built on first use, so registering during static initialisation
 * works in whatever order files are initialised.
 */
#include "league/select/SubWndRegistry.h"

#include <map>

namespace League2Select {
namespace {

std::map<std::string, SubWndMaker>& Makers() {
  static std::map<std::string, SubWndMaker> makers;
  return makers;
}

}  // namespace

void RegisterSubWnd(const std::string& class_name, SubWndMaker maker) {
  Makers()[class_name] = std::move(maker);
}

const SubWndMaker* FindSubWndMaker(const std::string& class_name) {
  const auto it = Makers().find(class_name);
  // The pointer leads into the map; registering the name again changes the maker behind it.
  return it == Makers().end() ? nullptr : &it->second;
}

}  // namespace League2Select
