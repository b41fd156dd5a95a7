#include <gtest/gtest.h>

#include <algorithm>

#include "CodecTestUtil.h"
#include "engine/io/Resources.h"
#include "foundation/common/CommonConfig.h"
#include "net/cipher/AES.h"
#include "net/cipher/Base64.h"
#include "net/cipher/SecretKeysCrypt.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/codec/CodecProviders.h"
#include "net/codec/NrbfKeyList.h"

using codectest::Bytes;

namespace {

std::vector<SecretKeysKey> Entries(std::size_t count) {
  std::vector<SecretKeysKey> entries;
  for (std::size_t i = 0; i < count; ++i) {
    entries.emplace_back("s" + std::to_string(i + 1), "value " + std::to_string(i) + " 値");
  }
  return entries;
}

// Replaces the first occurrence of `from` by `to` inside `bytes`.
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  if (at == bytes.end()) return bytes;
  const auto tail = bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(tail, to.begin(), to.end());
  return bytes;
}

// A resource text around a serialised list, and around an inner text.
std::string Resource(const Bytes& list) {
  return SecretKeysCrypt::EncryptRJ256(Base64::Encode(list)).value_or("");
}
std::string Enciphered(const std::string& inner) {
  return SecretKeysCrypt::EncryptRJ256(inner).value_or("");
}

constexpr const char* kDefaultKey = "UBZZbAu2Hs7eRRQBAlf4SW60uSBhp8hz";
constexpr const char* kDefaultIv = "XLsLVVmDRBy9UNXrJz4OHZ20r3r9eQT3";

// Puts the built-in key pair back at the end of a test that changes it.
struct DefaultKeyPairAtEnd {
  ~DefaultKeyPairAtEnd() { EXPECT_TRUE(SecretKeysCrypt::SetKeyPair(kDefaultKey, kDefaultIv)); }
};

}  // namespace

TEST(NrbfKeyListTest, RoundTripsListsOfAnySize) {
  for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 300u}) {
    const auto entries = Entries(count);
    std::string error;
    const auto read = NrbfKeyList::Read(NrbfKeyList::Write(entries), &error);
    ASSERT_TRUE(read) << count << ": " << error;
    EXPECT_EQ(*read, entries) << count;
  }
  const std::vector<SecretKeysKey> odd = {{"", ""}, {"long", std::string(300, 'x')}};
  EXPECT_EQ(NrbfKeyList::Read(NrbfKeyList::Write(odd)), odd);
}

