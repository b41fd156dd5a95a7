// Request signing checked against the worked examples of the OAuth 1.0a standard (RFC 5849):
// the parameter normalisation of its section 3.4.1 and the three signed requests of its
// section 1.2, whose credentials it gives in full.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/OAuth1.h"

namespace {

using engine::HttpFields;
namespace OAuth1 = engine::OAuth1;

TEST(OAuth1Test, BaseStringOfTheStandardsExampleRequest) {
  // The request of section 3.4.1: parameters from the query (one encoded twice), the form body
  // "c2&a3=2+q" and the protocol; host and scheme case, the default port and "realm" do not
  // enter the base string.
  const HttpFields params = {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                             {"oauth_token", "kkk9d7dh3k39sjv7"},
                             {"oauth_signature_method", "HMAC-SHA1"},
                             {"oauth_timestamp", "137131201"},
                             {"oauth_nonce", "7d8f3e4a"},
                             {"oauth_signature", "ignored"},
                             {"c2", ""},
                             {"a3", "2 q"}};
  EXPECT_EQ(OAuth1::SignatureBaseString(
                "post", "HTTP://Example.COM:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", params),
            "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%"
            "253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_"
            "nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%"
            "26oauth_token%3Dkkk9d7dh3k39sjv7");
}

TEST(OAuth1Test, SignaturesOfTheStandardsPhotoExample) {
  // Section 1.2: the client "dpf43f3p2l4k3l03" / "kd94hf93k423kf44" asks for temporary
  // credentials, exchanges them for token credentials, then fetches a photo.
  struct Case {
    const char* step;
    const char* method;
    const char* url;
    OAuth1::Credentials credentials;
    OAuth1::RequestParams request;
    const char* signature;  // as it stands in the header, encoded
  };
  const Case cases[] = {
      {"temporary credentials",
       "POST",
       "https://photos.example.net/initiate",
       {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", ""},
       {"wIjqoS", 137131200, {{"oauth_callback", "http://printer.example.com/ready"}}, "Photos"},
       "74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D"},
      {"token credentials",
       "POST",
       "https://photos.example.net/token",
       {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "hh5s93j4hdidpola", "hdhd0244k9j7ao03"},
       {"walatlh", 137131201, {{"oauth_verifier", "hfdp7dh39dks9884"}}, "Photos"},
       "gKgrFCywp7rO0OXSjdot%2FIHF7IU%3D"},
      {"protected resource",
       "GET",
       "http://photos.example.net/photos?file=vacation.jpg&size=original",
       {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
       {"chapoH", 137131202, {}, "Photos"},
       "MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string header =
        OAuth1::AuthorizationHeader(c.method, c.url, {}, c.credentials, c.request);
    EXPECT_EQ(header.rfind("OAuth realm=\"Photos\", oauth_consumer_key=\"dpf43f3p2l4k3l03\"", 0),
              0u)
        << header;
    EXPECT_NE(header.find(std::string("oauth_signature=\"") + c.signature + "\""),
              std::string::npos)
        << header;
    // The secrets sign; they never travel.
    EXPECT_EQ(header.find(c.credentials.consumer_secret), std::string::npos);
    if (!c.credentials.token_secret.empty()) {
      EXPECT_EQ(header.find(c.credentials.token_secret), std::string::npos);
    }
  }
}

TEST(OAuth1Test, EncodingAndAddressForms) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case encodings[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b+c*", "a%20b%2Bc%2A"},
      {"=%&", "%3D%25%26"},
      {"\xE3\x81\x82", "%E3%81%82"},  // UTF-8 bytes, upper-case hex
  };
  for (const Case& c : encodings) EXPECT_EQ(OAuth1::PercentEncode(c.text), c.encoded) << c.text;

  const Case uris[] = {
      {"https://Api.Example.net:443/a/b?x=1#f", "https://api.example.net/a/b"},
      {"http://example.net:8080", "http://example.net:8080/"},
      {"https://example.net:80/p", "https://example.net:80/p"},
      {"http://127.0.0.1:5000/posting/oauth/token", "http://127.0.0.1:5000/posting/oauth/token"},
      {"not an address", ""},
  };
  for (const Case& c : uris) EXPECT_EQ(OAuth1::BaseStringUri(c.text), c.encoded) << c.text;
}

TEST(OAuth1Test, SignedPostCarriesTheFormAndAFreshNonce) {
  engine::HttpForm form;
  form.AddField("status", "Hello there!");
  const OAuth1::Credentials credentials{"key", "secret", "token", "token-secret"};
  const engine::HttpRequest first = OAuth1::SignedPost("http://127.0.0.1/post", form, credentials);
  const engine::HttpRequest second = OAuth1::SignedPost("http://127.0.0.1/post", form, credentials);
  const auto authorization = [](const engine::HttpRequest& request) {
    for (const auto& [name, value] : request.headers()) {
      if (name == "Authorization") return value;
    }
    return std::string();
  };
  ASSERT_NE(authorization(first), "");
  EXPECT_NE(authorization(first), authorization(second));
  EXPECT_EQ(first.body(), form.Encode());
  EXPECT_EQ(OAuth1::NewNonce().size(), 32u);
  EXPECT_NE(OAuth1::NewNonce(), OAuth1::NewNonce());
  const HttpFields parsed = OAuth1::ParseFormText("a=1&b=x+y%21&&c");
  EXPECT_EQ(parsed, (HttpFields{{"a", "1"}, {"b", "x y!"}, {"c", ""}}));
}

}  // namespace
