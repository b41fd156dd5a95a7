// The binary response body ("MPRF", one enciphered block, optionally gzipped MessagePack).
// Bit 0 of the mode byte is the gzip header; with bit 1 the target builds the body the server
// would from the rest (taken as MessagePack), so the fuzzer reaches every layer behind the
// checksum, and its value must be the one of that MessagePack alone. MessagePack and gzip also
// run on the rest as it is.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "net/cipher/TextUtil.h"
#include "net/codec/BinaryResponse.h"
#include "net/codec/GZipSimple.h"
#include "net/codec/MsgPacker.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

GZipSimple::Bytes ServerBody(std::span<const std::uint8_t> payload, bool gzip) {
  GZipSimple::Bytes packed(payload.begin(), payload.end());
  if (gzip) {
    packed.clear();
    GZipSimple::Compress(packed, payload);
  }
  const auto block = TextUtil::EncryptTextReturnByteAry(fuzz::AsText(packed.data(), packed.size()),
                                                        fuzz::kResponsePassword);
  if (!block) fuzz::Fail("the text cipher refused a non-empty password");
  GZipSimple::Bytes body(BinaryResponse::MAGIC.begin(), BinaryResponse::MAGIC.end());
  body.insert(body.end(), block->begin(), block->end());
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const bool gzip = input.mode & 1;
  if (input.mode & 2) {
    const auto value =
        BinaryResponse::Read(ServerBody(input.bytes, gzip), fuzz::kResponsePassword, gzip);
    const auto direct = MsgPack::MsgPacker().Unpack(input.bytes);
    fuzz::Check(
        value.has_value() == direct.has_value() && (!value || fuzz::SameRecord(*value, *direct)),
        "a body built as the server does decodes unlike its MessagePack");
    if (value) fuzz::CheckRecord(*value);
    return 0;
  }
  if (const auto value = BinaryResponse::Read(input.bytes, fuzz::kResponsePassword, gzip)) {
    fuzz::CheckRecord(*value);
  }
  if (const auto value = MsgPack::MsgPacker().Unpack(input.bytes)) fuzz::CheckRecord(*value);
  GZipSimple::Bytes inflated;
  if (GZipSimple::Decompress(inflated, input.bytes, nullptr, 1 << 20)) {
    (void)MsgPack::MsgPacker().Unpack(inflated);
  }
  return 0;
}
