/*
 * Computes the MD5 digest of a file's bytes and returns it as lowercase hex text. The bytes go
 * through a fixed buffer into an OpenSSL digest context, so memory use does not grow with the
 * file. A failure at any step is logged with the path and gives an empty string, which callers
 * must test for before they compare hashes; an empty file still has a digest.
 */
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "engine/text/Strings.h"

namespace GameLib {

std::string GameMgr::create_hash_from_file(const std::string& file_path) {
  auto fail = [&](const char* what) {
    engine::LogError(std::string("GameMgr::create_hash_from_file: ") + what + " " + file_path);
    return std::string();
  };
  std::ifstream in(file_path, std::ios::binary);
  if (!in) return fail("cannot open");
  // The deleter frees the context on each of the early returns below as well as at the end.
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
    return fail("no MD5 digest for");
  // Master files run to megabytes: read in pieces rather than whole.
  std::array<char, 64 * 1024> chunk;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and sets the fail state although it delivered bytes, so
    // the count decides what is hashed: a file of 70000 bytes gives 65536, then 4464.
    const std::streamsize got = in.gcount();
    if (got > 0 && EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<size_t>(got)) != 1)
      return fail("digest failed for");
  }
  // The loop ends the same way on a read error as at the end of the file. Without this test a
  // partly read file would yield a normal-looking hash of its first part.
  if (in.bad()) return fail("read failed for");
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &size) != 1) return fail("digest failed for");
  // The buffer has room for the largest digest OpenSSL makes; size cuts it to the 16 bytes of MD5,
  // which become 32 characters.
  return engine::LowerHex(std::span<const std::uint8_t>(digest.data(), size));
}

}  // namespace GameLib
