// The after-tutorial guide's messages: master "db/tutorial_after_data_m.dat", one row a page.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::DataM {

class AfterTutorialDataM {
 public:
  void SetData(const Dict& row);

  int32_t _pageId = 0;
  std::string _message;
};

class AfterTutorialDataMManager {
 public:
  static constexpr const char* FILE_PATH = "db/tutorial_after_data_m.dat";

  // Reads the master from the install; a missing or unreadable file leaves no rows (logged).
  void Init();
  // Rows in file order, indexed by page id.
  void SetRows(const Dict& table);
  const AfterTutorialDataM* GetAfterTutorialDataMByPageId(int32_t pageId) const;

 private:
  std::vector<AfterTutorialDataM> _afterTutorialDataMList;
  std::map<int32_t, size_t> _indexDicByPageId;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::DataM
