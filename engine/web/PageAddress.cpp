/*
 * Resolves references against a page's address and takes addresses apart for origin and fragment.
 * ResolvePageAddress cleans the reference, splits it and the base into parts, chooses each part
 * from one of the two and joins the result. PageOrigin goes through ParseUrlAuthority instead, and
 * SplitFragment is a plain cut. Nothing is kept between calls, and input that cannot be used comes
 * back as nullopt.
 */
#include "engine/web/PageAddress.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/io/HttpUrl.h"

namespace engine {

namespace {

// The optionals tell a missing part from an empty one: the reference "?" has an empty query that
// replaces the base's, while a reference without "?" can inherit it.
struct AddressParts {
  std::string scheme;
  std::optional<std::string> authority;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

// The cast matters because std::isalpha and std::isdigit are undefined for negative char values. A
// digit or sign cannot open a scheme, so "1a:" is not one.
bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// The fragment is cut first, then the query: a "?" after "#" belongs to the fragment, and a ":" or
// "/" in either must not be read as scheme or path.
AddressParts SplitAddress(std::string_view text) {
  AddressParts parts;
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
    parts.fragment = std::string(text.substr(hash + 1));
    text = text.substr(0, hash);
  }
  if (const size_t mark = text.find('?'); mark != std::string_view::npos) {
    parts.query = std::string(text.substr(mark + 1));
    text = text.substr(0, mark);
  }
  const size_t colon = text.find(':');
  // The colon must come before the first slash, so "a/b:c" stays a path. Without a slash find
  // gives npos, which is larger than any position, so "mailto:x" passes.
  if (colon != std::string_view::npos && colon > 0 && text.find('/') > colon) {
    bool scheme = true;
    for (size_t i = 0; i < colon && scheme; ++i) scheme = IsSchemeChar(text[i], i == 0);
    if (scheme) {
      for (size_t i = 0; i < colon; ++i)
        parts.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      text = text.substr(colon + 1);
    }
  }
  if (text.starts_with("//")) {
    text = text.substr(2);
    const size_t slash = text.find('/');
    parts.authority = std::string(text.substr(0, slash));
    text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
  }
  parts.path = std::string(text);
  return parts;
}

// RFC 3986 section 5.2.4.
std::string RemoveDotSegments(std::string_view path) {
  std::vector<std::string_view> kept;
  const bool absolute = path.starts_with('/');
  // Set when the last segment is "." or "..", which names a directory: "/a/b/.." becomes "/a/",
  // not "/a".
  bool trailing = false;
  size_t at = absolute ? 1 : 0;
  // The <= allows one more round at the very end, where "/a/" yields an empty last segment; that
  // segment is what keeps the closing slash.
  while (at <= path.size()) {
    const size_t end = std::min(path.find('/', at), path.size());
    const std::string_view segment = path.substr(at, end - at);
    const bool last = end == path.size();
    trailing = false;
    if (segment == "..") {
      // A ".." with nothing left to remove is dropped, so "/../a" gives "/a".
      if (!kept.empty()) kept.pop_back();
      trailing = true;
    } else if (segment == ".") {
      trailing = true;
    } else {
      kept.push_back(segment);
    }
    if (last) break;
    at = end + 1;
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i) out += '/';
    out += kept[i];
  }
  if (trailing && !kept.empty()) out += '/';
  return out;
}

// The reference replaces what follows the base's last slash: "/x/y" with "z" gives "/x/z". An
// empty path after an authority gets a slash, or the host and the reference would run together.
std::string MergePaths(const AddressParts& base, std::string_view reference) {
  if (base.authority && base.path.empty()) return "/" + std::string(reference);
  const size_t slash = base.path.rfind('/');
  if (slash == std::string::npos) return std::string(reference);
  return base.path.substr(0, slash + 1) + std::string(reference);
}

std::string JoinAddress(const AddressParts& parts) {
  std::string out = parts.scheme + ":";
  if (parts.authority) out += "//" + *parts.authority;
  out += parts.path;
  if (parts.query) out += "?" + *parts.query;
  if (parts.fragment) out += "#" + *parts.fragment;
  return out;
}

// Spaces around dropped, tabs and line breaks inside dropped; None with another control
// character.
std::optional<std::string> CleanReference(std::string_view text) {
  // A form feed is trimmed at the ends but not dropped inside, where the control character test
  // refuses the whole reference.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  std::string out;
  for (const char c : text) {
    if (c == '\t' || c == '\n' || c == '\r') continue;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    out += c;
  }
  return out;
}

}  // namespace

std::optional<std::string> ResolvePageAddress(std::string_view base, std::string_view reference) {
  const std::optional<std::string> cleaned = CleanReference(reference);
  if (!cleaned) return std::nullopt;
  const AddressParts b = SplitAddress(base);
  if (b.scheme.empty()) return std::nullopt;
  AddressParts r = SplitAddress(*cleaned);
  AddressParts t;
  if (!r.scheme.empty()) {
    t = std::move(r);
    t.path = RemoveDotSegments(t.path);
  } else {
    t.scheme = b.scheme;
    // The fragment comes from the reference alone; the base's is not inherited.
    t.fragment = r.fragment;
    if (r.authority) {
      t.authority = r.authority;
      t.path = RemoveDotSegments(r.path);
      t.query = r.query;
    } else {
      t.authority = b.authority;
      // "#top" keeps the base's path and query, while "?n=1" keeps the path and replaces the
      // query.
      if (r.path.empty()) {
        t.path = b.path;
        t.query = r.query ? r.query : b.query;
      } else {
        t.path = RemoveDotSegments(r.path.starts_with('/') ? r.path : MergePaths(b, r.path));
        t.query = r.query;
      }
    }
  }
  return JoinAddress(t);
}

std::optional<std::string> PageOrigin(std::string_view url) {
  const std::optional<UrlAuthority> authority = ParseUrlAuthority(url);
  if (!authority || (authority->scheme != "http" && authority->scheme != "https"))
    return std::nullopt;
  // Writing the default port out makes an https address with 443 and one without a port give the
  // same origin string.
  const int port = authority->port > 0 ? authority->port : authority->scheme == "https" ? 443 : 80;
  // A colon in the host marks an IPv6 address; the brackets keep its colons apart from the port's,
  // as in "[::1]:80".
  const bool ipv6 = authority->host.find(':') != std::string::npos;
  return authority->scheme + "://" + (ipv6 ? "[" + authority->host + "]" : authority->host) + ":" +
         std::to_string(port);
}

// The cut is at the first "#", so "p#a#b" gives "p" and "a#b". "p#" and "p" give the same pair.
std::pair<std::string, std::string> SplitFragment(std::string_view url) {
  const size_t hash = url.find('#');
  if (hash == std::string_view::npos) return {std::string(url), std::string()};
  return {std::string(url.substr(0, hash)), std::string(url.substr(hash + 1))};
}

}  // namespace engine
