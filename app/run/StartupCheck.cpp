/*
 * Turns the key reader's load status into a start-up verdict: its message on failure, otherwise
 * nothing.
 */
#include "app/run/StartupCheck.h"

#include "net/cipher/SecretKeysReader.h"

namespace app {

std::optional<std::string> StartupFailure() {
  const SecretKeysReader::LoadError& keys = SecretKeysReader::Status();
  if (keys.id != SecretKeysReader::ErrorId::NONE) return keys.message;
  return std::nullopt;
}

}  // namespace app
