#pragma once

// The one asset manager of the process: where each asset bundle lies (install folder, data
// cache or the asset server), loads under control keys through the asset bank, the typed
// readers, and the path rules that tie server files, bank names and resource paths together.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/AssetBank.h"
#include "assets/load/SspTemplates.h"
#include "engine/EngineFwd.h"
#include "foundation/singleton/Singleton.h"

namespace GameLib {

class GameAssetMgr : public Singleton<GameAssetMgr> {
 public:
  static constexpr int32_t ASSET_TYPE_NONE = 0;
  static constexpr int32_t ASSET_TYPE_CHARA_ICON = 1;
  static constexpr int32_t ASSET_TYPE_CHARA = 2;
  static constexpr int32_t ASSET_TYPE_CHARA_LEAGUE = 3;
  static constexpr int32_t ASSET_TYPE_CHARA_CUTIN = 4;
  static constexpr int32_t ASSET_TYPE_ITEM = 5;
  static constexpr int32_t ASSET_TYPE_SSP = 6;
  static constexpr int32_t ASSET_TYPE_UNIFORM = 7;
  static constexpr int32_t ASSET_TYPE_BG = 8;
  static constexpr int32_t ASSET_TYPE_LEAGUE_BG = 9;
  static constexpr int32_t ASSET_TYPE_EVENT_BANNER = 10;
  static constexpr int32_t ASSET_TYPE_ETC = 11;

  using Callback = std::function<void()>;
  // Told the file-list name of a file that has arrived (the install's cache download).
  using DownloadCallback = std::function<void(const std::string&)>;

  // One request.
  struct AssetLoadInfo {
    int32_t _cacheVer = -1;
    int32_t _assetType = ASSET_TYPE_NONE;
    int32_t _fileType = 0;
    bool _isInstall = false;
    std::string _assetName;
    std::string _serverPath;
    std::string _saveLocalPath;
    std::string _ctrl_key;
    int32_t _prio = 0;
    bool _isUseAssetBank = true;
    Callback _onWriteEndCallback;
    Callback _onLoadingEndCallback;
    // The server has no such file (404): nothing was written, and a later load asks again.
    Callback _onNotFoundCallback;
  };

  GameAssetMgr();

