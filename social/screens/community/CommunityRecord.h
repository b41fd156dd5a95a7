// The match-recording options kept for the community service, and the two option windows that
// toggle them. Recording itself is switched off in this game (`Community::REC_ENABLE`), so the
// options change nothing else.
#pragma once

// Windows on "Prefabs/Community/DialogRecWindow" (paths "_recBtn", "_checkMark") and
// "Prefabs/Community/DialogLeagueRecWindow" (the four button and check-mark pairs); no screen
// opens them yet: a placing scene calls its manager's Init. The options are not saved: every
// start begins with all of them off.

#include <array>
#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

namespace Community {

// The class-wide recording switch; nothing turns it on.
inline constexpr bool REC_ENABLE = false;

class CommunityRecordData {
 public:
  enum class REC_FLG_TYPE : int32_t {
    REC = 0,
    REC_HALFTIME = 1,
    REC_CONDITION = 2,
    REC_RESULT = 3
  };

  // The one record of the process.
  static CommunityRecordData& Held();

  // A type outside 0 to 3 reads false and writes nothing.
  bool GetRecFlg(int32_t type) const;
  void SetRecFlg(int32_t type, bool value);
  bool GetRecFlgOption() const { return _recFlgOption; }
  void SetRecFlgOption(bool value) { _recFlgOption = value; }
  bool IsErrorStopRecording() const { return _recErrorStopFlg; }

  // The recording itself, and the window that posts a recorded match to the service. With
  // recording switched off they do nothing; no screen calls them.
  void StartRecording();
  void StopRecording();
  void PauseRecording();
  void ResumeRecording();
  void OpenPresentMovieWindow();
  void ClosePresentMovieWindow();
  void PresentCommunityPost(const std::string& title, const std::string& description,
                            int64_t point, const std::string& category);
  // Sets a league match up for recording its second half (or its first); the recording
  // indicator stays hidden while recording is off.
  static void SetupLeagueRecording(bool second_half, engine::SceneObject* rec_indicator);

  bool _recFlgOption = false;
  bool _recFlg = false;
  bool _realConditionFlg = false;
  bool _recFlgHalfTime = false;
  bool _recFlgResult = false;
  bool _recErrorStopFlg = false;

 private:
  // The flag of a type, or null outside 0 to 3.
  static bool CommunityRecordData::*FlagOf(int32_t type);
};

// The simple window: one option with its check mark.
class DialogCommunityRecWindow : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Community/DialogRecWindow";

  void Init();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _recBtn;
  engine::ObjRef<engine::SceneObject> _checkMark;
  bool _recFlgOption = false;
};

// The league window: the four recording types, each a button with its check mark.
class DialogCommunityLeagueRecWindow : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Community/DialogLeagueRecWindow";

  void Init();
  // Flips the type's flag and shows its mark as the flag now stands.
  void SetRecordFlg(CommunityRecordData::REC_FLG_TYPE type);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _recBtn;
  engine::ObjRef<engine::SceneObject> _checkMarkRec;
  engine::ObjRef<ButtonAction> _recBtnHalfTime;
  engine::ObjRef<engine::SceneObject> _checkMarkRecHalfTime;
  engine::ObjRef<ButtonAction> _recConditionBtn;
  engine::ObjRef<engine::SceneObject> _checkMarkRecCondition;
  engine::ObjRef<ButtonAction> _recResultBtn;
  engine::ObjRef<engine::SceneObject> _checkMarkRecResult;
  bool _recFlg = false;
  bool _recConditionFlg = false;
  bool _recFlgHalfTime = false;
  bool _recFlgResult = false;

 private:
  engine::SceneObject* Mark(CommunityRecordData::REC_FLG_TYPE type) const;
};

// The openers a placing scene calls: Init closes the window and, unless `load`, opens it
// (the window's Init, then On).
template <class Window>
class CommunityRecOpener : public engine::Component {
 public:
  void Init(bool load) {
    Window* window = _confirm.get();
    if (!window) return;
    window->Off();
    if (!load) OpenConfirm();
  }
  void OpenConfirm() {
    if (Window* window = _confirm.get()) {
      window->Init();
      window->On();
    }
  }
  void ReadProperties(const engine::PropertyReader& reader) override {
    reader.Bind("_confirm", _confirm);
  }

  engine::ObjRef<Window> _confirm;
};

class CommunityRecManager : public CommunityRecOpener<DialogCommunityRecWindow> {};
class CommunityLeagueRecManager : public CommunityRecOpener<DialogCommunityLeagueRecWindow> {};

}  // namespace Community
