#pragma once

// The ex-status page: the card's unspent and earned points, the matches of the next point
// step, the card's matches, one row per parameter (level, highest level, bonus, level-up or the
// maximum mark) and the reset button (its greyed look once no point is spent); the
// status-up dialog (target level one point a level), the reset dialog (10 hearts a spent
// point) and the help. The requests close the dialog, then the page refreshes and the result
// dialog opens.
//
// Template "Prefabs/Chara/ExStatus/ExStatusTop". TopPage fields: "_textExPoint",
// "_textNextGameNum", "_textGameNum", "_btnReset", "_objCantReset", "_btnHelp", "_rows" (the
// parent of the five
// StatusRecord rows "row1".."row5"), "_statusUpDialog", "_resetDialog", "_statusUpResultDialog",
// "_resetResultDialog". StatusRecord: "_textName",
// "_textLevel", "_textLevelMax", "_textParam", "_btnLevelUp", "_objMax". StatusUpDialog:
// "_textName",
// "_textLevel", "_textLevelAfter", "_textParam", "_textParamAfter", "_textExPoint",
// "_textExPointAfter", "_btnLevelPlus", "_btnLevelMinus", "_btnLevelUp", "_btnClose".
// ResetDialog: "_textExPoint", "_textExPointAfter", "_textNH", "_textNHAfter", "_textUseNH",
// "_btnReset", "_btnClose".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "chara/growth/GrowthDialog.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/exstatus/ExStatusData.h"
#include "chara/growth/exstatus/ExStatusResults.h"
#include "chara/growth/exstatus/ExStatusRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

class ButtonAction;

namespace Chara::ExStatus {

class InternalManager;
struct WebManager;

class StatusRecord : public engine::Component {
 public:
  void Setup(CharaExStatusUtil::ParamType type, const StdChara::CharaDataEx& card,
             const CharaExStatusDataMManager& levels, std::function<void()> level_up);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textName, _textLevel, _textLevelMax, _textParam;
  engine::ObjRef<ButtonAction> _btnLevelUp;
  engine::ObjRef<engine::SceneObject> _objMax;
};

class StatusUpDialog : public Growth::GrowthDialog {
 public:
  using Action = std::function<void(CharaExStatusUtil::ParamType type, int32_t level)>;
  void Init(Action status_up);
  void Setup(CharaExStatusUtil::ParamType type, const StdChara::CharaDataEx& card,
             const CharaExStatusDataMManager& levels, int32_t unspent);
  void SetupAfterLevel(int32_t after);
  int32_t AfterLevel() const { return _afterLevel; }
  // The parameter's icon; none hides it.
  void SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    Growth::SetIcon(_paramIcon, std::move(sprite));
  }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  Action _actionStatusUp;
  CharaExStatusUtil::ParamType _paramType = CharaExStatusUtil::ParamType::Shoot;
  std::optional<StatusUpRange> _range;
  const CharaExStatusDataMManager* _levels = nullptr;
  int32_t _afterLevel = 0;
  engine::ObjRef<engine::TextLabel> _textName, _textLevel, _textLevelAfter, _textParam,
      _textParamAfter, _textExPoint, _textExPointAfter;
  engine::ObjRef<ButtonAction> _btnLevelPlus, _btnLevelMinus, _btnLevelUp, _btnClose, _btnCancel;
  // The greyed stand-ins shown where a button cannot be used.
  engine::ObjRef<engine::SceneObject> _objCantLevelPlus, _objCantLevelMinus, _objCantLevelUp;
  engine::ObjRef<engine::SpriteRenderer> _paramIcon;
};

class ResetDialog : public Growth::GrowthDialog {
 public:
  void Init(std::function<void()> reset);
  void Setup(const ExStatusPointDataI& points, int32_t total, int64_t hearts);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::function<void()> _actionReset;
  engine::ObjRef<engine::TextLabel> _textExPoint, _textExPointAfter, _textNH, _textNHAfter,
      _textUseNH;
  engine::ObjRef<ButtonAction> _btnReset, _btnClose;
  engine::ObjRef<engine::SceneObject> _objResetCant;
};

class TopPage : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/ExStatus/ExStatusTop";
  // Made on first use at the scene's top level.
  static constexpr const char* HELP_TEMPLATE = "Prefabs/Chara/ExStatus/helpDialog";
  // Registers the dialogs' and the page's listeners with the requests once.
  void Init(std::shared_ptr<InternalManager> manager, std::shared_ptr<WebManager> web);
  // The card as the central manager holds it now and the held open data.
  void Setup();
  void Open();
  void Close() { gameObject()->SetActive(false); }
  StatusUpDialog* GetStatusUpDialog() const { return _statusUpDialog.get(); }
  ResetDialog* GetResetDialog() const { return _resetDialog.get(); }
  StatusUpResultDialog* GetStatusUpResultDialog() const { return _statusUpResultDialog.get(); }
  ResetResultDialog* GetResetResultDialog() const { return _resetResultDialog.get(); }
  ExPointUpDropBanner* GetDropBanner() const { return _exPointUpDropBanner.get(); }
  void OpenHelpDialog() { _helpDialog.Open(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void AnimDropBanner(const OpenResponseData& open);

  std::weak_ptr<InternalManager> _manager;
  engine::ObjRef<engine::TextLabel> _textExPoint, _textNextGameNum, _textGameNum;
  engine::ObjRef<ButtonAction> _btnReset, _btnHelp;
  engine::ObjRef<engine::SceneObject> _rows, _objCantReset;
  engine::ObjRef<StatusUpDialog> _statusUpDialog;
  engine::ObjRef<ResetDialog> _resetDialog;
  engine::ObjRef<StatusUpResultDialog> _statusUpResultDialog;
  engine::ObjRef<ResetResultDialog> _resetResultDialog;
  // Made on first use, at the scene's top level.
  engine::ObjRef<ExPointUpDropBanner> _exPointUpDropBanner;
  Growth::HelpDialogOpener _helpDialog{HELP_TEMPLATE};
};

void LinkExStatusComponents();

}  // namespace Chara::ExStatus
