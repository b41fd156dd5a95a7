#include "shop/goods/BannerName.h"

namespace Shop {

namespace {

bool Allowed(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Every allowed character is unreserved; the encoding keeps the rule in one place should the
// allowed set grow.
std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (Allowed(c)) {
      out += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> BannerPath(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
  for (const char c : name) {
    if (!Allowed(c)) return std::nullopt;
  }
  return "shop_list_banner/" + PercentEncoded(name) + ".png";
}

}  // namespace Shop
