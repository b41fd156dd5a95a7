/*
 * Checks the configuration held statically by Common: server domains, folders, HTTPS mode,
 * secret-key answers, platform and local paths. The URL builders combine a domain, a folder and a
 * caller's path, where domains received at run time take precedence over the defaults until
 * ResetDomain. Since these settings persist between tests, the fixture puts known values in place
 * before each one and removes the providers afterwards. The dummy sprite test needs none of that
 * and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"

namespace {

constexpr const char* kApi = "https://api.test/";
constexpr const char* kAsset = "https://cdn.test/";

class CommonConfigTest : public ::testing::Test {
 protected:
  // These values explain the expected URLs: the user id appears as k=123 and DATA_CACHE_NO as t=0.
  // The asset base ends in a slash and the asset folder is itself a slash, hence the double slash
  // after cdn.test.
  void SetUp() override {
    Common::SetServerBaseURLs(kApi, kAsset);
    Common::ResetDomain();
    Common::SetWebFolder("web/php/");
    Common::SetAssetFolder("/");
    Common::SetCleartextPolicy(Common::CleartextPolicy::LoopbackOnly);
    Common::SetUserIdProvider([] { return 123; });
    Common::DATA_CACHE_NO = "0";
  }
  void TearDown() override {
    Common::SetUserIdProvider(nullptr);
    Common::SetSecretKeyProvider(nullptr);
    Common::ResetDomain();
  }
};

TEST_F(CommonConfigTest, UrlBuilders) {
  struct Case {
    std::string url;
    std::string expected;
  };
  // A web path that already has a query is continued with an ampersand. In the target builder a
  // question mark is part of the name and becomes %3F, whereas the plain data builder keeps it as
  // the start of a query. A valid escape such as %41 stays as it is, but the lone percent in %g
  // becomes %25. A third argument, like "7", replaces the cache number.
  const Case cases[] = {
      {Common::GetWebServerURL("web/shop/get_shop.php"),
       "https://api.test/web/php/web/shop/get_shop.php?t=0&k=123"},
      {Common::GetWebServerURL("a.php?x=1"), "https://api.test/web/php/a.php?x=1&t=0&k=123"},
      {Common::GetWebPageServerURL("help.php"), "https://api.test/page/php/help.php?t=0&k=123"},
      {Common::GetDataServerURL("a.png?x=1", "cmn/"), "https://cdn.test//cmn/a.png?x=1?t=0"},
      {Common::GetDataServerURL("scenario/5", "", "7"), "https://cdn.test//scenario/5?t=7"},
      {Common::GetTargetDataServerURL("file_list.txt"),
       "https://cdn.test//android/file_list.txt?t=0"},
      // Names from the server are paths only: no query, fragment or byte the transfer refuses.
      {Common::GetTargetDataServerURL("ssp5/a b?x=1#y\t%41%g\xE2\x80\xAE.dat"),
       "https://cdn.test//android/ssp5/a%20b%3Fx=1%23y%09%41%25g%E2%80%AE.dat?t=0"},
      {Common::GetDataServerURL("banner/a b#c.png?v=2", "cmn/"),
       "https://cdn.test//cmn/banner/a%20b%23c.png?v=2?t=0"},
      {Common::GetDomainServerURL(0), "https://api.test/web/common/exe_domain.php?k=123"},
      {Common::GetInformationServerURL("info.php"), "https://api.test/php/info.php"},
      {Common::AddURLGetQuery("u", "a=1"), "u?a=1"},
      {Common::AddURLGetQuery("u?b=2", "a=1"), "u?b=2&a=1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.url, c.expected);
}

TEST_F(CommonConfigTest, ReceivedDomainsAndFoldersReplaceTheDefaults) {
  Common::DATA_CACHE_NO = "7";
  EXPECT_EQ(Common::GetDataServerURL("x.png", "cmn/"), "https://cdn.test//cmn/x.png?t=7");
  Common::set_web_domain("https://w.test/");
  // The web domain alone is not enough; the answer turns true once the asset domain has arrived as
  // well.
  EXPECT_FALSE(Common::isSetDomain());
  Common::set_asset_domain("https://a.test/");
  Common::SetWebFolder("");
  EXPECT_TRUE(Common::isSetDomain());
  EXPECT_EQ(Common::GetWebServerURL("web/shop/get_shop.php"),
            "https://w.test/web/shop/get_shop.php?t=0&k=123");
  EXPECT_EQ(Common::GetDataServerURL("x.png", "cmn/"), "https://a.test//cmn/x.png?t=7");
  // Only the received domains are dropped. The empty web folder set above stays, so the last URL
  // has no web/php/ part.
  Common::ResetDomain();
  EXPECT_FALSE(Common::isSetDomain());
  EXPECT_EQ(Common::GetWebServerURL("p"), "https://api.test/p?t=0&k=123");
}

TEST_F(CommonConfigTest, DomainLookupChoosesTheBootstrapDomainByNumber) {
  Common::SetServerBaseURLs(kApi, kAsset);
  const std::string first = Common::GetDomainServerURL(0);
  // Number 5 selects the same bootstrap domain as 1, while 0 must give a URL that starts with
  // domain_domain1.
  EXPECT_EQ(Common::GetDomainServerURL(5), Common::GetDomainServerURL(1));
  EXPECT_EQ(first.find(Common::domain_domain1()), 0u);
}

TEST_F(CommonConfigTest, HttpsModeDowngradesOnlyWhereCleartextIsAllowed) {
  Common::set_web_domain("https://w.test/");
  Common::set_asset_domain("https://127.0.0.1:8080/");
  Common::SetHTTPSMode(false);
  // Remote hosts keep TLS under the default policy; the loopback host may go cleartext.
  EXPECT_EQ(*Common::web_domain(), "https://w.test/");
  EXPECT_EQ(*Common::asset_domain(), "http://127.0.0.1:8080/");
  // Changing the mode rewrites domains that exist; one never received stays empty.
  EXPECT_FALSE(Common::page_domain().has_value());
  EXPECT_EQ(Common::domain_domain1(), kApi);

  Common::SetCleartextPolicy(Common::CleartextPolicy::Always);
  Common::SetHTTPSMode(false);
  EXPECT_EQ(*Common::web_domain(), "http://w.test/");
  EXPECT_EQ(Common::WEB_DOMAIN_DEFAULT(), "http://api.test/");
  EXPECT_EQ(Common::domain_domain1(), kApi);  // bootstrap domains never change
  // Returning to HTTPS restores the received domains and the default alike, and the port 8080
  // survives both rewrites.
  Common::SetHTTPSMode(true);
  EXPECT_EQ(*Common::web_domain(), "https://w.test/");
  EXPECT_EQ(*Common::asset_domain(), "https://127.0.0.1:8080/");
  EXPECT_EQ(Common::WEB_DOMAIN_DEFAULT(), kApi);

  // Under this policy even the loopback host, which the default policy lets through, keeps its
  // https scheme.
  Common::SetCleartextPolicy(Common::CleartextPolicy::Never);
  Common::SetHTTPSMode(false);
  EXPECT_EQ(*Common::asset_domain(), "https://127.0.0.1:8080/");
}

TEST_F(CommonConfigTest, LoopbackOnlyCleartextNeedsAHostOfThisMachine) {
  struct Case {
    const char* domain;
    bool cleartext;
  };
  const Case cases[] = {
      {"https://127.0.0.1:8080/", true},
      {"https://127.1.2.3/", true},
      {"https://localhost/", true},
      {"https://LOCALHOST:9/", true},
      {"https://[::1]:8080/", true},
      {"https://dev@127.0.0.1/", true},
      {"https://127.attacker.example/", false},
      {"https://127.0.0.1.nip.io/", false},
      {"https://127.0.0.1@attacker.example/", false},
      {"https://localhost.attacker.example/", false},
      {"https://[::1].attacker.example/", false},
      {"https://attacker.example/127.0.0.1/", false},
      {"https://127.000.000.001/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.domain);
    Common::set_web_domain(c.domain);
    Common::SetHTTPSMode(false);
    std::string expected = c.domain;
    // Swaps the five characters of "https" for "http" and leaves the rest, port included,
    // untouched.
    if (c.cleartext) expected.replace(0, 5, "http");
    EXPECT_EQ(*Common::web_domain(), expected);
  }
}

TEST_F(CommonConfigTest, PasswordsAreCachedUntilAProviderIsInstalledAgain) {
  int asked = 0;
  std::string answer;
  // Captures the locals by reference, so the test can change the s3 answer and count the questions
  // while the provider is installed.
  Common::SetSecretKeyProvider([&](std::string_view entry) {
    ++asked;
    return entry == "s3" ? answer : "old-" + std::string(entry);
  });
  EXPECT_EQ(Common::DES_PASS(), "");  // an empty answer is asked again
  answer = "local-pass";
  EXPECT_EQ(Common::DES_PASS(), "local-pass");
  EXPECT_EQ(Common::DES_PASS(), "local-pass");
  // The empty answer cost one question and the first real answer a second; the third read came
  // from the cache.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Common::REQUEST_ENCRYPT_STR(), "old-s1");
  EXPECT_EQ(Common::RESPONSE_ENCRYPT_STR(), "old-s2");

  // Installing a provider discards the cached answers, so all three entries are asked for again,
  // including the s3 value cached above.
  Common::SetSecretKeyProvider([](std::string_view entry) { return "new-" + std::string(entry); });
  EXPECT_EQ(Common::REQUEST_ENCRYPT_STR(), "new-s1");
  EXPECT_EQ(Common::RESPONSE_ENCRYPT_STR(), "new-s2");
  EXPECT_EQ(Common::DES_PASS(), "new-s3");
}

TEST_F(CommonConfigTest, PlatformAndFolders) {
  // The accepted values, 2 and 3, both have the bit worth 2 set; 1 and 4 do not.
  EXPECT_TRUE(Common::IsTargetPlatform(2));
  EXPECT_TRUE(Common::IsTargetPlatform(3));
  EXPECT_FALSE(Common::IsTargetPlatform(1));
  EXPECT_FALSE(Common::IsTargetPlatform(4));
  EXPECT_EQ(Common::GetBinVersion(), "6.1.1");
  const std::string data = engine::Files::DataDir();
  // Installed files live under an extra data folder, while other local files sit directly in the
  // data directory.
  EXPECT_EQ(Common::GetLocalInstallFilePath("db/a.dat"), data + "/data/db/a.dat");
  EXPECT_EQ(Common::GetLocalFilePath("user_data.dat"), data + "/user_data.dat");
  EXPECT_EQ(Common::GetDataEventCacheDirPath(), data + "/EventCache/");
}

}  // namespace

namespace {

TEST(CommonDummySpriteTest, OneBlackPixelWithPivotAtTheOrigin) {
  const auto sprite = Common::DummySprite();
  // Stops the test on a null sprite, which the lines below would dereference.
  ASSERT_TRUE(sprite);
  // A second call must return the same shared sprite, not an equal copy.
  EXPECT_EQ(sprite, Common::DummySprite());
  EXPECT_EQ(sprite->texture()->width(), 1);
  EXPECT_EQ(sprite->rect().w, 1.0f);
  EXPECT_EQ(sprite->pivot().x, 0.0f);
  EXPECT_EQ(sprite->pivot().y, 0.0f);
}

}  // namespace
