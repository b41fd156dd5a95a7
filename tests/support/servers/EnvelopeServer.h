#pragma once

// A loopback game server that speaks the client's envelope: it reads the "req_data" field
// (JSON enciphered under the request password) of each request and answers JSON records in
// the text form (a four-byte head, then the protected text under the response password,
// optionally gzip + base64 under the "NXL-COMPRESS" header). Header-only, so only the test
// programs that link pitch_net use it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/record/Json.h"
#include "foundation/record/Value.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/GZipSimple.h"
#include "tests/support/servers/LoopbackServer.h"

namespace testsupport {

class EnvelopeServer {
 public:
  // The request ("s1") and response ("s2") passwords the client uses.
  EnvelopeServer(std::string request_password, std::string response_password)
      : _request_password(std::move(request_password)),
        _response_password(std::move(response_password)) {}

  const std::string& request_password() const { return _request_password; }
  const std::string& response_password() const { return _response_password; }

  // One received request with its envelope opened.
  struct Call {
    std::string method;
    std::string path;
    std::string query;
    Dict fields;             // the JSON object of "req_data", values as sent (texts)
    bool enveloped = false;  // "req_data" was present and opened
    std::optional<std::string> Field(std::string_view name) const {
      const Value* v = fields.Find(name);
      if (!v) return std::nullopt;
      return v->ToText();
    }
  };

  using Handler = std::function<LoopbackResponse(const Call& call)>;

  std::string BaseUrl() const { return _server.Url("/"); }
  std::string Url(const std::string& path) const { return _server.Url(path); }
  LoopbackServer& loopback() { return _server; }

  // Answers every request on `path` with this JSON text.
  void Answer(const std::string& path, std::string json) {
    _server.Serve("*", path, TextAnswer(json));
  }
  // Answers by the decoded request (called on the server's thread).
  void Handle(const std::string& path, Handler handler) {
    LoopbackResponse response;
    response.handler = [this, handler = std::move(handler)](const LoopbackRequest& request) {
      return handler(Decode(request));
    };
    _server.Serve("*", path, std::move(response));
  }

  // A text-form body: any four bytes, then the protected JSON text.
  LoopbackResponse TextAnswer(std::string_view json, bool gzip = false) const {
    std::string payload(json);
    if (gzip) {
      const auto zipped = GZipSimple::Compress(json);
      payload = Base64::Encode(zipped);
    }
    LoopbackResponse response("TEXT" + TextUtil::EncryptText(payload, _response_password).value());
    if (gzip) response.Header("NXL-COMPRESS", "gzip");
    return response;
  }

  // Every request received so far, on `path` only when given.
  std::vector<Call> Calls(const std::string& path = "") const {
    std::vector<Call> calls;
    for (const auto& request : _server.Requests()) {
      if (path.empty() || request.path == path) calls.push_back(Decode(request));
    }
    return calls;
  }

  Call Decode(const LoopbackRequest& request) const {
    Call call;
    call.method = request.method;
    call.path = request.path;
    call.query = request.query;
    if (auto envelope = request.Field("req_data")) {
      int error = 0;
      const std::string json = TextUtil::DecryptText(*envelope, _request_password, error);
      if (error == 0) {
        if (auto value = Json::Parse(json); value && value->IsDict()) {
          call.fields = *value->TryGetDict();
          call.enveloped = true;
        }
      }
    }
    return call;
  }

 private:
  const std::string _request_password;
  const std::string _response_password;
  LoopbackServer _server;
};

}  // namespace testsupport
