#pragma once

// What the draw-again offer shows for the scout just drawn. Each kind builds on the scout
// panel's unit data of its set kind and changes what the offer does differently: it names the
// scout, takes the free-scout campaign row from its dialog, and for the fountain offers its
// own buttons and link.

#include <cstdint>
#include <memory>
#include <string>

#include "scout/menu/unit/GachaVer5UnitDataBox.h"
#include "scout/menu/unit/GachaVer5UnitDataScout.h"

class ScoutCampaignDataM;

class ScoutOnceMoreData {
 public:
  using PlayGacha = GachaVer5UnitData::PlayGacha;

  virtual ~ScoutOnceMoreData() = default;

  // The buttons, links, counts and marks the kind shares with the scout panel.
  virtual const GachaVer5UnitData& Unit() const = 0;
  virtual void SetPlayGacha(PlayGacha play_gacha) = 0;

  void SetScoutCampaignDataM(std::shared_ptr<const ScoutCampaignDataM> row) {
    _scoutCampaignDataM = std::move(row);
  }
  const std::shared_ptr<GachaVer5BtnData>& GetGachaBtnData_Lune_Single() const {
    return _gachaBtnData_Lune_Single;
  }
  const std::shared_ptr<GachaVer5BtnVariableData>& GetGachaBtnData_Lune_Multi() const {
    return _gachaBtnData_Lune_Multi;
  }
  const std::string& GetLuneDetailUrl() const { return _luneDetailUrl; }
  const std::string& GetName() const { return _name; }
  bool IsLune() const { return _isLune; }

 protected:
  friend class ScoutOnceMoreDataFactory;
  virtual void Init(std::shared_ptr<GachaVer5Data> gacha_data) = 0;

  std::shared_ptr<GachaVer5BtnData> _gachaBtnData_Lune_Single;
  std::shared_ptr<GachaVer5BtnVariableData> _gachaBtnData_Lune_Multi;
  std::string _luneDetailUrl;
  std::string _name;
  bool _isLune = false;
  std::shared_ptr<const ScoutCampaignDataM> _scoutCampaignDataM;
};

// A unit-data kind turned into an offer kind.
template <class Kind>
class ScoutOnceMoreKind : public Kind, public ScoutOnceMoreData {
 public:
  const GachaVer5UnitData& Unit() const override { return *this; }
  void SetPlayGacha(GachaVer5UnitData::PlayGacha play_gacha) override {
    Kind::SetPlayGacha(std::move(play_gacha));
  }

 protected:
  void Init(std::shared_ptr<GachaVer5Data> gacha_data) override {
    Kind::Init(std::move(gacha_data), nullptr);
    InitName();
  }
  bool HasCampaignRow() const override { return _scoutCampaignDataM != nullptr; }
  // The question names the scout instead of showing a detail text.
  void InitDetailStr() override {}
  virtual void InitName() = 0;
};

// Normal, friend and ticket sets.
class ScoutOnceMoreData_Normal : public ScoutOnceMoreKind<GachaVer5UnitData_Normal> {
 protected:
  void InitSubItemId() override;
  void InitName() override;
};

class ScoutOnceMoreData_Kickoff : public ScoutOnceMoreKind<GachaVer5UnitData_Kickoff> {
 protected:
  void InitName() override;
};

class ScoutOnceMoreData_LumenTown : public ScoutOnceMoreKind<GachaVer5UnitData_LumenTown> {
 protected:
  // Offered only with a second price on the box row.
  void InitGachaBtnData_SingleDiscount() override;
  void InitName() override;
};

class ScoutOnceMoreData_GoldBox : public ScoutOnceMoreKind<GachaVer5UnitData_GoldBox> {
 protected:
  void InitGachaBtnData_SingleDiscount() override;
  void InitName() override;
};

// The fountain: its own single and multi draw and help page; no free draw.
class ScoutOnceMoreData_Lune : public ScoutOnceMoreKind<GachaVer5UnitData> {
 protected:
  void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) override;
  void InitSoldOut() override;
  void InitGachaBtnData_Single() override;
  void InitGachaBtnData_Multi() override;
  void InitDetailUrl() override;
  void InitSubItemId() override;
  void InitRequiredNum() override;
  void InitName() override;

 private:
  std::shared_ptr<const Gacha::BoxDataM> OpenRow() const;
  Play BoxPlay(int32_t tries, int32_t item_id, int32_t item_num) const;

  std::shared_ptr<GachaVer5Data_BoxBase> _set;
};

class ScoutOnceMoreDataFactory {
 public:
  // The kind of the set's type, worked out; none for the first scout, the heroine-hosted scout
  // and unknown types.
  static std::shared_ptr<ScoutOnceMoreData> CreateScoutOnceMoreData(
      std::shared_ptr<GachaVer5Data> gacha_data);
};
