#pragma once

// A card's status page with a zoom screen: the status panel with the navigator, the
// favourite, talk, rental and rotate buttons, the affiliation mark and the position panel,
// and a zoom screen with the standing picture turned sideways under a pinch, whose costume,
// talk and back buttons fade after a while untouched. The page reads its kind from the scene
// it stands in; outside the list and home scenes (a scout result) it hides its buttons and
// the panel's page switch. The favourite mark is stored only at scene end
// ("web/chara/exe_chara_favorite.php"). The costume change shows another costume without
// equipping it.
//
// Template fields (child paths, each optional): "_obj_status", "_obj_zoom", "_status_info",
// "_obj_set_button", "_button_status_rotate", "_button_status_favorite",
// "_button_status_talk", "_button_rental", "_obj_rental", "_button_zoom_rotate",
// "_button_zoom_appearance", "_button_zoom_talk", "_navi_chara_status", "_navi_chara_zoom",
// "_pinch", "_positionPanel". The affiliation marks are the status panel's
// "info/status1/belong" children.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/control/ButtonAction.h"

class BackButtonInterfaceClass;
class HttpLoader;
class NaviChara;
class Pinch;
class PositionPanel;
namespace GameLib {
class SerifData;
}
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class CharaFavoriteButton;
class CharaStatusInfo;

class CharaStatus : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaStatus";
  enum class TYPE { CHARA = 0, OWNERROOM = 1, SCOUT = 2 };
  enum class SCREEN { STATUS = 0, ZOOM = 1 };
  static constexpr const char* FAVORITE_URL = "web/chara/exe_chara_favorite.php";
  static constexpr const char* RENTAL_URL = "web/chara/exe_chara_rental.php";
  static constexpr const char* COSTUME_ASSET_KEY = "CharaStatusKey";

  void Init(int32_t man_id);
  void UpdateData();
  void ChangeScreen(SCREEN screen);
  // Both navigators show this heroine, pose and costume instead of the card's.
  void SetChara(int32_t chara_id, int32_t pose, int32_t costume);
  void SetCallbackStatus(std::function<void()> action) { _callback_status = std::move(action); }
  void SetCallbackZoom(std::function<void()> action) { _callback_zoom = std::move(action); }
  void SetVisiblePositionPanel(bool flag);
  void SetBGObj(engine::SceneObject* back) { _obj_back = back; }
  // Each favourite press reports (card id, the button's new mark).
  void AddChangeFavoriteCallBack(std::function<void(int32_t, int32_t)> callback);
  void StopNaviVoice();
  // The status panel's small heroine: her bundles (the uniform in the user's league colours)
  // under `asset_key` on `runner`, and their release.
  void LoadCharaStatusInfo(int32_t chara_id, engine::Component* runner,
                           const std::string& asset_key);
  void ReleaseCharaStatusInfo();
  void ExeRental(int32_t man_id);
  void StartEndScene(HttpLoader& loader);
  bool IsEndSceneOK(const HttpLoader& loader) const;

  // One frame of the zoom buttons' fade; a touch brings them back.
  void FadeStep(bool touching);
  // The next line on that navigator (a talk press).
  void Talk(NaviChara* navi);
  float ZoomButtonAlpha() const { return _zoom_alpha; }
  TYPE GetType() const { return _menu_type; }
  SCREEN GetScreen() const { return _screen; }
  bool CanTalk() const { return _canTalk; }
  int32_t SerifIndex() const { return _serif_index; }
  bool IsChangingAppearance() const { return _changing_appearance; }
  CharaStatusInfo* GetStatusInfo() const { return _status_info.get(); }
  CharaFavoriteButton* GetFavoriteButton() const { return _button_status_favorite.get(); }
  NaviChara* GetNaviZoom() const { return _navi_chara_zoom.get(); }
  NaviChara* GetNaviStatus() const { return _navi_chara_status.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~CharaStatus() override { *_alive = false; }

 private:
  engine::Routine FadeRoutine();
  engine::Routine RentalRoutine(int32_t man_id);
  engine::Routine ChangeAppearanceRoutine();
  void SetZoomButtons(float alpha, bool valid);
  void ShowOnNavi(NaviChara* navi, const StdChara::CharaDataEx& card);
  void PlaceZoomNavi();
  void BuildSerifList(StdChara::CharaDataEx& card);
  void ShowBelong();
  void ResetPinch();

  int32_t _man_id = -1;
  TYPE _menu_type = TYPE::OWNERROOM;
  SCREEN _screen = SCREEN::STATUS;
  engine::ObjRef<engine::SceneObject> _obj_status, _obj_zoom, _obj_back, _obj_set_button,
      _obj_rental;
  engine::ObjRef<CharaStatusInfo> _status_info;
  engine::ObjRef<CharaFavoriteButton> _button_status_favorite;
  engine::ObjRef<ButtonAction> _button_status_rotate, _button_status_talk, _button_rental,
      _button_zoom_rotate, _button_zoom_appearance, _button_zoom_talk;
  engine::ObjRef<NaviChara> _navi_chara_status, _navi_chara_zoom;
  engine::ObjRef<Pinch> _pinch;
  engine::ObjRef<PositionPanel> _positionPanel;
  bool _isPositionPanelActive = false;
  std::optional<std::string> _set_chara;
  std::vector<std::shared_ptr<GameLib::SerifData>> _serif_list;
  int32_t _serif_index = 0;
  bool _canTalk = false;
  std::map<int32_t, engine::ObjRef<engine::SceneObject>> _belongImageDict;
  std::function<void()> _callback_status, _callback_zoom;
  std::shared_ptr<BackButtonInterfaceClass> _zoom_entry;
  engine::RoutineHandle _hideUICoroutine;
  int32_t _fade_frame = 0;
  float _zoom_alpha = 1.0f;
  bool _changing_appearance = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
