// The login answers as the start-up chain applies them (JSON, as the request layer decodes its
// answers): the mode byte picks a new account's answer, an existing account's, or the boot
// data alone. Boot data that does not read leaves the stores as they were.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const std::optional<Dict> answer = fuzz::ReadAnswer(input.text);
  if (!answer) return 0;
  UserData::ResetToDefaults();
  const auto mgr = GameLib::GameMgr::GetInstance();
  switch (input.mode % 3) {
    case 0:
    case 1:
      (void)mgr->ApplyLoginResponse(*answer, input.mode % 3 == 1);
      break;
    default: {
      const std::size_t cards = mgr->GetCharaDataArray().size();
      const std::size_t decks = mgr->GetDeckDataAry().size();
      if (!mgr->responseBootData(*answer)) {
        fuzz::Check(
            mgr->GetCharaDataArray().size() == cards && mgr->GetDeckDataAry().size() == decks,
            "boot data that does not read changed the stores");
      }
      break;
    }
  }
  GameLib::GameMgr::FreeInstance();
  UserData::ResetToDefaults();
  return 0;
}
