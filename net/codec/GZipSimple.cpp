// gzip inflate with a size cap and deflate, fed to the compression library in 32-bit parts.
#include "net/codec/GZipSimple.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::size_t kInflatePiece = 4096;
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

// The length the gzip trailer gives (the size mod 2^32 of the last member), bounded by what
// deflate can make of this many bytes: a hostile trailer cannot make us reserve the cap.
std::size_t ExpectedSize(std::span<const std::uint8_t> compressed) {
  constexpr std::size_t kSmallestMember = 18;      // header, empty body, trailer
  constexpr std::size_t kMostDeflateGives = 1032;  // bytes out per byte in, at best
  if (compressed.size() < kSmallestMember) return 0;
  const auto* trailer = compressed.data() + compressed.size() - 4;
  const std::size_t size = std::size_t{trailer[0]} | std::size_t{trailer[1]} << 8 |
                           std::size_t{trailer[2]} << 16 | std::size_t{trailer[3]} << 24;
  return std::min(size, compressed.size() * kMostDeflateGives);
}

// Inflates into `out` after its present contents, sized once from the trailer; only a trailer
// that does not tell the truth (several members, trailing bytes) makes it grow.
template <class Buffer>
bool Inflate(Buffer& out, std::span<const std::uint8_t> compressed, std::string* error,
             std::size_t max_size) {
  z_stream z{};
  if (inflateInit2(&z, kGzipOnly) != Z_OK) {
    SetError(error, "gzip: inflateInit2 failed");
    return false;
  }
  const std::size_t start = out.size();
  // One byte of room past the cap shows a stream that goes beyond it.
  const std::size_t limit = max_size + (max_size < SIZE_MAX ? 1 : 0);
  std::size_t room = std::clamp<std::size_t>(ExpectedSize(compressed), 1, limit);
  std::size_t produced = 0;
  std::size_t consumed = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END && produced < limit) {
    if (produced == room) room = std::min(std::max(room * 2, kInflatePiece), limit);
    out.resize(start + room);
    Feed(z, compressed, consumed);
    z.next_out = reinterpret_cast<Bytef*>(out.data() + start + produced);
    z.avail_out = static_cast<uInt>(std::min<std::size_t>(room - produced, UINT_MAX));
    const uInt offered = z.avail_out;
    status = inflate(&z, Z_NO_FLUSH);
    produced += offered - z.avail_out;
    if (status != Z_OK && status != Z_STREAM_END) {
      // Z_BUF_ERROR here means the input ran out before the stream's end.
      SetError(error, status == Z_BUF_ERROR ? "gzip: truncated stream"
                                            : std::string("gzip: ") + (z.msg ? z.msg : "corrupt"));
      break;
    }
  }
  inflateEnd(&z);
  out.resize(start + std::min(produced, max_size));
  if (produced > max_size) SetError(error, "gzip: inflated size above the cap");
  return status == Z_STREAM_END && produced <= max_size;
}

}  // namespace

bool GZipSimple::Decompress(Bytes& stream, std::span<const std::uint8_t> compressed,
                            std::string* error, std::size_t max_size) {
  return Inflate(stream, compressed, error, max_size);
}

std::optional<std::string> GZipSimple::Decompress(std::span<const std::uint8_t> compressed,
                                                  std::string* error, std::size_t max_size) {
  std::string text;
  if (!Inflate(text, compressed, error, max_size)) return std::nullopt;
  if (engine::IsValidUtf8(text)) return text;
  return engine::SanitizeUtf8(text);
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
  std::uint8_t piece[kInflatePiece];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const bool last = Feed(z, bytes, consumed);
    z.next_out = piece;
    z.avail_out = kInflatePiece;
    status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_STREAM_ERROR) {
      engine::LogError("GZipSimple.Compress: deflate failed");
      break;
    }
    stream.insert(stream.end(), piece, piece + (kInflatePiece - z.avail_out));
  }
  deflateEnd(&z);
}

GZipSimple::Bytes GZipSimple::Compress(std::string_view text) {
  Bytes out;
  Compress(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return out;
}
