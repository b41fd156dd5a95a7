// The linear scan for sound tags in animation user data.
#include "display/anim/SoundTagScanner.h"

namespace {
constexpr size_t kMaxDigits = 16;
}  // namespace

// Gives one entry per accepted tag and an empty list when none fits.
std::vector<std::string> ScanSoundTags(std::string_view text, std::string_view tag) {
  std::vector<std::string> found;
  // An empty tag would match at every position, so plain numbers would be taken as tagged.
  if (tag.empty()) return found;
  size_t at = 0;
  while ((at = text.find(tag, at)) != std::string_view::npos) {
    size_t end = at + tag.size();
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const size_t digits = end - at - tag.size();
    // A run of 17 or more digits is dropped whole, not cut to 16, and the scan goes on behind it.
    if (digits > 0 && digits <= kMaxDigits)
      found.emplace_back(text.substr(at + tag.size(), digits));
    at = digits > 0 ? end : at + 1;
  }
  return found;
}
