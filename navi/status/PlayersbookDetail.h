#pragma once

// The players book's view of one owned heroine over the grid: her portrait in the chosen
// pose and costume before a background of the book's list, name and reading, profile or
// comment, the small running figure in the user's league uniform, her voiced lines, the
// next and previous owned heroine, her scenario and training pages, and a zoom screen where
// the portrait lies turned along the long side under a pinch area. A back-key target while
// shown; a cleared panel or the zoom screen take the back key first.
//
// Template properties (child paths of the view): "_bg", "_obj_status", "_obj_zoom",
// "_obj_interface", "_obj_status_info_0", "_obj_status_info_1", the buttons
// "_button_status_clear", "_button_status_rotate", "_button_status_voice",
// "_button_status_bg_next", "_button_status_bg_back", "_button_status_scenario",
// "_button_status_training", "_button_status_change", "_button_status_chara_next",
// "_button_status_chara_back", "_button_return", "_button_change_appearance",
// "_button_zoom_rotate"; "_navi_status", "_navi_zoom", "_name", the profile labels
// "_text_cv", "_text_nickname", "_text_height", "_text_weight", "_text_size",
// "_text_birthday", "_text_blood", "_text_birthplace", "_text_hobby", "_text_chara_text" and
// "_league_chara". Found by path: "btn_talk" under the zoom screen, "Dialog/Zoom/Pinch".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navi/navi/NaviChara.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"

class BGFromAssetBundle;
class ButtonAction;
class PlayersbookManager;
class Pinch;
class PresetName;
class TextUnit;
namespace League {
class LeagueCharaSd;
}
namespace StdChara {
class CharaDataEx;
}

class PlayersbookDetail : public engine::Component, public BackButtonCtrl::BackButtonInterface {
 public:
  static constexpr const char* ASSET_KEY = "PlayersbookManager";
  static constexpr const char* DEFAULT_APPEARANCEID = "0000";
  static constexpr int32_t kDefaultBg = 1;
  // Frames a load may take before the view goes on without it.
  static constexpr int32_t kLoadWaitFrames = 600;
  static constexpr int32_t kStayFrames = 120;
  static constexpr int32_t kFadeFrames = 30;
  static constexpr int32_t kFooterCommon = 0;
  static constexpr int32_t kFooterPlayersbook = 3;
  static constexpr int32_t kMenuScenario = 3;
  static constexpr int32_t kMenuTraining = 4;
  enum class SCREEN : int32_t { STATUS = 0, ZOOM = 1 };
  using Line = std::shared_ptr<GameLib::SerifData>;

  // The footer above this library: the app installs the change of the footer's kind.
  static std::function<void(int32_t footer_type)>& FooterChange();

  // The index after or before `index` in a list of `count`, wrapping at both ends.
  static int32_t WrapIndex(int32_t index, int32_t step, std::size_t count);
  // The next line's index: one on, 0 after the last (the first tap plays the second line).
  static int32_t NextSerifIndex(int32_t index, std::size_t count);

  void Init(PlayersbookManager* parent);
  void AddBg(int32_t bg_id);
  void Open(int32_t chara_id, bool loading_panel);
  void Show();
  void Hide();
  void BackButtonFunc() override;
  void ReturnToCharaListButtonSub() { Hide(); }
  void ReleaseSSP();

  bool IsShown() const;
  int32_t GetCharaId() const { return _chara_id; }
  const std::string& GetAppearanceId() const { return _nowAppearanceId; }
  const std::vector<int32_t>& GetBgList() const { return _bg_list; }
  int32_t GetBgIndex() const { return _bg_index; }
  int32_t GetStatusIndex() const { return _status_index; }
  bool IsInterfaceShown() const { return _interface_flg; }
  SCREEN GetScreen() const { return _screen; }
  const std::vector<Line>& GetSerifList() const { return _serif_list; }
  int32_t GetSerifIndex() const { return _serif_index; }
  bool IsLoading() const { return _loading; }

  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<BGFromAssetBundle> _bg;
  engine::ObjRef<engine::SceneObject> _obj_status, _obj_zoom, _obj_interface;
  engine::ObjRef<engine::SceneObject> _obj_status_info_0, _obj_status_info_1;
  engine::ObjRef<ButtonAction> _button_status_clear, _button_status_rotate, _button_status_voice,
      _button_status_bg_next, _button_status_bg_back, _button_status_scenario,
      _button_status_training, _button_status_change, _button_status_chara_next,
      _button_status_chara_back, _button_return, _button_change_appearance,
      _button_zoom_rotate, _button_zoom_voice;
  engine::ObjRef<NaviChara> _navi_status, _navi_zoom;
  engine::ObjRef<PresetName> _name;
  engine::ObjRef<TextUnit> _text_cv, _text_nickname, _text_height, _text_weight, _text_size,
      _text_birthday, _text_blood, _text_birthplace, _text_hobby, _text_chara_text;
  engine::ObjRef<League::LeagueCharaSd> _league_chara;
  engine::ObjRef<Pinch> _pinch;

 private:
  void WireButtons();
  void Reload(int32_t chara_id, const std::string& appearance_id);
  void StepChara(int32_t chara_id);
  void OpenCharaMenu(int32_t menu);
  engine::Routine LoadCoroutine(int32_t chara_id, std::string appearance_id, int32_t bg_index,
                                bool loading_panel);
  void SetChara(int32_t chara_id, const std::string& appearance_id);
  void SetupSerif(StdChara::CharaDataEx& card);
  void SetupProfile(int32_t chara_id);
  void SetStatusInfo(int32_t index);
  void SetSdChara(int32_t chara_id);
  void ShowFigureNextFrame();
  void PlayVoice(NaviChara* navi);
  void ToggleInterface();
  void ChangeScreen(SCREEN screen);
  void SetupZoomPortrait();
  void ReturnToStatus();
  std::vector<ButtonAction*> ZoomButtons() const;
  void SetZoomButtons(float alpha, bool on);
  engine::Routine HideUICoroutine();
  engine::Routine ChangeAppearance();
  engine::Routine FigureCoroutine();
  BackButtonAction InterfaceToggleAction();
  BackButtonAction ReturnToStatusAction();

  PlayersbookManager* _parent = nullptr;
  int32_t _chara_id = 0;
  int32_t _bg_index = 0;
  int32_t _status_index = 0;
  bool _interface_flg = true;
  std::vector<int32_t> _bg_list;
  bool _load_league_ssp = false;
  std::vector<Line> _serif_list;
  int32_t _serif_index = 0;
  std::string _nowAppearanceId = DEFAULT_APPEARANCEID;
  bool _canChangeAppearance = false;
  engine::RoutineHandle _hideUICoroutine;
  SCREEN _screen = SCREEN::STATUS;
  bool _loading = false;
};
