// gzip inflate with a size cap and deflate, fed to the compression library in 32-bit parts.
#include "net/codec/GZipSimple.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::size_t kPiece = 4096;
constexpr int kGzipOnly = 16 + MAX_WBITS;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Hands zlib the next part of the input once it has used the last (its counts are 32-bit);
// true once all of the input has been handed over.
bool Feed(z_stream& z, std::span<const std::uint8_t> input, std::size_t& consumed) {
  if (z.avail_in == 0 && consumed < input.size()) {
    const std::size_t feed = std::min<std::size_t>(input.size() - consumed, UINT_MAX);
    z.next_in = const_cast<Bytef*>(input.data() + consumed);
    z.avail_in = static_cast<uInt>(feed);
    consumed += feed;
  }
  return consumed == input.size();
}

}  // namespace

bool GZipSimple::Decompress(Bytes& stream, std::span<const std::uint8_t> compressed,
                            std::string* error, std::size_t max_size) {
  z_stream z{};
  if (inflateInit2(&z, kGzipOnly) != Z_OK) {
    SetError(error, "gzip: inflateInit2 failed");
    return false;
  }
  const std::size_t start = stream.size();
  std::size_t consumed = 0;
  std::uint8_t piece[kPiece];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    Feed(z, compressed, consumed);
    z.next_out = piece;
    z.avail_out = kPiece;
    status = inflate(&z, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      // Z_BUF_ERROR here means the input ran out before the stream's end.
      SetError(error, status == Z_BUF_ERROR ? "gzip: truncated stream"
                                            : std::string("gzip: ") + (z.msg ? z.msg : "corrupt"));
      inflateEnd(&z);
      return false;
    }
    const std::size_t produced = kPiece - z.avail_out;
    if (stream.size() - start + produced > max_size) {
      SetError(error, "gzip: inflated size above the cap");
      inflateEnd(&z);
      return false;
    }
    stream.insert(stream.end(), piece, piece + produced);
  }
  inflateEnd(&z);
  return true;
}

std::optional<std::string> GZipSimple::Decompress(std::span<const std::uint8_t> compressed,
                                                  std::string* error, std::size_t max_size) {
  Bytes bytes;
  if (!Decompress(bytes, compressed, error, max_size)) return std::nullopt;
  return engine::SanitizeUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void GZipSimple::Compress(Bytes& stream, std::span<const std::uint8_t> bytes) {
  z_stream z{};
  // Level and memory settings are zlib's defaults; only the gzip wrapper is asked for.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipOnly, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    engine::LogError("GZipSimple.Compress: deflateInit2 failed");
    return;
  }
  std::size_t consumed = 0;
  std::uint8_t piece[kPiece];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const bool last = Feed(z, bytes, consumed);
    z.next_out = piece;
    z.avail_out = kPiece;
    status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_STREAM_ERROR) {
      engine::LogError("GZipSimple.Compress: deflate failed");
      break;
    }
    stream.insert(stream.end(), piece, piece + (kPiece - z.avail_out));
  }
  deflateEnd(&z);
}

GZipSimple::Bytes GZipSimple::Compress(std::string_view text) {
  Bytes out;
  Compress(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return out;
}
