// Common's configuration: the installed provider hooks, cached passwords, token cipher calls,
// domain switching between https and http, and the URL builders.

#include "foundation/common/CommonConfig.h"

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/HttpUrl.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/UrlEncode.h"
#include "engine/text/Strings.h"

namespace {

// Installed once at start-up by the subsystems that own these facilities.
CommonConfig::SecretKeyProvider g_secret_keys;
CommonConfig::TokenEncrypt g_encrypt;
CommonConfig::TextTransform g_decrypt;
std::function<int32_t()> g_user_id;
std::function<int32_t()> g_reachability;

}  // namespace

std::shared_ptr<engine::Sprite> CommonConfig::DummySprite() {
  static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
      engine::Texture::Create(1, 1, engine::Color{0, 0, 0, 1}, "DummySprite"),
      engine::Rect{0, 0, 1, 1}, engine::Vec2{0, 0});
  return sprite;
}

void CommonConfig::SetSecretKeyProvider(SecretKeyProvider provider) {
  g_secret_keys = std::move(provider);
  // Passwords read from the old source must not outlive it.
  _s1.clear();
  _s2.clear();
  _s3.clear();
}

void CommonConfig::SetTokenCipher(TokenEncrypt encrypt, TextTransform decrypt) {
  g_encrypt = std::move(encrypt);
  g_decrypt = std::move(decrypt);
}

void CommonConfig::SetUserIdProvider(std::function<int32_t()> provider) {
  g_user_id = std::move(provider);
}

void CommonConfig::SetReachabilityProvider(std::function<int32_t()> provider) {
  g_reachability = std::move(provider);
}

std::string CommonConfig::CachedPassword(std::string& cache, std::string_view entry) {
  if (!cache.empty()) return cache;
  if (!g_secret_keys) {
    engine::LogError("Common: no key resource reader installed; password " + std::string(entry) +
                     " is empty");
    return std::string();
  }
  cache = g_secret_keys(entry);
  return cache;
}

std::string CommonConfig::REQUEST_ENCRYPT_STR() {
  return CachedPassword(_s1, "s1");
}
std::string CommonConfig::RESPONSE_ENCRYPT_STR() {
  return CachedPassword(_s2, "s2");
}
std::string CommonConfig::DES_PASS() {
  return CachedPassword(_s3, "s3");
}

std::optional<std::string> CommonConfig::TryEncrypt(std::string_view text) {
  if (!g_encrypt) {
    engine::LogError("Common.Encrypt: no token cipher installed");
    return std::nullopt;
  }
  std::optional<std::string> result = g_encrypt(text);
  if (!result) engine::LogError("Common.Encrypt: the token cipher failed");
  return result;
}

std::string CommonConfig::Encrypt(std::string_view text) {
  return TryEncrypt(text).value_or(std::string());
}

std::string CommonConfig::Decrypt(std::string_view text) {
  if (!g_decrypt) {
    engine::LogError("Common.Decrypt: no token cipher installed");
    return std::string();
  }
  return g_decrypt(text);
}

int32_t CommonConfig::UserId() {
  return g_user_id ? g_user_id() : -1;
}

int32_t CommonConfig::getNetWork() {
  return g_reachability ? g_reachability() : 2;
}

void CommonConfig::SetServerBaseURLs(std::string api_base, std::string asset_base) {
  BEGIN_DOMAIN_1 = api_base;
  BEGIN_DOMAIN_2 = api_base;
  WEB_DOMAIN = api_base;
  PAGE_DOMAIN = api_base;
  INFORMATION_BASE_URL = api_base + "php/";
  ASSET_DOMAIN = std::move(asset_base);
}

void CommonConfig::SetHTTPSMode(bool is_https_mode) {
  auto apply = [is_https_mode](std::string& url) {
    if (is_https_mode) {
      engine::ReplaceAll(url, "http://", "https://");
      return;
    }
    if (url.find("https://") == std::string::npos) return;
    const bool allowed =
        _cleartext_policy == CleartextPolicy::Always ||
        (_cleartext_policy == CleartextPolicy::LoopbackOnly && engine::IsLoopbackUrl(url));
    if (!allowed) {
      engine::LogWarning("Common.SetHTTPSMode: keeping https for " + url +
                         " (cleartext not allowed)");
      return;
    }
    engine::ReplaceAll(url, "https://", "http://");
  };
  apply(WEB_DOMAIN);
  apply(ASSET_DOMAIN);
  apply(PAGE_DOMAIN);
  for (auto* received : {&_web_domain, &_asset_domain, &_page_domain}) {
    if (received->has_value()) apply(**received);
  }
}

