#pragma once

// The result scene's detail view of one drawn player: the portrait in the drawn pose and
// costume, the block of the costume the draw brought (name, bonuses, costume skill), the
// status window and the zoom (both through hooks the status-window subsystem fills). It opens
// over the list when a player's slot is tapped and closes by its back button or the back key.
//
// Template properties: `NewClothDisp` "_name", "_status1" .. "_status5", "_button";
// `NewClothSkillDisp` "_name", "_status1" .. "_status4", "_skill_rarity_emblem";
// `NewSkillDisp` "_name", "_status1" .. "_status4"; `NewClothAndSkill` "_skillDisp",
// "_clothSkillDisp", "_clothDisp"; `ScoutResultNormalDetail` "_new_cloth_skill_obj",
// "_obj_paper", "_clothAndSkillDispAry" (paths, ',' between them).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/scout/ScoutResultData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "navi/navi/NaviChara.h"

class BackButtonInterfaceClass;
class CharaZoom;
class ButtonAction;
class CharaAppearanceDataM;
class SkillData;
class SkillRarityEmblem;
class TextUnit;

namespace CharaStatusWindow {
class CharaStatusWindowController;
}

namespace ScoutResult {

// A costume's name and its five bonuses ("+n", "-" when not above 0).
class NewClothDisp : public engine::Component {
 public:
  void SetData(const CharaAppearanceDataM& costume);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _name;
  std::array<engine::ObjRef<TextUnit>, 5> _status;
  engine::ObjRef<ButtonAction> _button;
};

// A costume skill: name, emblem and, for an active skill with a cost, its stamina cost.
class NewClothSkillDisp : public engine::Component {
 public:
  void SetData(const std::shared_ptr<SkillData>& skill);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _name;
  std::array<engine::ObjRef<TextUnit>, 4> _status;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
};

// A skill's name and, for a passive one, its shoot, dribble, pass and technic bonuses.
class NewSkillDisp : public engine::Component {
 public:
  void SetData(const SkillData& skill);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _name;
  std::array<engine::ObjRef<TextUnit>, 4> _status;
};

class NewClothAndSkill : public engine::Component {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _skillDisp, _clothSkillDisp, _clothDisp;
};

class ScoutResultNormalDetail : public engine::Component {
 public:
  using Entry = GameLib::ScoutResultData::ScoutCharaData;
  // The costume the block shows: for an owned card the last costume the card gained (none
  // when it gained none), for a new card the last costume other than the base one, else the
  // base "0000". `is_new` is whether it is other than the base costume.
  struct ClothChoice {
    std::string key;
    bool is_new = false;
  };
  static std::optional<ClothChoice> ChooseCloth(const StdChara::CharaDataEx& card,
                                                const StdChara::CharaDataEx* before);

  ScoutResultNormalDetail();
  ~ScoutResultNormalDetail() override;
  ScoutResultNormalDetail(const ScoutResultNormalDetail&) = delete;
  ScoutResultNormalDetail& operator=(const ScoutResultNormalDetail&) = delete;

  void Init(const std::string& asset_key);
  void SetCharaData(std::shared_ptr<StdChara::CharaDataEx> card, std::shared_ptr<Entry> entry);
  void SetCloseFunc(std::function<void()> close) { _closeFunc = std::move(close); }
  void Open();
  void Close();
  void CloseForBackButton();
  bool IsOpen() const;
  void SetupNaviCharaTransform();
  // The zoom button: the paper turns, the block, header and status window give way.
  void OpenZoom();

  bool IsNewCloth() const { return _isNewCloth; }
  // The parts by path, and the portrait's place in the paper: "charaLocalPosition",
  // "charaLocalScale".
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetupPortrait();
  void FillCloth(const std::string& key);
  void OnCloseZoom();
  void ShowStatus();

  std::vector<engine::ObjRef<NewClothAndSkill>> _clothAndSkillDispAry;
  engine::ObjRef<engine::SceneObject> _new_cloth_skill_obj;
  engine::ObjRef<engine::SceneObject> _obj_paper;
  bool a_new = false;
  bool a_view = false;
  bool _isNewCloth = false;
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  engine::ObjRef<NaviChara> _naviChara;
  engine::ObjRef<engine::SceneObject> _naviCharaParent;
  NaviChara::TransformSetup _naviCharaTransformSetup;
  engine::ObjRef<ButtonAction> _btnZoom;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceCls;
  std::function<void()> _closeFunc;
  std::shared_ptr<Entry> _scoutCharaData;
  std::string _assetKey;
  std::unique_ptr<CharaStatusWindow::CharaStatusWindowController> _statusWindow;
  std::unique_ptr<CharaZoom> _charaZoom;
};

}  // namespace ScoutResult
