// Local files without a target of their own. The mode byte modulo 3 picks the file:
//   0  the settings "user_data.dat", as stored or (mode / 3 odd) its payload, protected under
//      the local-file password by the target: what loads saves and loads the same;
//   1  the desktop test store "desktop_test_store.json" (plain JSON): what reads writes back the
//      same, and a store that cannot read it keeps it aside, never using it;
//   2  a stored cache list of the file cache (the payload before the first NUL, protected by the
//      target) against a new list (the rest), for one of four categories (mode / 3 modulo 4):
//      whatever the names, nothing outside the category's folder is deleted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/cache/FileCache.h"
#include "data/LocalData.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonConfig.h"
#include "net/device/DesktopTestStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Settings(const fuzz::Input& input) {
  const std::string path = Common::GetLocalFilePath(GameLib::LocalData::FILE_NAME);
  fuzz::WriteScratchFile(path, (input.mode / 3) & 1
                                   ? fuzz::Protect(input.text, fuzz::kLocalFilePassword)
                                   : std::string(input.text));
  GameLib::LocalData settings(path);
  if (!settings.Load()) return;
  fuzz::Check(settings.Save(), "the settings were not written back");
  GameLib::LocalData again(path);
  fuzz::Check(again.Load() && fuzz::SameRecord(Value(again.CreateDictionary()),
                                               Value(settings.CreateDictionary())),
              "saved settings do not load the same");
}

void TestStore(const fuzz::Input& input) {
  DesktopTestStore::Contents read;
  std::string why;
  if (DesktopTestStore::Read(input.text, read, why)) {
    DesktopTestStore::Contents again;
    fuzz::Check(DesktopTestStore::Read(DesktopTestStore::Write(read), again, why) &&
                    again.store_id == read.store_id && again.next_purchase == read.next_purchase &&
                    again.unconsumed == read.unconsumed,
                "a test store written back reads back otherwise");
  }
  const std::string path =
      engine::Files::Join(engine::Files::DataDir(), DesktopTestStore::FILE_NAME);
  fuzz::WriteScratchFile(path, std::string(input.text));
  DesktopTestStore store;
  const std::size_t held = store.Unconsumed().size();
  if (!why.empty()) {
    fuzz::Check(held == 0 && !engine::Files::Exists(path),
                "an unreadable test store was used or left in place");
  } else {
    fuzz::Check(held == read.unconsumed.size(), "the test store lost purchases");
  }
}

void CacheList(const fuzz::Input& input) {
  constexpr int32_t kTypes[] = {GameLib::FileCache::CHARA, GameLib::FileCache::BG,
                                GameLib::FileCache::EVENT_BANNER, GameLib::FileCache::ITEM};
  const int32_t type = kTypes[(input.mode / 3) % 4];
  const std::string_view text = input.text;
  const std::size_t cut = text.find('\0');
  const std::string_view stored = text.substr(0, cut);
  const std::string fresh(cut == std::string_view::npos ? std::string_view()
                                                        : text.substr(cut + 1));
  const std::string cache = CommonConfig::GetDataCacheDirPath();
  const std::string header = GameLib::FileCache::GetFileHeaderFileName(type);
  fuzz::Check(engine::Files::MakeDirs(cache + "other"), "no cache folder");
  const std::string outside[] = {Common::GetLocalFilePath("kept.dat"), cache + "kept.dat",
                                 cache + "other/kept.dat"};
  for (const std::string& path : outside) fuzz::WriteScratchFile(path, "kept");
  fuzz::WriteScratchFile(cache + header.substr(0, header.find_last_of('.')),
                         fuzz::Protect(stored, fuzz::kLocalFilePassword));
  GameLib::FileCache::ClearCache(type, fresh);
  for (const std::string& path : outside)
    fuzz::Check(engine::Files::Exists(path), "a cache list deleted a file outside its folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  switch (input.mode % 3) {
    case 0:
      Settings(input);
      break;
    case 1:
      TestStore(input);
      break;
    default:
      CacheList(input);
      break;
  }
  return 0;
}
