// Loading "Texts/keys" once, peeling its layers into entries, and the lookups and load status.
#include "net/cipher/SecretKeysReader.h"

#include <mutex>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "net/cipher/Base64.h"
#include "net/cipher/SecretKeysCrypt.h"
#include "net/codec/NrbfKeyList.h"

namespace {

using ErrorId = SecretKeysReader::ErrorId;
using LoadError = SecretKeysReader::LoadError;

// Outcome of the one load. The default status is NONE, so a successful read only has to fill the
// list.
struct Loaded {
  std::vector<SecretKeysKey> _list;
  LoadError _status;
};

Loaded ReadResource() {
  Loaded loaded;
  const std::string file = engine::Resources::FindText(SecretKeysReader::RESOURCE_PATH);
  if (file.empty()) {
    loaded._status = {ErrorId::MISSING,
                      "the key resource " +
                          engine::Resources::PathOf(SecretKeysReader::RESOURCE_PATH) +
                          " is missing (also with .txt, .bytes or .json)"};
    return loaded;
  }
  std::string why;
  const auto text = engine::Files::ReadText(file, &why);
  if (!text) {
    loaded._status = {ErrorId::MISSING, "cannot read the key resource " + file + ": " + why};
    return loaded;
  }
  LoadError error;
  if (auto list = SecretKeysReader::Load(*text, &error)) {
    loaded._list = std::move(*list);
  } else {
    // Keeps the id of the layer that failed and puts the file name before its message, as Load
    // sees only the text.
    loaded._status = {error.id, "cannot read the key resource " + file + ": " + error.message};
  }
  return loaded;
}

// The first caller loads while concurrent ones wait in call_once. A failure is kept like a success
// and not retried, so a key pair set after the first lookup has no effect on these entries.
const Loaded& TheResource() {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] {
    loaded = ReadResource();
    // Logged inside the once block, so repeated lookups do not repeat the line.
    if (loaded._status.id != ErrorId::NONE) {
      engine::LogError("SecretKeysReader: " + loaded._status.message);
    }
  });
  return loaded;
}

// Lets each failing layer of Load report and return in one statement; `error` may be null.
std::optional<std::vector<SecretKeysKey>> Failed(LoadError* error, ErrorId id,
                                                 std::string message) {
  if (error) *error = {id, std::move(message)};
  return std::nullopt;
}

}  // namespace

std::string SecretKeysReader::Item(std::string_view name) {
  return Find(TheResource()._list, name);
}

const SecretKeysReader::LoadError& SecretKeysReader::Status() {
  return TheResource()._status;
}

// With duplicate names the earliest entry wins. An absent name and an entry with an empty value
// look the same to the caller.
std::string SecretKeysReader::Find(const std::vector<SecretKeysKey>& list, std::string_view name) {
  for (const auto& entry : list) {
    if (entry.Name == name) return entry.Value;
  }
  return {};
}

std::optional<std::vector<SecretKeysKey>> SecretKeysReader::Load(std::string_view resource_text,
                                                                 LoadError* error) {
  std::string why;
  // Checked ahead of deciphering, because DecryptRJ256 also fails on an unusable pair and that
  // would be reported as NOT_CIPHERTEXT.
  if (!SecretKeysCrypt::CheckKeyPair(&why)) return Failed(error, ErrorId::KEY_PAIR, why);
  const auto inner = SecretKeysCrypt::DecryptRJ256(resource_text, &why);
  if (!inner) return Failed(error, ErrorId::NOT_CIPHERTEXT, "outer layer: " + why);
  // The NUL padding of the last cipher block is already stripped by DecryptRJ256, so only the text
  // itself is decoded.
  const auto bytes = Base64::Decode(*inner);
  if (!bytes) {
    // The usual sign of a resource made with another key pair.
    return Failed(error, ErrorId::NOT_BASE64_INSIDE,
                  "inner layer is not base64 (made with another key pair?)");
  }
  auto list = NrbfKeyList::Read(*bytes, &why);
  if (!list) return Failed(error, ErrorId::BAD_LIST, why);
  return list;
}

std::optional<std::string> SecretKeysReader::Make(const std::vector<SecretKeysKey>& entries,
                                                  std::string* error) {
  // Applies the layers in the reverse order of Load: serialise, base64, then encipher, which adds
  // the outer base64.
  return SecretKeysCrypt::EncryptRJ256(Base64::Encode(NrbfKeyList::Write(entries)), error);
}
