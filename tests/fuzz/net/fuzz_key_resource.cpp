// The key resource "Texts/keys": the whole resource text, its deciphered inner text (enciphered
// here under the resource key pair, so the fuzzer reaches the base64 and list layers), and the
// MS-NRBF entry list on its own. A list the reader accepts must load the same from the
// resource made of it (with the built-in key pair, or the one the environment sets).
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/cipher/SecretKeysCrypt.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/codec/NrbfKeyList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  switch (input.mode % 3) {
    case 0:
      (void)SecretKeysReader::Load(input.text);
      break;
    case 1:
      if (const auto resource = SecretKeysCrypt::EncryptRJ256(input.text)) {
        (void)SecretKeysReader::Load(*resource);
      }
      break;
    default:
      if (const auto entries = NrbfKeyList::Read(input.bytes)) {
        // Through every layer, as pitch_keytool makes a resource and the client reads it.
        const auto resource = SecretKeysReader::Make(*entries);
        fuzz::Check(resource && SecretKeysReader::Load(*resource) == entries,
                    "a key list made into a resource does not load the same");
      }
      break;
  }
  return 0;
}