  // --- paths (AssetPaths.cpp) ------------------------------------------------------------------
  static bool IsAssetTarget(std::string_view path);
  static int32_t GetAssetType(std::string_view path);
  // The bank name of a resource path; empty for fewer than two parts.
  static std::string GetAssetName(std::string_view local_path);
  // The asset's own name inside its bundle (the last part); empty for fewer than two parts.
  static std::string GetAssetLocalPath(std::string_view local_path);
  static std::string GetResourcePath2AssetName(std::string_view path);
  // The match's light drawing mode of the local settings (off while there is no game manager).
  static bool IsLightMode();
  // Heroines up to 100 live in the install folder, the others in the data cache.
  static bool IsCharaInstalled(int32_t chara_id);
  static std::string GetCharaCacheForder(int32_t chara_id);
  static std::string GetPath_chara(int32_t chara_id, int32_t pose, int32_t costume);
  static std::string GetPath_chara_icon(int32_t chara_id, int32_t pose, int32_t costume);
  static std::string GetPath_chara_cutin(int32_t chara_id, int32_t pose, int32_t costume);
  static std::string GetPath_chara_league(int32_t chara_id, bool light_mode = IsLightMode());
  static std::string GetPath_chara_uniform2(int32_t uniform_id, bool light_mode = IsLightMode());
  static std::string GetPath_chara_uniform3(std::string_view uniform_id,
                                            bool light_mode = IsLightMode());
  static std::string GetPath_bg(int32_t bg_id);
  static std::string GetPath_LeagueBg(int32_t league_bg_id);
  // Takes the item's image id.
  static std::string GetPath_item(int32_t image_id);
  static std::string GetPath_ssp(std::string_view ssp_id);
  static std::string GetPath_LeagueSkillSsp(std::string_view skill_type_name, int32_t effect_id);
  static std::string GetPath_ScoutSsp(std::string_view ssp_id);
  static std::string GetPath_manage_type(int32_t manage_type_id);
  static std::string GetPath_EventBanner(int32_t banner_no);
  static std::string GetPath_chara_voice(int32_t chara_id, int32_t type);
  static std::string GetPath_chara_voice3(int32_t chara_id, int32_t costume);
  // user_id -1: none.
  static std::string GetPath_chara_voice4(int32_t chara_id, int32_t costume, int32_t user_id);
  static std::string GetPath_chara_voice5(int32_t chara_id, int32_t user_id);
  // Voice sets on disk: the marker file (present once the set is written), the folder, and
  // one voice file. Sets 3 to 5 take a costume and/or a user id (-1: none).
  static std::string GetLocalVoice1ExistFilePath(int32_t chara_id);
  static std::string GetLocalVoice3ExistFilePath(int32_t chara_id, int32_t costume);
  static std::string GetLocalVoice4ExistFilePath(int32_t chara_id, int32_t costume,
                                                 int32_t user_id);
  static std::string GetLocalVoice5ExistFilePath(int32_t chara_id, int32_t user_id);
  static std::string GetLocalVoice1Path(int32_t chara_id);
  static std::string GetLocalVoice3Path(int32_t chara_id, int32_t costume);
  static std::string GetLocalVoice4Path(int32_t chara_id, int32_t costume, int32_t user_id);
  static std::string GetLocalVoice5Path(int32_t chara_id, int32_t user_id);
  static std::string GetLocalVoice1FilePath(int32_t chara_id, int32_t voice_id);
  static std::string GetLocalVoice3FilePath(int32_t chara_id, int32_t costume, int32_t voice_id);
  static std::string GetLocalVoice4FilePath(int32_t chara_id, int32_t costume, int32_t voice_id,
                                            int32_t user_id);
  static std::string GetLocalVoice5FilePath(int32_t chara_id, int32_t voice_id, int32_t user_id);
  // The full path of one voice file (".ogg") for the voice player.
  static std::string GetCharaVoiceFilePath(int32_t chara_id, int32_t voice_id, int32_t costume,
                                           int32_t user_id);

  // --- loads under control keys (GameAssetMgrLoads.cpp) ------------------------------------
  void StartLoadAsset_CharaIcon(engine::Component* requester, int32_t chara_id, int32_t pose,
                                int32_t costume, const std::string& ctrl_key);
  void StartLoadAsset_CharaIcon2(engine::Component* requester, int32_t chara_id, int32_t pose,
                                 int32_t costume, const std::string& ctrl_key, int32_t prio);
  void StartLoadAsset_Chara(engine::Component* requester, int32_t chara_id, int32_t pose,
                            int32_t costume, const std::string& ctrl_key);
  void StartLoadAsset_Chara_Sub(engine::Component* requester, int32_t chara_id, int32_t pose,
                                int32_t costume, const std::string& ctrl_key,
                                Callback write_end = {}, Callback loading_end = {},
                                Callback not_found = {});
  void StartLoadAsset_Chara_ToMemory(engine::Component* requester, int32_t chara_id, int32_t pose,
                                     int32_t costume, const std::string& ctrl_key);
  void StartLoadAsset_CharaCutin(engine::Component* requester, int32_t chara_id, int32_t pose,
                                 int32_t costume, const std::string& ctrl_key);
  void StartLoadAsset_CharaCutin_ToMemory(engine::Component* requester, int32_t chara_id,
                                          int32_t pose, int32_t costume,
                                          const std::string& ctrl_key);
  void StartLoadAsset_CharaCutin_Sub(engine::Component* requester, int32_t chara_id, int32_t pose,
                                     int32_t costume, const std::string& ctrl_key,
                                     Callback write_end = {}, Callback loading_end = {},
                                     Callback not_found = {});
  void StartLoadAsset_CharaLeague(engine::Component* requester, int32_t chara_id,
                                  const std::string& ctrl_key);
  void StartLoadAsset_CharaLeague_ToMemory(engine::Component* requester, int32_t chara_id,
                                           const std::string& ctrl_key);
  void StartLoadAsset_CharaLeague_Sub(engine::Component* requester, int32_t chara_id,
                                      const std::string& ctrl_key, Callback write_end = {},
                                      Callback loading_end = {}, Callback not_found = {});
  void StartLoadAsset_CharaUniform3(engine::Component* requester, std::string_view uniform_id,
                                    const std::string& ctrl_key);
  void StartLoadAsset_Bg(engine::Component* requester, int32_t bg_id, const std::string& ctrl_key);
  void StartLoadAsset_LeagueBg(engine::Component* requester, int32_t league_bg_id,
                               const std::string& ctrl_key);
  // Nothing for a negative image id; 0 is the premium hearts' picture.
  void StartLoadAsset_Item(engine::Component* requester, int32_t image_id,
                           const std::string& ctrl_key);
  // scenario_item_id is not used: the one bundle holds every story item.
  void StartLoadAsset_ScenarioItemAll(engine::Component* requester, int32_t scenario_item_id,
                                      const std::string& ctrl_key);
  void StartLoadAsset_ManageAll(engine::Component* requester, int32_t manage_type_id,
                                const std::string& ctrl_key);
  void StartLoadAsset_AfterTutorialWindow(engine::Component* requester,
                                          const std::string& ctrl_key);
  void StartLoadAsset_EventBanner(engine::Component* requester, int32_t banner_no,
                                  const std::string& ctrl_key);
  void StartLoadAsset_Ssp(engine::Component* requester, std::string_view ssp_id,
                          const std::string& ctrl_key);
  void StartLoadAsset_LeagueSSPAll(engine::Component* requester, const std::string& ctrl_key);
  void StartLoadAsset_LeaguePKSSPAll(engine::Component* requester, const std::string& ctrl_key);
  void StartLoadAsset_ScoutSSP(engine::Component* requester, std::string_view scout_ssp_id,
                               const std::string& ctrl_key);
  void StartLoadAsset_LeagueSkillSSP(engine::Component* requester, std::string_view skill_type_name,
                                     int32_t effect_id, const std::string& ctrl_key);

