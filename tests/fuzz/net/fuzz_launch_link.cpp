// The launch link the application is opened with (a URL from outside, its query decoded into
// the code "id" and "param"), as the requests take it up and retire it. Once retired, the
// same code is never sent again.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "net/device/DevicePlugin.h"
#include "net/device/URLSchemeReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  URLSchemeReader::Init();
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  plugin.Reset();  // also drops the calls the stand-in recorded for the last input
  plugin.SetLaunchLink(fuzz::AsText(data, size));
  std::optional<URLSchemeReader::Code> delivered;
  const auto code = URLSchemeReader::GetCodeForRequest(delivered);
  URLSchemeReader::RetireCode(delivered);
  fuzz::Check(delivered == code, "the code retired is not the code sent");
  fuzz::Check(!URLSchemeReader::GetCodeForRequest(delivered), "a retired code is sent again");
  // The same link opened again carries the code already delivered.
  plugin.SetLaunchLink(fuzz::AsText(data, size));
  fuzz::Check(!URLSchemeReader::GetCodeForRequest(delivered), "a delivered code is sent again");
  return 0;
}
