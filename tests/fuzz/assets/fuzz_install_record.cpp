// The install record "fileListNo" as the list check loads it: the file as stored, or (odd mode
// byte) the rest as its protected payload. A record that loads must load the same after it was
// saved.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/cache/FileCache.h"
#include "assets/install/FileListNoFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// What a saved record carries, as its save text would hold it.
std::string Summary(GameLib::FileListNoFile& record) {
  std::string text = std::to_string(record.GetFileListNo()) + "|" +
                     std::to_string(record.GetInstallCtrlNo()) + "|" +
                     std::to_string(record.GetBootNum()) + "|" +
                     std::to_string(record.GetTeamsOfServiceVer()) + "|" +
                     std::to_string(record.IsInstallNotEnd()) + "|" +
                     record.GetCheckDateInstallFile().Format("yyyy-MM-dd HH:mm:ss");
  for (int32_t type = GameLib::FileCache::CHARA; type <= GameLib::FileCache::ASSETS; ++type) {
    if (const auto* number = record.GetHeaderFileType(type)) text += "|" + number->GetSaveStr();
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  fuzz::WriteScratchFile(GameLib::FileListNoFile::GetFilePath(),
                         input.mode & 1 ? fuzz::Protect(input.text, fuzz::kLocalFilePassword)
                                        : std::string(input.text));
  GameLib::FileListNoFile::Release();
  auto record = GameLib::FileListNoFile::GetInstance();
  record->CountBootNum();
  (void)record->IsHeaderFileUpdate(GameLib::FileCache::BG);
  const std::string loaded = Summary(*record);
  fuzz::Check(record->Save(), "the record was not written back");
  record.reset();
  GameLib::FileListNoFile::Release();
  fuzz::Check(Summary(*GameLib::FileListNoFile::GetInstance()) == loaded,
              "a saved record does not load the same");
  GameLib::FileListNoFile::Release();
  return 0;
}
