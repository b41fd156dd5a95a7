// Decoding costs of the server's data forms: an enciphered 1 MB master file, a 256 KB binary
// response (plain and gzipped), the protected-text cipher and gzip, each beside a reference
// library doing the same job on the same bytes (ratios printed by bench::SideBySide), and the
// 256-bit-block cipher beside libmcrypt's (loaded at run time when installed, so the program
// needs no link to it).
#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zlib.h>

#include <msgpack.hpp>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/HeapBytes.h"
#include "bench/SideBySide.h"
#include "net/cipher/Rijndael256.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/BinaryResponse.h"
#include "net/codec/GZipSimple.h"
#include "net/codec/KstFile.h"
#include "net/codec/KstJson.h"
#include "net/codec/MsgPacker.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::string_view kPassword = "mCYcMkN9UfLRjBZwMBlDjSZ44S3lWH0M";

// A column table of about `size` bytes shaped like the character masters.
std::string MasterTable(std::size_t size) {
  std::string text = R"(KST_J{"value_name_ary":["id","chara_id","name","rarity","shoot",)"
                     R"("dribble","pass","start_time","memo","bonus"],"values_ary":[)";
  for (int row = 0; text.size() < size; ++row) {
    if (row > 0) text += ',';
    text += "[" + std::to_string(row) + "," + std::to_string(3001 + row % 400) + ",\"ヒロイン" +
            std::to_string(row) + "\"," + std::to_string(row % 7 + 1) + "," +
            std::to_string(row % 97) + "," + std::to_string(row % 89) + "," +
            std::to_string(row % 83) + ",\"2016-01-01 00:00:00\"," +
            (row % 5 ? "\"kst_null\"" : "\"note\"") + "," + std::to_string(row * 0.25) + "]";
  }
  return text + "]}";
}

// A response map of about `size` bytes: a list of card records and a few system keys.
Bytes ResponsePayload(std::size_t size) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  const int cards = static_cast<int>(size / 120);
  packer.pack_map(3);
  packer.pack("res_code");
  packer.pack(0);
  packer.pack("server_time");
  packer.pack("2016-01-01 00:00:00");
  packer.pack("chara_list");
  packer.pack_array(static_cast<std::uint32_t>(cards));
  for (int i = 0; i < cards; ++i) {
    packer.pack_map(6);
    packer.pack("id");
    packer.pack(100000 + i);
    packer.pack("chara_id");
    packer.pack(3001 + i % 400);
    packer.pack("exp");
    packer.pack(std::uint64_t{4000000000u} + static_cast<std::uint64_t>(i));
    packer.pack("rate");
    packer.pack(i * 0.5 + 0.25);
    packer.pack("data");
    packer.pack("_,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23");
    packer.pack("skills");
    packer.pack_array(4);
    for (int s = 0; s < 4; ++s) packer.pack(i + s);
  }
  return Bytes(buffer.data(), buffer.data() + buffer.size());
}

Bytes BinaryBody(const Bytes& payload) {
  Bytes body = {'M', 'P', 'R', 'F'};
  const auto block = TextUtil::EncryptTextReturnByteAry(
      std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), kPassword);
  body.insert(body.end(), block->begin(), block->end());
  return body;
}

