/*
 * Turns the guide's message file into a list of rows and an index from page id to list position,
 * which the lookup then uses.
 */
#include "startup/interrupt/AfterTutorialDataM.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::DataM {

void AfterTutorialDataM::SetData(const Dict& row) {
  // A row without a page id keeps the default 0, and one with a missing or null message keeps the
  // empty text.
  if (const Value* id = row.Find("page_id")) _pageId = id->AsInt32(_pageId);
  if (const Value* message = row.Find("message"); message && !message->IsNull())
    _message = message->ToText();
}

void AfterTutorialDataMManager::Init() {
  // Cleared before the file is checked, so a failed reload leaves no old rows.
  _afterTutorialDataMList.clear();
  _indexDicByPageId.clear();
  const std::string path = Common::GetLocalInstallFilePath(FILE_PATH);
  if (!engine::Files::Exists(path)) {
    engine::LogWarning(std::string("after-tutorial guide: \"") + FILE_PATH + "\" is missing");
    return;
  }
  int error = 0;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error);
  if (!table || error != 0) {
    engine::LogWarning(std::string("after-tutorial guide: \"") + FILE_PATH + "\" does not read");
    return;
  }
  SetRows(*table);
}

void AfterTutorialDataMManager::SetRows(const Dict& table) {
  _afterTutorialDataMList.clear();
  _indexDicByPageId.clear();
  for (const auto& [key, value] : table) {
    const Dict* fields = value.TryGetDict();
    if (!fields) continue;
    AfterTutorialDataM row;
    row.SetData(*fields);
    // The size before the push is the new row's position: the third row gets 2. For a duplicate id
    // the first row stays indexed.
    _indexDicByPageId.try_emplace(row._pageId, _afterTutorialDataMList.size());
    _afterTutorialDataMList.push_back(std::move(row));
  }
}

const AfterTutorialDataM* AfterTutorialDataMManager::GetAfterTutorialDataMByPageId(
    int32_t pageId) const {
  const auto it = _indexDicByPageId.find(pageId);
  // The pointer aims into the list, so the next Init or SetRows invalidates it.
  return it == _indexDicByPageId.end() ? nullptr : &_afterTutorialDataMList[it->second];
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::DataM
