// The key resource's key pair (built-in default, environment or SetKeyPair), its checks, and
// the outer decipher/encipher layer.
#include "net/cipher/SecretKeysCrypt.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "net/cipher/AES.h"

namespace {

// Settings defaults: the pair the shipped "Texts/keys" was made with.
constexpr std::string_view kDefaultKey = "UBZZbAu2Hs7eRRQBAlf4SW60uSBhp8hz";
constexpr std::string_view kDefaultIv = "XLsLVVmDRBy9UNXrJz4OHZ20r3r9eQT3";
constexpr std::size_t kPairTextSize = 32;

struct KeyPair {
  std::string _key;
  std::string _iv;
  std::string _problem;  // why the pair cannot be used; empty when it can
};

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Why `value` of the setting `setting` is unusable; empty when it is fine. The value itself is
// a secret and stays out of the text.
std::string ProblemOf(std::string_view setting, std::string_view value) {
  if (value.size() != kPairTextSize) {
    return std::string(setting) + " must be 32 ASCII letters and digits, but has " +
           std::to_string(value.size()) + " bytes";
  }
  if (!std::all_of(value.begin(), value.end(), IsLetterOrDigit)) {
    return std::string(setting) + " must be 32 ASCII letters and digits, but has other characters";
  }
  return {};
}

KeyPair MakePair(std::string key, std::string iv, std::string_view key_setting,
                 std::string_view iv_setting) {
  std::string problem = ProblemOf(key_setting, key);
  if (problem.empty()) problem = ProblemOf(iv_setting, iv);
  return KeyPair{std::move(key), std::move(iv), std::move(problem)};
}

std::mutex& PairMutex() {
  static std::mutex mutex;
  return mutex;
}

// An unset or empty variable keeps the built-in value.
std::string Setting(const char* variable, std::string_view fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? std::string(value) : std::string(fallback);
}

KeyPair& Pair() {
  static KeyPair pair =
      MakePair(Setting("PITCH_KEYS_KEY", kDefaultKey), Setting("PITCH_KEYS_IV", kDefaultIv),
               "PITCH_KEYS_KEY", "PITCH_KEYS_IV");
  return pair;
}

// The pair, or none with its problem in `error`.
std::optional<KeyPair> UsablePair(std::string* error) {
  std::lock_guard lock(PairMutex());
  const KeyPair& pair = Pair();
  if (pair._problem.empty()) return pair;
  if (error) *error = "key pair setting: " + pair._problem;
  return std::nullopt;
}

}  // namespace

bool SecretKeysCrypt::SetKeyPair(std::string key, std::string iv, std::string* error) {
  {
    std::lock_guard lock(PairMutex());
    Pair() = MakePair(std::move(key), std::move(iv), "the resource key", "the resource vector");
  }
  return CheckKeyPair(error);
}

bool SecretKeysCrypt::CheckKeyPair(std::string* error) {
  return UsablePair(error).has_value();
}

std::optional<std::string> SecretKeysCrypt::DecryptRJ256(std::string_view text,
                                                         std::string* error) {
  const auto pair = UsablePair(error);
  if (!pair) return std::nullopt;
  auto plain = AES::DecryptRJ256(pair->_key, pair->_iv, text, error);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  return plain;
}

std::optional<std::string> SecretKeysCrypt::EncryptRJ256(std::string_view text,
                                                         std::string* error) {
  const auto pair = UsablePair(error);
  if (!pair) return std::nullopt;
  return AES::EncryptRJ256(pair->_key, pair->_iv, text, error);
}
