#pragma once

// The ex-status page's two result dialogs, opened after a successful request once the page has
// refreshed: the status-up result (the parameter's new level, its bonus and the points left)
// and the reset result (the points given back and the hearts now); and the banner that drops in
// when the card gained points since the last opening, waiting for its tap.
//
// StatusUpResultDialog fields: "_charaBase" (the portrait), "_textParamTypeName", "_textLevel",
// "_textParam", "_textExPoint",
// "_btnClose". ResetResultDialog: "_textExPoint", "_textNH", "_btnClose". ExPointUpDropBanner
// (template "Prefabs/Chara/ExStatus/exPointUpDropBanner"): "_textTotalExPoint", "_btnConfirm".

#include <cstdint>

#include "chara/growth/GrowthDialog.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/ResultPortrait.h"
#include "chara/growth/exstatus/ExStatusData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

class ButtonAction;
namespace StdChara {
class CharaDataEx;
}

namespace Chara::ExStatus {

class StatusUpResultDialog : public Growth::PortraitResultDialog {
 public:
  void Init();
  // The portrait shows the card's current costume.
  void Setup(CharaExStatusUtil::ParamType type, const StdChara::CharaDataEx& card,
             const CharaExStatusDataMManager& levels, int32_t unspent);
  // The parameter's icon; none hides it.
  void SetIcon(std::shared_ptr<engine::Sprite> sprite) { Growth::SetIcon(_imageIcon, std::move(sprite)); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textParamTypeName, _textLevel, _textParam, _textExPoint;
  engine::ObjRef<engine::SpriteRenderer> _imageIcon;
  engine::ObjRef<ButtonAction> _btnClose;
};

class ResetResultDialog : public Growth::GrowthDialog {
 public:
  void Init();
  void Setup(int32_t unspent, int64_t hearts);
  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  // Plays "se_0002".
  void OnOpen() override;

 private:
  engine::ObjRef<engine::TextLabel> _textExPoint, _textNH;
  engine::ObjRef<ButtonAction> _btnClose;
};

class ExPointUpDropBanner : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/ExStatus/exPointUpDropBanner";
  void Init();
  // Shows the unspent points (the gained count itself is not shown).
  void Setup(const ExStatusPointDataI& points);
  // Shows the banner with "se_0107", then waits for the confirm button and hides it.
  engine::Routine AnimCoroutine();
  bool IsShown() const { return gameObject()->activeSelf(); }
  // The drop has ended and the banner waits for its tap.
  bool IsWaitingTap() const { return IsShown() && _isLanded; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  bool _isEnd = false;
  bool _isLanded = false;
  // Plays its drop whenever the banner shows (the clip is template data).
  engine::ObjRef<engine::Animator> _animDrop;
  engine::ObjRef<engine::TextLabel> _textTotalExPoint;
  engine::ObjRef<ButtonAction> _btnConfirm;
};

void LinkExStatusResultComponents();

}  // namespace Chara::ExStatus
