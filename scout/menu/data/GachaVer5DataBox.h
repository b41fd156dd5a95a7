/*
 * Presents box scouts through the common scout set interface, on top of a const master row and a
 * mutable user state. Reads and counter changes go straight to the shared state record, so no
 * second copy of a counter has to be kept in step. Without that record the remaining number reads
 * -1 and the setters do nothing. The discount boxes and the fountain differ in their pictures and
 * in which counters they accept.
 */
#pragma once

// The box scout sets: town box and gold box (with discount), and the fountain.

#include <memory>
#include <string>

#include "scout/menu/data/GachaDiscountData.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/masters/BoxDataM.h"

// What every box kind holds: the box row, the user's box state and the page token.
class GachaVer5Data_BoxBase : public GachaVer5Data {
 public:
  using Row = std::shared_ptr<const Gacha::BoxDataM>;

  int32_t GetSetId() const override { return _boxDataM ? _boxDataM->_set_id : 0; }
  bool IsInPeriod(DateTime now) const override { return _boxDataM && _boxDataM->IsInPeriod(now); }
  int32_t GetRemainNum() const override { return _responseData ? _responseData->_left_num : -1; }
  // Written into the state record itself, so GetRemainNum() returns the new value at once, as does
  // any other holder of the record.
  void SetRemainNum(int32_t remain_num) override {
    if (_responseData) _responseData->_left_num = remain_num;
  }
  void SetGachaNum(int32_t) override {}
  // This and the next two setters are empty for boxes without steps or resets; GachaVer5Data_Lune
  // overrides them.
  void SetResetFlg(bool) override {}
  void SetLastStepFlg(bool) override {}
  void SetRemainResetNum(int32_t) override {}

  void SetBoxDataM(Row row) { _boxDataM = std::move(row); }
  Row GetBoxDataM() const { return _boxDataM; }
  void SetToken(std::string token) { _token = std::move(token); }
  const std::string& GetToken() const { return _token; }
  void SetResponseData(std::shared_ptr<Gacha::BoxResponseData> data) {
    _responseData = std::move(data);
  }
  std::shared_ptr<Gacha::BoxResponseData> GetResponseData() const { return _responseData; }

 protected:
  Row _boxDataM;
  std::shared_ptr<Gacha::BoxResponseData> _responseData;
  // Not the record's _box_token, which stays empty when the state was read from text.
  std::string _token;
};

// Town and gold boxes: a banner picture and an optional discount.
class GachaVer5Data_DiscountBox : public GachaVer5Data_BoxBase, public GachaDiscountHolder {
 public:
  std::string GetMainTextureUrl() const override;
  std::string GetThumbTextureUrl() const override;
};

class GachaVer5Data_GoldBox : public GachaVer5Data_DiscountBox {
 public:
  GachaType GetGachaType() const override { return GachaType::GoldBox; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::GoldBox; }
};

class GachaVer5Data_LumenTown : public GachaVer5Data_DiscountBox {
 public:
  GachaType GetGachaType() const override { return GachaType::LumenTown; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::LumenTown; }
};

// The fountain: stepped, resettable; it has no banner of its own on the scout screen.
class GachaVer5Data_Lune : public GachaVer5Data_BoxBase {
 public:
  GachaType GetGachaType() const override { return GachaType::Lune; }
  GachaIdType GetGachaIdType() const override { return GachaIdType::Lune; }
  std::string GetMainTextureUrl() const override { return ""; }
  std::string GetThumbTextureUrl() const override { return ""; }
  void SetResetFlg(bool is_reset) override {
    if (_responseData) _responseData->_reset_flag = is_reset;
  }
  // The record keeps this as an integer, as the server sends it, so the bool is stored as 1 or 0.
  void SetLastStepFlg(bool is_last_step) override {
    if (_responseData) _responseData->_is_last_step = is_last_step ? 1 : 0;
  }
  void SetRemainResetNum(int32_t remain_reset_num) override {
    if (_responseData) _responseData->_reset_num = remain_reset_num;
  }

  // Without state this is 0, not the -1 that a default record holds in _reset_num.
  int32_t GetResetNum() const { return _responseData ? _responseData->_reset_num : 0; }
  bool IsEnableResetOrStepUp() const { return _responseData && _responseData->_reset_flag; }
  // True only with a state record whose _is_last_step is 0; a missing record counts as no step
  // left.
  bool IsRemainingStepUpNum() const { return _responseData && _responseData->_is_last_step == 0; }
};
