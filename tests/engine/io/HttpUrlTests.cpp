/*
 * Checks the rules that decide where a request may go, without any network: table rows are run
 * through the URL authority parser, the loopback test, the redirect rule and the limits read from
 * the environment. The first three build on the same idea, that the host is what stands between
 * the user info and the port, not whatever text looks like a host. The limits test passes in its
 * own lookup function, so the real environment is neither read nor changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/HttpLimits.h"
#include "engine/io/HttpUrl.h"

namespace {

TEST(HttpUrl, AuthorityParsesSchemeHostAndPort) {
  struct Case {
    const char* url;
    bool ok;
    const char* scheme;
    const char* host;
    int port;
  };
  // Scheme and host come back in lower case, without user info or IPv6 brackets. Port -1 means
  // that none was given, also for a bare "host:". The authority ends at the first "/", "?" or "#",
  // so an "@" after that changes nothing, while a backslash does not end it: what precedes the "@"
  // is then user info and the host is evil.example. A second "@", an IPv6 zone, a space and ports
  // outside 1 to 65535 are refused.
  const Case cases[] = {
      {"HTTPS://Api.Example:8443/web/a.php?x=1", true, "https", "api.example", 8443},
      {"http://user:pw@127.0.0.1/", true, "http", "127.0.0.1", -1},
      {"http://[::1]:80/x", true, "http", "::1", 80},
      {"http://host:/x", true, "http", "host", -1},
      {"http://h#frag@other/", true, "http", "h", -1},
      {"http://h?q=@other", true, "http", "h", -1},
      {"127.0.0.1/x", false, "", "", 0},
      {"http:///x", false, "", "", 0},
      {"1http://h/", false, "", "", 0},
      {"http://a@b@127.0.0.1/", false, "", "", 0},
      {"http://127.0.0.1\\@evil.example/", true, "http", "evil.example", -1},
      {"http://[::1/", false, "", "", 0},
      {"http://[::1]x/", false, "", "", 0},
      {"http://[::1%25lo]/", false, "", "", 0},
      {"http://h:0/", false, "", "", 0},
      {"http://h:65536/", false, "", "", 0},
      {"http://h:8a/", false, "", "", 0},
      {"http://h o/", false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto parsed = engine::ParseUrlAuthority(c.url);
    ASSERT_EQ(parsed.has_value(), c.ok);
    // Rows that must fail stop here, so their empty strings and zero port are only fillers.
    if (!parsed) continue;
    EXPECT_EQ(parsed->scheme, c.scheme);
    EXPECT_EQ(parsed->host, c.host);
    EXPECT_EQ(parsed->port, c.port);
  }
}

TEST(HttpUrl, OnlyLiteralLoopbackAddressesAndLocalhostAreLoopback) {
  struct Case {
    const char* url;
    bool loopback;
  };
  // The whole 127.x.x.x range counts, with each later part from 0 to 255, and so do localhost in
  // any case and both the short and the long spelling of ::1. Other ways to write an IPv4 address,
  // such as a leading zero, a hex part, a single number or the IPv6-mapped form, are refused, and
  // so is an address without a scheme.
  const Case cases[] = {
      {"http://127.0.0.1:8080/x", true},
      {"http://127.255.3.254/", true},
      {"http://localhost/", true},
      {"https://LocalHost:443", true},
      {"http://[::1]:8080/", true},
      {"http://[0:0:0:0:0:0:0:1]/", true},
      {"http://user:pw@127.0.0.1/", true},
      // Names that only begin like a loopback host are other machines.
      {"http://127.attacker.example/", false},
      {"http://127.0.0.1.nip.io/", false},
      {"http://127.0.0.1@attacker.example/", false},
      {"http://localhost.example/", false},
      {"http://localhost@attacker.example/", false},
      {"http://attacker.example/127.0.0.1", false},
      {"http://attacker.example?h=127.0.0.1", false},
      // Only four plain decimal parts.
      {"http://127.0.0.01/", false},
      {"http://127.0.0/", false},
      {"http://127.0.0.1.5/", false},
      {"http://127.0.0.256/", false},
      {"http://0x7f.0.0.1/", false},
      {"http://2130706433/", false},
      {"http://128.0.0.1/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"http://[127.0.0.1]/", false},
      {"localhost", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsLoopbackUrl(c.url), c.loopback) << c.url;
}

TEST(HttpUrl, RedirectsGoToHttpsOrStayOnLoopbackCleartext) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // An https target is accepted from each source listed. An http target needs an http source with
  // both hosts on loopback; the port and the exact loopback address may change on the way. A
  // target with another scheme, or one that does not parse, is refused.
  const Case cases[] = {
      {"https://api.example/a", "https://cdn.example/b", true},
      {"http://api.example/a", "https://api.example/a", true},
      {"http://127.0.0.1:1/a", "https://api.example/b", true},
      {"http://127.0.0.1:1/a", "http://localhost:2/b", true},
      {"http://[::1]:1/a", "http://127.0.0.9/b", true},
      // Never from TLS to cleartext, loopback target or not.
      {"https://api.example/a", "http://api.example/a", false},
      {"https://api.example/a", "http://127.0.0.1/a", false},
      {"https://127.0.0.1/a", "http://127.0.0.1/a", false},
      // Cleartext onwards only between loopback hosts.
      {"http://api.example/a", "http://api.example/b", false},
      {"http://api.example/a", "http://127.0.0.1/b", false},
      {"http://127.0.0.1/a", "http://api.example/b", false},
      {"http://127.0.0.1/a", "http://127.0.0.1.nip.io/b", false},
      {"http://127.0.0.1/a", "http://127.0.0.1@attacker.example/b", false},
      {"http://127.0.0.1/a", "ftp://127.0.0.1/b", false},
      {"http://127.0.0.1/a", "not a url", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::IsRedirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
}

TEST(HttpLimits, EnvironmentOverridesOnlyWithPositiveNumbers) {
  // Taken from the type itself, so the expected fallbacks follow along when a default changes.
  const engine::HttpLimits defaults;
  struct Case {
    const char* body;
    const char* connect;
    const char* low_speed;
    std::int64_t expect_body;
    float expect_connect;
    int expect_low_speed;
  };
  // A value counts only if the whole text is a finite number above zero that fits its type. "12MB"
  // has trailing text, " 3" a leading space, and 99999999999 is too large for a 32-bit int; each
  // leaves the default in place, as an unset variable does.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, defaults.max_body_bytes, defaults.connect_timeout_seconds,
       defaults.low_speed_seconds},
      {"1048576", "2.5", "7", 1048576, 2.5f, 7},
      {"-5", "0", "abc", defaults.max_body_bytes, defaults.connect_timeout_seconds,
       defaults.low_speed_seconds},
      {"12MB", "inf", "99999999999", defaults.max_body_bytes, defaults.connect_timeout_seconds,
       defaults.low_speed_seconds},
      {"", "nan", " 3", defaults.max_body_bytes, defaults.connect_timeout_seconds,
       defaults.low_speed_seconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body ? c.body : "(unset)");
    const std::map<std::string, const char*> env = {{"PITCH_HTTP_MAX_BODY_BYTES", c.body},
                                                    {"PITCH_HTTP_CONNECT_TIMEOUT", c.connect},
                                                    {"PITCH_HTTP_LOW_SPEED_TIME", c.low_speed}};
    const auto limits =
        engine::HttpLimits::FromEnvironment([&](const char* name) { return env.at(name); });
    EXPECT_EQ(limits.max_body_bytes, c.expect_body);
    // Exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(limits.connect_timeout_seconds, c.expect_connect);
    EXPECT_EQ(limits.low_speed_seconds, c.expect_low_speed);
    // None of the three variables sets this one, so it must keep its default in every row.
    EXPECT_EQ(limits.low_speed_bytes_per_second, defaults.low_speed_bytes_per_second);
  }
}

}  // namespace
