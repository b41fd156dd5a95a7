// Reading the launch link from the plug-in and choosing and retiring the code sent with requests.
#include "net/device/URLSchemeReader.h"

#include "engine/io/Log.h"
#include "net/device/DevicePlugin.h"

namespace {

// Decides which launch-link code goes out with a request and when the plug-in's link data is
// dropped. Init must run first; until then Plugin() logs an error and the calls act as if there
// were no link. GetCodeForRequest reads the pair without consuming it, so successive requests
// carry the same code, and RetireCode ends that once the server has answered. The caller owns
// last_delivered, which links the two.
kst7203Activity* g_clsObj = nullptr;  // _clsObj: the plug-in instance taken by Init

}  // namespace

void URLSchemeReader::Init() {
  g_clsObj = &kst7203Activity::GetInstance();
}

kst7203Activity* URLSchemeReader::Plugin() {
  if (!g_clsObj) engine::LogError("URLSchemeReader: used before Init");
  return g_clsObj;
}

bool URLSchemeReader::ExistURLSchemeData() {
  kst7203Activity* plugin = Plugin();
  return plugin && plugin->existURLSchemeData();
}

std::optional<std::string> URLSchemeReader::GetURLSchemeParam(std::string_view key) {
  kst7203Activity* plugin = Plugin();
  if (!plugin) return std::nullopt;
  return plugin->getURLSchemeParam(key);
}

void URLSchemeReader::DeleteURLSchemeData() {
  if (kst7203Activity* plugin = Plugin()) plugin->deleteURLSchemeData();
}

std::optional<URLSchemeReader::Code> URLSchemeReader::GetCodeForRequest(
    const std::optional<Code>& last_delivered) {
  if (!ExistURLSchemeData()) return std::nullopt;
  std::optional<std::string> id = GetURLSchemeParam(ID_KEY);
  std::optional<std::string> param = GetURLSchemeParam(PARAM_KEY);
  if (!id || !param) {
    DeleteURLSchemeData();
    return std::nullopt;
  }
  Code code{std::move(*id), std::move(*param)};
  // Both fields are compared: after {"7","a"} was delivered, the same pair is dropped here, while
  // {"7","b"} still goes out.
  if (last_delivered && *last_delivered == code) {
    DeleteURLSchemeData();
    return std::nullopt;
  }
  return code;
}

void URLSchemeReader::RetireCode(std::optional<Code>& last_delivered) {
  // The pair must be read before the delete below, which forgets it. An incomplete link leaves
  // last_delivered as it was.
  if (ExistURLSchemeData()) {
    std::optional<std::string> id = GetURLSchemeParam(ID_KEY);
    std::optional<std::string> param = GetURLSchemeParam(PARAM_KEY);
    if (id && param) last_delivered = Code{std::move(*id), std::move(*param)};
  }
  DeleteURLSchemeData();
}