  // --- downloads to disk (GameAssetMgrDiskLoads.cpp) -----------------------------------------
  // Voice packs go to disk only; a pack already on disk calls back at once. The _ToDisk twins
  // run on the game manager's system object and ignore a negative chara_id; `extension` is
  // added to the server file when given; `not_found` hears of a pack the server lacks.
  void StartLoadAsset_CharaVoice(engine::Component* requester, int32_t chara_id, int32_t type,
                                 const std::string& ctrl_key, Callback callback);
  void StartLoadAsset_CharaVoice3(engine::Component* requester, int32_t chara_id, int32_t costume,
                                  const std::string& ctrl_key, Callback callback);
  void StartLoadAsset_CharaVoice4(engine::Component* requester, int32_t chara_id, int32_t costume,
                                  int32_t user_id, const std::string& ctrl_key, Callback callback);
  void StartLoadAsset_CharaVoice5(engine::Component* requester, int32_t chara_id, int32_t user_id,
                                  const std::string& ctrl_key, Callback callback);
  // `type` has no effect: voice set 1 is the one loaded.
  void StartLoadAsset_CharaVoice_ToDisk(int32_t chara_id, int32_t type, const std::string& ctrl_key,
                                        Callback callback, std::string_view extension = "",
                                        Callback not_found = {});
  void StartLoadAsset_CharaVoice3_ToDisk(int32_t chara_id, int32_t costume,
                                         const std::string& ctrl_key, Callback callback,
                                         std::string_view extension = "", Callback not_found = {});
  void StartLoadAsset_CharaVoice4_ToDisk(int32_t chara_id, int32_t costume, int32_t user_id,
                                         const std::string& ctrl_key, Callback callback,
                                         std::string_view extension = "", Callback not_found = {});
  void StartLoadAsset_CharaVoice5_ToDisk(int32_t chara_id, int32_t user_id,
                                         const std::string& ctrl_key, Callback callback,
                                         std::string_view extension = "", Callback not_found = {});
  // Heroine bundles fetched to their local file, then dropped from the key again; `not_found`
  // hears of one the server lacks.
  void StartLoadAsset_Chara_ToDisk(int32_t chara_id, int32_t pose, int32_t costume,
                                   const std::string& ctrl_key, Callback a_callback,
                                   Callback not_found = {});
  void StartLoadAsset_CharaCutin_ToDisk(int32_t chara_id, int32_t pose, int32_t costume,
                                        const std::string& ctrl_key, Callback a_callback,
                                        Callback not_found = {});
  void StartLoadAsset_CharaLeague_ToDisk(int32_t chara_id, const std::string& ctrl_key,
                                         Callback a_callback, Callback not_found = {});

