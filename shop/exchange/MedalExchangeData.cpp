/*
 * Joins the exchange goods with the user's own exchange rows and groups them by period.
 * StartResponseData parses the server text, and MedalExchangeDataManager::Init matches its rows to
 * the goods, marks what the user owns and builds one MedalExchangePeriodData per period. Each of
 * those sorts its goods into characters and items. Containers are shared by pointer, so the full
 * list and the sorted groups refer to the same entries.
 */
#include "shop/exchange/MedalExchangeData.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace MedalExchange {

StartResponseData::StartResponseData(const Dict& response) {
  ReadStatus status;
  const std::string text = CastMethod::GetString(response, "exchange_data", "", status);
  ResStrParser parser;
  parser.ImportString(text);
  // The first field is read just to move past it. The count checks below let a shorter text give
  // empty strings for the fields it lacks.
  parser.GetValInc<std::string>();
  const std::string user_rows = parser.Count() > 1 ? parser.GetValInc<std::string>() : "";
  const std::string present_box = parser.Count() > 2 ? parser.GetValInc<std::string>() : "";
  for (const std::string& part : Common::SplitText(user_rows, "\r")) {
    // Each row has its own status, so a row that does not read is logged and skipped while the
    // others are kept.
    ReadStatus row_status;
    MedalExchangeItemDataI row;
    row.Init(part, row_status);
    if (!row_status) {
      engine::LogError("exchange_data: " + row_status.error());
      continue;
    }
    _medal_exchange_item_data_i_list.push_back(row);
  }
  for (const std::string& part : Common::SplitText(present_box, ","))
    _chara_list_from_present_box->push_back(part);
}

void MedalExchangeCharaDataList::Add(const ContainerPtr& entry) {
  const GameLib::ObjectData& goods = *entry->_medalExchangeItemDataM->_item_obj_data;
  auto& costumes = _MedalExchangeItemDataDic_byCharaIdAndCostumeId[goods._id];
  // The key joins pose and costume: pose 2 with costume 5 gives 205. Keys stay distinct as long as
  // costume numbers are below 100. emplace keeps the first entry when a key comes twice.
  costumes.emplace(goods._chara_pose * 100 + goods._chara_costume, entry);
}

const std::map<int32_t, ContainerPtr>*
MedalExchangeCharaDataList::GetMedalExchangeDataMDicByCharaId(int32_t chara_id) const {
  // Null means the character has no goods here. The pointer leads into this object's own map and
  // must not outlive it.
  const auto it = _MedalExchangeItemDataDic_byCharaIdAndCostumeId.find(chara_id);
  return it == _MedalExchangeItemDataDic_byCharaIdAndCostumeId.end() ? nullptr : &it->second;
}

std::map<int32_t, std::shared_ptr<const GameLib::CharaMasterData>>
MedalExchangeCharaDataList::GetCharaMasterDataDic() const {
  std::map<int32_t, std::shared_ptr<const GameLib::CharaMasterData>> out;
  // One entry per character, however many costumes are listed.
  for (const auto& [chara_id, costumes] : _MedalExchangeItemDataDic_byCharaIdAndCostumeId)
    out[chara_id] = GameLib::GameMgr::GetCharaMasterData(chara_id);
  return out;
}

MedalExchangePeriodData::MedalExchangePeriodData(std::shared_ptr<const MedalExchangeDataM> period,
                                                 std::vector<ContainerPtr> goods, bool has_goods)
    : _medal_exchange_data_m(std::move(period)),
      _medal_exchange_item_data_list(std::move(goods)),
      _has_goods(has_goods) {
  for (const ContainerPtr& entry : _medal_exchange_item_data_list) {
    const MedalExchangeItemDataM& row = *entry->_medalExchangeItemDataM;
    // Uniform rows stay in the full list alone. Testing them first keeps them out of both groups,
    // whatever their object type.
    if (row.IsUniformData()) continue;
    if (row.ObjectType() == kGoodsChara)
      _medal_exchange_chara_data_dic.Add(entry);
    else if (row.ObjectType() == kGoodsItem)
      _medal_exchange_item_data_list_only_item.push_back(entry);
  }
}

ContainerPtr MedalExchangePeriodData::GetMedalExchangeItemContainerByPeriodIdAndExchangeItemId(
    int32_t period_id, int32_t goods_id) const {
  // Searches the full list, so uniform goods are found as well; the first match wins.
  for (const ContainerPtr& entry : _medal_exchange_item_data_list) {
    const MedalExchangeItemDataM& row = *entry->_medalExchangeItemDataM;
    if (row._period_id == period_id && row._exchange_item_id == goods_id) return entry;
  }
  return nullptr;
}

