// The home's banner masters as the install holds them: "db/banner_data_m.dat" (even mode
// byte) or "db/big_banner_data_m.dat", enciphered under the response password; mode 2, 3 take
// the rest as the stored file, the others as its payload the target enciphers first. The
// carousel in force is sorted and holds only rows in their period.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/banners/BannerDataM.h"
#include "home/menu/banners/BannerDataMManager.h"
#include "home/menu/banners/BigBannerDataM.h"
#include "home/menu/banners/BigBannerDataMManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void WriteInstallFile(const char* name, const fuzz::Input& input) {
  const std::string path = Common::GetLocalInstallFilePath(name);
  fuzz::Check(engine::Files::MakeDirs(path.substr(0, path.rfind('/'))), "no install folder");
  fuzz::WriteScratchFile(path, input.mode & 2 ? std::string(input.text)
                                              : fuzz::Protect(input.text, fuzz::kResponsePassword));
}

void Banners() {
  const DateTime now = TimeManager::GetNowDateTime();
  BannerDataMManager manager;
  manager.Create(now, "https://page.example/");
  for (const auto& row : manager.GetBannerDataMCommonList()) {
    fuzz::Check(row && row->IsInPeriod(now), "a banner out of its period is in force");
  }
  std::vector<int32_t> forced = {1, 2, 3};
  manager.AddBanner(forced);
  manager.SetupWebControllBanner(1);
  manager.RemoveOutPeriodData(now);
}

void BigBanners() {
  for (const BigBannerDataM& row : BigBannerDataMManager::LoadGetDataMList()) (void)row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  if (input.mode & 1) {
    WriteInstallFile(BigBannerDataM::FILE_PATH, input);
    BigBanners();
  } else {
    WriteInstallFile(BannerDataM::FILE_PATH, input);
    Banners();
  }
  return 0;
}
