// The master-file reader: deciphered payloads of both forms and whole protected texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/KstFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int error = 0;
  (void)KstFile::ReadTable(text, error);
  (void)KstFile::ReadTable("KST_J" + text, error);
  (void)KstFile::LoadLocalDBFile_toDicionary_fromMemory(text, "fuzz", error);
  return 0;
}
