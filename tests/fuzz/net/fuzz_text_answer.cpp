// The text-form answer of the game server as the request runner decodes it (four tag bytes,
// the protected JSON text, base64 of gzip when the header "NXL-COMPRESS" names gzip), then
// the mapping of its "res_code" and "error_id" to an error id. Bit 0 of the mode byte sends
// the gzip header; with bit 1 the target wraps the rest as the server does, and a plain JSON
// object must then come out as it went in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Http.h"
#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"
#include "net/codec/GZipSimple.h"
#include "net/request/HttpRequest2.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string ServerBody(std::string_view json, bool gzip) {
  std::string payload(json);
  if (gzip) payload = Base64::Encode(GZipSimple::Compress(json));
  return "TEXT" + fuzz::Protect(payload, fuzz::kResponsePassword);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const bool gzip = input.mode & 1;
  const bool wrap = input.mode & 2;
  engine::HttpResponse www;
  www.status = 200;
  const std::string body = wrap ? ServerBody(input.text, gzip) : std::string(input.text);
  www.body.assign(body.begin(), body.end());
  if (gzip) www.headers.emplace_back("NXL-COMPRESS", "gzip");

  const Dict answer = HttpRequest2::ParseResposData(www);
  fuzz::CheckRecord(answer);
  HttpRequest2 request;
  (void)request.GetErrorIDResposData(answer);

  if (wrap) {
    const auto sent = Json::Parse(input.text);
    if (sent && sent->IsDict() && !sent->AsDict().Contains(HttpRequest2::ResponceDataMultiMode)) {
      fuzz::Check(answer == sent->AsDict(), "a wrapped JSON answer came out changed");
    }
  }
  return 0;
}