  // The common end of all loads. A local path that would leave its folder is refused (logged).
  void StartLoadAsset(engine::Component* requester, AssetLoadInfo info);
  // Queues the bytes with the file cache and runs `after` on the main thread once they are
  // written, from a routine on the system object (else on `fallback`).
  static void SaveFileThen(const AssetLoadInfo& info, const engine::Bytes& data,
                           engine::Component* fallback, Callback after);
  // The download URL of a request: asset server path with "?t=" and "&v=".
  static std::string GetDownloadURL(const AssetLoadInfo& info);

  // --- waiting, releasing ----------------------------------------------------------------------
  bool IsEndLoadAsset(const std::string& ctrl_key) const;
  bool IsEndCache(const std::string& ctrl_key) const;
  // The running disk-only downloads of a key (the key is dropped below 1).
  void AddCacheCtrlCnt(const std::string& ctrl_key);
  void DecCacheCtrlCnt(const std::string& ctrl_key);
  // A complete, non-empty bundle is held for the resource path.
  bool IsLoadAsset(std::string_view resource_path) const;
  void ReleaseAsset(const std::string& ctrl_key, bool is_force = false);
  void ReleaseAsset_LeftHandMatch(std::string_view ctrl_name_word);
  void ReleaeseNoCategoryAsset();
  void ReleaseAll();
  // Puts an already loaded bundle in the bank under its name and type, held by the key.
  void AddLoadedBundle(int32_t asset_type, AssetBundle bundle, const std::string& ctrl_key);

  AssetBank& GetAssetBank() { return *_asset_bank; }

  // --- typed readers (GameAssetMgrReaders.cpp) ----------------------------------------------
  // T is engine::Sprite, engine::Texture or AssetBundle::Asset (a copy of the entry: templates,
  // animation data, sounds, texts). An object name matches with or without its extension.
  // Nothing (or an empty list) while the bundle is missing or still loading.

  // The object named GetAssetLocalPath(name) in the bundle of GetAssetName(name).
  template <class T = engine::Sprite>
  std::shared_ptr<T> Load(int32_t asset_type, std::string_view name) const;
  // The object asset_local_path in the bundle of the path `name`, its type taken from the path.
  template <class T = engine::Sprite>
  std::shared_ptr<T> Load(std::string_view name, std::string_view asset_local_path) const;
  // Every object of kind T in the bundle of the path, in bundle order.
  template <class T = engine::Sprite>
  std::vector<std::shared_ptr<T>> LoadAll(int32_t asset_type, std::string_view name) const;
  // The object fileName in the sprite-animation bundle asset_name.
  template <class T>
  std::shared_ptr<T> LoadSSPAsset(std::string_view asset_name, std::string_view fileName) const;

