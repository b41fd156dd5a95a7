// The loads by kind: each builds its request (bank name, server file, local file, cache
// number) and hands it to StartLoadAsset.

#include "assets/cache/FileCache.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/io/UrlEncode.h"
#include "foundation/common/CommonConfig.h"

namespace GameLib {

namespace {

// Fills in what the kinds have in common. With with_dat the server file gets ".dat" but the bank
// name does not: "scenario_item/scenario_item" is fetched as "scenario_item/scenario_item.dat" and
// stays "scenario_item/scenario_item" as asset name. The local path is left unset, so each caller
// has to fill it in before StartLoadAsset.
GameAssetMgr::AssetLoadInfo MakeInfo(int32_t asset_type, int32_t file_type, int32_t cache_no,
                                     std::string bank_name, const std::string& ctrl_key,
                                     bool with_dat = true) {
  GameAssetMgr::AssetLoadInfo info;
  info._assetType = asset_type;
  info._fileType = file_type;
  info._cacheVer = cache_no;
  // Must be set before the next line, which moves bank_name away.
  info._serverPath = with_dat ? bank_name + ".dat" : bank_name;
  info._assetName = std::move(bank_name);
  info._ctrl_key = ctrl_key;
  return info;
}

// The local file under the install folder; false (logged) when the server file's name would
// leave it, as a name built from a text id could.
bool PlaceInInstall(GameAssetMgr::AssetLoadInfo& info) {
  auto path = CommonConfig::GetConfinedInstallFilePath(info._serverPath, "GameAssetMgr");
  // On refusal info is left as it was; the path and the install flag are only set together.
  if (!path) return false;
  info._saveLocalPath = std::move(*path);
  info._isInstall = true;
  return true;
}

// A text id from the server names one bundle: a bare name of visible ASCII characters without
// "?", "#" or "%", which would change the address it goes into. Anything else is refused as
// "not there" (logged): the key ends with nothing held, and no request goes.
bool IsBareId(std::string_view id, std::string_view op) {
  const std::string user = "GameAssetMgr." + std::string(op);
  // The first of two checks. The loop below accepts an empty id, as it has no character to look
  // at, so refusing one is up to this call.
  if (!engine::IsBareName(id, user)) return false;
  for (const char c : id) {
    // Plain char may be signed, which would make bytes from 0x80 up negative. As unsigned values
    // they are 128 to 255 and fail the upper bound.
    const auto byte = static_cast<unsigned char>(c);
    // Both bounds are exclusive: 0x20, the space, and 0x7F, the delete character, are refused,
    // while "!" (0x21) and "~" (0x7E) pass. One bad character is enough to refuse the whole id.
    if (byte > 0x20 && byte < 0x7F && c != '?' && c != '#' && c != '%') continue;
    // The id is logged percent-encoded, so control characters or spaces in it show up as readable
    // text and can't break up the log line.
    engine::LogError(user + ": refused the id \"" + engine::PercentEncodeUrl(id, "") +
                     "\": not an asset name");
    return false;
  }
  return true;
}

}  // namespace

// The one way in for heroine bundles: icon, full picture, cut-in and league all end here and
// differ only in asset type, bank name, priority and callbacks. They share the CHARA file type and
// cache number, so a change of that number concerns all four kinds.
void GameAssetMgr::StartCharaLoad(engine::Component* requester, int32_t asset_type,
                                  int32_t chara_id, std::string bank_name,
                                  const std::string& ctrl_key, int32_t prio, Callback write_end,
                                  Callback loading_end, Callback not_found) {
  // A negative id starts nothing and calls none of the three callbacks. The _ToDisk loads of
  // bundles rely on this check, having none of their own.
  if (chara_id < 0) return;
  auto info = MakeInfo(asset_type, FileCache::CHARA, CommonConfig::CHARA_CACHE_NO,
                       std::move(bank_name), ctrl_key);
  info._prio = prio;
  // Takes the server path from info because bank_name has already been moved from; it includes the
  // ".dat" that MakeInfo added.
  info._saveLocalPath = CharaLocalPath(chara_id, info._serverPath, info._isInstall);
  info._onWriteEndCallback = std::move(write_end);
  info._onLoadingEndCallback = std::move(loading_end);
  info._onNotFoundCallback = std::move(not_found);
  StartLoadAsset(requester, std::move(info));
}

void GameAssetMgr::StartLoadAsset_CharaIcon(engine::Component* requester, int32_t chara_id,
                                            int32_t pose, int32_t costume,
                                            const std::string& ctrl_key) {
  StartLoadAsset_CharaIcon2(requester, chara_id, pose, costume, ctrl_key, 0);
}

// The one heroine load here whose priority the caller chooses; the others pass 0, as does
// StartLoadAsset_CharaIcon. Both callbacks are empty, so the end of an icon load can only be
// followed through the key.
void GameAssetMgr::StartLoadAsset_CharaIcon2(engine::Component* requester, int32_t chara_id,
                                             int32_t pose, int32_t costume,
                                             const std::string& ctrl_key, int32_t prio) {
  StartCharaLoad(requester, ASSET_TYPE_CHARA_ICON, chara_id,
                 GetPath_chara_icon(chara_id, pose, costume), ctrl_key, prio, {}, {});
}

void GameAssetMgr::StartLoadAsset_Chara(engine::Component* requester, int32_t chara_id,
                                        int32_t pose, int32_t costume,
                                        const std::string& ctrl_key) {
  StartLoadAsset_Chara_Sub(requester, chara_id, pose, costume, ctrl_key);
}

// Takes exactly the same route as StartLoadAsset_Chara, so a change in StartLoadAsset_Chara_Sub
// reaches both.
void GameAssetMgr::StartLoadAsset_Chara_ToMemory(engine::Component* requester, int32_t chara_id,
                                                 int32_t pose, int32_t costume,
                                                 const std::string& ctrl_key) {
  StartLoadAsset_Chara_Sub(requester, chara_id, pose, costume, ctrl_key);
}

// Also used by StartLoadAsset_Chara_ToDisk, which passes a write_end that drops the bundle from
// the bank again. The plain loads pass no callbacks, so nothing here removes their bundle.
void GameAssetMgr::StartLoadAsset_Chara_Sub(engine::Component* requester, int32_t chara_id,
                                            int32_t pose, int32_t costume,
                                            const std::string& ctrl_key, Callback write_end,
                                            Callback loading_end, Callback not_found) {
  StartCharaLoad(requester, ASSET_TYPE_CHARA, chara_id, GetPath_chara(chara_id, pose, costume),
                 ctrl_key, 0, std::move(write_end), std::move(loading_end), std::move(not_found));
}

void GameAssetMgr::StartLoadAsset_CharaCutin(engine::Component* requester, int32_t chara_id,
                                             int32_t pose, int32_t costume,
                                             const std::string& ctrl_key) {
  StartLoadAsset_CharaCutin_Sub(requester, chara_id, pose, costume, ctrl_key);
}

void GameAssetMgr::StartLoadAsset_CharaCutin_ToMemory(engine::Component* requester,
                                                      int32_t chara_id, int32_t pose,
                                                      int32_t costume,
                                                      const std::string& ctrl_key) {
  StartLoadAsset_CharaCutin_Sub(requester, chara_id, pose, costume, ctrl_key);
}

// The bank name has to stay the plain GetPath_chara_cutin result: DropAfterWrite deletes by it,
// and Load2_chara_cutin builds its lookup path on it.
void GameAssetMgr::StartLoadAsset_CharaCutin_Sub(engine::Component* requester, int32_t chara_id,
                                                 int32_t pose, int32_t costume,
                                                 const std::string& ctrl_key, Callback write_end,
                                                 Callback loading_end, Callback not_found) {
  StartCharaLoad(requester, ASSET_TYPE_CHARA_CUTIN, chara_id,
                 GetPath_chara_cutin(chara_id, pose, costume), ctrl_key, 0, std::move(write_end),
                 std::move(loading_end), std::move(not_found));
}

void GameAssetMgr::StartLoadAsset_CharaLeague(engine::Component* requester, int32_t chara_id,
                                              const std::string& ctrl_key) {
  StartLoadAsset_CharaLeague_Sub(requester, chara_id, ctrl_key);
}

void GameAssetMgr::StartLoadAsset_CharaLeague_ToMemory(engine::Component* requester,
                                                       int32_t chara_id,
                                                       const std::string& ctrl_key) {
  StartLoadAsset_CharaLeague_Sub(requester, chara_id, ctrl_key);
}

// The path depends on the heroine alone, without pose or costume, so one bundle serves all her
// league pictures.
void GameAssetMgr::StartLoadAsset_CharaLeague_Sub(engine::Component* requester, int32_t chara_id,
                                                  const std::string& ctrl_key, Callback write_end,
                                                  Callback loading_end, Callback not_found) {
  StartCharaLoad(requester, ASSET_TYPE_CHARA_LEAGUE, chara_id, GetPath_chara_league(chara_id),
                 ctrl_key, 0, std::move(write_end), std::move(loading_end), std::move(not_found));
}

namespace {

// Kinds whose local file is their server file under the install folder.
void StartInstalled(GameAssetMgr& mgr, engine::Component* requester,
                    GameAssetMgr::AssetLoadInfo info) {
  // A refused name ends here: the load isn't started and no callback tells the caller, so the log
  // entry is the only trace.
  if (PlaceInInstall(info)) mgr.StartLoadAsset(requester, std::move(info));
}

// Kinds kept in the file cache folder of their file type, under the server file's name.
void StartCached(GameAssetMgr& mgr, engine::Component* requester,
                 GameAssetMgr::AssetLoadInfo info) {
  // The server path must be a plain relative path too, as text ids go into it.
  if (!engine::ConfinedPath(CommonConfig::GetDataCacheDirPath(), info._serverPath, "GameAssetMgr"))
    return;
  // A reference into info, so it may only be used before info is moved into StartLoadAsset below.
  const std::string& server = info._serverPath;
  // Only the last part of the server path is kept: "scenario_item/scenario_item.dat" is stored as
  // "scenario_item.dat" in the folder of its file type. Two server files of one file type that end
  // in the same name would therefore share a local file, so new kinds need names that differ
  // there.
  info._saveLocalPath =
      FileCache::GetFileFullPath(info._fileType, server.substr(server.find_last_of('/') + 1));
  // An empty path means the cache gave no place for the file; the load is then dropped without a
  // log entry here.
  if (!info._saveLocalPath.empty()) mgr.StartLoadAsset(requester, std::move(info));
}

}  // namespace

void GameAssetMgr::StartLoadAsset_CharaUniform3(engine::Component* requester,
                                                std::string_view uniform_id,
                                                const std::string& ctrl_key) {
  // Checked before the id goes into a path, because afterwards an id with a slash in it could no
  // longer be told from the path's own folders.
  if (!IsBareId(uniform_id, "StartLoadAsset_CharaUniform3")) return;
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_UNIFORM, FileCache::UNIFORM, CommonConfig::UNIFORM_CACHE_NO,
                       GetPath_chara_uniform3(uniform_id), ctrl_key));
}

