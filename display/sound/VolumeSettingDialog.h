// VolumeSettingDialog: the pop-up that sets the volume and mute of music, effects and voices.
#pragma once

// A plain object around the scene object made from "Prefabs/Other/Dialog_set_volume". Each
// channel has a row (slider 0..10, the number, a mute and an unmute button of which one
// shows). Changes reach the AudioManager at once; Close writes the six values into the game
// manager's local settings record, saves it and hides the dialog (kept for the next opening,
// which runs Setup again). Parts by path: "Canvas_dialog/List/{Bgm,Se,Voice}" and
// "Canvas_dialog/window_dialog/btn_close"; below a row "Slider",
// "VolumeBtns/VolumeOff", "VolumeBtns/VolumeOn" and "Num/Text".

#include <array>
#include <functional>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction2;
class Slider;
class TextUnit;

class VolumeSettingDialog {
 public:
  // One channel's row.
  class VolumeSettingOne {
   public:
    using SetVolumeFunc = std::function<void(float)>;
    using SetMuteFunc = std::function<void(bool)>;

    struct SettingData {
      float _volume = 0.0f;  // 0..1
      bool _isMute = false;
      SetVolumeFunc _setVolumeFunc;
      SetMuteFunc _setMuteFunc;
    };

    VolumeSettingOne() = default;
    VolumeSettingOne(const VolumeSettingOne&) = delete;
    VolumeSettingOne& operator=(const VolumeSettingOne&) = delete;
    // The parts keep no callbacks into a row that is gone.
    ~VolumeSettingOne();

    // Finds the parts and binds the buttons and the slider to this row.
    void Init(engine::SceneObject* obj);
    void FindObj();
    void Setup(const SettingData& data);
    // Shows the mute button while sounding, the unmute button while muted; then the mute
    // function, when set, hears `mute`.
    void ChangeMute(bool mute);
    // The slider's value becomes the number, the mute (0 mutes) and the volume (value / 10).
    void SlideUpdate();

    // A 0..10 slider step: rounded to the nearest whole number, halves to even.
    static float RoundStep(float value);

   private:
    // The button press: the number and the slider show `step`, then the mute is applied.
    void Press(float step, bool mute);
    void ShowNum(float step);

    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<Slider> _slider;
    engine::ObjRef<ButtonAction2> _btnVolumeOff;
    engine::ObjRef<ButtonAction2> _btnVolumeOn;
    engine::ObjRef<TextUnit> _textNum;
    SetVolumeFunc _setVolumeFunc;
    SetMuteFunc _setMuteFunc;
  };

  static constexpr const char* kTemplate = "Prefabs/Other/Dialog_set_volume";
  // The image sheets the dialog shows; the opener loads them first.
  static constexpr std::array<const char*, 2> USE_DELAY_SPRITE_PATH_ARY = {"common/hotaru.png",
                                                                           "common/c32_ui_v5.png"};

  VolumeSettingDialog() = default;
  VolumeSettingDialog(const VolumeSettingDialog&) = delete;
  VolumeSettingDialog& operator=(const VolumeSettingDialog&) = delete;
  ~VolumeSettingDialog();

  // Instantiates the template and runs Init; null (logged) when the template cannot be made.
  static std::unique_ptr<VolumeSettingDialog> Create();
  void Init(engine::SceneObject* obj);
  // Fills the rows with the AudioManager's current values and binds them to its setters.
  void Setup();
  void SetActive(bool active);
  engine::SceneObject* GetSceneObject() const { return _obj.get(); }
  // Writes the volumes and mutes into the local settings record, saves it and hides.
  void Close();

 private:
  void FindObj();

  engine::ObjRef<engine::SceneObject> _obj;
  VolumeSettingOne _volumeSettingOneBGM;
  VolumeSettingOne _volumeSettingOneSE;
  VolumeSettingOne _volumeSettingOneVoice;
  engine::ObjRef<ButtonAction2> _btnClose;
};
