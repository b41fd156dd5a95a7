// Reading and checking the domain lookup's answer.

#include "core/startup/DomainAnswer.h"

#include <cctype>
#include <charconv>

#include "foundation/common/Common.h"

namespace GameLib {

namespace {

// The cast matters: isalnum is undefined for the negative values a plain char can hold.
bool IsLabelChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

bool IsSegmentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

}  // namespace

// Splits at the first colon: "a.b:8080" gives host "a.b" and port 8080. In "a:1:2" the port text
// is "1:2", which is not wholly a number, so it is refused.
bool DomainAnswer::IsHostName(std::string_view text) {
  const std::size_t colon = text.find(':');
  std::string_view host = text.substr(0, colon);
  if (colon != std::string_view::npos) {
    const std::string_view port = text.substr(colon + 1);
    int number = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "80x". A number too large for int sets ec; 0, negative ports and 65536 fail the range.
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || number < 1 ||
        number > 65535) {
      return false;
    }
  }
  if (host.empty() || host.size() > 253) return false;
  // Counts the characters since the last dot, at most 63 as in DNS. A dot at count 0 refuses ".a"
  // and "a..b"; a trailing dot, as in "a.", leaves 0 for the final return to refuse.
  std::size_t label = 0;
  for (char c : host) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
    } else if (IsLabelChar(c) && ++label <= 63) {
      continue;
    } else {
      return false;
    }
  }
  return label > 0;
}

bool DomainAnswer::IsPlainPath(std::string_view text) {
  if (text.empty()) return true;
  // Only one trailing slash is dropped. A lone "/" becomes empty and is refused, unlike a text
  // that was empty from the start.
  if (text.back() == '/') text.remove_suffix(1);
  if (text.empty()) return false;
  std::size_t start = 0;
  // The bound is <= so that an empty last segment is still seen: "a//" is cut to "a/", start
  // reaches 2, the size, and the empty segment is refused. For "img/v2" start goes 0, 4, 7 and the
  // loop ends.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view segment = text.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      if (!IsSegmentChar(c)) return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<DomainAnswer> DomainAnswer::Read(const Dict& answer, ReadStatus& status) {
  const Value* code = answer.Find("res_code");
  if (!code || code->TryGetInteger() != 0) {
    status.Fail("\"res_code\" missing or not 0");
    return std::nullopt;
  }
  DomainAnswer read;
  // An absent or null key leaves its optional empty. A host gains the scheme and a closing slash,
  // while a folder is kept as received.
  auto take = [&](std::string_view key, bool host, std::optional<std::string>& out) {
    const Value* v = answer.Find(key);
    if (!v || v->IsNull()) return;
    const std::string text = v->ToText();
    if (host ? !IsHostName(text) : !IsPlainPath(text)) {
      status.Fail("\"" + std::string(key) + "\" is not a " + (host ? "host name" : "plain path") +
                  ": " + text);
      return;
    }
    out = host ? "https://" + text + "/" : text;
  };
  take("web_domain", true, read.web_domain);
  take("asset_domain", true, read.asset_domain);
  take("page_domain", true, read.page_domain);
  take("web_folder", false, read.web_folder);
  take("asset_folder", false, read.asset_folder);
  if (const Value* v = answer.Find("info_base_url"); v && !v->IsNull()) {
    // A base URL: scheme, host, then a plain path.
    const std::string text = v->ToText();
    // Without "://" the prefix is the whole text and the rest is empty, so the host check refuses
    // it, even for the bare word "https".
    const std::size_t scheme = text.find("://");
    const std::string_view prefix = std::string_view(text).substr(0, scheme);
    const std::string_view rest =
        scheme == std::string::npos ? "" : std::string_view(text).substr(scheme + 3);
    // For a rest of "a.b/news/" slash is 3, the host "a.b" and the path "news/". With no slash it
    // is the full length; the min in the path check then keeps substr from throwing and yields an
    // empty path, which is accepted.
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    if ((prefix != "https" && prefix != "http") || !IsHostName(rest.substr(0, slash)) ||
        !IsPlainPath(rest.substr(std::min(slash + 1, rest.size())))) {
      status.Fail("\"info_base_url\" is not a plain URL: " + text);
    } else {
      read.info_base_url = text;
    }
  }
  if (const Value* v = answer.Find("is_https_mode")) {
    // A value that does not parse is ignored.
    const std::string text = v->ToText();
    int32_t mode = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mode);
    // The whole text must be a number: "0" gives false, "2" gives true, and "1x" leaves the mode
    // unset.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
      read.https_mode = mode != 0;
    }
  }
  // One bad field discards the whole answer, so Apply never sees a partly valid one.
  if (!status) return std::nullopt;
  return read;
}

// The domains are passed on even when empty, the other values only when present. StartupChain
// tests the web and asset domains to decide whether a lookup is needed.
void DomainAnswer::Apply() const {
  Common::set_web_domain(web_domain);
  Common::set_asset_domain(asset_domain);
  Common::set_page_domain(page_domain);
  if (web_folder) Common::SetWebFolder(*web_folder);
  if (asset_folder) Common::SetAssetFolder(*asset_folder);
  if (info_base_url) Common::SetInformationBaseURL(*info_base_url);
  if (https_mode) Common::SetHTTPSMode(*https_mode);
}

}  // namespace GameLib
