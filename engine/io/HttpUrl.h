// Scheme and host of an address, loopback checks, and which redirects may be followed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parts of an http(s) address that decide where its bytes go: which scheme, which host.
// Used wherever cleartext is allowed only on this machine (redirects, the https mode).
namespace engine {

struct UrlAuthority {
  std::string scheme;  // lower case, e.g. "https"
  std::string host;    // lower case; an IPv6 literal without its brackets
  int port = -1;       // -1 when the address names none
};

// Scheme and authority of "scheme://[user@]host[:port][/...]". None when the address has no
// "://", an empty or malformed host, more than one '@', or a port that is not 1..65535.
std::optional<UrlAuthority> ParseUrlAuthority(std::string_view url);

// Only this machine: an IPv4 literal in 127.0.0.0/8 (four plain decimal parts), the IPv6
// literal ::1 (any spelling), or exactly "localhost" (any case). Names that merely begin
// like one ("127.0.0.1.example", "localhost.example") are other hosts.
bool IsLoopbackHost(std::string_view host);

// Whether the address parses and its host is a loopback host.
bool IsLoopbackUrl(std::string_view url);

// Whether a transfer that began at `original_url` may follow a redirect to `target_url`:
// always to https; to http only from a plain http request to a loopback host, and then only
// to a loopback host. Anything else would carry the request (a replayed POST body and its
// headers included) in cleartext over the network.
bool IsRedirectAllowed(std::string_view original_url, std::string_view target_url);

}  // namespace engine
