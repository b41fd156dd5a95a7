#pragma once

// The pop-up in which one heroine speaks a single voiced line at a moment of honour: made
// captain, the match's MVP, or her rarity reaching the top tier on the board. Each kind has
// its decoration, navigator and speech balloon; a tap completes the typed line, a second tap
// closes the window.
//
// Template properties (besides the window's): "objCaptain", "objMvp", "objSNova" (optional),
// "naviCaptain", "naviMvp", "naviSNova" (NaviChara), "balloonCaptain", "balloonMvp",
// "balloonSNova" (the balloon objects), "button" (the tap area), "textType", "objWait".

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class NaviChara;
class TextUnit;

namespace League {

class LeagueCharaEffect : public ConfirmBase {
 public:
  enum class TYPE : int32_t { CAPTAIN = 0, MVP = 1, S_NOVA_UP = 2 };
  static constexpr const char* kMvpSe = "se_0069";

  // The story scenes' balloon style of a face (kind NORMAL 2, frame 2 here); they sit above
  // this folder and install it. Without one the balloon keeps its look.
  using BalloonStyle =
      std::function<void(engine::SceneObject* balloon, int32_t kind, int32_t face, int32_t frame)>;
  static void SetBalloonStyle(BalloonStyle style);

  // Wires the tap area and closes the window; once, after creation.
  void Init();
  void Open(TYPE kind, int32_t chara_id);
  void Close();

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_captain, _obj_mvp, _obj_s_nova;
  engine::ObjRef<NaviChara> _navi_chara_captain, _navi_chara_mvp, _navi_chara_s_nova;
  engine::ObjRef<engine::SceneObject> _adv_message_captain, _adv_message_mvp, _adv_message_s_nova;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<TextUnit> _text_type;
  engine::ObjRef<engine::SceneObject> _obj_wait;
  TYPE _type = TYPE::CAPTAIN;
  engine::ObjRef<NaviChara> _navi_chara;

 private:
  void Tap();
  void ShowWait(bool show);
};

}  // namespace League
