#pragma once

// The unit data of the counted sets: the town box, the gold box and the heroine-hosted scout.
// Sold out below one left; then they make no draw buttons.

#include <memory>

#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/unit/GachaVer5UnitData.h"

class GachaVer5UnitData_LumenTown : public GachaVer5UnitData {
 public:
  static constexpr const char* kSoldOutSheet = "scout_ver5/scout_ver5.png";

  bool IsUseFreeScout() const override { return true; }
  bool CanScoutCampaign() const override { return HasCampaignRow(); }
  std::shared_ptr<engine::Sprite> GetSpriteSoldOut() const override;

 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  void InitSoldOut() override;
  void InitGachaBtnData_Single() override;
  void InitGachaBtnData_Single2() override;
  void InitGachaBtnData_SingleDiscount() override;
  void InitDetailUrl() override;
  void InitDetailUrl2() override;
  void InitSubItemId() override;
  void InitDetailStr() override;
  void InitRequiredNum() override;

  // The town box's single draw may go free; the gold box's never.
  virtual GameLib::ScoutPlayData::FreeType SingleFreeType() const { return FreeTypeNow(); }
  virtual const char* SoldOutName() const { return "soldout"; }
  // The box row while the set is not sold out.
  std::shared_ptr<const Gacha::BoxDataM> OpenRow() const;
  Play BoxPlay(int32_t item_id, int32_t item_num) const;

  std::shared_ptr<GachaVer5Data_DiscountBox> _set;
};

class GachaVer5UnitData_GoldBox : public GachaVer5UnitData_LumenTown {
 public:
  bool IsUseFreeScout() const override { return false; }
  bool CanScoutCampaign() const override { return false; }

 protected:
  // As many tries as the stock and the box allow, up to ten; none below two.
  void InitGachaBtnData_Multi() override;
  GameLib::ScoutPlayData::FreeType SingleFreeType() const override {
    return GameLib::ScoutPlayData::FreeType::None;
  }
  const char* SoldOutName() const override { return "soldout_gold"; }
};

class GachaVer5UnitData_Aokawa : public GachaVer5UnitData {
 public:
  std::shared_ptr<engine::Sprite> GetSpriteSoldOut() const override;

 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  void InitSoldOut() override;
  void InitGachaBtnData_Single() override;
  void InitDetailUrl() override;
  void InitDetailUrl2() override;
  void InitSubItemId() override;
  void InitDetailStr() override;
  void InitRequiredNum() override;

 private:
  std::shared_ptr<GachaVer5Data_Aokawa> _set;
};