  std::shared_ptr<engine::Sprite> Load2_chara_icon(int32_t chara_id, int32_t pose,
                                                   int32_t costume) const;
  std::shared_ptr<engine::Sprite> Load2_chara_cutin(int32_t chara_id, int32_t pose, int32_t costume,
                                                    int32_t no) const;
  std::shared_ptr<engine::Sprite> Load2_chara_league(int32_t chara_id, std::string_view name) const;
  // The "_mini" picture of the light bundle while the light drawing mode is on.
  std::shared_ptr<engine::Sprite> Load2_chara_league_face(int32_t chara_id,
                                                          std::string_view name) const;
  std::shared_ptr<engine::Sprite> Load2_chara_uniform2(int32_t uniform_id,
                                                       std::string_view name) const;
  std::shared_ptr<engine::Sprite> Load2_chara_uniform3(std::string_view uniform_id,
                                                       std::string_view name) const;
  // Takes the item's image id.
  std::shared_ptr<engine::Sprite> Load2_item(int32_t image_id) const;
  // The animation template "prefab/<name>" of the bundle "ssp5/<ssp_id>", for a sprite-animation
  // player to copy; it stays until the bundle is released. Null while the bundle is missing.
  const engine::SceneObject* Load2_ssp(std::string_view ssp_id, std::string_view name) const;
  // The animation templates (".prefab" entries) of the match, shoot-out and scout bundles.
  std::shared_ptr<AssetBundle::Asset> Load2_league_ssp(std::string_view league_ssp_id) const;
  std::shared_ptr<AssetBundle::Asset> Load2_league_pk_ssp(std::string_view league_pk_ssp_id) const;
  // Logs a warning when nothing is found.
  std::shared_ptr<AssetBundle::Asset> Load2_scout_ssp(std::string_view scout_ssp_id,
                                                      std::string_view name) const;
  std::vector<std::shared_ptr<engine::Sprite>> LoadAll2_bg(int32_t bg_id) const;
  std::vector<std::shared_ptr<engine::Sprite>> LoadAll2_league_bg(int32_t league_bg_id) const;
  std::vector<std::shared_ptr<engine::Sprite>> LoadAll2_league_skill_ssp(
      std::string_view skill_type_name, int32_t effect_id) const;
  std::shared_ptr<engine::Sprite> Load_EventBanner(int32_t banner_no) const;
  // The texture sets of the match, the shoot-out (both leave out missing textures) and the
  // skill mixer (one slot, null when missing).
  std::vector<std::shared_ptr<engine::Texture>> LoadAll_league_ssp_texutre() const;
  std::vector<std::shared_ptr<engine::Texture>> LoadAll_league_pk_ssp_texutre() const;
  std::vector<std::shared_ptr<engine::Texture>> LoadAll_skill_mixer_ssp_texutre() const;

 private:
  // The local file of a heroine bundle: install folder up to 100, data cache above.
  static std::string CharaLocalPath(int32_t chara_id, std::string_view server_file,
                                    bool& is_install);

  // The heroine kinds: nothing for a negative chara_id; the local file by CharaLocalPath.
  void StartCharaLoad(engine::Component* requester, int32_t asset_type, int32_t chara_id,
                      std::string bank_name, const std::string& ctrl_key, int32_t prio,
                      Callback write_end, Callback loading_end, Callback not_found = {});
  // The disk-only end of StartLoadAsset: at once when the file is there, else a queued
  // download through the data loader.
  void StartDiskLoad(engine::Component* requester, AssetLoadInfo info);
  // A voice pack's request: server file, local file under the heroine's folder.
  static AssetLoadInfo VoiceInfo(int32_t chara_id, std::string server_file,
                                 std::string_view local_name, const std::string& ctrl_key,
                                 Callback callback, Callback not_found);
  // The write-end callback of a _ToDisk bundle: a_callback, then the bundle leaves the key.
  Callback DropAfterWrite(const std::string& ctrl_key, std::string bank_name, Callback a_callback);

  std::shared_ptr<AssetBank> _asset_bank;
  // Filled by the const reader Load2_ssp; emptied of released bundles' templates on release.
  mutable SspTemplateShelf _ssp_templates;
  std::map<std::string, int32_t, std::less<>> _cacheCtrlKeyDict;
};

// Hands out control keys for windows that open again and again, releasing the oldest once
// more than the capacity are out.
class AssetLoadKeyController {
 public:
  explicit AssetLoadKeyController(int32_t max_key_num) : _maxKeyNum(max_key_num) {}
  // prefix + "_ALKC_" + counter.
  std::string GenerateAndRelease(const std::string& prefixStr);
  void CheckNumAndRelease();
  void ReleaseAll();
  const std::vector<std::string>& Keys() const { return _loadKeyList; }

 private:
  std::vector<std::string> _loadKeyList;
  int32_t _keyCounter = 0;
  int32_t _maxKeyNum;
};

}  // namespace GameLib