// Deciphering and building the rows, beside simdjson's bare parse of the deciphered text (the
// least any reader of it must do), and the bytes the rows take beside those of that text.
// Neither side frees in the timing: the table is kept, as a loaded master stays in memory, and
// dropped untimed; simdjson's document stays in its reused parser until the next parse.
void BM_MasterFile1MB(benchmark::State& state) {
  const std::string protected_text = *TextUtil::EncryptText(MasterTable(1 << 20), kPassword);
  int error = 0;
  const simdjson::padded_string deciphered(
      TextUtil::DecryptText(protected_text, kPassword, error).substr(KstJson::MAGIC_NUMBER.size()));
  simdjson::dom::parser parser;
  const auto load = [&] {
    return KstFile::LoadLocalDBFile_toDicionary_fromMemory(protected_text, kPassword, error);
  };
  load().reset();  // the per-thread parser's buffers
  bench::MeasureRecordBytes(state, deciphered.size(), load).reset();
  std::optional<Dict> table;
  bench::SideBySide(
      state, protected_text.size(), {.ratio = 0.4},
      [&] {
        table = load();
        if (!table) state.SkipWithError("the table did not load");
      },
      [&] {
        simdjson::dom::element root;
        if (parser.parse(deciphered).get(root) != simdjson::SUCCESS)
          state.SkipWithError("simdjson did not parse");
        benchmark::DoNotOptimize(root);
      },
      [&] { table.reset(); });
}
BENCHMARK(BM_MasterFile1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BinaryResponse256KB(benchmark::State& state) {
  const bool gzip = state.range(0) != 0;
  Bytes payload = ResponsePayload(256 << 10);
  if (gzip) {
    Bytes zipped;
    GZipSimple::Compress(zipped, payload);
    payload = std::move(zipped);
  }
  const Bytes body = BinaryBody(payload);
  for (auto _ : state) {
    auto value = BinaryResponse::Read(body, kPassword, gzip);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
  state.SetLabel(gzip ? "gzip" : "plain");
}
BENCHMARK(BM_BinaryResponse256KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 256 KB answer to records, beside msgpack-cxx's unpack of the same bytes into its own
// objects. Both sides are timed from the bytes to a built tree and through its free: our
// records are dropped inside the timing as msgpack-cxx's zone is.
void BM_MsgPackRecords256KB(benchmark::State& state) {
  const Bytes payload = ResponsePayload(256 << 10);
  bench::SideBySide(
      state, payload.size(), {.ratio = 1.0},
      [&] {
        const std::optional<Value> records = MsgPack::MsgPacker().Unpack(payload);
        if (!records) state.SkipWithError("the answer did not unpack");
        benchmark::DoNotOptimize(records);
      },
      [&] {
        const msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(payload.data()), payload.size());
        benchmark::DoNotOptimize(handle.get());
      });
}
BENCHMARK(BM_MsgPackRecords256KB)->UseManualTime()->Unit(benchmark::kMillisecond);

Bytes CipherData() {
  std::mt19937 rng(1);
  Bytes data(1 << 20);
  for (auto& b : data) b = static_cast<std::uint8_t>(rng());
  return data;
}
const std::string kKey = "n5z6xG34bBwRMTO9NxWP413wa4z2Z4sC";
const std::string kIv = "UIE4Pm1ryDQRWkmPaRI2GHRZQycKiJiI";

void BM_Rijndael256Cbc1MB(benchmark::State& state) {
  Bytes data = CipherData();
  const Rijndael256 cipher(
      std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(kKey.data()), 32));
  const auto iv =
      std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(kIv.data()), 32);
  for (auto _ : state) {
    cipher.EncryptCbc(data, iv);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_Rijndael256Cbc1MB)->Unit(benchmark::kMillisecond);

// libmcrypt's entry points, when the library is there.
struct Mcrypt {
  using Open = void* (*)(const char*, const char*, const char*, const char*);
  using Init = int (*)(void*, void*, int, void*);
  using Run = int (*)(void*, void*, int);
  using Close = int (*)(void*);
  Open open = nullptr;
  Init init = nullptr;
  Run run = nullptr;
  Close deinit = nullptr;
  Close close = nullptr;

  static const Mcrypt* Get() {
    static const Mcrypt loaded = [] {
      Mcrypt m;
      if (void* lib = dlopen("libmcrypt.so.4", RTLD_NOW)) {
        m.open = reinterpret_cast<Open>(dlsym(lib, "mcrypt_module_open"));
        m.init = reinterpret_cast<Init>(dlsym(lib, "mcrypt_generic_init"));
        m.run = reinterpret_cast<Run>(dlsym(lib, "mcrypt_generic"));
        m.deinit = reinterpret_cast<Close>(dlsym(lib, "mcrypt_generic_deinit"));
        m.close = reinterpret_cast<Close>(dlsym(lib, "mcrypt_module_close"));
      }
      return m;
    }();
    return loaded.open && loaded.init && loaded.run && loaded.deinit && loaded.close ? &loaded
                                                                                     : nullptr;
  }
};

void BM_LibmcryptRijndael256Cbc1MB(benchmark::State& state) {
  const Mcrypt* mcrypt = Mcrypt::Get();
  if (!mcrypt) {
    state.SkipWithError("libmcrypt.so.4 is not installed");
    return;
  }
  Bytes data = CipherData();
  std::string key = kKey, iv = kIv;
  void* module = mcrypt->open("rijndael-256", nullptr, "cbc", nullptr);
  for (auto _ : state) {
    // Initialised per run so each starts from the same vector, as the client's calls do.
    mcrypt->init(module, key.data(), 32, iv.data());
    mcrypt->run(module, data.data(), static_cast<int>(data.size()));
    mcrypt->deinit(module);
    benchmark::DoNotOptimize(data.data());
  }
  mcrypt->close(module);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_LibmcryptRijndael256Cbc1MB)->Unit(benchmark::kMillisecond);

// The protected text's steps one after another through the libraries: zlib's CRC-32, a plain
// XOR loop and OpenSSL's base64, each a pass of its own with a buffer between them. Each side
// makes its buffers and frees them in the timing, as ours returns a new text.
void ReferenceXor(std::uint8_t* block, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) block[i] ^= static_cast<std::uint8_t>(kPassword[i % 32]);
}

