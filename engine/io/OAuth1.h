// Signing of HTTP requests for a service that authorises by OAuth 1.0a (HMAC-SHA1).
#pragma once

// The client side of OAuth 1.0a request signing: the signature base string built from the
// method, the address and every request parameter, its HMAC-SHA1 signature under the client
// and token secrets, and the "Authorization" header carrying the protocol parameters. The
// secrets go into the signature key only: nothing here logs or sends them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Http.h"

namespace engine::OAuth1 {

// The client credentials, and the token credentials once there are any (empty before).
struct Credentials {
  std::string consumer_key;
  std::string consumer_secret;
  std::string token;
  std::string token_secret;
};

// What varies per request: a fresh nonce, the time in seconds since 1970 UTC, optional
// further protocol parameters (such as "oauth_callback" or "oauth_verifier") and a realm for
// the header (not signed).
struct RequestParams {
  std::string nonce;
  std::int64_t timestamp = 0;
  HttpFields extra_oauth;
  std::string realm;
};

// Percent-encoding of the protocol: every byte but ALPHA, DIGIT and "-._~" as %XY (upper case).
std::string PercentEncode(std::string_view text);

// The base string URI: lower-case scheme and host, the port only when not the scheme's
// default, the path ("/" when none); no query or fragment. Empty for an address that does not
// parse.
std::string BaseStringUri(std::string_view url);

// METHOD&uri&parameters: the address's query parameters (decoded) together with `params`
// (decoded form fields and protocol parameters, "oauth_signature" left out), each name and
// value encoded, sorted by name then value, joined as name=value with "&".
std::string SignatureBaseString(std::string_view method, std::string_view url,
                                const HttpFields& params);

// base64 of HMAC-SHA1(key = encoded consumer secret "&" encoded token secret, base string).
std::string Sign(std::string_view base_string, std::string_view consumer_secret,
                 std::string_view token_secret);

// The value of the "Authorization" header for the request: the protocol parameters
// (consumer key, token when held, signature method, timestamp, nonce, the extra ones)
// and the signature over them and `form_fields`.
std::string AuthorizationHeader(std::string_view method, std::string_view url,
                                const HttpFields& form_fields, const Credentials& credentials,
                                const RequestParams& request);

// 32 hexadecimal digits from the system's random source.
std::string NewNonce();

// A POST of the form to the address, signed now with a new nonce.
HttpRequest SignedPost(std::string url, const HttpForm& form, const Credentials& credentials,
                       const HttpFields& extra_oauth = {});

// The decoded name/value pairs of form text ("a=1&b=x+y"); a pair without "=" has an empty
// value.
HttpFields ParseFormText(std::string_view text);

}  // namespace engine::OAuth1
