#pragma once

// The ex-status page's two result dialogs, opened after a successful request once the page has
// refreshed: the status-up result (the parameter's new level, its bonus and the points left)
// and the reset result (the points given back and the hearts now).
//
// StatusUpResultDialog fields: "_textParamTypeName", "_textLevel", "_textParam", "_textExPoint",
// "_btnClose". ResetResultDialog: "_textExPoint", "_textNH", "_btnClose".

#include <cstdint>

#include "chara/growth/exstatus/ExStatusData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

class ButtonAction;
namespace engine {
class TextLabel;
}
namespace StdChara {
class CharaDataEx;
}

namespace Chara::ExStatus {

class StatusUpResultDialog : public engine::Component {
 public:
  void Init();
  void Setup(CharaExStatusUtil::ParamType type, const StdChara::CharaDataEx& card,
             const CharaExStatusDataMManager& levels, int32_t unspent);
  // Plays "se_0103".
  void Open();
  void Close() { gameObject()->SetActive(false); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textParamTypeName, _textLevel, _textParam, _textExPoint;
  engine::ObjRef<ButtonAction> _btnClose;
};

class ResetResultDialog : public engine::Component {
 public:
  void Init();
  void Setup(int32_t unspent, int64_t hearts);
  // Plays "se_0002".
  void Open();
  void Close() { gameObject()->SetActive(false); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textExPoint, _textNH;
  engine::ObjRef<ButtonAction> _btnClose;
};

void LinkExStatusResultComponents();

}  // namespace Chara::ExStatus
