#pragma once

// Following the home menu's banner links and sending a banner's tap notice. Scene links open
// only registered scenes a player goes to; outside links only through the browser opener (http,
// https, mailto). A tap notice names a relative game-server path; its pairs cannot replace the
// fields the notice sends itself.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MenuBannerFunction {

inline constexpr std::string_view kSceneScheme = "scene://";

// A tap notice's address split into its path and its decoded pairs (a repeated key keeps its
// last value, a pair without "=" has an empty value).
struct BackUrl {
  std::string path;
  std::vector<std::pair<std::string, std::string>> pairs;
};
// Null for an empty address, one with a scheme, a host, a ".." step or an absolute path.
std::optional<BackUrl> ParseBackUrl(std::string_view back_url);
// Sends the tap notice at once: 5 s, no panels, no retry, the answer not read.
void OpenBackUrl(const std::string& back_url);

// Loads the scene address (the part after "scene://", with any "%" parameters) when its
// scene is one a player goes to; false (logged) otherwise.
bool LoadSceneAddress(const std::string& address);
// A "scene://" link with a scout id: "scout" or "scout_ver5" and a whole number as second
// piece store the scout to open first and load the scene alone; a scout link whose id is not
// a number loads the scene alone; any other link loads its whole address. The carousel's
// links turn "scout" into "scout_ver5" and load only the scene of their first piece.
bool LoadSceneLinkWithScout(std::string_view link, bool carousel);
// A link that begins with "http" in the browser; false (logged) when refused.
bool OpenOutside(const std::string& link);

}  // namespace MenuBannerFunction
