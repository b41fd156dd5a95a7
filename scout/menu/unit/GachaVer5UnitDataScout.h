/*
 * Declares three sibling classes that each override some of the Init steps of GachaVer5UnitData.
 * Each keeps a typed pointer to the same set the base holds in general form, so its steps can read
 * rows without casting again. A step that a class does not override keeps the base's behaviour.
 */
#pragma once

// The unit data of the sets drawn from the scout master: the normal kind (also event, friend
// and ticket sets), the kickoff kind and the first scout.

#include <memory>

#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "scout/menu/unit/GachaVer5UnitData.h"

class GachaVer5UnitData_Normal : public GachaVer5UnitData {
 public:
  // Public because the kickoff unit builds its link from it as well.
  static constexpr const char* kDetailUrl = "web/html/scout_gacha_detail.php";

  bool IsUseFreeScout() const override;
  bool IsTwincle() const override;
  bool CanScoutCampaign() const override { return HasCampaignRow(); }

 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  void InitGachaBtnData_Single() override;
  void InitGachaBtnData_Single2() override;
  void InitGachaBtnData_SingleDiscount() override;
  void InitGachaBtnData_Multi() override;
  void InitDetailUrl() override;
  void InitSubItemId() override;
  void InitDetailStr() override;
  void InitCompensation() override;

 private:
  // Friend and ticket sets never draw free.
  GameLib::ScoutPlayData::FreeType SingleFreeType() const;

  // Shares ownership of the set with the base's pointer. It is null when the set was of another
  // type, so the steps check it before use.
  std::shared_ptr<GachaVer5Data_Normal> _set;
};

class GachaVer5UnitData_Kickoff : public GachaVer5UnitData {
 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  void InitGachaBtnData_Multi() override;
  void InitDetailUrl() override;
  // Kickoff sets have no sub item, whatever their row says; -1 is the same value that marks an
  // absent second item.
  void InitSubItemId() override { _subItemId = -1; }
  void InitDetailStr() override;
  void InitTimeLimit() override;
  void InitCompensation() override;

 private:
  std::shared_ptr<GachaVer5Data_Kickoff> _set;
};

class GachaVer5UnitData_Sora : public GachaVer5UnitData {
 public:
  static constexpr const char* kDetailUrl = "web/html/scout_sora_detail.php";

 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  // Fills the button field _gachaBtnData_Sora instead of the usual single one.
  void InitGachaBtnData_Single() override;
  void InitDetailUrl() override;
  void InitDetailStr() override;

 private:
  std::shared_ptr<GachaVer5Data_Sora> _set;
};
