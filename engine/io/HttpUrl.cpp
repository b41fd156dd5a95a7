// Parsing a URL's scheme, host and port strictly, recognising loopback hosts, and the
// redirect rule.
#include "engine/io/HttpUrl.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Changes A-Z only, whatever the locale, so hosts and schemes compare the same everywhere.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool IsScheme(std::string_view s) {
  if (s.empty() || !IsAlpha(s.front())) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
  });
}

// Host names as the network sees them: letters, digits, "-._~" and percent escapes. Anything
// else (a backslash, white space, another '@') could be read differently by the transfer
// library, so such an address has no host here.
bool IsNameHost(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
  });
}

// Checks the characters, not the structure: "1:2" passes. ParseUrlAuthority additionally asks for
// a colon, and IsLoopbackHost leaves the real parsing to inet_pton.
bool IsIpv6Text(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f') || c == ':' || c == '.';
  });
}

// "" (none) or 1..65535.
bool ParsePort(std::string_view text, int& port) {
  // Set before any return, so "host:" with nothing after the colon gives the same -1 as no colon
  // at all.
  port = -1;
  if (text.empty()) return true;
  // The five-digit cap keeps `value` at 99999 or less, so the sum below cannot overflow an int.
  // Leading zeros count as digits: "00080" is port 80.
  if (text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) return false;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  if (value < 1 || value > 65535) return false;
  port = value;
  return true;
}

// Four decimal parts 0..255 without leading zeros ("127.0.0.01" could be read as octal).
std::optional<unsigned> FirstIpv4Octet(std::string_view host) {
  unsigned first = 0;
  int parts = 0;
  while (true) {
    // The last part has no dot after it, so substr takes the rest and the loop ends below.
    // "127.0.0.1." leaves an empty fifth part and is refused, and "127.1" ends with two parts and
    // fails the count.
    const std::size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit))
      return std::nullopt;
    if (part.size() > 1 && part.front() == '0') return std::nullopt;
    unsigned value = 0;
    for (char c : part) value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 255) return std::nullopt;
    if (parts++ == 0) first = value;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  if (parts != 4) return std::nullopt;
  return first;
}

}  // namespace

std::optional<UrlAuthority> ParseUrlAuthority(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos || !IsScheme(url.substr(0, scheme_end)))
    return std::nullopt;
  UrlAuthority out;
  out.scheme = Lowered(url.substr(0, scheme_end));
  std::string_view authority = url.substr(scheme_end + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));

  if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
    if (authority.find('@', at + 1) != std::string_view::npos) return std::nullopt;
    authority.remove_prefix(at + 1);
  }
  std::string_view host;
  std::string_view port;
  // A bracketed literal has colons of its own, so it must be taken out before any split at ':'.
  // "[::1]:8080" has its bracket at 4, giving host "::1", rest ":8080" and port "8080".
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    if (!rest.empty()) port = rest.substr(1);
    if (!IsIpv6Text(host) || host.find(':') == std::string_view::npos) return std::nullopt;
  } else {
    // Splits at the first colon. An IPv6 literal without brackets, such as "::1", leaves an empty
    // host, and "a:1:2" leaves the port text "1:2"; both are refused.
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    if (!IsNameHost(host)) return std::nullopt;
  }
  if (!ParsePort(port, out.port)) return std::nullopt;
  out.host = Lowered(host);
  return out;
}

bool IsLoopbackHost(std::string_view host) {
  // The length test makes this a whole-word match and keeps the read inside the view, which need
  // not end in a null character.
  if (host.size() == 9 && ::strncasecmp(host.data(), "localhost", 9) == 0) return true;
  if (host.find(':') != std::string_view::npos) {
    if (!IsIpv6Text(host)) return false;
    in6_addr address{};
    const std::string text(host);
    return ::inet_pton(AF_INET6, text.c_str(), &address) == 1 &&
           std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
  }
  const auto first = FirstIpv4Octet(host);
  return first && *first == 127;
}

bool IsLoopbackUrl(std::string_view url) {
  const auto authority = ParseUrlAuthority(url);
  return authority && IsLoopbackHost(authority->host);
}

bool IsRedirectAllowed(std::string_view original_url, std::string_view target_url) {
  const auto target = ParseUrlAuthority(target_url);
  if (!target) return false;
  if (target->scheme == "https") return true;
  // ParseUrlAuthority has lowered the scheme, so a plain comparison is enough. Schemes other than
  // http and https end here.
  if (target->scheme != "http" || !IsLoopbackHost(target->host)) return false;
  const auto original = ParseUrlAuthority(original_url);
  // An https original is refused as well, even for a loopback target, so a redirect never steps
  // down from https to http.
  return original && original->scheme == "http" && IsLoopbackHost(original->host);
}

}  // namespace engine
