#pragma once

// The full-screen view of a heroine's portrait, turned by 90 degrees along the long side of
// the screen: pinch and drag, the card's costumes in turn, her voiced lines one after another.
// It borrows the caller's navigator and background and gives back nothing when it closes;
// the caller's close action puts them back. After `kStayFrames` frames without a touch the
// buttons and their captions fade over `kFadeFrames` frames and go inert; a touch, even a tap
// pressed and lifted within one frame, brings them back.
//
// Template "Prefabs/Chara/CharaZoom": "btn_rotation" (close), "btn_cloth_change" (next
// costume), "btn_talk" (next line) and "Pinch" (the zoomed and dragged area).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class BackButtonInterfaceClass;
class ButtonAction;
class NaviChara;
class Pinch;
namespace GameLib {
class SerifData;
}

class CharaZoom {
 public:
  static constexpr const char* kTemplate = "Prefabs/Chara/CharaZoom";
  static constexpr int32_t kStayFrames = 120;
  // The costume change waits this long at most for each of its loads.
  static constexpr int32_t kLoadWaitFrames = 600;
  static constexpr int32_t kFadeFrames = 30;
  static constexpr float kBgScale = 1138.0f / 640.0f;
  using Line = std::shared_ptr<GameLib::SerifData>;

  // The buttons' alpha at the hiding routine's timer: 1 until the stay is over, then down to 0.
  static float ButtonAlpha(int32_t timer);
  // Whether a touch brings faded buttons back this frame: held, or pressed this frame (a quick
  // tap presses and lifts between two frames and is never seen held).
  static bool TouchedThisFrame();
  // A fading button's alpha, its captions' with it.
  static void SetButtonAlpha(ButtonAction& button, float alpha);
  // The costume after `now` among the card's keys in their order; the first after the last or
  // for a key the card lacks. Empty for a card without costumes.
  static std::string NextCostumeKey(const StdChara::CharaDataEx& card, const std::string& now);
  // The voiced lines of the heroine at places up to 99 whose conditions hold for the card.
  static std::vector<Line> VoicedLines(StdChara::CharaDataEx& card);
  // A talk press: the index after `index`, wrapped to 0 at the list's length; the navigator
  // plays the line there when there is one. Returns the new index.
  static int32_t PlayNextLine(const std::vector<Line>& lines, int32_t index, NaviChara* navi);
  // The navigator along the long side of the screen: turned by 90 degrees, scaled to fit
  // and moved by the portrait's pivot offset.
  static void TurnPortrait(NaviChara& navi);

  CharaZoom() = default;
  ~CharaZoom();
  CharaZoom(const CharaZoom&) = delete;
  CharaZoom& operator=(const CharaZoom&) = delete;

  // Once per owner. False (logged) when the template cannot be made.
  bool Init(engine::Camera* camera, engine::SceneObject* background, std::string asset_key,
            std::function<void()> close_action);
  void Setup(std::shared_ptr<StdChara::CharaDataEx> card, NaviChara* navi);
  void Open();
  void Close();
  void CloseByBackBtn();
  bool IsOpen() const;
  engine::SceneObject* GetSceneObject() const { return _sceneObject.get(); }
  void SetActiveVoiceBtn(bool shown);
  void UpdateBtnAlpha(float alpha);
  void SetBtnInvalid(bool invalid);
  void NextSerif();
  int32_t GetSerifIndex() const { return _serifIndex; }
  std::size_t GetSerifCount() const { return _serifDataList.size(); }

 private:
  void SetupSerif();
  void SetupNaviCharaTransform();
  std::vector<ButtonAction*> FadingButtons() const;
  engine::Routine HideUICoroutine();
  engine::Routine ChangeAppearanceCoroutine();

  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<ButtonAction> _btnBack;
  engine::ObjRef<ButtonAction> _btnAppearanceChange;
  engine::ObjRef<ButtonAction> _btnVoice;
  engine::ObjRef<Pinch> _pinch;
  engine::ObjRef<NaviChara> _naviChara;
  std::shared_ptr<StdChara::CharaDataEx> _charaDataEx;
  int32_t _serifIndex = 0;
  std::vector<Line> _serifDataList;
  bool _isActiveBtnVoice = true;
  engine::ObjRef<engine::SceneObject> _objBG;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  std::function<void()> _closeAction;
  engine::RoutineHandle _hideUICoroutine;
  std::string _assetKey;
  // Routines on the manager's object may outlive the view.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
