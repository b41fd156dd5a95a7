// The install's lists and information as the list check reads them: the mode byte picks the
// rest as the server's file list ("path,hash,size" lines), as the installed list ("path,hash"),
// or as the install-information answer (JSON) with its packed cache numbers. No path a list
// keeps may leave the install folder, and neither may the file that proves it installed nor
// the place a download of it is written.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "assets/install/InstallMgr.h"
#include "assets/install/InstallText.h"
#include "engine/io/ConfinedPath.h"
#include "foundation/common/Common.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string_view WithoutMark(std::string_view path) {
  for (const std::string_view mark : {"EC#", "C#"}) {
    if (path.starts_with(mark)) return path.substr(mark.size());
  }
  return path;
}

void CheckListedPath(const std::string& path) {
  const std::string_view target = WithoutMark(path);
  fuzz::Check(engine::IsRelativeName(target), "a list keeps a path that leaves the folder");
  const std::string installed = GameLib::InstallMgr::GetInstalledFileName(target);
  fuzz::Check(engine::IsRelativeName(installed), "an installed name leaves the folder");
  const std::string folder = Common::GetInstallDirPath();
  if (const auto info = GameLib::InstallMgr::GetFileWriterOne(target)) {
    fuzz::Check(info->_fullPath.starts_with(folder), "a download is written outside the folder");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  switch (input.mode % 3) {
    case 0: {
      std::map<std::string, GameLib::FileData> listed;
      GameLib::InstallMgr::PaseAddFileData(listed, input.text);
      for (const auto& [path, file] : listed) {
        fuzz::Check(file.Size >= 0, "a listed size is negative");
        CheckListedPath(path);
      }
      break;
    }
    case 1: {
      std::map<std::string, std::string> installed;
      GameLib::InstallMgr::PaseAddFileListData(installed, input.text);
      for (const auto& [path, hash] : installed) CheckListedPath(path);
      (void)GameLib::InstallMgr::create_hash_from_str(input.text);
      break;
    }
    default: {
      const std::optional<Dict> answer = fuzz::ReadAnswer(input.text);
      if (!answer) break;
      GameLib::InstallMgr mgr;
      mgr.ApplyInstallInfo(*answer);
      // The two numbers that address the list and every download are whole numbers.
      if (mgr.ApplyCacheValStr()) {
        fuzz::Check(GameLib::ParseWholeNumber<int32_t>(mgr.GetFileListCacheVal()).has_value() &&
                        GameLib::ParseWholeNumber<int32_t>(mgr.GetInstallVal()).has_value(),
                    "a cache number that addresses downloads is no number");
      }
      break;
    }
  }
  return 0;
}
