#include <gtest/gtest.h>

#include <algorithm>

#include "CodecTestUtil.h"
#include "engine/Resources.h"
#include "foundation/CommonConfig.h"
#include "net/AES.h"
#include "net/Base64.h"
#include "net/CodecProviders.h"
#include "net/NrbfKeyList.h"
#include "net/SecretKeysCrypt.h"
#include "net/SecretKeysReader.h"

using codectest::Bytes;

namespace {

std::vector<SecretKeysKey> Entries(std::size_t count) {
  std::vector<SecretKeysKey> entries;
  for (std::size_t i = 0; i < count; ++i) {
    entries.emplace_back("s" + std::to_string(i + 1), "value " + std::to_string(i) + " 値");
  }
  return entries;
}

// Replaces the first occurrence of `from` by `to` (same length) inside `bytes`.
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
  return bytes;
}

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
  std::string error;
  const auto read = SecretKeysReader::Load(*text, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, entries);
  EXPECT_EQ(SecretKeysReader::Find(*read, "s1"), "one");
  EXPECT_EQ(SecretKeysReader::Find(*read, "s3"), "three");
  EXPECT_EQ(SecretKeysReader::Find(*read, "S1"), "");
  EXPECT_EQ(SecretKeysReader::Find(*read, "s9"), "");
}

TEST(SecretKeysReaderTest, UnreadableResourcesGiveNoEntries) {
  const auto text = *SecretKeysReader::Make(Entries(5));
  std::string error;
  EXPECT_FALSE(SecretKeysReader::Load("not base64 at all!", &error));
  EXPECT_FALSE(SecretKeysReader::Load(Base64::Encode(Bytes(40, 1)), &error));  // not whole blocks

  // Made with another key pair.
  SecretKeysCrypt::SetKeyPair("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                              "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
  const auto other = *SecretKeysReader::Make(Entries(5));
  SecretKeysCrypt::SetKeyPair("UBZZbAu2Hs7eRRQBAlf4SW60uSBhp8hz",
                              "XLsLVVmDRBy9UNXrJz4OHZ20r3r9eQT3");
  EXPECT_TRUE(SecretKeysReader::Load(text));
  error.clear();
  EXPECT_FALSE(SecretKeysReader::Load(other, &error));
  EXPECT_FALSE(error.empty());
  // The failure names the layer, never a value.
  EXPECT_EQ(error.find("value"), std::string::npos);
}

TEST(SecretKeysReaderTest, ShippedResourceHoldsTheFivePasswords) {
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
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
