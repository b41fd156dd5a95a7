// Common's configuration group: server URLs, cache numbers, version and platform, local
// folders, and the hooks through which net/ and data/ supply passwords, cipher and user id.

#pragma once

// Process-wide configuration of Common: server base URLs and folders, cache numbers, version
// and platform identity, the cipher passwords, the local folders and the URL builders.
// Main thread only, except that the master-data thread reads the install path and the
// response password after the main thread has filled them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"

struct CommonConfig {
  static constexpr std::string_view BIN_VERSION_ANDROID = "6.1.1";
  static constexpr int32_t SCREEN_WIDTH = 1138;
  static constexpr int32_t SCREEN_HEIGHT = 640;
  static constexpr std::string_view LOCAL_DATA_PATH = "user_data.dat";
  // Joined directly to the received asset domain, without the asset folder.
  static constexpr std::string_view PLACEHOLDER_IMAGE_PATH = "/cmn/banner/452x106/0702.png?t=0";

  // Set and read by the install step.
  static inline bool ENABLE_INSTALL = true;
  static inline bool INSTALL_TYPE_CACHE = true;
  static inline bool IS_PRE_PRODUCTION = false;
  static inline std::string WEB_CACHE_NO = "0";
  static inline std::string DATA_CACHE_NO = "0";
  static inline std::string ADV_FILE_CACHE_NO = "0";
  static inline int32_t ITEM_CACHE_NO = -1;
  static inline int32_t BG_CACHE_NO = -1;
  static inline int32_t LEAGUE_BG_CACHE_NO = -1;
  static inline int32_t SSP_CACHE_NO = -1;
  static inline int32_t ASSET_CACHE_NO = -1;
  static inline int32_t UNIFORM_CACHE_NO = -1;
  static inline int32_t CHARA_CACHE_NO = -1;
  static inline std::string PLATFORM_NAME = "android";
  static inline bool IS_VER6_MODE = true;
  static inline bool IS_RELEASE_NO_CATEGORY_ASSET = true;

  // An empty picture: a sprite over a 1x1 black texture, rect (0,0,1,1), pivot at the origin.
  static std::shared_ptr<engine::Sprite> DummySprite();

  // ---- Providers installed by higher subsystems at start-up ----
  // Entries "s1", "s2", "s3" of the key resource (net/).
  using SecretKeyProvider = std::function<std::string(std::string_view entry)>;
  static void SetSecretKeyProvider(SecretKeyProvider provider);
  // The token cipher (net/): base64 output of Encrypt (none when the cipher fails), base64
  // input of Decrypt.
  using TextTransform = std::function<std::string(std::string_view)>;
  using TokenEncrypt = std::function<std::optional<std::string>(std::string_view)>;
  static void SetTokenCipher(TokenEncrypt encrypt, TextTransform decrypt);
  // The account's user id (data/); -1 (no account) until installed.
  static void SetUserIdProvider(std::function<int32_t()> provider);
  // Network reachability 0 none, 1 carrier data, 2 local network; 2 until installed.
  static void SetReachabilityProvider(std::function<int32_t()> provider);