TEST(NrbfKeyListTest, AcceptsOnlyTheOneListShape) {
  const Bytes good = NrbfKeyList::Write(Entries(2));  // entries 4, 5; strings 6..9
  const auto T = codectest::ToBytes;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes trailing = good;
  trailing.push_back(0);
  const Case cases[] = {
      {"bytes after the end", trailing},
      {"other list member", Patched(good, T("_version"), T("_versiom"))},
      {"other entry member", Patched(good, T("\x04Name"), T("\x04Nome"))},
      {"other element class", Patched(good, T("SecretKeysKey\x02"), T("SecretKeysKez\x02"))},
      {"member of another type",
       Patched(good, codectest::Hex("01 01 02 00 00 00"), codectest::Hex("01 02 02 00 00 00"))},
      {"entry id used twice", Patched(good, codectest::Hex("01 05 00 00 00 04 00 00 00"),
                                      codectest::Hex("01 04 00 00 00 04 00 00 00"))},
      {"element refers to no entry",
       Patched(good, codectest::Hex("09 05 00 00 00"), codectest::Hex("09 63 00 00 00"))},
      {"list size above the elements", Patched(good, codectest::Hex("09 03 00 00 00 02 00"),
                                               codectest::Hex("09 03 00 00 00 03 00"))},
      {"root id differs", Patched(good, codectest::Hex("00 01 00 00 00 ff ff ff ff"),
                                  codectest::Hex("00 07 00 00 00 ff ff ff ff"))},
      {"a second version", Patched(good, codectest::Hex("ff ff ff ff 01 00 00 00"),
                                   codectest::Hex("ff ff ff ff 02 00 00 00"))},
  };
  ASSERT_TRUE(NrbfKeyList::Read(good));
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(NrbfKeyList::Read(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(NrbfKeyList::Read(std::span(good).first(size))) << size;
  }
}

TEST(SecretKeysReaderTest, LayersRoundTripAndLookupIsExactAndFirstWins) {
  const std::vector<SecretKeysKey> entries = {
      {"s3", "three"}, {"s1", "one"}, {"s2", "two"}, {"s1", "later one"}};
  const auto text = SecretKeysReader::Make(entries);
  ASSERT_TRUE(text);
  SecretKeysReader::LoadError failure;
  const auto read = SecretKeysReader::Load(*text, &failure);
  ASSERT_TRUE(read) << failure.message;
  EXPECT_EQ(*read, entries);
  EXPECT_EQ(SecretKeysReader::Find(*read, "s1"), "one");
  EXPECT_EQ(SecretKeysReader::Find(*read, "s3"), "three");
  EXPECT_EQ(SecretKeysReader::Find(*read, "S1"), "");
  EXPECT_EQ(SecretKeysReader::Find(*read, "s9"), "");
}

TEST(SecretKeysReaderTest, UnreadableResourcesGiveNoEntries) {
  const auto text = *SecretKeysReader::Make(Entries(5));
  EXPECT_FALSE(SecretKeysReader::Load("not base64 at all!"));
  EXPECT_FALSE(SecretKeysReader::Load(Base64::Encode(Bytes(40, 1))));  // not whole blocks

  // Made with another key pair.
  SecretKeysCrypt::SetKeyPair("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                              "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
  const auto other = *SecretKeysReader::Make(Entries(5));
  SecretKeysCrypt::SetKeyPair(kDefaultKey, kDefaultIv);
  EXPECT_TRUE(SecretKeysReader::Load(text));
  SecretKeysReader::LoadError failure;
  EXPECT_FALSE(SecretKeysReader::Load(other, &failure));
  EXPECT_EQ(failure.id, SecretKeysReader::ErrorId::NOT_BASE64_INSIDE);
  // The failure names the layer, never a value.
  EXPECT_FALSE(failure.message.empty());
  EXPECT_EQ(failure.message.find("value"), std::string::npos);
}

TEST(SecretKeysReaderTest, MalformedResourcesAreErrorIdsNamingTheLayer) {
  using Id = SecretKeysReader::ErrorId;
  using codectest::Hex;
  const Bytes good = NrbfKeyList::Write(Entries(2));  // capacity 4: two nulls after the entries
  const std::string text = Resource(good);
  const std::string inner = Base64::Encode(good);
  const Bytes size_field = Hex("09 03 00 00 00 02 00 00 00");
  const Bytes length_field = Hex("07 03 00 00 00 00 01 00 00 00 04 00 00 00");
  const Bytes null_run = Hex("09 05 00 00 00 0d 02");
  const Bytes library = Hex("0c 02 00 00 00");
  auto with_size = [&](const char* hex) { return Patched(good, size_field, Hex(hex)); };
  std::string bad_padding = text;
  bad_padding[8] = '=';
  struct Case {
    const char* what;
    std::string resource;
    Id id;
    const char* why;  // part of the message
  };
  const Case cases[] = {
      {"not base64", "not base64 at all!", Id::NOT_CIPHERTEXT, "outer layer"},
      {"outer text cut by a block", text.substr(0, text.size() - 4), Id::NOT_CIPHERTEXT,
       "whole 32-byte blocks"},
      {"outer text cut by a character", text.substr(0, text.size() - 1), Id::NOT_CIPHERTEXT,
       "outer layer"},
      {"outer padding inside", bad_padding, Id::NOT_CIPHERTEXT, "outer layer"},
      {"inner padding inside", Enciphered("QUJD=RUY"), Id::NOT_BASE64_INSIDE, "not base64"},
      {"inner NUL before the end", Enciphered(inner + std::string(1, '\0') + "QUJD"),
       Id::NOT_BASE64_INSIDE, "not base64"},
      {"inner text cut", Enciphered(inner.substr(0, inner.size() - 1)), Id::NOT_BASE64_INSIDE,
       "not base64"},
      {"empty", "", Id::BAD_LIST, "unexpected end"},
      {"list cut in half", Resource(Bytes(good.begin(), good.begin() + good.size() / 2)),
       Id::BAD_LIST, "text past the end"},
      {"no message end", Resource(Bytes(good.begin(), good.end() - 1)), Id::BAD_LIST,
       "unexpected end"},
      {"list size -1", Resource(with_size("09 03 00 00 00 ff ff ff ff")), Id::BAD_LIST,
       "negative list size"},
      {"list size INT_MIN", Resource(with_size("09 03 00 00 00 00 00 00 80")), Id::BAD_LIST,
       "negative list size"},
      {"list size INT_MAX", Resource(with_size("09 03 00 00 00 ff ff ff 7f")), Id::BAD_LIST,
       "exceeds the bytes present"},
      {"array length -1",
       Resource(Patched(good, length_field, Hex("07 03 00 00 00 00 01 00 00 00 ff ff ff ff"))),
       Id::BAD_LIST, "array shorter than the list size"},
      {"array length INT_MAX",
       Resource(Patched(good, length_field, Hex("07 03 00 00 00 00 01 00 00 00 ff ff ff 7f"))),
       Id::BAD_LIST, "unexpected array element record"},
      {"null run -2", Resource(Patched(good, null_run, Hex("09 05 00 00 00 0e fe ff ff ff"))),
       Id::BAD_LIST, "null elements outside"},
      {"null run INT_MAX", Resource(Patched(good, null_run, Hex("09 05 00 00 00 0e ff ff ff 7f"))),
       Id::BAD_LIST, "null elements outside"},
      {"text length INT_MAX",
       Resource(Patched(good, library, Hex("0c 02 00 00 00 ff ff ff ff 07"))), Id::BAD_LIST,
       "text past the end"},
      {"text length of six bytes",
       Resource(Patched(good, library, Hex("0c 02 00 00 00 ff ff ff ff ff"))), Id::BAD_LIST,
       "text length too long"},
      {"header of another record type",
       Resource(Patched(good, Hex("00 01 00 00 00"), Hex("11 01 00 00 00"))), Id::BAD_LIST,
       "expected header record"},
      {"array of another record type",
       Resource(Patched(good, Hex("07 03 00 00 00 00"), Hex("10 03 00 00 00 00"))), Id::BAD_LIST,
       "expected array record"},
      {"entry before its class",
       Resource(Patched(good, Hex("05 04 00 00 00"), Hex("01 04 00 00 00"))), Id::BAD_LIST,
       "unexpected entry record"},
      {"member that is no string",
       Resource(Patched(good, Hex("06 06 00 00 00"), Hex("0a 06 00 00 00"))), Id::BAD_LIST,
       "entry member is not a string"},
  };
  ASSERT_TRUE(SecretKeysReader::Load(text));
  for (const Case& c : cases) {
    SecretKeysReader::LoadError failure;
    EXPECT_FALSE(SecretKeysReader::Load(c.resource, &failure)) << c.what;
    EXPECT_EQ(failure.id, c.id) << c.what << ": " << failure.message;
    EXPECT_NE(failure.message.find(c.why), std::string::npos) << c.what << ": " << failure.message;
  }
}

TEST(SecretKeysCryptTest, AnUnusableKeyPairFailsNamingTheSettingNotItsValue) {
  const std::string text = *SecretKeysReader::Make(Entries(5));
  DefaultKeyPairAtEnd restore;
  const std::string hex_key(64, 'a');
  const std::string accented = "\xc3\xa4" + std::string(30, 'a');  // 32 bytes, not all ASCII
  struct Case {
    std::string key;
    std::string iv;
    const char* setting;
  };
  const Case cases[] = {
      {"short", kDefaultIv, "the resource key"},
      {std::string(31, 'k'), kDefaultIv, "the resource key"},
      {std::string(33, 'k'), kDefaultIv, "the resource key"},
      {hex_key, kDefaultIv, "the resource key"},
      {"", kDefaultIv, "the resource key"},
      {kDefaultKey, "XLsLVVmD-By9UNXrJz4OHZ20r3r9eQT3", "the resource vector"},
      {kDefaultKey, "XLsLVVmDRBy9UNXrJz4OHZ20r3r9eQ==", "the resource vector"},
      {kDefaultKey, accented, "the resource vector"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SecretKeysCrypt::SetKeyPair(c.key, c.iv, &error)) << c.setting;
    EXPECT_NE(error.find(c.setting), std::string::npos) << error;
    EXPECT_FALSE(SecretKeysCrypt::CheckKeyPair());
    EXPECT_FALSE(SecretKeysCrypt::EncryptRJ256("text"));
    SecretKeysReader::LoadError failure;
    EXPECT_FALSE(SecretKeysReader::Load(text, &failure));
    EXPECT_EQ(failure.id, SecretKeysReader::ErrorId::KEY_PAIR) << failure.message;
    EXPECT_NE(failure.message.find(c.setting), std::string::npos) << failure.message;
    for (const std::string* value : {&c.key, &c.iv}) {
      if (value->size() > 4) {
        EXPECT_EQ(failure.message.find(*value), std::string::npos);
      }
    }
  }
  ASSERT_TRUE(SecretKeysCrypt::SetKeyPair(kDefaultKey, kDefaultIv));
  EXPECT_TRUE(SecretKeysReader::Load(text));
}

TEST(SecretKeysReaderTest, ShippedResourceHoldsTheFivePasswords) {
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
  EXPECT_EQ(SecretKeysReader::Status().id, SecretKeysReader::ErrorId::NONE)
      << SecretKeysReader::Status().message;
  for (const char* name : {"s1", "s2", "s3"}) EXPECT_FALSE(SecretKeysReader::Item(name).empty());
  EXPECT_EQ(SecretKeysReader::Item("s4").size(), 32u);
  EXPECT_EQ(SecretKeysReader::Item("s5").size(), 32u);
  EXPECT_EQ(SecretKeysReader::Item("S1"), "");
}

TEST(AESTest, TokenUsesTheAccountVectorOnceOneIsStored) {
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
  const std::string key = SecretKeysReader::Item("s4");
  const std::string service_iv = SecretKeysReader::Item("s5");
  const std::string account_iv = "ACCOUNTivACCOUNTivACCOUNTivACCOU";

  AES::SetAccountIvSource(nullptr);
  const auto before = AES::GetInstance().Encrypt("token-123");
  EXPECT_EQ(before, AES::EncryptRJ256(key, service_iv, "token-123"));

  AES::SetAccountIvSource([&] { return std::optional<std::string>(account_iv); });
  const auto after = AES::GetInstance().Encrypt("token-123");
  EXPECT_EQ(after, AES::EncryptRJ256(key, account_iv, "token-123"));
  EXPECT_NE(after, before);

  // An account with an empty vector falls back to the service vector.
  AES::SetAccountIvSource([] { return std::optional<std::string>(""); });
  EXPECT_EQ(AES::GetInstance().Encrypt("token-123"), before);
  AES::SetAccountIvSource(nullptr);
}

TEST(CodecProvidersTest, CommonReadsThePasswordsAndTheTokenCipherFromHere) {
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
  InstallCodecProviders();
  EXPECT_EQ(CommonConfig::REQUEST_ENCRYPT_STR(), SecretKeysReader::Item("s1"));
  EXPECT_EQ(CommonConfig::RESPONSE_ENCRYPT_STR(), SecretKeysReader::Item("s2"));
  EXPECT_EQ(CommonConfig::DES_PASS(), SecretKeysReader::Item("s3"));
  const std::string token = CommonConfig::Encrypt("token-123");
  EXPECT_EQ(token.size(), 44u);
  std::string plain = CommonConfig::Decrypt(token);
  EXPECT_EQ(plain.substr(0, 9), "token-123");

  // A vector the cipher refuses reaches Common as a failure, not as a token.
  AES::SetAccountIvSource([] { return std::optional<std::string>("too short"); });
  EXPECT_EQ(CommonConfig::TryEncrypt("token-123"), std::nullopt);
  EXPECT_EQ(CommonConfig::Encrypt("token-123"), "");
  AES::SetAccountIvSource(nullptr);
  AES::GetInstance().SetService_iv("");
  EXPECT_EQ(CommonConfig::TryEncrypt("token-123"), token);
}
