#include "social_data/posting/PostingConfig.h"

#include <cstdlib>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"

namespace Posting {

namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string FromFile(const Dict* file, const char* key) {
  const Value* value = file ? file->Find(key) : nullptr;
  return value && value->IsText() ? value->ToText() : "";
}

}  // namespace

ServiceConfig ServiceConfig::Load() {
  ServiceConfig config;
  config.service_url = FromEnvironment(URL_ENV);
  config.consumer_key = FromEnvironment(KEY_ENV);
  config.consumer_secret = FromEnvironment(SECRET_ENV);
  if (!config.IsComplete()) {
    const std::string path = Common::GetLocalFilePath(FILE_NAME);
    std::optional<Value> file;
    if (engine::Files::Exists(path)) {
      file = Json::Parse(TextUtil::LoadTextFile(path));
      if (!file || !file->IsDict())
        engine::LogError("posting service: " + path + " is not a JSON object");
    }
    const Dict* values = file ? file->TryGetDict() : nullptr;
    if (config.service_url.empty()) config.service_url = FromFile(values, "service_url");
    if (config.consumer_key.empty()) config.consumer_key = FromFile(values, "consumer_key");
    if (config.consumer_secret.empty())
      config.consumer_secret = FromFile(values, "consumer_secret");
  }
  if (!config.service_url.empty() && !config.service_url.ends_with('/')) {
    config.service_url.push_back('/');
  }
  return config;
}

}  // namespace Posting