  // ---- Passwords (cached once non-empty, until a provider is installed again; an empty
  // answer is asked again next time) ----
  static std::string REQUEST_ENCRYPT_STR();
  static std::string RESPONSE_ENCRYPT_STR();
  static std::string DES_PASS();
  // The token cipher; none (logged) when it fails or is not installed. Encrypt gives the
  // empty text then.
  static std::optional<std::string> TryEncrypt(std::string_view text);
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view text);

  static int32_t OSVersion() { return _osVersion; }
  static void SetOSVersion(int32_t version) { _osVersion = version; }
  static const std::string& DeviceName() { return _deviceName; }
  static void SetDeviceName(std::string name) { _deviceName = std::move(name); }

  // ---- Server base URLs ----
  // The built-in defaults: bootstrap, web and page domains on the API host, the asset domain
  // on the asset host, the information base URL on the API host + "php/". Each ends in "/".
  static void SetServerBaseURLs(std::string api_base, std::string asset_base);

  // Whether SetHTTPSMode(false) may turn an https base URL into http. The default allows it
  // only for loopback hosts (engine::IsLoopbackUrl: a 127.0.0.0/8 or ::1 literal, or
  // "localhost"), so a server answer cannot downgrade the traffic to the servers.
  enum class CleartextPolicy { Never, LoopbackOnly, Always };
  static void SetCleartextPolicy(CleartextPolicy policy) { _cleartext_policy = policy; }

  // true: "http://" becomes "https://", false: "https://" becomes "http://" (where the
  // cleartext policy allows it), in the default web, asset and page domains and in each
  // received domain that is set. The bootstrap domains and the information URL keep theirs.
  static void SetHTTPSMode(bool is_https_mode);

  static const std::string& domain_domain1() { return BEGIN_DOMAIN_1; }
  static const std::string& domain_domain2() { return BEGIN_DOMAIN_2; }
  static const std::string& WEB_DOMAIN_DEFAULT() { return WEB_DOMAIN; }
  static const std::string& ASSET_DOMAIN_DEFAULT() { return ASSET_DOMAIN; }
  static const std::string& PAGE_DOMAIN_DEFAULT() { return PAGE_DOMAIN; }

  // Received domains (the domain lookup stores "https://" + value + "/"); null when unset.
  static const std::optional<std::string>& web_domain() { return _web_domain; }
  static const std::optional<std::string>& asset_domain() { return _asset_domain; }
  static const std::optional<std::string>& page_domain() { return _page_domain; }
  static void set_web_domain(std::optional<std::string> v) { _web_domain = std::move(v); }
  static void set_asset_domain(std::optional<std::string> v) { _asset_domain = std::move(v); }
  static void set_page_domain(std::optional<std::string> v) { _page_domain = std::move(v); }
  static bool isSetDomain() { return _web_domain.has_value() && _asset_domain.has_value(); }
  static void ResetDomain();

  // Base URL (received or default) + folder, joined as they are.
  static std::string RequestDomain();
  static std::string RequestDomainAsset();
  static std::string RequestDomainPage();
  static const std::string& WebFolder() { return WEB_FOLDER; }
  static const std::string& AssetFolder() { return ASSET_FOLDER; }
  static const std::string& PageFolder() { return PAGE_FOLDER; }
  static void SetWebFolder(std::string folder) { WEB_FOLDER = std::move(folder); }
  static void SetAssetFolder(std::string folder) { ASSET_FOLDER = std::move(folder); }
  static void SetPageFolder(std::string folder) { PAGE_FOLDER = std::move(folder); }
  static void SetInformationBaseURL(std::string url) { INFORMATION_BASE_URL = std::move(url); }

  // ---- URL builders (the web ones escape nothing; callers escape their own values) ----
  static std::string AddURLGetQuery(std::string_view url, std::string_view query);
  static std::string GetWebServerURL(std::string_view local_url);
  static std::string GetWebPageServerURL(std::string_view local_url);
  // cache_no null: DATA_CACHE_NO. "?t=" is appended even when the path holds a "?". The path's
  // bytes that no address carries as they are (spaces, control and non-ASCII characters, "#")
  // are percent-encoded.
  static std::string GetDataServerURL(std::string_view local_url, std::string_view folder,
                                      std::optional<std::string_view> cache_no = std::nullopt);
  // The asset server's platform folder, the path with "?" and "#" encoded too, "?t=".
  static std::string GetTargetDataServerURL(
      std::string_view local_url, std::optional<std::string_view> cache_no = std::nullopt);
  // 0: first bootstrap domain, any other number the second.
  static std::string GetDomainServerURL(int32_t a_no);
  static std::string GetInformationServerURL(std::string_view local_url);

  // ---- Local folders (the engine holds the platform folders) ----
  static std::string ApplicationPresistentDataPath();
  static std::string ApplicationStreamingAssetsPath();
  static std::string ApplicationTemporaryCachePath();
  static std::string GetInstallDirPath();  // persistent + "/data/"
  // The only way a path in the install folder is made: the install folder + the relative
  // name, when the name stays inside the folder (engine::ConfinedPath, which logs a refusal
  // under `user`); none otherwise.
  static std::optional<std::string> GetConfinedInstallFilePath(std::string_view local_path,
                                                               std::string_view user);
  // The same for the program's own names; a refused name gives the empty path, which names
  // no file.
  static std::string GetLocalInstallFilePath(std::string_view local_path);
  static std::string GetLocalFilePath(std::string_view local_path);  // persistent + "/" + path
  static std::string getStreamFolderFilePath();
  static std::string GetDataCacheDirPath();       // persistent + "/Cache/"
  static std::string GetDataEventCacheDirPath();  // persistent + "/EventCache/"

  // ---- Version and platform ----
  static std::string GetBinVersion() { return std::string(BIN_VERSION_ANDROID); }
  static int32_t GetPlatformType() { return 2; }
  static int32_t GetOSType() { return 2; }
  static bool IsTargetPlatform(int32_t targetPlatformBits) { return (targetPlatformBits & 2) != 0; }
  static bool IsNetwork() { return getNetWork() != 0; }
  static int32_t getNetWork();

  static constexpr int32_t DEFAULT_DATA_DOWNLOAD_TIME_OUT = 30;
  static int32_t DataDownloadTimeOut() { return _dataDownloadTimeOut; }
  // Seconds; a value that is not positive (a server's -1 for "none") takes the default, so no
  // download waits for ever on a server that never finishes.
  static void SetDataDownloadTimeOut(int32_t seconds) {
    _dataDownloadTimeOut = seconds > 0 ? seconds : DEFAULT_DATA_DOWNLOAD_TIME_OUT;
  }

 private:
  static std::string CachedPassword(std::string& cache, std::string_view entry);
  static int32_t UserId();

  static constexpr std::string_view kDefaultApiBase = "https://api.pitchside.example/";
  static constexpr std::string_view kDefaultAssetBase = "https://assets.pitchside.example/";
  static inline std::string BEGIN_DOMAIN_1{kDefaultApiBase};
  static inline std::string BEGIN_DOMAIN_2{kDefaultApiBase};
  static inline std::string WEB_DOMAIN{kDefaultApiBase};
  static inline std::string ASSET_DOMAIN{kDefaultAssetBase};
  static inline std::string PAGE_DOMAIN{kDefaultApiBase};
  static inline std::string INFORMATION_BASE_URL = std::string(kDefaultApiBase) + "php/";

  static inline std::optional<std::string> _web_domain;
  static inline std::optional<std::string> _asset_domain;
  static inline std::optional<std::string> _page_domain;
  static inline std::string WEB_FOLDER = "web/php/";
  static inline std::string ASSET_FOLDER = "/";
  static inline std::string PAGE_FOLDER = "page/php/";
  static inline CleartextPolicy _cleartext_policy = CleartextPolicy::LoopbackOnly;

  static inline int32_t _osVersion = 0;
  static inline std::string _deviceName;
  static inline int32_t _dataDownloadTimeOut = DEFAULT_DATA_DOWNLOAD_TIME_OUT;
  static inline std::string _s1, _s2, _s3;
};
