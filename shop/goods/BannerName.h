// The asset-server path of a heart pack's banner picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Shop {

// "shop_list_banner/<name>.png" under "cmn/"; none for an empty name or one with a character
// outside [A-Za-z0-9_.-] or a ".." (a server name never leaves the banner folder).
std::optional<std::string> BannerPath(std::string_view name);

}  // namespace Shop
