// The token cipher: enciphers and deciphers the request token under the key resource's key
// and the account's vector.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The token cipher: Rijndael with a 256-bit block and key in CBC mode with zero padding, as
// base64. Key from entry "s4" of the key resource; vector from the stored account's "iv", or
// from entry "s5" while no account (or one with an empty "iv") is stored. Main thread.
class AES {
 public:
  // The one instance; refreshes the vector from the account on every call.
  static AES& GetInstance();

  // The account's "iv" when an account is stored, else none. Installed at start-up
  // (app/SystemWiring.cpp, from the user store).
  using AccountIvSource = std::function<std::optional<std::string>()>;
  static void SetAccountIvSource(AccountIvSource source);

  // None (and one error line) when the key or vector is unusable.
  std::optional<std::string> Encrypt(std::string_view text);
  std::optional<std::string> Decrypt(std::string_view text);

  // The cipher with an explicit key (exactly 32 bytes) and vector (its first 32 bytes; shorter
  // fails). Encrypt zero-pads the text's bytes to whole blocks (the empty text gives no
  // bytes); Decrypt keeps the padding NULs and fails on a text that is not base64 of whole
  // blocks. A failure gives none and its reason in `error`.
  static std::optional<std::string> EncryptRJ256(std::string_view key, std::string_view iv,
                                                 std::string_view text,
                                                 std::string* error = nullptr);
  static std::optional<std::string> DecryptRJ256(std::string_view key, std::string_view iv,
                                                 std::string_view text,
                                                 std::string* error = nullptr);

  const std::string& SecretKy();
  const std::string& Service_iv();
  void SetService_iv(std::string iv) { _s5 = std::move(iv); }

 private:
  AES() = default;

  std::string _s4;
  std::string _s5;
};
