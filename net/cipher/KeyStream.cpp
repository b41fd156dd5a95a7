// The laid-out repeating key and the word-wide XOR over it.
#include "net/cipher/KeyStream.h"

#include <algorithm>
#include <cstring>

namespace {

// The compiler vectorises the word loop; the clones give it the widest registers there are.
__attribute__((target_clones("avx512f", "avx2", "default"))) void XorRun(const std::uint8_t* in,
                                                                         const std::uint8_t* key,
                                                                         std::uint8_t* out,
                                                                         std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, in + i, 8);
    std::memcpy(&b, key + i, 8);
    a ^= b;
    std::memcpy(out + i, &a, 8);
  }
  for (; i < n; ++i) out[i] = in[i] ^ key[i];
}

}  // namespace

KeyStream::KeyStream(std::string_view key, std::size_t longest_piece)
    : _period(key.size()), _run(std::max<std::size_t>(longest_piece, 1)) {
  // The key, then what is laid out so far copied after itself: no division a byte.
  _stream.resize(_run + _period);
  std::copy(key.begin(), key.end(), _stream.begin());
  for (std::size_t filled = _period; filled < _stream.size(); filled *= 2) {
    std::copy_n(_stream.begin(), std::min(filled, _stream.size() - filled),
                _stream.begin() + static_cast<std::ptrdiff_t>(filled));
  }
}

void KeyStream::Apply(std::span<std::uint8_t> bytes, std::size_t position) const {
  ApplyTo(bytes, bytes.data(), position);
}

void KeyStream::ApplyTo(std::span<const std::uint8_t> in, std::uint8_t* out,
                        std::size_t position) const {
  std::size_t done = 0;
  while (done < in.size()) {
    const std::size_t n = std::min(_run, in.size() - done);
    XorRun(in.data() + done, _stream.data() + (position + done) % _period, out + done, n);
    done += n;
  }
}
