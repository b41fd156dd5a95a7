// The volume dialog's rows (slider, number, mute buttons) and the dialog's set-up and close.
#include "display/sound/VolumeSettingDialog.h"

#include <cmath>
#include <string>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "display/ChildPath.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/control/ButtonAction2.h"
#include "ui/control/Slider.h"

namespace {

// Connects three rows of slider, number and mute buttons to the AudioManager's volume and mute
// setters. Create makes the scene object and Init finds its parts and binds their callbacks; Setup
// must follow to fill in the values and hand each row its setters. A slider move or button press
// then goes through the row straight to the AudioManager, and Close reads the values back from
// there to save them. Rows count in steps of 0 to 10, the AudioManager in 0 to 1. A part that is
// not found is logged and left null, and the code that uses it skips it.
template <class T>
T* PartOrLog(engine::SceneObject* root, const char* path, const char* who) {
  engine::SceneObject* obj = root ? FindChildOrLog(*root, path, who) : nullptr;
  if (!obj) return nullptr;
  T* part = obj->GetComponent<T>();
  if (!part) engine::LogError(std::string(who) + ": the part " + path + " lacks its component");
  return part;
}

}  // namespace

// --- one row ---

VolumeSettingDialog::VolumeSettingOne::~VolumeSettingOne() {
  // The callbacks hold a bare pointer to this row, so they must be removed before it goes; a later
  // slide or press would otherwise call into freed memory.
  if (Slider* s = _slider.get()) s->ClearValueChanged();
  if (ButtonAction2* b = _btnVolumeOff.get()) b->ResetActionFunction();
  if (ButtonAction2* b = _btnVolumeOn.get()) b->ResetActionFunction();
}

float VolumeSettingDialog::VolumeSettingOne::RoundStep(float value) {
  // nearbyint follows the default rounding mode: halves go to the even neighbour.
  return std::nearbyint(value);
}

void VolumeSettingDialog::VolumeSettingOne::Init(engine::SceneObject* obj) {
  _obj = obj;
  // Must come before the binding below, which needs the parts it finds.
  FindObj();
  if (ButtonAction2* b = _btnVolumeOff.get()) b->SetActionFunction([this] { Press(0.0f, true); });
  // Unmuting goes to step 5, a volume of 0.5, whatever the volume was before the mute.
  if (ButtonAction2* b = _btnVolumeOn.get()) b->SetActionFunction([this] { Press(5.0f, false); });
  if (Slider* s = _slider.get()) s->AddValueChanged([this](float) { SlideUpdate(); });
}

void VolumeSettingDialog::VolumeSettingOne::FindObj() {
  engine::SceneObject* obj = _obj.get();
  constexpr const char* kWho = "VolumeSettingOne";
  _slider = PartOrLog<Slider>(obj, "Slider", kWho);
  _btnVolumeOff = PartOrLog<ButtonAction2>(obj, "VolumeBtns/VolumeOff", kWho);
  _btnVolumeOn = PartOrLog<ButtonAction2>(obj, "VolumeBtns/VolumeOn", kWho);
  _textNum = PartOrLog<TextUnit>(obj, "Num/Text", kWho);
}

void VolumeSettingDialog::VolumeSettingOne::Setup(const SettingData& data) {
  // Both setters are stored before the slider is moved, because SetValue can run SlideUpdate,
  // which calls them. A volume of 0.74 gives 7.4, is shown as 7 and is stored back as 0.7.
  _setVolumeFunc = data._setVolumeFunc;
  _setMuteFunc = data._setMuteFunc;
  const float step = RoundStep(data._volume * 10.0f);
  ShowNum(step);
  // A different value is reported back through SlideUpdate, which stores the rounded volume.
  if (Slider* s = _slider.get()) s->SetValue(step);
  // Comes last because SlideUpdate sets the mute from the slider alone: a muted channel at 0.7
  // would be unmuted by the move to 7, and this line mutes it again.
  ChangeMute(data._isMute);
}

void VolumeSettingDialog::VolumeSettingOne::ChangeMute(bool mute) {
  if (ButtonAction2* b = _btnVolumeOff.get()) b->SetVisible(!mute);
  if (ButtonAction2* b = _btnVolumeOn.get()) b->SetVisible(mute);
  if (_setMuteFunc) _setMuteFunc(mute);
}

