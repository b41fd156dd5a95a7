// The key resource's named entries (text-cipher passwords, token key and vector) and
// whether loading it worked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/cipher/SecretKeysKey.h"

// The named entries of the key resource "Texts/keys": the text-cipher passwords ("s1" request,
// "s2" response, "s3" local files) and the token cipher's key and vector ("s4", "s5"). Loaded
// once per process by the first lookup (on the main thread); read from any thread afterwards.
// A resource that is missing or unreadable leaves every entry empty, with one error line; the
// start-up asks Status() first and stops when it failed. Values are never logged.
class SecretKeysReader {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Texts/keys";

  // Why a key resource gave no entries.
  enum class ErrorId {
    NONE,
    MISSING,            // no resource file, or it cannot be read
    KEY_PAIR,           // the resource key pair setting is unusable
    NOT_CIPHERTEXT,     // the text is not base64 of whole 32-byte blocks
    NOT_BASE64_INSIDE,  // the deciphered text is not base64: usually another key pair
    BAD_LIST,           // the serialised entry list is malformed
  };
  struct LoadError {
    ErrorId id = ErrorId::NONE;
    std::string message;  // one line naming the layer (and, from Status, the file)
  };

  // Value of the first entry of that exact name, or the empty text.
  static std::string Item(std::string_view name);

  // What loading the resource gave (the first call loads it): id NONE when its entries were
  // read, else the failure, its message naming the file.
  static const LoadError& Status();

  // Value of the first entry of that exact name in `list`, or the empty text.
  static std::string Find(const std::vector<SecretKeysKey>& list, std::string_view name);

  // The entries of a resource text (base64 of the enciphered, base64-wrapped key list); none
  // with the failure in `error` when any layer fails.
  static std::optional<std::vector<SecretKeysKey>> Load(std::string_view resource_text,
                                                        LoadError* error = nullptr);
  // The inverse, to prepare a resource.
  static std::optional<std::string> Make(const std::vector<SecretKeysKey>& entries,
                                         std::string* error = nullptr);
};
