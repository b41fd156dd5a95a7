#pragma once

// The status window's first page: name block, rarity with the points still needed, the five
// parameters with the trust gauge, position aptitude, condition or injury, and where the
// heroine stands (a deck, else her club facility). The injury mark leads to the treatment
// scene, the condition display to the character list.

#include <string>

#include "navi/status/CharaStatusPageBase.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class PositionPanel;
class PresetCondition;
class PresetName;
class PresetParam;
class RarityEmblem;
class TextUnit;

namespace CharaStatusWindow::CharaStatusPage {

class MainStatusPage : public CharaStatusPageBase {
 public:
  static constexpr const char* kTreatmentScene = "treatment";
  static constexpr const char* kConditionScene = "chara_list%1";

  // "-" at the top rarity or for a rarity the growth table lacks; else the rank experience
  // still needed, with thousands separators.
  static std::string RarityPointText(const StdChara::CharaDataEx& card);

  void InitSub() override;
  engine::Routine LoadCoroutine(StdChara::CharaDataEx& card, const std::string& asset_key) override;
  void Setup(StdChara::CharaDataEx& card) override;

 private:
  void SetupRarity(const StdChara::CharaDataEx& card);
  void SetupParam(StdChara::CharaDataEx& card);
  void SetupInjuly(StdChara::CharaDataEx& card);
  void SetupCondition(StdChara::CharaDataEx& card);
  void SetupAffiliation(const StdChara::CharaDataEx& card);

  engine::ObjRef<PresetName> _presetName;
  engine::ObjRef<RarityEmblem> _rarityEmblem;
  engine::ObjRef<TextUnit> _textRarityPointNeedToNext;
  engine::ObjRef<engine::SceneObject> _objAffiliationClubhouse;
  engine::ObjRef<engine::SceneObject> _objAffiliationCompany;
  engine::ObjRef<engine::SceneObject> _objAffiliationStadium;
  engine::ObjRef<engine::SceneObject> _objAffiliationTeam;
  engine::ObjRef<ButtonAction> _btnCondition;
  engine::ObjRef<PresetCondition> _presetCondition;
  engine::ObjRef<ButtonAction> _btnInjuly;
  engine::ObjRef<PresetParam> _presetParam;
  engine::ObjRef<PositionPanel> _positionPanel;
};

}  // namespace CharaStatusWindow::CharaStatusPage
