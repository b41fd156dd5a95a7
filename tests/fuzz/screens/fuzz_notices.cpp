// The information server's notice answer as the notice list reads it (even mode byte), and the
// read-notice file "ReadInfoIdList" as stored or (mode 1, 3) protected by the target first.
// Every notice listed under a tab is one the answer holds; the read list written back reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/common/Common.h"
#include "home/notice/InformationLocalData.h"
#include "home/notice/InformationResponse.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void ReadAnswer(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  if (!answer) return;
  InformationResponse response;
  response.Setup(*answer);
  if (response.IsError()) return;
  for (int32_t tab = -1; tab <= 5; ++tab) {
    for (const InfoListDataM& notice : response.GetInfoListDataMList(tab))
      fuzz::Check(response.GetInfoListDataMDic().contains(notice._id),
                  "a tab lists a notice the answer does not hold");
  }
  const auto& sorted = response.GetSortedInfoListBannerDataMList();
  for (std::size_t i = 1; i < sorted.size(); ++i)
    fuzz::Check(sorted[i - 1]._sort <= sorted[i]._sort, "banners out of order");
}

void ReadFile(const fuzz::Input& input) {
  fuzz::EmptyScratchDataDir();
  fuzz::WriteScratchFile(InformationLocalData::GetFilePath(),
                         input.mode & 2 ? fuzz::Protect(input.text, fuzz::kLocalFilePassword)
                                        : std::string(input.text));
  InformationLocalData read;
  if (!read.Load()) return;
  fuzz::Check(read.Save(), "the read list was not written back");
  InformationLocalData again;
  fuzz::Check(again.Load() && again.RecordText() == read.RecordText(),
              "a saved read list does not load the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  if (input.mode & 1)
    ReadFile(input);
  else
    ReadAnswer(input.text);
  return 0;
}
