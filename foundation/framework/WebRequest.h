// WebRequest, the framework's single GET or POST with headers, progress and a time-out
// counted in frames.

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "engine/scene/ObjRef.h"

namespace Kestrel::Forge {

// One GET or POST of the framework with a frame-counted time-out, run by a step routine on its
// owner. Make it with std::make_shared: the routine holds it until the transfer ends.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using FinishedDelegate = std::function<void(const engine::HttpTransfer& www)>;
  using CancelDelegate = std::function<void()>;

  WebRequest(engine::Component* owner, std::string url);

  void OnDone(FinishedDelegate f) { _onDone = std::move(f); }
  void OnFail(FinishedDelegate f) { _onFail = std::move(f); }
  void OnCancel(CancelDelegate f) { _onCancel = std::move(f); }
  float TimeoutSec() const { return _timeoutSec; }
  void TimeoutSec(float seconds) { _timeoutSec = seconds; }
  // A POST of these bytes; without them the request is a GET.
  void SetPostData(std::vector<std::uint8_t> bytes) { _postData = std::move(bytes); }
  void SetHeaders(std::map<std::string, std::string> headers) { _headers = std::move(headers); }
  // False (logged, nothing changed) for a name already present.
  bool AddHeader(const std::string& name, const std::string& value);

  // Starts the transfer on the owner; false (logged) when the owner is gone.
  bool Send();
  float GetProgress() const { return _www ? _www.progress() : 0.0f; }
  void Cancel();

 private:
  static engine::Routine SendCoroutine(std::shared_ptr<WebRequest> self);

  engine::ObjRef<engine::Component> _owner;
  std::string _url;
  float _timeoutSec = 10.0f;
  FinishedDelegate _onDone;
  FinishedDelegate _onFail;
  CancelDelegate _onCancel;
  std::unique_ptr<engine::HttpClient> _client;
  engine::HttpTransfer _www;
  std::optional<std::vector<std::uint8_t>> _postData;
  std::map<std::string, std::string> _headers;
  bool _isCancel = false;
};

}  // namespace Kestrel::Forge
