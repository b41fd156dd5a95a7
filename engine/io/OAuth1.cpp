/*
 * Turns a request's method, address and parameters into a signed Authorization header. SignedPost
 * draws a nonce and the time and passes them to AuthorizationHeader, which collects the protocol
 * parameters, has SignatureBaseString join them with the query and form fields, and has Sign key
 * the result with both secrets. What is signed must match what is sent, so the header is written
 * from the same list that went into the signature, and one form feeds both signature and body. No
 * state is kept between calls.
 */
#include "engine/io/OAuth1.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/io/HttpUrl.h"
#include "engine/time/Time.h"

namespace engine::OAuth1 {

namespace {

// Ranges are spelled out instead of using isalnum, whose answer depends on the locale; an extra
// unescaped byte would change the signature.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string Base64(const unsigned char* bytes, std::size_t size) {
  // Four characters for each started group of three bytes: a 20-byte digest takes 4 * (22 / 3) =
  // 28. EVP_EncodeBlock also writes a closing null character, which falls on the string's own
  // terminator.
  std::string out(4 * ((size + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return out;
}

// Path of an address: from the first "/" after the authority to the query or fragment.
std::string_view PathOf(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return {};
  const std::string_view rest = url.substr(scheme_end + 3);
  const std::size_t path_start = rest.find_first_of("/?#");
  if (path_start == std::string_view::npos || rest[path_start] != '/') return "/";
  const std::string_view path = rest.substr(path_start);
  return path.substr(0, path.find_first_of("?#"));
}

std::string_view QueryOf(std::string_view url) {
  const std::size_t mark = url.find('?');
  if (mark == std::string_view::npos) return {};
  const std::string_view query = url.substr(mark + 1);
  return query.substr(0, query.find('#'));
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Needed for the table lookup below: a negative char shifted right would index before kHex.
    // Byte 0xE9 gives 14 and 9, so "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string BaseStringUri(std::string_view url) {
  const std::optional<UrlAuthority> authority = ParseUrlAuthority(url);
  if (!authority) return {};
  std::string uri = authority->scheme + "://";
  // ParseUrlAuthority strips the brackets of an IPv6 literal; they go back on here, or its colons
  // would run into the port.
  uri += authority->host.find(':') != std::string::npos ? "[" + authority->host + "]"
                                                        : authority->host;
  const bool default_port = authority->port == -1 ||
                            (authority->scheme == "http" && authority->port == 80) ||
                            (authority->scheme == "https" && authority->port == 443);
  if (!default_port) uri += ":" + std::to_string(authority->port);
  uri += PathOf(url);
  return uri;
}

HttpFields ParseFormText(std::string_view text) {
  HttpFields fields;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    // Skips the empty pieces of "a=1&&b=2".
    if (!pair.empty()) {
      const std::size_t eq = pair.find('=');
      // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its value.
      // Only the first "=" separates: "a=b=c" is name "a" with value "b=c".
      fields.emplace_back(
          UrlDecode(pair.substr(0, eq), true),
          eq == std::string_view::npos ? std::string() : UrlDecode(pair.substr(eq + 1), true));
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return fields;
}

std::string SignatureBaseString(std::string_view method, std::string_view url,
                                const HttpFields& params) {
  std::vector<std::pair<std::string, std::string>> encoded;
  const auto add = [&encoded](const std::pair<std::string, std::string>& field) {
    // The signature cannot cover itself, so one passed in by a caller is dropped.
    if (field.first == "oauth_signature") return;
    encoded.emplace_back(PercentEncode(field.first), PercentEncode(field.second));
  };
  for (const auto& field : ParseFormText(QueryOf(url))) add(field);
  for (const auto& field : params) add(field);
  // Sorts the encoded text, as the protocol asks, which can differ from the raw order: "{" comes
  // after "a", but its encoded form "%7B" comes before it. Pairs compare by name, then value, and
  // repeated parameters are all kept.
  std::sort(encoded.begin(), encoded.end());
  std::string normalized;
  for (const auto& [name, value] : encoded) {
    if (!normalized.empty()) normalized.push_back('&');
    normalized += name + "=" + value;
  }
  std::string upper(method);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The joined parameters are encoded a second time as one piece: "a=1&b=2" becomes
  // "a%3D1%26b%3D2", and a space in a value, already "%20", becomes "%2520". That leaves exactly
  // two bare "&" in the result.
  return upper + "&" + PercentEncode(BaseStringUri(url)) + "&" + PercentEncode(normalized);
}

std::string Sign(std::string_view base_string, std::string_view consumer_secret,
                 std::string_view token_secret) {
  // The "&" stays even while the token secret is empty, as when asking for the first token.
  // Encoding both halves keeps an "&" inside a secret from looking like the separator.
  const std::string key = PercentEncode(consumer_secret) + "&" + PercentEncode(token_secret);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int digest_size = 0;
  if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(base_string.data()), base_string.size(),
            digest.data(), &digest_size)) {
    return {};
  }
  return Base64(digest.data(), digest_size);
}

std::string AuthorizationHeader(std::string_view method, std::string_view url,
                                const HttpFields& form_fields, const Credentials& credentials,
                                const RequestParams& request) {
  HttpFields oauth = {{"oauth_consumer_key", credentials.consumer_key}};
  // Before a token is held the parameter is left out of both signature and header, not sent empty.
  if (!credentials.token.empty()) oauth.emplace_back("oauth_token", credentials.token);
  oauth.emplace_back("oauth_signature_method", "HMAC-SHA1");
  oauth.emplace_back("oauth_timestamp", std::to_string(request.timestamp));
  oauth.emplace_back("oauth_nonce", request.nonce);
  // The extra parameters must join before the copy below, so that they are signed as well as sent.
  oauth.insert(oauth.end(), request.extra_oauth.begin(), request.extra_oauth.end());

  // The form fields go into this copy only: they are signed but travel in the body, so `oauth`,
  // which becomes the header, must not hold them.
  HttpFields signed_params = oauth;
  signed_params.insert(signed_params.end(), form_fields.begin(), form_fields.end());
  oauth.emplace_back("oauth_signature",
                     Sign(SignatureBaseString(method, url, signed_params),
                          credentials.consumer_secret, credentials.token_secret));

  std::string header = "OAuth ";
  bool first = true;
  if (!request.realm.empty()) {
    header += "realm=\"" + request.realm + "\"";
    first = false;
  }
  for (const auto& [name, value] : oauth) {
    if (!first) header += ", ";
    header += PercentEncode(name) + "=\"" + PercentEncode(value) + "\"";
    first = false;
  }
  return header;
}

std::string NewNonce() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  std::string nonce;
  char hex[3];
  for (const unsigned char b : bytes) {
    // Two digits per byte with the leading zero kept (10 gives "0a"), so 16 bytes always make 32
    // characters; `hex` has room for both and the terminator.
    std::snprintf(hex, sizeof hex, "%02x", b);
    nonce += hex;
  }
  return nonce;
}

HttpRequest SignedPost(std::string url, const HttpForm& form, const Credentials& credentials,
                       const HttpFields& extra_oauth) {
  RequestParams request;
  request.nonce = NewNonce();
  request.timestamp =
      std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count();
  request.extra_oauth = extra_oauth;
  // Must come before the next line, which moves `url` away; the signature needs the address
  // intact.
  const std::string header = AuthorizationHeader("POST", url, form.fields(), credentials, request);
  return HttpRequest::Post(std::move(url), form).Header("Authorization", header);
}

}  // namespace engine::OAuth1