// The bank name must remain GetPath_bg(bg_id), as LoadAll2_bg finds the bundle by the same path
// and asset type.
void GameAssetMgr::StartLoadAsset_Bg(engine::Component* requester, int32_t bg_id,
                                     const std::string& ctrl_key) {
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_BG, FileCache::BG, CommonConfig::BG_CACHE_NO, GetPath_bg(bg_id),
                       ctrl_key));
}

void GameAssetMgr::StartLoadAsset_LeagueBg(engine::Component* requester, int32_t league_bg_id,
                                           const std::string& ctrl_key) {
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_LEAGUE_BG, FileCache::LEAGUE_BG, CommonConfig::LEAGUE_BG_CACHE_NO,
                       GetPath_LeagueBg(league_bg_id), ctrl_key));
}

void GameAssetMgr::StartLoadAsset_Item(engine::Component* requester, int32_t image_id,
                                       const std::string& ctrl_key) {
  // A negative id names no picture; 0 is the premium hearts' own.
  if (image_id < 0) return;
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_ITEM, FileCache::ITEM, CommonConfig::ITEM_CACHE_NO,
                       GetPath_item(image_id), ctrl_key));
}

// One bundle holds the pictures of all scenario items, so the id is ignored and calls with
// different ids ask for the same file.
void GameAssetMgr::StartLoadAsset_ScenarioItemAll(engine::Component* requester,
                                                  int32_t /*scenario_item_id*/,
                                                  const std::string& ctrl_key) {
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_ETC, FileCache::ASSETS, CommonConfig::ASSET_CACHE_NO,
                       "scenario_item/scenario_item", ctrl_key));
}

