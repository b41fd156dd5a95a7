#include "debug/panel/DebugSend.h"

#include "data/debug/DeveloperBuild.h"
#include "engine/io/Log.h"
#include "engine/io/OAuth1.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "net/request/HttpSimple.h"

namespace DebugSend {

namespace {
constexpr float kGetTimeoutSeconds = 200.0f;
}

bool IsAllowed() {
  if (Developer::IsDeveloperBuild()) return true;
  engine::LogError("debug panel: test requests exist only in developer builds");
  return false;
}

std::string QueryPair(std::string_view name, std::string_view value) {
  return engine::OAuth1::PercentEncode(name) + "=" + engine::OAuth1::PercentEncode(value);
}

std::string ShapeP(std::string_view path, int32_t user_id) {
  return Common::GetWebServerURL(
      Common::AddURLGetQuery(path, QueryPair("user_id", std::to_string(user_id))));
}

std::string ShapeS(std::string_view path, const QueryPairs& pairs) {
  std::string url = Common::GetWebServerURL(path);
  for (const auto& [name, value] : pairs) url = Common::AddURLGetQuery(url, QueryPair(name, value));
  return url;
}

std::shared_ptr<HttpLoader> Queued(std::string_view path, const Dict& fields, const char* key) {
  if (!IsAllowed()) return nullptr;
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(path), &fields, 0, true);
  loader->StartRequest();
  return loader;
}

bool PlainGet(engine::Component* host, const std::string& url, std::function<void()> done) {
  if (!IsAllowed()) return false;
  auto get = HttpSimple::Create(host, url);
  get->SetTimeout(kGetTimeoutSeconds);
  get->SetOnDone([done = std::move(done)](const engine::HttpResponse&) {
    Common::Log("debug panel: GET done");
    if (done) done();
  });
  get->Request();
  return true;
}

bool GetThenQueued(engine::Component* host, const std::string& url, std::string path) {
  return PlainGet(host, url, [path = std::move(path)] { Queued(path, Dict{}); });
}

}  // namespace DebugSend
