// Sound and voice packs as the file cache splits them: the mode byte picks the rest as a music
// or effect pack ("bgm/" of the install folder) or as a heroine voice pack of each mark name
// the voice loads give ("chara/0012/chara_voiceK..."). The target first packs the rest (names
// separated by " \r\n", then the sounds) in odd modes, so the fuzzer reaches the names. Every
// file written lies inside the pack's folder, and the mark file is written only with every
// sound of the pack.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/cache/FileCacheWriters.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kMarks[] = {"chara_voice1", "chara_voice3_12_55", "chara_voice4_12_03_55",
                                  "chara_voice5_12_55"};

void PutLe32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The rest as "name:bytes" lines packed the way the asset server packs them.
std::string Packed(std::string_view rest) {
  std::vector<std::string_view> names, sounds;
  while (!rest.empty() && names.size() < 16) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    const std::size_t colon = line.find(':');
    names.push_back(line.substr(0, colon));
    sounds.push_back(colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::string block;
  for (std::size_t i = 0; i < names.size(); ++i)
    block.append(names[i]).append(i + 1 < names.size() ? " \r\n" : "");
  std::string out;
  PutLe32(out, static_cast<uint32_t>(sounds.size() + 1));
  PutLe32(out, static_cast<uint32_t>(block.size()));
  for (const auto& sound : sounds) PutLe32(out, static_cast<uint32_t>(sound.size()));
  out += block;
  for (const auto& sound : sounds) out += sound;
  return out;
}

// Every file below the data folder, with no file outside `folder`; whether `mark` is there.
bool CheckWritten(const std::string& folder, const std::string& mark) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path inside = fs::weakly_canonical(folder, error);
  bool mark_found = false;
  for (const auto& entry : fs::recursive_directory_iterator(engine::Files::DataDir(), error)) {
    if (!entry.is_regular_file()) continue;
    const fs::path path = fs::weakly_canonical(entry.path(), error);
    const auto relative = path.lexically_relative(inside);
    fuzz::Check(!relative.empty() && *relative.begin() != "..",
                "a pack wrote outside its folder: " + path.string());
    mark_found = mark_found || path == fs::weakly_canonical(mark, error);
  }
  return mark_found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  const std::string bytes = input.mode & 1 ? Packed(input.text) : std::string(input.text);
  const engine::Bytes pack(bytes.begin(), bytes.end());
  const unsigned kind = (input.mode >> 1) % 5;
  std::string error;
  bool written = false;
  std::string folder;
  std::string mark;
  if (kind == 0) {
    folder = Common::GetInstallDirPath() + "bgm";
    mark = folder + "/bgm_pack.ogg";
    written = GameLib::FileCache::SoundFileWriter().WriteFile(mark, pack, error);
  } else {
    folder = Common::GetDataCacheDirPath() + "chara/0012";
    mark = folder + "/" + kMarks[kind - 1];
    if (!engine::Files::MakeDirs(folder)) fuzz::Fail("no heroine folder");
    written = GameLib::FileCache::CharaVoiceFileWriter(mark).WriteFile(mark, pack, error);
  }
  fuzz::Check(CheckWritten(folder, mark) == written, "the mark file does not tell the pack's end");
  return 0;
}
