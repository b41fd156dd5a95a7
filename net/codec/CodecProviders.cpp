// Wires the key resource's entries and the token cipher into the foundation's Common.
#include "net/codec/CodecProviders.h"

#include "foundation/common/CommonConfig.h"
#include "net/cipher/AES.h"
#include "net/cipher/SecretKeysReader.h"

void InstallCodecProviders() {
  CommonConfig::SetSecretKeyProvider(
      [](std::string_view entry) { return SecretKeysReader::Item(entry); });
  // A failed encipherment stays a failure: the request runner must not send an empty token.
  CommonConfig::SetTokenCipher(
      [](std::string_view text) { return AES::GetInstance().Encrypt(text); },
      [](std::string_view text) { return AES::GetInstance().Decrypt(text).value_or(""); });
}
