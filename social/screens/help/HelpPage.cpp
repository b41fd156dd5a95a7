/*
 * Builds the address of a help page, adding the query parts between the path and its anchor, and
 * picks the default page for a scene.
 */
#include "social/screens/help/HelpPage.h"

#include "foundation/common/CommonConfig.h"
#include "foundation/time/DateTime.h"

namespace help {

std::string HelpPageAddress(std::string_view url, int32_t id, const DateTime& now) {
  std::string_view anchor;
  // The anchor is cut off first because whatever follows "#" belongs to the fragment: "a.html#top"
  // becomes "a.html?v=", the stamp and the other parts, then "#top".
  if (const size_t hash = url.find('#'); hash != std::string_view::npos) {
    anchor = url.substr(hash);
    url = url.substr(0, hash);
  }
  std::string out(url);
  out += out.find('?') == std::string::npos ? "?v=" : "&v=";
  out += now.Format("yyyyMMddHHmmss");
  if (id != -1) out += "&id=" + std::to_string(id);
  out = CommonConfig::AddURLGetQuery(out,
                                     "platform=" + std::to_string(CommonConfig::GetPlatformType()));
  out += anchor;
  return out;
}

std::string GetHelpUrl(std::string_view now_scene) {
  if (now_scene == "scout" || now_scene == "scout_ver5" || now_scene == "shop") return {};
  return DEFAULT_HELP_URL;
}

}  // namespace help
