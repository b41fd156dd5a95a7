#pragma once

// The match scene's two dialogs of its layout, under its UI root: the half-time skip dialog
// "HalfTimeSkipDlg" (its close button, the back key and the end of its countdown skip the half
// time; OK goes to the half-time scene) and the cancel dialog "league_cancel_dlg" (yes abandons
// the match, no, close and the back key close it). Each shows while the match has it open, with
// its close on the back key above the scene's own back key.

#include <functional>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace LeagueGame2 {

class LeagueGame2;

class LeagueGameDialogs {
 public:
  static constexpr const char* HALF_TIME_SKIP_DLG = "HalfTimeSkipDlg";
  static constexpr const char* CANCEL_DLG = "league_cancel_dlg";
  static constexpr const char* SKIP_CLOSE = "Window/Dialog/Dialog0/Dialog/ButtonClose";
  static constexpr const char* SKIP_OK = "Window/Dialog/Dialog0/Dialog/btn_ok";
  static constexpr const char* SKIP_TEXT_TIME = "Window/Dialog/Dialog0/Dialog/text_time";
  static constexpr const char* CANCEL_YES = "window_dialog/contents/btn_set/btn_yes";
  static constexpr const char* CANCEL_NO = "window_dialog/contents/btn_set/btn_no";
  static constexpr const char* CANCEL_CLOSE = "window_dialog/btn_close";

  // `on_cancel` runs once the user has confirmed the cancel (the scene's own part of it). A
  // dialog the layout lacks is logged and never shown.
  LeagueGameDialogs(LeagueGame2& game, engine::SceneObject* ui_item,
                    std::function<void()> on_cancel);
  ~LeagueGameDialogs();
  LeagueGameDialogs(const LeagueGameDialogs&) = delete;
  LeagueGameDialogs& operator=(const LeagueGameDialogs&) = delete;

  // Once a frame after the match's step: each dialog follows the match's state.
  void Update();

 private:
  void WireButtons();
  void ShowSkipDlg(bool show);
  void ShowCancelDlg(bool show);

  LeagueGame2& _game;
  std::function<void()> _on_cancel;
  engine::ObjRef<engine::SceneObject> _skip_dlg;
  engine::ObjRef<engine::SceneObject> _cancel_dlg;
  engine::ObjRef<engine::TextLabel> _skip_text;
  BackButtonAction _skip_back;
  BackButtonAction _cancel_back;
};

}  // namespace LeagueGame2
