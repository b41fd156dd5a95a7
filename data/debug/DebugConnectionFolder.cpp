/*
 * Holds one number in a process-wide object and moves it to and from a small text file. Reading
 * and writing happen only when Load or Save is called, and the folder getters simply forward to
 * Common.
 */
#include "data/debug/DebugConnectionFolder.h"

#include <optional>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"

DebugConnectionFolder& DebugConnectionFolder::GetInstance() {
  static DebugConnectionFolder instance;
  return instance;
}

std::string DebugConnectionFolder::GetFilePath() {
  return Common::ApplicationPresistentDataPath() + "/" + FILE_NAME;
}

void DebugConnectionFolder::Load() {
  const std::string path = GetFilePath();
  if (!engine::Files::Exists(path)) return;
  // Going through the setter applies the lower bound: a parsed -3 becomes the default 0, while
  // text that does not parse changes nothing.
  if (const std::optional<int32_t> no = NumberText::ParseInt32(TextUtil::LoadTextFile(path))) {
    SetConnectionNo(*no);
  }
}

bool DebugConnectionFolder::Save(std::string* error) const {
  return TextUtil::SaveTextFile(GetFilePath(), std::to_string(_connection_no),
                                engine::FileMode::Normal, error);
}

std::string DebugConnectionFolder::CreateWebFolder() {
  return Common::WebFolder();
}

std::string DebugConnectionFolder::CreateAssetFolder() {
  return Common::AssetFolder();
}

std::string DebugConnectionFolder::CreatePageFolder() {
  return Common::PageFolder();
}