void GameAssetMgr::StartLoadAsset_ManageAll(engine::Component* requester, int32_t manage_type_id,
                                            const std::string& ctrl_key) {
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_ETC, FileCache::ASSETS, CommonConfig::ASSET_CACHE_NO,
                       GetPath_manage_type(manage_type_id), ctrl_key));
}

void GameAssetMgr::StartLoadAsset_AfterTutorialWindow(engine::Component* requester,
                                                      const std::string& ctrl_key) {
  // Three separate requests under one key. They share nothing else, so one may be complete while
  // another is still loading, and the window needs all three.
  for (const char* name : {"assets/dsp_c32_tutorial_illust", "assets/dsp_c16_tutorial_illust_1",
                           "assets/dsp_c16_tutorial_illust_2"})
    StartCached(
        *this, requester,
        MakeInfo(ASSET_TYPE_ETC, FileCache::ASSETS, CommonConfig::ASSET_CACHE_NO, name, ctrl_key));
}

// Banners have a file type and folder of their own but share ASSET_CACHE_NO with the ASSETS kinds
// above, so a new number there applies to banners too.
void GameAssetMgr::StartLoadAsset_EventBanner(engine::Component* requester, int32_t banner_no,
                                              const std::string& ctrl_key) {
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_EVENT_BANNER, FileCache::EVENT_BANNER,
                       CommonConfig::ASSET_CACHE_NO, GetPath_EventBanner(banner_no), ctrl_key));
}

