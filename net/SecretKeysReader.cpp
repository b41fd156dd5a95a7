/*
 * Turns the enciphered key resource into a list of named values and answers lookups from it. Item
 * goes through a list loaded once, while Load, Find and Make work on what the caller passes in. A
 * key pair set after the first Item call no longer affects that list.
 */
#include "net/SecretKeysReader.h"

#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "net/Base64.h"
#include "net/NrbfKeyList.h"
#include "net/SecretKeysCrypt.h"

namespace {

const std::vector<SecretKeysKey>& LoadedList() {
  static std::once_flag once;
  static std::vector<SecretKeysKey> _list;
  // A failed load also uses up the flag, so it is not tried again. After this the list never
  // changes, which lets later readers do without a lock.
  std::call_once(once, [] {
    const auto text = engine::Resources::LoadText(SecretKeysReader::RESOURCE_PATH);
    if (!text) return;  // the resource loader has logged the missing file
    std::string error;
    if (auto list = SecretKeysReader::Load(*text, &error)) {
      _list = std::move(*list);
    } else {
      engine::LogError("SecretKeysReader: " + error);
    }
  });
  return _list;
}

}  // namespace

std::string SecretKeysReader::Item(std::string_view name) {
  return Find(LoadedList(), name);
}

std::string SecretKeysReader::Find(const std::vector<SecretKeysKey>& list, std::string_view name) {
  for (const auto& entry : list) {
    if (entry.Name == name) return entry.Value;
  }
  return {};
}

std::optional<std::vector<SecretKeysKey>> SecretKeysReader::Load(std::string_view resource_text,
                                                                 std::string* error) {
  std::string why;
  const auto inner = SecretKeysCrypt::DecryptRJ256(resource_text, &why);
  if (!inner) {
    if (error) *error = "key resource: " + why;
    return std::nullopt;
  }
  // The inner base64 keeps the binary list intact through a decipher step that returns cleaned-up
  // text with trailing NULs removed.
  const auto bytes = Base64::Decode(*inner);
  if (!bytes) {
    // The usual sign of a resource made with another key pair.
    if (error) *error = "key resource: inner layer is not base64 (wrong key pair?)";
    return std::nullopt;
  }
  return NrbfKeyList::Read(*bytes, error);
}

std::optional<std::string> SecretKeysReader::Make(const std::vector<SecretKeysKey>& entries,
                                                  std::string* error) {
  // The layers go on in the reverse of the order in which Load takes them off.
  return SecretKeysCrypt::EncryptRJ256(Base64::Encode(NrbfKeyList::Write(entries)), error);
}
