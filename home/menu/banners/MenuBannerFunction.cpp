/*
 * Turns banner links into scene loads, browser pages and tap notices. A notice address is split
 * and decoded by ParseBackUrl, then OpenBackUrl adds the remaining pairs to a request that already
 * carries the user, platform and time fields. Scene links end in LoadSceneAddress, which asks
 * FadeManager whether the target is allowed before it loads; scout links first leave their id with
 * SceneManager. Refused links and fields are logged and dropped, so a bad banner row does not stop
 * the menu.
 */
#include "home/menu/banners/MenuBannerFunction.h"

#include <charconv>
#include <memory>

#include "core/scene/SceneManager.h"
#include "data/user/UserData.h"
#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpRequest2.h"
#include "ui/scene/FadeManager.h"

namespace MenuBannerFunction {

namespace {

constexpr float kTimeOut = 5.0f;
// Must name the same fields that OpenBackUrl sets itself; a name missing here could be set again
// by a pair from the address.
constexpr std::string_view kOwnFields[] = {"user_id", "platformType", "app_time"};

// Gives 0 to 15, or -1 for a character that is no hex digit, which FormDecode uses to detect a
// broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "+" is a space, "%XX" a byte; a broken escape stays as written.
std::string FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, the character "/". The index then skips the two
      // digits, and the loop's own step passes the "%".
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Both slash kinds separate steps, and only a step that is exactly ".." is refused: "a/../b"
// fails, "a..b/c" passes.
bool IsRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find("://") != std::string_view::npos || path.find(':') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The bound includes the size itself, so a path ending in a slash gets one last, empty step and
  // then leaves through the break.
  while (start <= path.size()) {
    const size_t end = path.find_first_of("/\\", start);
    const std::string_view step =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (step == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

bool IsOwnField(std::string_view key) {
  for (std::string_view own : kOwnFields)
    if (key == own) return true;
  return false;
}

}  // namespace

// For "log/tap?id=3&id=5&x" the path is "log/tap" and the pairs are id = "5" and x = "". The path
// is checked before the pairs are read, and without a "?" the whole text is the path.
std::optional<BackUrl> ParseBackUrl(std::string_view back_url) {
  const size_t mark = back_url.find('?');
  BackUrl parsed;
  parsed.path = std::string(back_url.substr(0, mark));
  if (!IsRelativePath(parsed.path)) return std::nullopt;
  if (mark == std::string_view::npos) return parsed;
  std::string_view rest = back_url.substr(mark + 1);
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    if (!pair.empty()) {
      // The pair is split before it is decoded, so an escaped "%3D" or "%26" ends up inside a key
      // or value instead of cutting it.
      const size_t eq = pair.find('=');
      std::string key = FormDecode(pair.substr(0, eq));
      std::string value = eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1));
      bool replaced = false;
      // A repeated key takes the new value but keeps its first position in the list.
      for (auto& [held_key, held_value] : parsed.pairs) {
        if (held_key != key) continue;
        held_value = value;
        replaced = true;
      }
      if (!replaced && !key.empty()) parsed.pairs.emplace_back(std::move(key), std::move(value));
    }
    // Needed for the loop to end: npos + 1 wraps to 0, so the last pair would never be removed
    // from the rest.
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return parsed;
}

void OpenBackUrl(const std::string& back_url) {
  if (back_url.empty()) return;
  const std::optional<BackUrl> parsed = ParseBackUrl(back_url);
  if (!parsed) {
    engine::LogWarning("MenuBannerFunction: tap notice \"" + back_url +
                       "\" is not a path of the game server");
    return;
  }
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL(parsed->path));
  request->SetChkTokenFlg(true);
  Dict& field = request->Field();
  field.Set("user_id", Value(UserData::GetUserId()));
  field.Set("platformType", Value(Common::GetPlatformType()));
  field.Set("app_time", Value(TimeManager::GetNowDateTime().Format("yyyyMMddHHmmss")));
  for (const auto& [key, value] : parsed->pairs) {
    if (IsOwnField(key)) {
      engine::LogWarning("MenuBannerFunction: tap notice field \"" + key + "\" left out");
      continue;
    }
    field.Set(key, Value(value));
  }
  request->SetTimeOutSecond(kTimeOut);
  request->SetLodingPanel(false, false, false);
  request->SetSimpleMode(HttpRequest2::SIMPLE_MODE::WEB);
  request->ConnectionWithRequest();
}

// The target check comes first, so a refused address starts no fade and the current scene stays.
bool LoadSceneAddress(const std::string& address) {
  if (!FadeManager::IsLinkTarget(address)) {
    engine::LogWarning("MenuBannerFunction: \"" + address + "\" names no scene a link may open");
    return false;
  }
  FadeManager::GetInstance()->LoadLevel(address, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
  return true;
}

bool LoadSceneLinkWithScout(std::string_view link, bool carousel) {
  if (!link.starts_with(kSceneScheme)) return false;
  const std::string address(link.substr(kSceneScheme.size()));
  const std::vector<std::string> pieces = Common::SplitText(address, "%");
  if (pieces.empty()) return false;
  std::string scene = pieces[0];
  if (carousel && scene == "scout") scene = "scout_ver5";
  if (scene != "scout" && scene != "scout_ver5")
    return LoadSceneAddress(carousel ? scene : address);
  if (pieces.size() >= 2) {
    int32_t id = 0;
    const std::string& text = pieces[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must use up the whole piece: "12a" parses as 12 but stops early and is refused,
    // as are an empty piece and a value too large for the type. The stored id then stays as it
    // was.
    if (error == std::errc() && end == text.data() + text.size())
      SceneManager::GetInstance()->_scout_init_id = id;
    else
      engine::LogWarning("MenuBannerFunction: scout id \"" + text + "\" is not a number");
  }
  return LoadSceneAddress(scene);
}

bool OpenOutside(const std::string& link) {
  std::string error;
  if (engine::OpenInBrowser(link, &error)) return true;
  engine::LogWarning("MenuBannerFunction: \"" + link + "\" did not open: " + error);
  return false;
}

}  // namespace MenuBannerFunction