// Picks the period and goods rows for `time` and leaves the joining to the overload below.
void MedalExchangeDataManager::Init(const DateTime& time, const StartResponseData& response) {
  Init(MedalExchangeDataM::GetDataMList(time), MedalExchangeItemDataM::GetDataMList(time),
       response);
}

void MedalExchangeDataManager::Init(
    std::vector<std::shared_ptr<const MedalExchangeDataM>> periods,
    std::vector<std::shared_ptr<const MedalExchangeItemDataM>> goods,
    const StartResponseData& response) {
  _medal_exchange_data_m_list = std::move(periods);
  _medal_exchange_item_data_m_list = std::move(goods);
  // A repeated Init rebuilds the periods from nothing, so pointers from GetMedalExchangeData are
  // invalid after it.
  _medal_exchange_data_list.clear();
  // A second user row of one goods replaces the first.
  std::map<std::pair<int32_t, int32_t>, MedalExchangeItemDataI> users;
  for (const MedalExchangeItemDataI& row : response._medal_exchange_item_data_i_list)
    users[{row._periodId, row._exchangeItemId}] = row;
  std::map<int32_t, std::vector<ContainerPtr>> by_period;
  for (const auto& row : _medal_exchange_item_data_m_list) {
    auto entry = std::make_shared<MedalExchangeItemContainer>();
    const auto user = users.find({row->_period_id, row->_exchange_item_id});
    entry->Init(row, user != users.end()
                         ? user->second
                         : MedalExchangeItemDataI{row->_period_id, row->_exchange_item_id, 0});
    by_period[row->_period_id].push_back(entry);
  }
  // The walk goes over the periods, so goods whose period is not in the list do not reach the
  // result.
  for (const auto& period : _medal_exchange_data_m_list) {
    const auto listed = by_period.find(period->period_id);
    std::vector<ContainerPtr> list;
    if (listed != by_period.end()) {
      list = listed->second;
      for (const ContainerPtr& entry : list) {
        // The parent period and the ownership are set before the period data is built from the
        // same entries.
        entry->SetParentMedalExchangeDataM(period);
        SetupOwnership(*entry, *response._chara_list_from_present_box);
      }
    }
    // Taken from the lookup and not from `list`, which is moved away in the next statement.
    const bool has_goods = listed != by_period.end();
    _medal_exchange_data_list.emplace_back(period, std::move(list), has_goods);
  }
}

MedalExchangePeriodData* MedalExchangeDataManager::GetMedalExchangeData(int32_t index) {
  // With 3 periods the indexes 0 to 2 are good; others give null.
  if (index < 0 || index >= GetMedalExchangeDataCount()) return nullptr;
  return &_medal_exchange_data_list[static_cast<size_t>(index)];
}

int32_t MedalExchangeDataManager::GetMedalExchangeDataIndexByUseItemId(int32_t item_id) const {
  // When several periods use the same item, the earliest in the list is returned, and -1 when none
  // does.
  for (size_t i = 0; i < _medal_exchange_data_list.size(); ++i)
    if (_medal_exchange_data_list[i].GetMedalExchangeDataM().use_item_id == item_id)
      return static_cast<int32_t>(i);
  return -1;
}

int32_t MedalExchangeDataManager::GetMedalExchangeDataCount_ByHaveItemData() const {
  int32_t count = 0;
  // Counts the periods whose goods list getter gives a non-null result.
  for (const MedalExchangePeriodData& period : _medal_exchange_data_list)
    if (period.GetMedalExchangeItemDataList()) ++count;
  return count;
}

std::shared_ptr<const GameLib::ObjectData> MedalExchangeDataManager::GetObjectDataByCharaId(
    int32_t chara_id) const {
  // Searches the goods rows of all periods. The type checks come first, so the object data is read
  // just for character goods that are not uniforms.
  for (const auto& row : _medal_exchange_item_data_m_list)
    if (!row->IsUniformData() && row->ObjectType() == kGoodsChara &&
        row->_item_obj_data->_id == chara_id)
      return row->_item_obj_data;
  return nullptr;
}

void SetupOwnership(MedalExchangeItemContainer& entry,
                    const std::vector<std::string>& present_box) {
  // The present box check applies to all goods, so it runs before the return that stops everything
  // but characters.
  entry.SetupCharaByInPresent(present_box);
  if (!entry.IsCharaGoods()) return;
  const GameLib::ObjectData& goods = *entry._medalExchangeItemDataM->_item_obj_data;
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(goods._id);
  // Without a card the && stops before the card is read, and the costume counts as not owned. With
  // one, pose and costume are formatted into the key that its appearance data is searched for.
  const bool has_costume = card && card->_appearance_data.contains(StdChara::CharaFormat(
                                       goods._chara_pose, goods._chara_costume));
  entry.SetupChara(card != nullptr, has_costume);
}

}  // namespace MedalExchange
