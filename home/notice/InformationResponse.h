// The merged answers of the information server for every tab loaded in one opening.
#pragma once

// The answer's "response_str" is split at the tab character: item 1 the base path, 2 the
// notice path, 3 the detail page script, 4 the notice lines, 5 the banner lines (lines split
// at the line feed, empty ones skipped, fields at the carriage return). A notice is stored
// once, under its own tab and under `All`; the banners are those of the first answer that
// carried any. A line that does not read is logged and left out.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "home/notice/InfoListDataM.h"

class InformationResponse {
 public:
  static constexpr const char* kConnectionFailed = "Connection failed.";
  static constexpr const char* kConnectionTimedOut = "Connection timed out.";
  // Each banner loads its picture and a page of the carousel: the ones past this are left
  // out (logged).
  static constexpr std::size_t kMaxBanners = 20;

  // Algorithm of one answer: no "error_msg" is a failed connection; a non-empty one is the
  // server's own error text and nothing else is read.
  void Setup(const Dict& response);

  bool IsError() const { return !_errorMessage.empty(); }
  const std::string& GetErrorMessage() const { return _errorMessage; }
  // The notices of a tab in arrival order; none for a tab without a list.
  std::vector<InfoListDataM> GetInfoListDataMList(int32_t tab) const;
  const std::vector<InfoListBannerDataM>& GetInfoListBannerDataMList() const {
    return _infoListBannerDataMList;
  }
  // Sorts the banners in place by `_sort`, lowest first, and returns them.
  const std::vector<InfoListBannerDataM>& GetSortedInfoListBannerDataMList();
  const std::map<int32_t, InfoListDataM>& GetInfoListDataMDic() const { return _infoListDataMDic; }
  const std::string& GetBasePath() const { return _basePath; }
  const std::string& GetInfoPath() const { return _infoPath; }
  const std::string& GetInfoDetailPHP() const { return _infoDetailPHP; }

 private:
  void AddNotice(const InfoListDataM& notice);

  std::map<int32_t, InfoListDataM> _infoListDataMDic;
  std::vector<InfoListBannerDataM> _infoListBannerDataMList;
  std::map<int32_t, std::vector<int32_t>> _infoListDataMIdListDic;
  std::string _errorMessage;
  std::string _basePath;
  std::string _infoPath;
  std::string _infoDetailPHP;
};