void CommonConfig::ResetDomain() {
  _web_domain.reset();
  _asset_domain.reset();
  _page_domain.reset();
}

std::string CommonConfig::RequestDomain() {
  return _web_domain.value_or(WEB_DOMAIN) + WEB_FOLDER;
}

std::string CommonConfig::RequestDomainAsset() {
  return _asset_domain.value_or(ASSET_DOMAIN) + ASSET_FOLDER;
}

std::string CommonConfig::RequestDomainPage() {
  return _page_domain.value_or(PAGE_DOMAIN) + PAGE_FOLDER;
}

std::string CommonConfig::AddURLGetQuery(std::string_view url, std::string_view query) {
  std::string out(url);
  out.push_back(url.find('?') == std::string_view::npos ? '?' : '&');
  out += query;
  return out;
}

std::string CommonConfig::GetWebServerURL(std::string_view local_url) {
  std::string url = AddURLGetQuery(RequestDomain() + std::string(local_url), "t=" + WEB_CACHE_NO);
  return AddURLGetQuery(url, "k=" + std::to_string(UserId()));
}

std::string CommonConfig::GetWebPageServerURL(std::string_view local_url) {
  std::string url =
      AddURLGetQuery(RequestDomainPage() + std::string(local_url), "t=" + WEB_CACHE_NO);
  return AddURLGetQuery(url, "k=" + std::to_string(UserId()));
}

std::string CommonConfig::GetDataServerURL(std::string_view local_url, std::string_view folder,
                                           std::optional<std::string_view> cache_no) {
  // A caller's own query ("?") stays; what no address carries is encoded.
  static const std::string keep = std::string(engine::kUrlPathKeep) + "?";
  return RequestDomainAsset() + std::string(folder) + engine::PercentEncodeUrl(local_url, keep) +
         "?t=" + std::string(cache_no.value_or(DATA_CACHE_NO));
}

std::string CommonConfig::GetTargetDataServerURL(std::string_view local_url,
                                                 std::optional<std::string_view> cache_no) {
  // A path only: names from the server cannot start a query or a fragment.
  return RequestDomainAsset() + PLATFORM_NAME + "/" +
         engine::PercentEncodeUrl(local_url, engine::kUrlPathKeep) +
         "?t=" + std::string(cache_no.value_or(DATA_CACHE_NO));
}

std::string CommonConfig::GetDomainServerURL(int32_t a_no) {
  const std::string& base = a_no == 0 ? BEGIN_DOMAIN_1 : BEGIN_DOMAIN_2;
  return AddURLGetQuery(base + "web/common/exe_domain.php", "k=" + std::to_string(UserId()));
}

std::string CommonConfig::GetInformationServerURL(std::string_view local_url) {
  return INFORMATION_BASE_URL + std::string(local_url);
}

std::string CommonConfig::ApplicationPresistentDataPath() {
  return engine::Files::DataDir();
}
std::string CommonConfig::ApplicationStreamingAssetsPath() {
  return engine::Resources::Root();
}
std::string CommonConfig::ApplicationTemporaryCachePath() {
  return engine::Files::TempDir();
}

std::string CommonConfig::GetInstallDirPath() {
  return ApplicationPresistentDataPath() + "/data/";
}

std::optional<std::string> CommonConfig::GetConfinedInstallFilePath(std::string_view local_path,
                                                                    std::string_view user) {
  return engine::ConfinedPath(ApplicationPresistentDataPath() + "/data", local_path, user);
}

std::string CommonConfig::GetLocalInstallFilePath(std::string_view local_path) {
  return GetConfinedInstallFilePath(local_path, "Common").value_or(std::string());
}

std::string CommonConfig::GetLocalFilePath(std::string_view local_path) {
  return ApplicationPresistentDataPath() + "/" + std::string(local_path);
}

std::string CommonConfig::getStreamFolderFilePath() {
  return ApplicationStreamingAssetsPath() + "/";
}

std::string CommonConfig::GetDataCacheDirPath() {
  return ApplicationPresistentDataPath() + "/Cache/";
}

std::string CommonConfig::GetDataEventCacheDirPath() {
  return ApplicationPresistentDataPath() + "/EventCache/";
}
