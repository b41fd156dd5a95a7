#pragma once

// The scout sets drawn from the scout master: normal, event, friend and ticket sets (a single
// and a multi action), and kickoff sets (a multi action only).

#include <memory>

#include "scout/menu/data/GachaDiscountData.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/masters/ScoutDataM.h"

// What a set's action costs: the first-run price on the first try when the row has one.
struct GachaVer5Cost {
  int32_t item_id = 0;
  int32_t num = 0;
};

class GachaVer5Data_Normal : public GachaVer5Data_Uncounted, public GachaDiscountHolder {
 public:
  using Row = std::shared_ptr<const Gacha::ScoutDataM>;

  GachaType GetGachaType() const override { return GachaType::Normal; }
  // Ticket band, then the friend cost, then the event band; else normal.
  GachaIdType GetGachaIdType() const override;
  int32_t GetSetId() const override;
  std::string GetMainTextureUrl() const override;
  std::string GetThumbTextureUrl() const override;
  // The common row in period and the user's own time limit, when there is one, not passed.
  bool IsInPeriod(DateTime now) const override;

  // `num` 1 becomes the single row, above 1 the multi row; others (and none) are ignored.
  void SetScoutDataM(Row row);
  Row GetScoutDataM_Single() const { return _scoutDataM_Single; }
  Row GetScoutDataM_Mluti() const { return _scoutDataM_Multi; }
  // The single row when there is one, else the multi row.
  Row GetScoutDataM_UseCommonData() const;
  void SetResponseData(std::shared_ptr<Gacha::NormalScoutResponseData> data) {
    _responseData = std::move(data);
  }
  std::shared_ptr<Gacha::NormalScoutResponseData> GetResponseData() const { return _responseData; }
  // A state record whose count is still 0; no record is no first try.
  bool IsFirstTry() const;
  int32_t GetNeedItemId_Single() const { return Cost(_scoutDataM_Single).item_id; }
  int32_t GetNeedItemNum_Single() const { return Cost(_scoutDataM_Single).num; }
  int32_t GetNeedItemId_Multi() const { return Cost(_scoutDataM_Multi).item_id; }
  int32_t GetNeedItemNum_Multi() const { return Cost(_scoutDataM_Multi).num; }

 private:
  GachaVer5Cost Cost(const Row& row) const;

  Row _scoutDataM_Single;
  Row _scoutDataM_Multi;
  std::shared_ptr<Gacha::NormalScoutResponseData> _responseData;
};

class GachaVer5Data_Kickoff : public GachaVer5Data_Uncounted {
 public:
  using Row = std::shared_ptr<const Gacha::ScoutDataM>;

  GachaType GetGachaType() const override { return GachaType::Kickoff; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::Kickoff; }
  int32_t GetSetId() const override;
  // The left picture and plain thumbnail on the first try; the right and select ones after.
  std::string GetMainTextureUrl() const override;
  std::string GetThumbTextureUrl() const override;
  bool IsInPeriod(DateTime now) const override;

  // Only a row with `num` above 1 is taken.
  void SetScoutDataM(Row row);
  Row GetScoutDataM_Mluti() const { return _scoutDataM_Multi; }
  Row GetScoutDataM_UseCommonData() const { return _scoutDataM_Multi; }
  void SetResponseData(std::shared_ptr<Gacha::NormalScoutResponseData> data) {
    _responseData = std::move(data);
  }
  std::shared_ptr<Gacha::NormalScoutResponseData> GetResponseData() const { return _responseData; }
  bool IsFirstTry() const;
  int32_t GetNeedItemId_Multi() const;
  int32_t GetNeedItemNum_Multi() const;

 private:
  Row _scoutDataM_Multi;
  std::shared_ptr<Gacha::NormalScoutResponseData> _responseData;
};
