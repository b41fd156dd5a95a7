// Addresses inside a page: references resolved against the page's own address, the origin
// that decides which server a page or picture comes from, and the fragment a link jumps to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A reference as a page writes it ("../help/a.html", "#top", "//host/x", "https://...")
// made absolute against `base` by the rules of RFC 3986 (dot segments removed, a reference's
// own scheme kept). Surrounding spaces and any tab or line break inside are dropped, as
// browsers do; None for a reference with other control characters or a base without a scheme.
std::optional<std::string> ResolvePageAddress(std::string_view base, std::string_view reference);

// "scheme://host:port" of an http or https address, scheme and host in lower case and the
// port always written (80 or 443 when the address names none); None for any other address.
std::optional<std::string> PageOrigin(std::string_view url);

// The address without its fragment, and the fragment (without '#'; empty when none).
std::pair<std::string, std::string> SplitFragment(std::string_view url);

}  // namespace engine
