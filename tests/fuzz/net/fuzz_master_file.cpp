// Enciphered master files in memory: the protected text as stored, or (odd mode byte) a
// payload that the target protects under the file password first, so the fuzzer gets past
// the check header to the choice between a "KST_J" table and plain JSON. A UTF-8 text
// protected under the right password never fails in the cipher.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/Utf8.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr std::string_view kPassword = "fuzz-master-pw";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const bool wrap = input.mode & 1;
  const std::string text = wrap ? fuzz::Protect(input.text, kPassword) : std::string(input.text);
  int error = 0;
  const auto table = KstFile::LoadLocalDBFile_toDicionary_fromMemory(text, kPassword, error);
  if (table) fuzz::CheckRecord(*table);
  if (wrap && engine::IsValidUtf8(input.text)) {
    fuzz::Check(error == TextUtil::ERROR_NONE || error == KstFile::ERROR_FORMAT,
                "a correctly protected master file failed in the cipher");
  }
  return 0;
}
