// Links from server data: the outside addresses the browser may open, a banner's tap-notice
// address (a relative game-server path with its pairs), a scene address with its "%"
// parameters, and a banner link's placeholders. The mode byte picks one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Browser.h"
#include "home/menu/banners/BannerDataM.h"
#include "home/menu/banners/MenuBannerFunction.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/scene/FadeManager.h"

namespace {

// Only the text is folded to lower case, so the head has to be given in lower case: a head "HTTP"
// would match nothing, not even "HTTP".
bool StartsWithNoCase(std::string_view text, std::string_view head) {
  if (text.size() < head.size()) return false;
  for (std::size_t i = 0; i < head.size(); ++i) {
    // Adding 32 turns an ASCII capital into its small letter ('H' is 72, 'h' is 104); other bytes
    // are compared as they are.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != head[i]) return false;
  }
  return true;
}

void OutsideAddress(std::string_view text) {
  if (!engine::IsOpenableAddress(text)) return;
  fuzz::Check(StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") ||
                  StartsWithNoCase(text, "mailto:"),
              "an address of another scheme may go out");
  // Without the cast, a byte above 0x7f would be negative where char is signed and would count as
  // a control character.
  for (const char c : text)
    fuzz::Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                "an address with a control character may go out");
}

void TapNotice(std::string_view text) {
  const auto parsed = MenuBannerFunction::ParseBackUrl(text);
  if (!parsed) return;
  const std::string& path = parsed->path;
  fuzz::Check(!path.empty() && path.front() != '/' && path.front() != '\\',
              "a tap notice leaves the game server's folder");
  fuzz::Check(path.find(':') == std::string::npos, "a tap notice names a scheme or host");
  // With a slash at both ends, one search finds a ".." step at the start, middle or end: ".."
  // becomes "/../", while "a..b" does not match.
  std::string steps = "/" + path + "/";
  std::ranges::replace(steps, '\\', '/');
  fuzz::Check(steps.find("/../") == std::string::npos,
              "a tap notice climbs out of the game server's folder");
}

void SceneAddress(const std::string& text) {
  const std::vector<std::string> pieces = FadeManager::GetParseSceneParam(text);
  fuzz::Check(!pieces.empty(), "a scene address without its scene");
  std::string params;
  for (std::size_t i = 1; i < pieces.size(); ++i) params += (i > 1 ? "%" : "") + pieces[i];
  const std::string again = FadeManager::CreateSceneURL(pieces[0], params);
  // "Scene%" splits into "Scene" and an empty piece, which joins to the same empty parameters as
  // "Scene" alone, so its closing "%" cannot come back and is let through.
  fuzz::Check(again == text || (pieces.size() == 2 && pieces[1].empty()),
              "a scene address does not join back from its pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const std::string text(input.text);
  switch (input.mode % 4) {
    case 0:
      OutsideAddress(text);
      break;
    case 1:
      TapNotice(text);
      break;
    case 2:
      SceneAddress(text);
      break;
    default:
      (void)BannerDataM::ReplacePlaceholders(text, "https://page.example/");
      break;
  }
  return 0;
}
