/*
 * Runs the Rijndael cipher of AES with one process-wide key and vector pair. The pair is built on
 * first use, from the environment or the defaults, and SetKeyPair can replace it at any time. Each
 * operation works on its own copy of the pair.
 */
#include "net/SecretKeysCrypt.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "net/AES.h"

namespace {

// Settings defaults: the pair the shipped "Texts/keys" was made with.
constexpr std::string_view kDefaultKey = "UBZZbAu2Hs7eRRQBAlf4SW60uSBhp8hz";
constexpr std::string_view kDefaultIv = "XLsLVVmDRBy9UNXrJz4OHZ20r3r9eQT3";

struct KeyPair {
  std::string _key;
  std::string _iv;
};

std::mutex& PairMutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers must hold PairMutex while they use the reference.
KeyPair& Pair() {
  static KeyPair pair = [] {
    const char* key = std::getenv("PITCH_KEYS_KEY");
    const char* iv = std::getenv("PITCH_KEYS_IV");
    // A variable that is set but empty counts as unset.
    return KeyPair{key && *key ? std::string(key) : std::string(kDefaultKey),
                   iv && *iv ? std::string(iv) : std::string(kDefaultIv)};
  }();
  return pair;
}

// Copying under the lock keeps key and vector from the same SetKeyPair call and leaves the cipher
// work outside the lock.
KeyPair CurrentPair() {
  std::lock_guard lock(PairMutex());
  return Pair();
}

}  // namespace

void SecretKeysCrypt::SetKeyPair(std::string key, std::string iv) {
  std::lock_guard lock(PairMutex());
  Pair() = KeyPair{std::move(key), std::move(iv)};
}

std::optional<std::string> SecretKeysCrypt::DecryptRJ256(std::string_view text,
                                                         std::string* error) {
  const KeyPair pair = CurrentPair();
  // AES leaves the zero padding on the text; it is stripped below, along with any NUL bytes the
  // text itself ended in.
  auto plain = AES::DecryptRJ256(pair._key, pair._iv, text, error);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  return plain;
}

std::optional<std::string> SecretKeysCrypt::EncryptRJ256(std::string_view text,
                                                         std::string* error) {
  const KeyPair pair = CurrentPair();
  return AES::EncryptRJ256(pair._key, pair._iv, text, error);
}
