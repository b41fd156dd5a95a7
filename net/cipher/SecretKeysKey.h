// One name/value entry of the key resource.
#pragma once

#include <string>

// One named entry of the key resource.
struct SecretKeysKey {
  SecretKeysKey() = default;
  SecretKeysKey(std::string name, std::string value)
      : Name(std::move(name)), Value(std::move(value)) {}

  std::string Name;
  std::string Value;

  bool operator==(const SecretKeysKey&) const = default;
};