void VolumeSettingDialog::VolumeSettingOne::SlideUpdate() {
  Slider* s = _slider.get();
  if (!s) return;
  const float step = RoundStep(s->value());
  ShowNum(step);
  // Tests the slider's own value, while the number and the volume use the rounded step.
  ChangeMute(s->value() <= 0.0f);
  if (_setVolumeFunc) _setVolumeFunc(step / 10.0f);
}

void VolumeSettingDialog::VolumeSettingOne::Press(float step, bool mute) {
  // Set here as well as in SlideUpdate, since a slider already at this step reports no change.
  ShowNum(step);
  if (Slider* s = _slider.get()) s->SetValue(step);
  // Follows SetValue so that the button's choice has the last word over the mute SlideUpdate works
  // out.
  ChangeMute(mute);
}

void VolumeSettingDialog::VolumeSettingOne::ShowNum(float step) {
  // The cast drops no fraction, as the callers pass whole steps.
  if (TextUnit* t = _textNum.get()) t->SetText(std::to_string(static_cast<int>(step)));
}

// --- the dialog ---

VolumeSettingDialog::~VolumeSettingDialog() {
  // The close button's callback points to this dialog, so it is removed for the same reason as in
  // the rows.
  if (ButtonAction2* b = _btnClose.get()) b->ResetActionFunction();
}

// The caller owns the dialog and must check for null. Setup is not run here, so until it is called
// the rows have no setters and moving a slider changes only the display.
std::unique_ptr<VolumeSettingDialog> VolumeSettingDialog::Create() {
  engine::SceneObject* obj = engine::Instantiate(kTemplate);
  if (!obj) {
    engine::LogError(std::string("VolumeSettingDialog: the template ") + kTemplate +
                     " could not be made");
    return nullptr;
  }
  auto dialog = std::make_unique<VolumeSettingDialog>();
  dialog->Init(obj);
  return dialog;
}

void VolumeSettingDialog::Init(engine::SceneObject* obj) {
  _obj = obj;
  FindObj();
  if (ButtonAction2* b = _btnClose.get()) b->SetActionFunction([this] { Close(); });
}

void VolumeSettingDialog::FindObj() {
  engine::SceneObject* obj = _obj.get();
  constexpr const char* kWho = "VolumeSettingDialog";
  engine::SceneObject* list = obj ? FindChildOrLog(*obj, "Canvas_dialog/List", kWho) : nullptr;
  // Paired by index with the names below, so both arrays must keep the same order.
  VolumeSettingOne* rows[] = {&_volumeSettingOneBGM, &_volumeSettingOneSE, &_volumeSettingOneVoice};
  const char* names[] = {"Bgm", "Se", "Voice"};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* row = list ? FindChildOrLog(*list, names[i], kWho) : nullptr;
    // A missing row is skipped without stopping the others; its parts stay null.
    if (row) rows[i]->Init(row);
  }
  _btnClose = PartOrLog<ButtonAction2>(obj, "Canvas_dialog/window_dialog/btn_close", kWho);
}

void VolumeSettingDialog::Setup() {
  using Data = VolumeSettingOne::SettingData;
  _volumeSettingOneBGM.Setup(Data{AudioManager::GetBGM_Volume(), AudioManager::GetBGM_Mute(),
                                  AudioManager::SetBGM_Volume, AudioManager::SetBGM_Mute});
  _volumeSettingOneSE.Setup(Data{AudioManager::GetSE_Volume(), AudioManager::GetSE_Mute(),
                                 AudioManager::SetSE_Volume, AudioManager::SetSE_Mute});
  _volumeSettingOneVoice.Setup(Data{AudioManager::GetVOICE_Volume(), AudioManager::GetVOICE_Mute(),
                                    AudioManager::SetVOICE_Volume, AudioManager::SetVOICE_Mute});
}

void VolumeSettingDialog::SetActive(bool active) {
  if (engine::SceneObject* obj = _obj.get()) obj->SetActive(active);
}

// Reads from the AudioManager rather than the rows, since each change has already reached it. If
// saving fails, the error is logged and the dialog still hides, with the new values kept in the
// record in memory.
void VolumeSettingDialog::Close() {
  GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
  local._volume_bgm = AudioManager::GetBGM_Volume();
  local._volume_se = AudioManager::GetSE_Volume();
  local._volume_voice = AudioManager::GetVOICE_Volume();
  local._mute_bgm = AudioManager::GetBGM_Mute();
  local._mute_se = AudioManager::GetSE_Mute();
  local._mute_voice = AudioManager::GetVOICE_Mute();
  if (!local.Save()) engine::LogError("VolumeSettingDialog: the sound settings were not saved");
  SetActive(false);
}
