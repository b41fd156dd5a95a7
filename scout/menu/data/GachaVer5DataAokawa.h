/*
 * Binds a master row to the common scout set interface for two kinds, one with a draw count and
 * one without. The rows are const and shared, while the draw count lives in a separate state
 * record that may be absent. Each getter therefore copes with a missing row, which reads as set id
 * 0 and as out of period.
 */
#pragma once

// The heroine-hosted scout sets and the first scout of a new user (set 999).

#include <memory>
#include <string>

#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/masters/AokawaDataM.h"
#include "scout/menu/data/masters/ScoutDataM.h"

class GachaVer5Data_Aokawa : public GachaVer5Data {
 public:
  using Row = std::shared_ptr<const Gacha::AokawaDataM>;

  GachaType GetGachaType() const override { return GachaType::Aokawa; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::Aokawa; }
  int32_t GetSetId() const override { return _aokawaDataM ? _aokawaDataM->_set_id : 0; }
  std::string GetMainTextureUrl() const override;
  std::string GetThumbTextureUrl() const override;
  bool IsInPeriod(DateTime now) const override {
    return _aokawaDataM && _aokawaDataM->IsInPeriod(now);
  }
  // The row's limit less the user's draws (none drawn without a state record).
  int32_t GetRemainNum() const override;
  // Ignored because the remaining number is not stored: GetRemainNum() derives it from _count,
  // which SetGachaNum() changes.
  void SetRemainNum(int32_t) override {}
  void SetGachaNum(int32_t gacha_num) override {
    if (_responseData) _responseData->_count = gacha_num;
  }
  void SetResetFlg(bool) override {}
  void SetLastStepFlg(bool) override {}
  void SetRemainResetNum(int32_t) override {}

  void SetAokawaDataM(Row row) { _aokawaDataM = std::move(row); }
  Row GetAokawaDataM() const { return _aokawaDataM; }
  void SetToken(std::string token) { _token = std::move(token); }
  const std::string& GetToken() const { return _token; }
  // May be null when the user has no record of the set; SetGachaNum() then does nothing.
  void SetResponseData(std::shared_ptr<Gacha::AokawaResponseData> data) {
    _responseData = std::move(data);
  }
  std::shared_ptr<Gacha::AokawaResponseData> GetResponseData() const { return _responseData; }

 private:
  Row _aokawaDataM;
  std::shared_ptr<Gacha::AokawaResponseData> _responseData;
  // Kept apart from the record's own _token, which stays empty when the record was read from text.
  std::string _token;
};

class GachaVer5Data_Sora : public GachaVer5Data_Uncounted {
 public:
  using Row = std::shared_ptr<const Gacha::ScoutDataM>;

  GachaType GetGachaType() const override { return GachaType::Sora; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::Sora; }
  int32_t GetSetId() const override { return _scoutDataM ? _scoutDataM->_set_id : 0; }
  std::string GetMainTextureUrl() const override;
  std::string GetThumbTextureUrl() const override;
  bool IsInPeriod(DateTime now) const override {
    return _scoutDataM && _scoutDataM->IsInPeriod(now);
  }

  // A null row is ignored and the earlier one stays, whereas SetAokawaDataM() takes null and
  // clears its row.
  void SetScoutDataM(Row row) {
    if (row) _scoutDataM = std::move(row);
  }
  Row GetScoutDataM() const { return _scoutDataM; }

 private:
  Row _scoutDataM;
};
