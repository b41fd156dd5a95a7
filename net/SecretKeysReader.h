#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/SecretKeysKey.h"

// The named entries of the key resource "Texts/keys": the text-cipher passwords ("s1" request,
// "s2" response, "s3" local files) and the token cipher's key and vector ("s4", "s5"). Loaded
// once per process by the first lookup (on the main thread); read from any thread afterwards.
// A resource that is missing or unreadable leaves every entry empty, with one error line.
// Values are never logged.
class SecretKeysReader {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Texts/keys";

  // Value of the first entry of that exact name, or the empty text.
  static std::string Item(std::string_view name);

  // Value of the first entry of that exact name in `list`, or the empty text.
  static std::string Find(const std::vector<SecretKeysKey>& list, std::string_view name);

  // The entries of a resource text (base64 of the enciphered, base64-wrapped key list); none
  // with the reason in `error` when any layer fails.
  static std::optional<std::vector<SecretKeysKey>> Load(std::string_view resource_text,
                                                        std::string* error = nullptr);
  // The inverse, to prepare a resource.
  static std::optional<std::string> Make(const std::vector<SecretKeysKey>& entries,
                                         std::string* error = nullptr);
};
