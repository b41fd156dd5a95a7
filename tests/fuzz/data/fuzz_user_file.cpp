// The local user file "data0001.dat" and its backup "data0002.dat" as the user store loads
// them, and the account and status records of the server that fill the same store. The mode
// byte picks: the main file as stored; the main file holding the rest as its protected
// payload; a damaged main file with that backup; or the rest as both server records. An
// account loaded from a file must load again the same after the store wrote it back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/user/UserData.h"
#include "net/device/DevicePlugin.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct Account {
  std::int32_t user_id;
  std::string uuid, sv, iv, takeover_key;
  bool operator==(const Account&) const = default;
};

Account Current() {
  return {UserData::GetUserId(), UserData::GetUUId(), UserData::GetSv(), UserData::GetIv(),
          UserData::GetTakeOverKey()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  UserData::ResetToDefaults();
  const std::string protected_text = fuzz::Protect(input.text, UserData::DES_PASS());
  bool from_file = true;
  switch (input.mode % 4) {
    case 0:
      fuzz::WriteScratchFile(UserData::GetFileName(), input.text);
      break;
    case 1:
      fuzz::WriteScratchFile(UserData::GetFileName(), protected_text);
      break;
    case 2:
      fuzz::WriteScratchFile(UserData::GetFileName(), "damaged");
      fuzz::WriteScratchFile(UserData::GetFileNameSub(), protected_text);
      break;
    default:
      from_file = false;
      (void)UserData::SetUserData_fromResponseStr(input.text);
      (void)UserData::UpdateUserDataFromServerRes(input.text);
      break;
  }
  if (from_file && UserData::LoadUserData_fromLoacalDB() && UserData::IsExistUserData()) {
    const Account loaded = Current();
    fuzz::Check(UserData::UpdateUserData(), "the user file was not written back");
    UserData::ResetToDefaults();
    fuzz::Check(UserData::LoadUserData_fromLoacalDB() && Current() == loaded,
                "the account written back does not load the same");
  }
  // The push registration of a load is recorded by the plug-in stand-in; start afresh.
  kst7203Activity::GetInstance().Reset();
  return 0;
}