void BM_TextEncrypt1MB(benchmark::State& state) {
  const std::string text = MasterTable(1 << 20);
  bench::SideBySide(
      state, text.size(), {.ratio = 0, .rate = 1000},
      [&] { benchmark::DoNotOptimize(TextUtil::EncryptText(text, kPassword)); },
      [&] {
        Bytes block(TextUtil::HEADER_SIZE + text.size());
        std::string encoded(block.size() / 3 * 4 + 5, '\0');
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
        std::snprintf(reinterpret_cast<char*>(block.data()), 17, "%08lx00000000", crc);
        std::copy(text.begin(), text.end(), block.begin() + TextUtil::HEADER_SIZE);
        ReferenceXor(block.data(), block.size());
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), block.data(),
                        static_cast<int>(block.size()));
        benchmark::DoNotOptimize(encoded.data());
      });
}
BENCHMARK(BM_TextEncrypt1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TextDecrypt1MB(benchmark::State& state) {
  const std::string text = MasterTable(1 << 20);
  const std::string protected_text = *TextUtil::EncryptText(text, kPassword);
  bench::SideBySide(
      state, text.size(), {.ratio = 0, .rate = 1000},
      [&] {
        int error = 0;
        benchmark::DoNotOptimize(TextUtil::DecryptText(protected_text, kPassword, error));
        if (error != TextUtil::ERROR_NONE) state.SkipWithError("the text did not decipher");
      },
      [&] {
        Bytes block(protected_text.size() / 4 * 3 + 3);
        const int size = EVP_DecodeBlock(
            block.data(), reinterpret_cast<const unsigned char*>(protected_text.data()),
            static_cast<int>(protected_text.size()));
        ReferenceXor(block.data(), static_cast<std::size_t>(size));
        benchmark::DoNotOptimize(crc32(0, block.data() + TextUtil::HEADER_SIZE,
                                       static_cast<uInt>(size) - TextUtil::HEADER_SIZE));
      });
}
BENCHMARK(BM_TextDecrypt1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

// Inflating a gzipped answer, beside one zlib call into a buffer of the right size. Each side
// makes its output buffer and frees it in the timing.
void BM_GZipInflate256KB(benchmark::State& state) {
  const Bytes payload = ResponsePayload(256 << 10);
  Bytes packed;
  GZipSimple::Compress(packed, payload);
  bench::SideBySide(
      state, payload.size(), {.ratio = 0.9},
      [&] {
        Bytes inflated;
        if (!GZipSimple::Decompress(inflated, packed)) state.SkipWithError("did not inflate");
        benchmark::DoNotOptimize(inflated.data());
      },
      [&] {
        Bytes out(payload.size());
        z_stream z{};
        inflateInit2(&z, 16 + MAX_WBITS);
        z.next_in = packed.data();
        z.avail_in = static_cast<uInt>(packed.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("zlib did not inflate");
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
      });
}
BENCHMARK(BM_GZipInflate256KB)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
