// The token cipher's key and vector lookup (key resource entries, account "iv" hook) and its
// Rijndael-256 CBC encipher/decipher with zero padding and base64.
#include "net/cipher/AES.h"

#include <openssl/crypto.h>

#include <mutex>
#include <vector>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "net/cipher/Base64.h"
#include "net/cipher/Rijndael256.h"
#include "net/cipher/SecretKeysReader.h"

namespace {

std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}
AES::AccountIvSource& Source() {
  static AES::AccountIvSource source;
  return source;
}

using Block = std::span<const std::uint8_t, Rijndael256::BLOCK_SIZE>;

// Key and vector bytes, or the reason they cannot be used.
bool CheckKeyAndIv(std::string_view key, std::string_view iv, std::string* error) {
  // The key must fit exactly, but a longer vector is accepted and only its first 32 bytes are
  // used.
  if (key.size() != Rijndael256::KEY_SIZE) {
    if (error) *error = "token cipher key is not 32 bytes";
    return false;
  }
  if (iv.size() < Rijndael256::BLOCK_SIZE) {
    if (error) *error = "token cipher vector is shorter than 32 bytes";
    return false;
  }
  return true;
}

// A view, not a copy: the text must hold at least 32 bytes, as CheckKeyAndIv ensures, and must
// outlive the block.
Block AsBlock(std::string_view text) {
  return Block(reinterpret_cast<const std::uint8_t*>(text.data()), Rijndael256::BLOCK_SIZE);
}

}  // namespace

AES& AES::GetInstance() {
  static AES instance;
  AccountIvSource source;
  {
    std::lock_guard lock(SourceMutex());
    // The source is copied and then called outside the lock, so it may itself call
    // SetAccountIvSource without a deadlock.
    source = Source();
  }
  if (source) {
    // Asked on each call, so a changed account vector is picked up; when the source gives none,
    // the previous vector stays.
    if (auto iv = source()) instance._s5 = std::move(*iv);
  }
  return instance;
}

void AES::SetAccountIvSource(AccountIvSource source) {
  std::lock_guard lock(SourceMutex());
  Source() = std::move(source);
}

const std::string& AES::SecretKy() {
  if (_s4.empty()) _s4 = SecretKeysReader::Item("s4");
  return _s4;
}

const std::string& AES::Service_iv() {
  // The resource entry is read only while no vector is held, so one from the account source takes
  // precedence.
  if (_s5.empty()) _s5 = SecretKeysReader::Item("s5");
  return _s5;
}

std::optional<std::string> AES::Encrypt(std::string_view text) {
  std::string error;
  auto result = EncryptRJ256(SecretKy(), Service_iv(), text, &error);
  if (!result) engine::LogError("AES.Encrypt: " + error);
  return result;
}

std::optional<std::string> AES::Decrypt(std::string_view text) {
  std::string error;
  auto result = DecryptRJ256(SecretKy(), Service_iv(), text, &error);
  if (!result) engine::LogError("AES.Decrypt: " + error);
  return result;
}

std::optional<std::string> AES::EncryptRJ256(std::string_view key, std::string_view iv,
                                             std::string_view text, std::string* error) {
  if (!CheckKeyAndIv(key, iv, error)) return std::nullopt;
  constexpr std::size_t kBlock = Rijndael256::BLOCK_SIZE;
  // Rounds up to whole blocks of 32 and fills with zeros: 33 bytes become 64, 32 stay 32, and an
  // empty text stays empty. The original length is not stored.
  std::vector<std::uint8_t> data((text.size() + kBlock - 1) / kBlock * kBlock, 0);
  std::copy(text.begin(), text.end(), data.begin());
  Rijndael256(AsBlock(key)).EncryptCbc(data, AsBlock(iv));
  return Base64::Encode(data);
}

std::optional<std::string> AES::DecryptRJ256(std::string_view key, std::string_view iv,
                                             std::string_view text, std::string* error) {
  if (!CheckKeyAndIv(key, iv, error)) return std::nullopt;
  auto data = Base64::Decode(text);
  // CBC works on whole blocks, so any other length is refused before deciphering.
  if (!data || data->size() % Rijndael256::BLOCK_SIZE != 0) {
    if (error) *error = "not base64 of whole 32-byte blocks";
    return std::nullopt;
  }
  Rijndael256(AsBlock(key)).DecryptCbc(*data, AsBlock(iv));
  // Zero padding is still on the returned text; callers that need it gone must strip it. A wrong
  // key is not detected here and simply yields meaningless text.
  std::string plain =
      engine::SanitizeUtf8({reinterpret_cast<const char*>(data->data()), data->size()});
  // Wipes the deciphered bytes from the working buffer; a plain clear just before release could be
  // optimised away.
  OPENSSL_cleanse(data->data(), data->size());
  return plain;
}
