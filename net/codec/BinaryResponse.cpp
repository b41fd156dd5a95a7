// Decoding an "MPRF" response body: decipher the block, gunzip when asked, unpack the value.
#include "net/codec/BinaryResponse.h"

#include <algorithm>

#include "net/cipher/TextUtil.h"
#include "net/codec/GZipSimple.h"
#include "net/codec/MsgPacker.h"

namespace BinaryResponse {

bool IsBinary(std::span<const std::uint8_t> body) {
  return body.size() >= MAGIC.size() && std::equal(MAGIC.begin(), MAGIC.end(), body.begin());
}

std::optional<Value> Read(std::span<const std::uint8_t> body, std::string_view password, bool gzip,
                          std::string* error) {
  const std::size_t head = std::min(body.size(), MAGIC.size());
  int cipher_error = TextUtil::ERROR_NONE;
  auto payload = TextUtil::DecryptServerRes(body, head, body.size() - head, password, cipher_error);
  if (!payload) {
    if (error) *error = "response block: cipher error " + std::to_string(cipher_error);
    return std::nullopt;
  }
  if (gzip) {
    GZipSimple::Bytes inflated;
    if (!GZipSimple::Decompress(inflated, *payload, error)) return std::nullopt;
    payload = std::move(inflated);
  }
  return MsgPack::MsgPacker().Unpack(*payload, error);
}

}  // namespace BinaryResponse