// Passes false for with_dat, as the other SSP loads do: server file and bank name are then the
// same string, and the file lands under the install folder at that same relative path.
void GameAssetMgr::StartLoadAsset_Ssp(engine::Component* requester, std::string_view ssp_id,
                                      const std::string& ctrl_key) {
  if (!IsBareId(ssp_id, "StartLoadAsset_Ssp")) return;
  StartInstalled(*this, requester,
                 MakeInfo(ASSET_TYPE_SSP, FileCache::SSP, CommonConfig::SSP_CACHE_NO,
                          GetPath_ssp(ssp_id), ctrl_key, false));
}

// INVALID is enough as file type because StartInstalled takes the local path from the server path
// and never asks the file cache for a folder. Through StartCached the type would have to be a real
// one.
void GameAssetMgr::StartLoadAsset_LeagueSSPAll(engine::Component* requester,
                                               const std::string& ctrl_key) {
  StartInstalled(*this, requester,
                 MakeInfo(ASSET_TYPE_SSP, FileCache::INVALID, CommonConfig::SSP_CACHE_NO,
                          "ssp5/league_ssp", ctrl_key, false));
}

// The literal must match the one in Load2_league_pk_ssp and LoadAll_league_pk_ssp_texutre, which
// look the bundle up by name.
void GameAssetMgr::StartLoadAsset_LeaguePKSSPAll(engine::Component* requester,
                                                 const std::string& ctrl_key) {
  StartInstalled(*this, requester,
                 MakeInfo(ASSET_TYPE_SSP, FileCache::INVALID, CommonConfig::SSP_CACHE_NO,
                          "ssp5/league_pk_ssp", ctrl_key, false));
}

void GameAssetMgr::StartLoadAsset_ScoutSSP(engine::Component* requester,
                                           std::string_view scout_ssp_id,
                                           const std::string& ctrl_key) {
  // The id becomes part of both the server address and the path under the install folder, so it is
  // refused here before either is built.
  if (!IsBareId(scout_ssp_id, "StartLoadAsset_ScoutSSP")) return;
  StartInstalled(*this, requester,
                 MakeInfo(ASSET_TYPE_SSP, FileCache::INVALID, CommonConfig::SSP_CACHE_NO,
                          GetPath_ScoutSsp(scout_ssp_id), ctrl_key, false));
}

// Unlike the other SSP loads this one goes to the file cache, so it needs the real SSP file type:
// StartCached picks the folder by it. Only the text part of the name is checked; effect_id is a
// number and can't bring in a slash or a "?".
void GameAssetMgr::StartLoadAsset_LeagueSkillSSP(engine::Component* requester,
                                                 std::string_view skill_type_name,
                                                 int32_t effect_id, const std::string& ctrl_key) {
  if (!IsBareId(skill_type_name, "StartLoadAsset_LeagueSkillSSP")) return;
  StartCached(*this, requester,
              MakeInfo(ASSET_TYPE_SSP, FileCache::SSP, CommonConfig::SSP_CACHE_NO,
                       GetPath_LeagueSkillSsp(skill_type_name, effect_id), ctrl_key, false));
}

}  // namespace GameLib
