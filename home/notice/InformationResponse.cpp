/*
 * Takes apart the deciphered answer for a tab and merges it into one store of notices and banners.
 * Setup can run once per tab: notices gather by id over the calls, each successful answer replaces
 * the paths, and the banners stay those of the first answer that had a readable one. An answer
 * with an error returns before this data is touched, so what earlier tabs brought stays.
 */
#include "home/notice/InformationResponse.h"

#include <algorithm>
#include <string_view>

#include "engine/io/Log.h"
#include "foundation/record/FieldText.h"
#include "home/notice/InformationDefine.h"

namespace {

constexpr char kItemSeparator = '\t';
constexpr char kLineSeparator = '\n';
constexpr char kResponseFieldSeparator = '\r';

// A missing item reads as empty, so a short body gives empty paths and no lines instead of an
// access past the end.
std::string_view Item(const std::vector<std::string_view>& items, size_t index) {
  return index < items.size() ? items[index] : std::string_view();
}

}  // namespace

void InformationResponse::Setup(const Dict& response) {
  // Success needs the "error_msg" key to be present with a null or empty value; an answer without
  // the key counts as a failed connection.
  const Value* error = response.Find("error_msg");
  if (!error) {
    _errorMessage = kConnectionFailed;
    return;
  }
  _errorMessage = error->IsNull() ? std::string() : error->ToText();
  if (!_errorMessage.empty()) return;
  const Value* text = response.Find("response_str");
  const std::string body = text && !text->IsNull() ? text->ToText() : std::string();
  // The tab lists have to exist before notices are added, since AddNotice looks up a notice's own
  // tab without creating it.
  if (_infoListDataMIdListDic.empty())
    for (int32_t tab = 0; tab < InformationDefine::kTabCount; ++tab)
      _infoListDataMIdListDic[tab] = {};
  // The pieces are views into body, which has to live until parsing is done. Item 0 is not read.
  const std::vector<std::string_view> items = FieldText::Split(body, kItemSeparator);
  _basePath = std::string(Item(items, 1));
  _infoPath = std::string(Item(items, 2));
  _infoDetailPHP = std::string(Item(items, 3));
  for (std::string_view line : FieldText::Split(Item(items, 4), kLineSeparator)) {
    if (line.empty()) continue;
    InfoListDataM notice;
    if (notice.Setup(line, kResponseFieldSeparator))
      AddNotice(notice);
    else
      engine::LogError("InformationResponse: a notice line does not read: " + std::string(line));
  }
  if (!_infoListBannerDataMList.empty()) return;
  for (std::string_view line : FieldText::Split(Item(items, 5), kLineSeparator)) {
    if (line.empty()) continue;
    if (_infoListBannerDataMList.size() == kMaxBanners) {
      engine::LogError("InformationResponse: banners past the first " +
                       std::to_string(kMaxBanners) + " are left out");
      break;
    }
    InfoListBannerDataM banner;
    if (banner.Setup(line, kResponseFieldSeparator))
      _infoListBannerDataMList.push_back(std::move(banner));
    else
      engine::LogError("InformationResponse: a banner line does not read: " + std::string(line));
  }
}

// A notice of a tab outside the four is listed under `All` only.
void InformationResponse::AddNotice(const InfoListDataM& notice) {
  // The first copy of an id wins; a repeat in another tab's answer is not listed again.
  if (!_infoListDataMDic.emplace(notice._id, notice).second) return;
  const int32_t all = static_cast<int32_t>(InformationDefine::TabType::All);
  _infoListDataMIdListDic[all].push_back(notice._id);
  if (notice._tabId == all) return;
  if (auto it = _infoListDataMIdListDic.find(notice._tabId); it != _infoListDataMIdListDic.end())
    it->second.push_back(notice._id);
}

std::vector<InfoListDataM> InformationResponse::GetInfoListDataMList(int32_t tab) const {
  std::vector<InfoListDataM> list;
  const auto it = _infoListDataMIdListDic.find(tab);
  if (it == _infoListDataMIdListDic.end()) return list;
  for (const int32_t id : it->second) list.push_back(_infoListDataMDic.at(id));
  return list;
}

const std::vector<InfoListBannerDataM>& InformationResponse::GetSortedInfoListBannerDataMList() {
  // This reorders the stored list itself, lowest _sort first, with equal values left in the order
  // of the answer: 3, 1, 1 becomes the two 1s as they came, then 3.
  std::stable_sort(
      _infoListBannerDataMList.begin(), _infoListBannerDataMList.end(),
      [](const InfoListBannerDataM& a, const InfoListBannerDataM& b) { return a._sort < b._sort; });
  return _infoListBannerDataMList;
}
