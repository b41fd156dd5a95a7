#pragma once

// A master file in the install folder as the download leaves it: enciphered under the
// response password. Header-only, so only the test programs that link pitch_net use it.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"

namespace testsupport {

// Writes `text` as the install file `name` (below the install folder, e.g. "db/x.dat"), making
// its folder; a failure fails the test.
inline void WriteInstallMaster(const std::string& name, const std::string& text) {
  const std::string path = Common::GetLocalInstallFilePath(name);
  ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.rfind('/')))) << name;
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, text, Common::RESPONSE_ENCRYPT_STR()))
      << name;
}

}  // namespace testsupport
