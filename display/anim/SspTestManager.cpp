// The animation test scene: install first, then one play/stop button.
#include "display/anim/SspTestManager.h"

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

// Readies the animation and its button, then starts the install routine, which raises _install_end
// for IsStartSceneOK once both of its waits are over. The button calls Toggle, which works on the
// unit made here. A fresh unit replaces an earlier one, whose destructor removes its animation.
void SspTestManager::InitScene() {
  // An object already held in _ssp_obj wins; the template path is used only when there is none.
  if (!_ssp_obj && !_ssp_template.empty()) {
    // The prototype stays hidden; the unit plays a copy of it.
    engine::SceneObject* prototype = engine::Instantiate(_ssp_template, gameObject());
    if (prototype) prototype->SetActive(false);
    _ssp_obj = prototype;
  }
  if (!_button && !_button_path.empty())
    _button = Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(), _button_path);
  _ssp = std::make_unique<SSPUnit>();
  _ssp->LoadFile_fromResourceObj(_ssp_obj.get(), false, nullptr);
  // The unit has no parent object when nothing was loaded. Otherwise it was hung in the default
  // view, so it is moved under this scene object, centred, and given its layer.
  if (_ssp->_obj) {
    _ssp->_obj->SetParent(gameObject(), false);
    _ssp->_obj->SetLocalPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
    _ssp->SetLayer(gameObject());
  }
  if (ButtonAction* button = _button.get()) {
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([this] { Toggle(); });
  }
  StartRoutine(InstallRoutine(), "SspTestInstall");
}

void SspTestManager::Toggle() {
  // There is no unit before InitScene has run.
  if (!_ssp) return;
  if (_ssp->AnimationCheckPlay()) {
    _ssp->AnimationStop();
  } else {
    _ssp->AnimationPlay(_play_no, _play_count, -1, 0.0f);
  }
}

engine::Routine SspTestManager::InstallRoutine() {
  const auto install = GameLib::InstallMgr::GetInstance();
  install->StartInstall();
  while (!install->IsEndInstall()) co_await engine::NextFrame{};
  const auto manager = GameLib::GameMgr::GetInstance();
  // The after-install process is started only when the install has ended, and the scene waits for
  // both, one frame at a time.
  manager->exeAfterInstallProcess();
  while (!manager->isEndAfterInstall()) co_await engine::NextFrame{};
  _install_end = true;
}

void SspTestManager::ReadProperties(const engine::PropertyReader& reader) {
  _ssp_template = reader.GetString("sspTemplate", _ssp_template);
  _play_no = reader.GetInt("playNo", _play_no);
  _play_count = reader.GetInt("playCount", _play_count);
  _button_path = reader.GetString("button", _button_path);
}

PITCH_REGISTER_COMPONENT(SspTestManager)
