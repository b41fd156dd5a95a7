// The address a help button opens: the page path with a fresh version stamp, the category id
// and the platform, the path's own anchor kept at the very end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class DateTime;

namespace help {

inline constexpr const char* DEFAULT_HELP_URL = "web/html/help/help_menu.html";

// `id` -1 sends no category. The stamp is `now` as "yyyyMMddHHmmss".
std::string HelpPageAddress(std::string_view url, int32_t id, const DateTime& now);

// Empty for the scout and shop scenes (they carry their own pages), else the help menu.
std::string GetHelpUrl(std::string_view now_scene);

}  // namespace help
