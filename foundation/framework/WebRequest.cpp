// WebRequest: headers, sending on the owner, cancel, and the routine that waits for the
// transfer or its time-out.

#include "foundation/framework/WebRequest.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace Kestrel::Forge {

WebRequest::WebRequest(engine::Component* owner, std::string url)
    : _owner(owner), _url(std::move(url)) {}

bool WebRequest::AddHeader(const std::string& name, const std::string& value) {
  if (!_headers.emplace(name, value).second) {
    engine::LogError("Kestrel.Forge.WebRequest.AddHeader: header " + name + " is set already");
    return false;
  }
  return true;
}

bool WebRequest::Send() {
  engine::Component* owner = _owner.get();
  if (owner == nullptr) {
    engine::LogError("Kestrel.Forge.WebRequest.Send: the owner component is gone");
    return false;
  }
  owner->StartRoutine(SendCoroutine(shared_from_this()), "SendCoroutine");
  return true;
}

void WebRequest::Cancel() {
  if (!_www || _isCancel) return;
  _www.Cancel();
  _www = engine::HttpTransfer();
  _isCancel = true;
}

engine::Routine WebRequest::SendCoroutine(std::shared_ptr<WebRequest> self) {
  auto request = [&] {
    if (!self->_postData) return engine::HttpRequest::Get(self->_url);
    std::string body(self->_postData->begin(), self->_postData->end());
    return engine::HttpRequest::Post(self->_url, std::move(body), "application/octet-stream");
  }();
  for (const auto& [name, value] : self->_headers) request.Header(name, value);
  self->_client = std::make_unique<engine::HttpClient>();
  self->_www = self->_client->Send(request);
  float timer = 0.0f;
  while (!self->_isCancel && !self->_www.isDone()) {
    if (timer > self->_timeoutSec) {
      self->Cancel();
      break;
    }
    timer += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  if (self->_isCancel) {
    if (self->_onCancel) self->_onCancel();
  } else if (self->_www.response().error.empty()) {
    if (self->_onDone) self->_onDone(self->_www);
  } else if (self->_onFail) {
    self->_onFail(self->_www);
  }
}

}  // namespace Kestrel::Forge
