// References inside a page made absolute, the origin that decides which server a page may come
// from, and the fragment a link jumps to.
#include <gtest/gtest.h>

#include "engine/web/PageAddress.h"

namespace {

TEST(PageAddress, ReferencesResolveAgainstThePage) {
  // The base has four directories, a file name and a query, so the rows can show which of them a
  // reference replaces. Six "../" steps stop at the root, "?q=1" replaces the query, and "#faq" or
  // an empty reference keeps it.
  const std::string base = "http://127.0.0.1:4000/php/web/html/help/help_menu.html?v=1&platform=2";
  struct Case {
    const char* reference;
    const char* resolved;  // null: no address
  } cases[] = {
      {"help_scout.html", "http://127.0.0.1:4000/php/web/html/help/help_scout.html"},
      {"../terms/terms_of_use.html", "http://127.0.0.1:4000/php/web/html/terms/terms_of_use.html"},
      {"./a/./b/../c.html", "http://127.0.0.1:4000/php/web/html/help/a/c.html"},
      {"../../../../../../x", "http://127.0.0.1:4000/x"},
      {"/x/y/", "http://127.0.0.1:4000/x/y/"},
      {"#faq", "http://127.0.0.1:4000/php/web/html/help/help_menu.html?v=1&platform=2#faq"},
      {"?q=1", "http://127.0.0.1:4000/php/web/html/help/help_menu.html?q=1"},
      {"", "http://127.0.0.1:4000/php/web/html/help/help_menu.html?v=1&platform=2"},
      {"//other.example/p", "http://other.example/p"},
      {"HTTPS://Other.Example/a/../b", "https://Other.Example/b"},
      {"mailto:support@pitchside.example", "mailto:support@pitchside.example"},
      {"  help_shop.html\n", "http://127.0.0.1:4000/php/web/html/help/help_shop.html"},
      {"help_\tshop.html", "http://127.0.0.1:4000/php/web/html/help/help_shop.html"},
      {"help\x01.html", nullptr},
  };
  for (const Case& c : cases) {
    const auto resolved = engine::ResolvePageAddress(base, c.reference);
    if (!c.resolved) {
      EXPECT_FALSE(resolved) << c.reference;
      continue;
    }
    // Stops the test here when there is no address, since the next line dereferences the result.
    ASSERT_TRUE(resolved) << c.reference;
    EXPECT_EQ(*resolved, c.resolved) << c.reference;
  }
  // A base without a scheme yields no address, even for a plain relative reference.
  EXPECT_FALSE(engine::ResolvePageAddress("no-scheme/page.html", "a.html"));
}

// Origins come out in one comparable form: scheme and host in lower case, user name dropped, and
// the port always written, 80 for http and 443 for https when the address gives none. Addresses
// without a server, such as file: or mailto:, have no origin.
TEST(PageAddress, OriginsNameSchemeHostAndPort) {
  struct Case {
    const char* url;
    const char* origin;  // null: none
  } cases[] = {
      {"http://127.0.0.1:4000/php/web/html/help/a.html", "http://127.0.0.1:4000"},
      {"HTTP://Game.Example/x", "http://game.example:80"},
      {"https://game.example", "https://game.example:443"},
      {"https://user@game.example:8443/", "https://game.example:8443"},
      {"http://[::1]:9000/", "http://[::1]:9000"},
      {"file:///etc/passwd", nullptr},
      {"mailto:a@b.example", nullptr},
      {"javascript:alert(1)", nullptr},
  };
  for (const Case& c : cases) {
    const auto origin = engine::PageOrigin(c.url);
    if (!c.origin) {
      EXPECT_FALSE(origin) << c.url;
      continue;
    }
    ASSERT_TRUE(origin) << c.url;
    EXPECT_EQ(*origin, c.origin) << c.url;
  }
  // The split falls at the first "#", so a second one stays in the fragment, and the query stays
  // with the place.
  const auto [place, fragment] = engine::SplitFragment("https://a.example/p?x=1#sec#two");
  EXPECT_EQ(place, "https://a.example/p?x=1");
  EXPECT_EQ(fragment, "sec#two");
}

}  // namespace
