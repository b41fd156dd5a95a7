// The two stores only the system step fills: the premium currency and the code results.

#include "core/game/GameMgr.h"
#include "data/master/MasterRowRead.h"

namespace GameLib {

ReadStatus GameMgr::SetVitrualCurrancyData(const Value& a_src) {
  ReadStatus status;
  const Dict* src = a_src.TryGetDict();
  if (!src) {
    status.Fail("\"virtual_currancy_data\": not a dictionary");
    return status;
  }
  // Both amounts are read before either is stored.
  std::map<std::string, int32_t, std::less<>> next = _virtual_currancy;
  // Goes through the currencies already stored, so other keys in the answer are ignored and one
  // the answer leaves out keeps its amount. With free 100 and pay 20, an answer holding only free
  // 150 gives 150 and 20.
  for (auto& [key, amount] : next) {
    if (src->Contains(key)) amount = MasterRowRead::ParsedInt(*src, key, std::nullopt, status);
  }
  if (status) _virtual_currancy = std::move(next);
  return status;
}

int64_t GameMgr::GetVirtualCurrancySum() const {
  // The first amount is widened before the addition, since the sum of two 32-bit amounts may not
  // fit in 32 bits. at() throws on a missing key, so the map must hold both "free" and "pay" from
  // the start.
  return int64_t{_virtual_currancy.at("free")} + _virtual_currancy.at("pay");
}

ReadStatus GameMgr::SetCodeData(int32_t a_event_id, std::string a_event_name, int32_t a_result,
                                std::string a_error_msg, std::string_view a_reward,
                                bool a_read_flg) {
  ReadStatus status;
  // Decoded before the entry is looked up, so a malformed reward neither creates an entry nor
  // changes an existing one.
  std::vector<ObjectManager::ObjectData> reward = ObjectManager::DecodeObject(a_reward, status);
  if (!status) return status;
  CodeData& code = _code_data_ary[a_event_id];
  code._event_id = a_event_id;
  code._event_name = std::move(a_event_name);
  code._result = a_result;
  code._error_msg = std::move(a_error_msg);
  code._reward = std::move(reward);
  code._read_flg = a_read_flg;
  return status;
}

void GameMgr::SetCodeDataReadFlg(int32_t a_event_id, bool a_read_flg) {
  // Uses find because operator[] would create an empty result for an unknown id. Such an id is
  // ignored.
  if (auto it = _code_data_ary.find(a_event_id); it != _code_data_ary.end()) {
    it->second._read_flg = a_read_flg;
  }
}

const CodeData* GameMgr::GetCodeData(int32_t a_id) const {
  auto it = _code_data_ary.find(a_id);
  return it == _code_data_ary.end() ? nullptr : &it->second;
}

int32_t GameMgr::GetCodeDataNum(bool a_read_flg) const {
  int32_t num = 0;
  // The comparison adds 1 or 0, so one method counts either kind: with one result read and two
  // unread, asking for false gives 2.
  for (const auto& [id, code] : _code_data_ary) num += code._read_flg == a_read_flg;
  return num;
}

}  // namespace GameLib
