// Promotion codes: the campaign states ("web/code/get_code_data.php", mode 0), a code entry's
// result (mode 1), the launch-link code results of the system key "req_us_response" (mode 2,
// JSON as the request layer decodes it) and the campaign master rows (mode 3, a JSON object of
// rows). Results are stored unread, one per event id; the holder indexes only rows it holds.
#include <cstddef>
#include <cstdint>
#include <set>

#include "core/game/GameMgr.h"
#include "core/system/SystemKeys.h"
#include "foundation/time/TimeManager.h"
#include "rewards/code/CodeDataManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Results(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  const Value* codes = answer ? answer->Find("req_us_response") : nullptr;
  if (!codes) return;
  const auto mgr = GameLib::GameMgr::GetInstance();
  if (GameLib::SystemKeys::ApplyCodeResults(*mgr, *codes)) {
    for (const auto& [id, code] : mgr->GetCodeDataArray()) {
      fuzz::Check(code._event_id == id && !code._read_flg, "a code result stored wrongly");
    }
  }
  GameLib::GameMgr::FreeInstance();
}

void Campaigns(std::string_view text, const std::vector<CodeResponseData>& states) {
  const std::optional<Dict> rows = fuzz::ReadAnswer(text);
  if (!rows) return;
  std::vector<std::shared_ptr<const CodeDataM>> read;
  for (const auto& [key, value] : *rows) {
    const Dict* fields = value.TryGetDict();
    if (!fields) continue;
    ReadStatus status;
    auto row = std::make_shared<CodeDataM>();
    row->SetData_fromMetaObj(*fields, status);
    if (status) read.push_back(std::move(row));
  }
  CodeDataManager manager;
  manager.SetCodeDataMList(read);
  manager.SetCodeResponseDataList(states);
  std::set<int32_t> events;
  for (const int32_t group : manager.GetGroupIdList()) {
    const auto list = manager.GetCodeDataContainerListByGroupId(group);
    fuzz::Check(list.has_value(), "a listed group holds nothing");
    for (const auto& container : *list) {
      fuzz::Check(container && container->_codeDataM->_groupId == group,
                  "a campaign indexed under another group");
      fuzz::Check(events.insert(container->_codeDataM->_eventId).second, "one event held twice");
      fuzz::Check(
          manager.GetCodeDataContainerByEventId(container->_codeDataM->_eventId) == container,
          "the event index finds another campaign");
      (void)container->IsComplete();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  ReadStatus status;
  switch (input.mode % 4) {
    case 0:
      (void)ParseCodeStates(input.text, status);
      break;
    case 1:
      (void)ParseCodeEntry(input.text, status);
      break;
    case 2:
      Results(input.text);
      break;
    default:
      Campaigns(input.text, {{1, 1, 0}, {2, 0, 3}});
      break;
  }
  return 0;
}
