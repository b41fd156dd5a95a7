// The outer cipher layer of the key resource and the key pair setting it runs under.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The outer layers of the key resource: base64 of Rijndael-256 CBC (zero padding) under the
// resource key pair. The pair is a setting: a built-in default, replaced by the environment
// variables PITCH_KEYS_KEY and PITCH_KEYS_IV when set and not empty, or by SetKeyPair (a build
// that ships its own resource). Both must be 32 ASCII letters and digits; a value that is not
// leaves the pair unusable, and every use fails naming that setting (never its value).
class SecretKeysCrypt {
 public:
  // False, with the reason in `error`, when either text is not 32 ASCII letters and digits;
  // the pair is then unusable until a good one is set.
  static bool SetKeyPair(std::string key, std::string iv, std::string* error = nullptr);

  // Whether the current pair can be used; if not, why, naming the bad setting.
  static bool CheckKeyPair(std::string* error = nullptr);

  // Base64-decode, decipher, read as UTF-8, drop the trailing NUL padding; none with the
  // reason in `error` when the text is not base64 of whole blocks or the pair is unusable.
  static std::optional<std::string> DecryptRJ256(std::string_view text,
                                                 std::string* error = nullptr);
  // The inverse, to prepare a resource.
  static std::optional<std::string> EncryptRJ256(std::string_view text,
                                                 std::string* error = nullptr);
};
