// The naming scheme of downloadable assets: bundle paths on the server and in the bank, voice
// pack paths, and the mapping from a resource path to its bundle.

#include <algorithm>
#include <array>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/PathFormat.h"
#include "foundation/common/CommonConfig.h"

namespace GameLib {

namespace {

// Cuts at every slash and keeps empty parts: "a/b/" gives "a", "b" and "", and an empty path gives
// one empty part. The result therefore has at least one entry, which is why callers read parts[0]
// unchecked. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// The count is an upper limit: a path with fewer parts is joined whole, so "bg" with a count of 2
// stays "bg".
std::string JoinFirst(const std::vector<std::string_view>& parts, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  return out;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

bool GameAssetMgr::IsAssetTarget(std::string_view path) {
  static constexpr std::array<std::string_view, 14> kFolders{"chara/",
                                                             "bg/",
                                                             "item/",
                                                             "icon/",
                                                             "ssp/",
                                                             "se/",
                                                             "bgm/",
                                                             "league_ssp/",
                                                             "league_bg/",
                                                             "league_pk_ssp/",
                                                             "league_skill_ssp/",
                                                             "scout_ssp/",
                                                             "assets/",
                                                             "manage/"};
  // The folder may stand anywhere in the path, not only at its start, so "scenario_item/x" passes
  // through "item/" and "league_bg/x" already through "bg/".
  return std::any_of(kFolders.begin(), kFolders.end(),
                     [&](std::string_view folder) { return Contains(path, folder); });
}

// Goes by the first folder, which must match whole, unlike the search in IsAssetTarget. A folder
// without a branch here, such as "bgm" or "uniform2", gives ASSET_TYPE_NONE.
int32_t GameAssetMgr::GetAssetType(std::string_view path) {
  const auto parts = SplitPath(path);
  const std::string_view first = parts[0];
  if (first == "chara") {
    if (parts.size() != 3) return ASSET_TYPE_NONE;
    // The kind is a word in the file name: "chara_0012_icon_0102" is an icon, "chara_0012_league"
    // and "chara_0012_league_mini" are both league, and a name with none of the three words is the
    // plain picture.
    if (Contains(parts[2], "icon")) return ASSET_TYPE_CHARA_ICON;
    if (Contains(parts[2], "cutin")) return ASSET_TYPE_CHARA_CUTIN;
    if (Contains(parts[2], "league")) return ASSET_TYPE_CHARA_LEAGUE;
    return ASSET_TYPE_CHARA;
  }
  if (first == "bg") return ASSET_TYPE_BG;
  if (first == "league_bg") return ASSET_TYPE_LEAGUE_BG;
  if (first == "item") return ASSET_TYPE_ITEM;
  if (first == "ssp5") return ASSET_TYPE_SSP;
  if (first == "uniform3" || first == "uniform3_light") return ASSET_TYPE_UNIFORM;
  if (first == "eventBanner") return ASSET_TYPE_EVENT_BANNER;
  if (first == "assets" || first == "manage" || first == "scenario_item") return ASSET_TYPE_ETC;
  return ASSET_TYPE_NONE;
}

// Cuts a path down to its bundle: "bg/bg_0003/sky" gives "bg/bg_0003". Fewer than two parts name
// no bundle and give an empty string.
std::string GameAssetMgr::GetAssetName(std::string_view local_path) {
  const auto parts = SplitPath(local_path);
  if (parts.size() < 2) return "";
  // Character bundles sit one folder deeper, as in "chara/0012/chara_0012_0102", so three parts
  // are kept. When the second part itself holds "chara_", two parts already make the name.
  if (parts[0] == "chara" && parts.size() >= 3 && !Contains(parts[1], "chara_"))
    return JoinFirst(parts, 3);
  return JoinFirst(parts, 2);
}

// Takes the last part whatever the depth, so a path that stops at the bundle, "bg/bg_0003", gives
// "bg_0003".
std::string GameAssetMgr::GetAssetLocalPath(std::string_view local_path) {
  const auto parts = SplitPath(local_path);
  return parts.size() < 2 ? std::string() : std::string(parts.back());
}

// Unlike GetAssetName, a path without a slash does not come back empty, and a folder with no rule
// here keeps its path unchanged.
std::string GameAssetMgr::GetResourcePath2AssetName(std::string_view path) {
  const auto parts = SplitPath(path);
  const std::string_view first = parts[0];
  if (first == "chara") {
    // Only exactly three parts pass whole; a deeper path such as "chara/0012/a/b" falls through to
    // "chara/0012".
    if (parts.size() == 3 && !Contains(parts[1], "chara_")) return std::string(path);
    return JoinFirst(parts, 2);
  }
  if (first == "bg" || first == "item") return JoinFirst(parts, 2);
  // Each of these folders maps to a single bundle named after itself: "se/click" gives "se/se".
  if (first == "se" || first == "bgm" || first == "scenario_item" || first == "icon")
    return std::string(first) + "/" + std::string(first);
  return std::string(path);
}

// Ids up to 100 count as installed, 0 and negative ones included. GetCharaVoiceFilePath picks its
// root directory by this answer.
bool GameAssetMgr::IsCharaInstalled(int32_t chara_id) {
  return chara_id < 101;
}

// The padding is a minimum width: 12 gives "chara/0012", while 12345 keeps its five digits.
std::string GameAssetMgr::GetCharaCacheForder(int32_t chara_id) {
  return PathFormat("chara/%04d", chara_id);
}

// Pose and costume run together without a separator: character 12, pose 1, costume 2 gives
// "chara/0012/chara_0012_0102".
std::string GameAssetMgr::GetPath_chara(int32_t chara_id, int32_t pose, int32_t costume) {
  return PathFormat("chara/%04d/chara_%04d_%02d%02d", chara_id, chara_id, pose, costume);
}
// The word "icon" in the name is what GetAssetType tells this bundle by, as it does "cutin" and
// "league" below.
std::string GameAssetMgr::GetPath_chara_icon(int32_t chara_id, int32_t pose, int32_t costume) {
  return PathFormat("chara/%04d/chara_%04d_icon_%02d%02d", chara_id, chara_id, pose, costume);
}
std::string GameAssetMgr::GetPath_chara_cutin(int32_t chara_id, int32_t pose, int32_t costume) {
  return PathFormat("chara/%04d/chara_%04d_cutin_%02d%02d", chara_id, chara_id, pose, costume);
}
// League bundles carry neither pose nor costume, so a character has one normal and one "_mini"
// name.
std::string GameAssetMgr::GetPath_chara_league(int32_t chara_id, bool light_mode) {
  return PathFormat(
      light_mode ? "chara/%04d/chara_%04d_league_mini" : "chara/%04d/chara_%04d_league", chara_id,
      chara_id);
}
// The id is padded to eight digits and the light variant changes both folder and name: 45 gives
// "uniform2/uniform2_00000045" or "uniform2_light/uniform2_light_00000045".
std::string GameAssetMgr::GetPath_chara_uniform2(int32_t uniform_id, bool light_mode) {
  return PathFormat(light_mode ? "uniform2_light/uniform2_light_%08d" : "uniform2/uniform2_%08d",
                    uniform_id);
}
// The id is text here and goes in as given, without padding. GetAssetType maps both folders to
// ASSET_TYPE_UNIFORM.
std::string GameAssetMgr::GetPath_chara_uniform3(std::string_view uniform_id, bool light_mode) {
  return (light_mode ? "uniform3_light/uniform3_light_" : "uniform3/uniform3_") +
         std::string(uniform_id);
}
std::string GameAssetMgr::GetPath_bg(int32_t bg_id) {
  return PathFormat("bg/bg_%04d", bg_id);
}
std::string GameAssetMgr::GetPath_LeagueBg(int32_t league_bg_id) {
  return PathFormat("league_bg/league_bg_%04d", league_bg_id);
}
std::string GameAssetMgr::GetPath_item(int32_t image_id) {
  return PathFormat("item/item_%08d", image_id);
}
std::string GameAssetMgr::GetPath_ssp(std::string_view ssp_id) {
  return "ssp5/" + std::string(ssp_id);
}
// Shares the "ssp5" folder with GetPath_ssp and GetPath_ScoutSsp, so all three get ASSET_TYPE_SSP;
// only the name prefix keeps them apart.
std::string GameAssetMgr::GetPath_LeagueSkillSsp(std::string_view skill_type_name,
                                                 int32_t effect_id) {
  return "ssp5/league_skill_ssp_sp_" + std::string(skill_type_name) +
         PathFormat("_%04d", effect_id);
}
std::string GameAssetMgr::GetPath_ScoutSsp(std::string_view ssp_id) {
  return "ssp5/scout2_ssp_" + std::string(ssp_id);
}
// Lies under "assets", not "manage"; GetAssetType gives ASSET_TYPE_ETC for either.
std::string GameAssetMgr::GetPath_manage_type(int32_t manage_type_id) {
  return PathFormat("assets/manage_%02d", manage_type_id);
}
std::string GameAssetMgr::GetPath_EventBanner(int32_t banner_no) {
  return PathFormat("eventBanner/eventBanner_%04d", banner_no);
}

// The type number goes into both folder and name: type 1 of character 12 gives
// "chara_voice1/chara_voice1_0012".
std::string GameAssetMgr::GetPath_chara_voice(int32_t chara_id, int32_t type) {
  return PathFormat("chara_voice%d/chara_voice%d_%04d", type, type, chara_id);
}
std::string GameAssetMgr::GetPath_chara_voice3(int32_t chara_id, int32_t costume) {
  return PathFormat("chara_voice3/chara_voice3_%04d_%02d", chara_id, costume);
}
// A user_id of -1 means no user part: character 12, costume 2 ends in "_0012_02", and user 7 makes
// it "_0012_02_7". Zero is written like any other id.
std::string GameAssetMgr::GetPath_chara_voice4(int32_t chara_id, int32_t costume, int32_t user_id) {
  return PathFormat("chara_voice4/chara_voice4_%04d_%02d", chara_id, costume) +
         (user_id == -1 ? std::string() : PathFormat("_%d", user_id));
}
// Has no costume part and no special case for -1: the user id is written as it comes.
std::string GameAssetMgr::GetPath_chara_voice5(int32_t chara_id, int32_t user_id) {
  return PathFormat("chara_voice5/chara_voice5_%04d_%d", chara_id, user_id);
}

// The four paths of this group lie in the character's own folder under "chara/", not in the pack
// folders used above. This one needs no id in its name because the folder carries it.
std::string GameAssetMgr::GetLocalVoice1ExistFilePath(int32_t chara_id) {
  return PathFormat("chara/%04d/chara_voice1", chara_id);
}
std::string GameAssetMgr::GetLocalVoice3ExistFilePath(int32_t chara_id, int32_t costume) {
  return PathFormat("chara/%04d/chara_voice3_%04d_%02d", chara_id, chara_id, costume);
}
std::string GameAssetMgr::GetLocalVoice4ExistFilePath(int32_t chara_id, int32_t costume,
                                                      int32_t user_id) {
  return PathFormat("chara/%04d/chara_voice4_%04d_%02d", chara_id, chara_id, costume) +
         (user_id == -1 ? std::string() : PathFormat("_%d", user_id));
}
std::string GameAssetMgr::GetLocalVoice5ExistFilePath(int32_t chara_id, int32_t user_id) {
  return PathFormat("chara/%04d/chara_voice5_%04d_%d", chara_id, chara_id, user_id);
}
// The directory paths end in a slash because the file path methods append the name directly.
std::string GameAssetMgr::GetLocalVoice1Path(int32_t chara_id) {
  return PathFormat("chara/%04d/voice1/", chara_id);
}
std::string GameAssetMgr::GetLocalVoice3Path(int32_t chara_id, int32_t costume) {
  return PathFormat("chara/%04d/voice3/%02d/", chara_id, costume);
}
// Follows the same -1 rule as the pack name, so voices with and without a user lie in separate
// directories: "voice4/02/" and "voice4/02_7/".
std::string GameAssetMgr::GetLocalVoice4Path(int32_t chara_id, int32_t costume, int32_t user_id) {
  return user_id == -1 ? PathFormat("chara/%04d/voice4/%02d/", chara_id, costume)
                       : PathFormat("chara/%04d/voice4/%02d_%d/", chara_id, costume, user_id);
}
std::string GameAssetMgr::GetLocalVoice5Path(int32_t chara_id, int32_t user_id) {
  return PathFormat("chara/%04d/voice5/%d/", chara_id, user_id);
}
// The file name puts the voice first and the character second: voice 35 of character 12 is
// "chara/0012/voice1/0035_0012", still without extension.
std::string GameAssetMgr::GetLocalVoice1FilePath(int32_t chara_id, int32_t voice_id) {
  return GetLocalVoice1Path(chara_id) + PathFormat("%04d_%04d", voice_id, chara_id);
}
std::string GameAssetMgr::GetLocalVoice3FilePath(int32_t chara_id, int32_t costume,
                                                 int32_t voice_id) {
  return GetLocalVoice3Path(chara_id, costume) + PathFormat("%04d_%04d", voice_id, chara_id);
}
std::string GameAssetMgr::GetLocalVoice4FilePath(int32_t chara_id, int32_t costume,
                                                 int32_t voice_id, int32_t user_id) {
  return GetLocalVoice4Path(chara_id, costume, user_id) +
         PathFormat("%04d_%04d", voice_id, chara_id);
}
std::string GameAssetMgr::GetLocalVoice5FilePath(int32_t chara_id, int32_t voice_id,
                                                 int32_t user_id) {
  return GetLocalVoice5Path(chara_id, user_id) + PathFormat("%04d_%04d", voice_id, chara_id);
}

// The parameter order differs from the helpers: voice_id comes before costume here and after it
// there. Swapped integers would still compile, so check the order when changing a call.
std::string GameAssetMgr::GetCharaVoiceFilePath(int32_t chara_id, int32_t voice_id, int32_t costume,
                                                int32_t user_id) {
  static constexpr std::string_view kExtension = ".ogg";
  // Character 0 has one shared file among the installed ones; voice, costume and user are ignored.
  if (chara_id == 0)
    return CommonConfig::GetLocalInstallFilePath("voice/00000000") + std::string(kExtension);
  std::string relative;
  // The voice number picks the directory: up to 5999 voice1, 6000 to 6999 voice3, 7000 to 7999
  // voice4, from 8000 voice5. The tests must stay in rising order, since each relies on the one
  // before it having failed.
  if (voice_id <= 5999)
    relative = GetLocalVoice1FilePath(chara_id, voice_id);
  else if (voice_id <= 6999)
    relative = GetLocalVoice3FilePath(chara_id, costume, voice_id);
  else if (voice_id <= 7999)
    relative = GetLocalVoice4FilePath(chara_id, costume, voice_id, user_id);
  else
    relative = GetLocalVoice5FilePath(chara_id, voice_id, user_id);
  relative += kExtension;
  // The cache path is joined without a separator, so the directory text has to bring its own
  // closing slash.
  return IsCharaInstalled(chara_id) ? CommonConfig::GetLocalInstallFilePath(relative)
                                    : CommonConfig::GetDataCacheDirPath() + relative;
}

}  // namespace GameLib
