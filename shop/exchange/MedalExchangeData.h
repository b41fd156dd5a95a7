#pragma once

// The medal exchange scene's data: the opening answer, the periods in period with their goods
// entries, and the heroine goods by heroine and costume. Built once when the scene's opening
// request has answered and kept for the scene's life.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/exchange/MedalExchangeItem.h"
#include "foundation/record/Value.h"

namespace GameLib {
class CharaMasterData;
}

namespace MedalExchange {

using ContainerPtr = std::shared_ptr<MedalExchangeItemContainer>;

// The answer of "web/medal_exchange/get_medal_exchange_data.php".
struct StartResponseData {
  // Packed appearance ids waiting unclaimed in the present box; shared with the scene, which
  // extends it after heroine exchanges.
  std::shared_ptr<std::vector<std::string>> _chara_list_from_present_box =
      std::make_shared<std::vector<std::string>>();
  std::vector<MedalExchangeItemDataI> _medal_exchange_item_data_i_list;

  // Reads "exchange_data"; a bad user row is logged and left out.
  explicit StartResponseData(const Dict& response);
  StartResponseData() = default;
};

class MedalExchangeCharaDataList {
 public:
  // The first entry of a heroine and costume stays.
  void Add(const ContainerPtr& entry);
  const std::map<int32_t, ContainerPtr>* GetMedalExchangeDataMDicByCharaId(int32_t chara_id) const;
  std::map<int32_t, std::shared_ptr<const GameLib::CharaMasterData>> GetCharaMasterDataDic() const;
  bool empty() const { return _MedalExchangeItemDataDic_byCharaIdAndCostumeId.empty(); }

  std::map<int32_t, std::map<int32_t, ContainerPtr>>
      _MedalExchangeItemDataDic_byCharaIdAndCostumeId;
};

class MedalExchangePeriodData {
 public:
  MedalExchangePeriodData(std::shared_ptr<const MedalExchangeDataM> period,
                          std::vector<ContainerPtr> goods, bool has_goods);

  const MedalExchangeDataM& GetMedalExchangeDataM() const { return *_medal_exchange_data_m; }
  std::shared_ptr<const MedalExchangeDataM> GetMedalExchangeDataMPtr() const {
    return _medal_exchange_data_m;
  }
  // None when the period has no goods in period.
  const std::vector<ContainerPtr>* GetMedalExchangeItemDataList() const {
    return _has_goods ? &_medal_exchange_item_data_list : nullptr;
  }
  const MedalExchangeCharaDataList& GetMedalExchangeCharaDataList() const {
    return _medal_exchange_chara_data_dic;
  }
  const std::vector<ContainerPtr>& GetMedalExchangeItemDataListOnlyItem() const {
    return _medal_exchange_item_data_list_only_item;
  }
  bool IsUniformData() const { return _medal_exchange_data_m->IsUniformData(); }
  bool IsOnlyItem() const {
    return _medal_exchange_item_data_list.size() == _medal_exchange_item_data_list_only_item.size();
  }
  const std::string& GetFilter() const { return _filter; }
  void SetFilter(std::string filter) { _filter = std::move(filter); }
  int32_t GetSort() const { return _sort; }
  void SetSort(int32_t sort) { _sort = sort; }
  ContainerPtr GetMedalExchangeItemContainerByPeriodIdAndExchangeItemId(int32_t period_id,
                                                                        int32_t goods_id) const;

 private:
  std::shared_ptr<const MedalExchangeDataM> _medal_exchange_data_m;
  std::vector<ContainerPtr> _medal_exchange_item_data_list;
  bool _has_goods = false;
  MedalExchangeCharaDataList _medal_exchange_chara_data_dic;
  std::vector<ContainerPtr> _medal_exchange_item_data_list_only_item;
  std::string _filter;
  int32_t _sort = 2002;
};

class MedalExchangeDataManager {
 public:
  // Reads both masters at `time` and builds the periods.
  void Init(const DateTime& time, const StartResponseData& response);
  // The same from rows already read (the masters' readers hand theirs here).
  void Init(std::vector<std::shared_ptr<const MedalExchangeDataM>> periods,
            std::vector<std::shared_ptr<const MedalExchangeItemDataM>> goods,
            const StartResponseData& response);

  MedalExchangePeriodData* GetMedalExchangeData(int32_t index);
  int32_t GetMedalExchangeDataIndexByUseItemId(int32_t item_id) const;
  int32_t GetMedalExchangeDataCount() const {
    return static_cast<int32_t>(_medal_exchange_data_list.size());
  }
  int32_t GetMedalExchangeDataCount_ByHaveItemData() const;
  std::shared_ptr<const GameLib::ObjectData> GetObjectDataByCharaId(int32_t chara_id) const;

 private:
  std::vector<std::shared_ptr<const MedalExchangeDataM>> _medal_exchange_data_m_list;
  std::vector<std::shared_ptr<const MedalExchangeItemDataM>> _medal_exchange_item_data_m_list;
  std::vector<MedalExchangePeriodData> _medal_exchange_data_list;
};

// The ownership flags of an entry from the present box and then the user's first card of the
// heroine.
void SetupOwnership(MedalExchangeItemContainer& entry, const std::vector<std::string>& present_box);

}  // namespace MedalExchange
