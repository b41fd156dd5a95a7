#pragma once

// The selection scene's category masters: the released rows of the category table and the
// scenario ids of each main category from "db/adv_category_list.dat". Both are read at once
// on Init, once per instance; the scene releases the instance at its end.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/story/AdvCategoryData.h"

namespace Scenario2 {

class AdvMasterDataHolder {
 public:
  static constexpr const char* ID_LIST_PATH = "db/adv_category_list.dat";

  static std::shared_ptr<AdvMasterDataHolder> GetInstance();
  static void Release();

  // A table that cannot be read leaves its list empty (logged); rows and lines that do not
  // read are skipped (logged).
  void Init();
  bool IsEndInit() const { return _isEndInit; }
  const std::vector<AdvCategoryData>& GetAdvCategoryDataList() const { return _advCategoryList; }
  // The ids of a main category in list order; null when the list has no line for it.
  const std::vector<std::string>* GetAdvIdAry(int32_t main_category) const;

 private:
  void ReadCategoryTable(DateTime now);
  void ReadIdList();

  static inline std::shared_ptr<AdvMasterDataHolder> _this;
  bool _isEndInit = false;
  std::map<int32_t, std::vector<std::string>> _advCategoryAdvIdDict;
  std::vector<AdvCategoryData> _advCategoryList;
};

}  // namespace Scenario2
