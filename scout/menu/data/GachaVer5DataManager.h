#pragma once

// The scout screen's model: the scout list reply ("web/scout/get_gacha_ver5.php") joined with
// the scout masters, grouped by kind in display order, with the user's state and discount use.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "scout/menu/data/GachaDiscountData.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "scout/menu/data/masters/ScoutViewDataM.h"

// Scout sets by set id in the order they were added.
template <class T>
class GachaVer5Group {
 public:
  std::shared_ptr<T> Find(int32_t set_id) const {
    const auto it = _index.find(set_id);
    return it == _index.end() ? nullptr : _sets[it->second];
  }
  // The set of the id, made at the end when the group has none.
  std::shared_ptr<T> GetOrAdd(int32_t set_id) {
    if (std::shared_ptr<T> found = Find(set_id)) return found;
    _index.emplace(set_id, _sets.size());
    return _sets.emplace_back(std::make_shared<T>());
  }
  void Add(int32_t set_id, std::shared_ptr<T> set) {
    if (_index.emplace(set_id, _sets.size()).second) _sets.push_back(std::move(set));
  }
  template <class Keep>
  void KeepIf(Keep keep) {
    std::vector<std::shared_ptr<T>> kept;
    _index.clear();
    for (auto& set : _sets) {
      if (!keep(*set)) continue;
      _index.emplace(set->GetSetId(), kept.size());
      kept.push_back(std::move(set));
    }
    _sets = std::move(kept);
  }
  const std::vector<std::shared_ptr<T>>& Sets() const { return _sets; }
  bool empty() const { return _sets.empty(); }

 private:
  std::vector<std::shared_ptr<T>> _sets;
  std::map<int32_t, std::size_t> _index;
};

class GachaVer5DataManager {
 public:
  static constexpr const char* kFirstLine = "2";
  static constexpr int32_t kSoraSetId = 999;

  // Fills the manager once from the reply (its "response_str") at the screen's start time.
  void Init(DateTime date_time, const Dict& response_data);

  // Every set to show: kickoff, normal, heroine-hosted, town box, gold box, ticket, friend,
  // then the first scout.
  std::vector<std::shared_ptr<GachaVer5Data>> GetGachaVer5DataList() const;
  // The set of the id, else the first-scout set (none outside the first scout).
  std::shared_ptr<GachaVer5Data> GetGachaVer5DataBySetId(int32_t set_id) const;
  std::shared_ptr<GachaVer5Data> GetGachaVer5DataFirst() const;
  int32_t ScoutIdToSetId(int32_t scout_id) const;
  int32_t GetBackSetId() const { return ScoutIdToSetId(_backScoutId); }
  int32_t GetBackScoutId() const { return _backScoutId; }
  const std::string& GetGachaToken() const { return _gachaToken; }
  int32_t GetDefaultBGId() const { return _defaultBGId; }
  bool IsFirst() const { return _isFirst; }
  // The display row of the running free-scout campaign (its picture queued), or none.
  static std::shared_ptr<const ScoutCampaignDataM> LoadActiveCampaignRow();
  const std::shared_ptr<const ScoutCampaignDataM>& GetScoutCampaignDataM() const {
    return _scoutCampaignDataM;
  }
  std::shared_ptr<const ScoutViewDataM> GetScoutViewDataMBySetId(int32_t set_id) const {
    return _scoutViewDataMManager.GetScoutViewDataMBySetId(set_id);
  }

  GachaDiscountDataIManager _gachaDiscountDataIManager;
  GachaDiscountDataMManager _gachaDiscountDataMManager;
  ScoutViewDataMManager _scoutViewDataMManager;
  GachaVer5Group<GachaVer5Data_Normal> _gachaVer5DataDic_Normal;
  GachaVer5Group<GachaVer5Data_Normal> _gachaVer5DataDic_Friend;
  GachaVer5Group<GachaVer5Data_Normal> _gachaVer5DataDic_Ticket;
  GachaVer5Group<GachaVer5Data_Aokawa> _gachaVer5DataDic_Aokawa;
  GachaVer5Group<GachaVer5Data_LumenTown> _gachaVer5DataDic_LumenTown;
  GachaVer5Group<GachaVer5Data_GoldBox> _gachaVer5DataDic_GoldBox;
  GachaVer5Group<GachaVer5Data_Kickoff> _gachaVer5DataDic_Kickoff;
  std::shared_ptr<GachaVer5Data_Sora> _gachaVer5Data_Sora;
  std::shared_ptr<const ScoutCampaignDataM> _scoutCampaignDataM;
  bool _isFirst = false;
  int32_t _backScoutId = -1;
  std::string _gachaToken;
  int32_t _defaultBGId = -1;

 private:
  void InitSoraScout();
  void InitCampaignData();
  void InitNormalScout(DateTime date_time);
  void InitAokawa(DateTime date_time);
  void InitLumenTown(DateTime date_time);
  void SetResponseData(const Gacha::GachaResponseData& data);
  template <class Set>
  void AttachDiscount(Set& set, int32_t set_id);
};
