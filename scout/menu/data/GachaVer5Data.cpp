/*
 * Rewrites parts of picture paths by plain text replacement, for the texture getters of the scout
 * sets.
 */
#include "scout/menu/data/GachaVer5Data.h"

namespace GachaVer5Paths {

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes behind the inserted text; otherwise "sora_" to "sora/sora_" would match
  // itself forever.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace GachaVer5Paths
