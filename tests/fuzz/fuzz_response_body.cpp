// The binary response body path: the whole body (first input byte: gzip header or not), and
// each layer on its own so the fuzzer reaches past the checksum.
#include <cstddef>
#include <cstdint>
#include <span>

#include "net/BinaryResponse.h"
#include "net/GZipSimple.h"
#include "net/MsgPacker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const bool gzip = data[0] & 1;
  (void)BinaryResponse::Read(input, "fuzz", gzip);
  (void)MsgPack::MsgPacker().Unpack(input);
  GZipSimple::Bytes inflated;
  if (GZipSimple::Decompress(inflated, input, nullptr, 1 << 20)) {
    (void)MsgPack::MsgPacker().Unpack(inflated);
  }
  return 0;
}
