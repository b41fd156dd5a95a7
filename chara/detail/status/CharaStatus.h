#pragma once

// A card's status page with a zoom screen: the status panel with the favourite, rental and
// rotate buttons, and a zoom screen whose buttons fade after a while untouched. The page reads
// its kind from the scene it stands in; outside the list and home scenes (a scout result) it
// hides its buttons and the panel's page switch. The favourite mark is stored only at scene
// end ("web/chara/exe_chara_favorite.php").
//
// Template fields (child paths, each optional): "_obj_status", "_obj_zoom", "_status_info",
// "_obj_set_button", "_button_status_rotate", "_button_status_favorite", "_button_rental",
// "_obj_rental", "_button_zoom_rotate", "_button_zoom_appearance", "_button_zoom_talk".

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/control/ButtonAction.h"

class BackButtonInterfaceClass;
class HttpLoader;
namespace engine {
class SceneObject;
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
  static constexpr int32_t kFadeStayFrames = 120;
  static constexpr int32_t kFadeFrames = 30;

  void Init(int32_t man_id);
  void UpdateData();
  void ChangeScreen(SCREEN screen);
  void SetCallbackStatus(std::function<void()> action) { _callback_status = std::move(action); }
  void SetCallbackZoom(std::function<void()> action) { _callback_zoom = std::move(action); }
  void SetBGObj(engine::SceneObject* back) { _obj_back = back; }
  void ExeRental(int32_t man_id);
  void StartEndScene(HttpLoader& loader);
  bool IsEndSceneOK(const HttpLoader& loader) const;

  // One frame of the zoom buttons' fade; a touch brings them back.
  void FadeStep(bool touching);
  float ZoomButtonAlpha() const { return _zoom_alpha; }
  TYPE GetType() const { return _menu_type; }
  SCREEN GetScreen() const { return _screen; }
  CharaStatusInfo* GetStatusInfo() const { return _status_info.get(); }
  CharaFavoriteButton* GetFavoriteButton() const { return _button_status_favorite.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~CharaStatus() override { *_alive = false; }

 private:
  engine::Routine FadeRoutine();
  engine::Routine RentalRoutine(int32_t man_id);
  void SetZoomButtons(float alpha, bool valid);

  int32_t _man_id = -1;
  TYPE _menu_type = TYPE::OWNERROOM;
  SCREEN _screen = SCREEN::STATUS;
  engine::ObjRef<engine::SceneObject> _obj_status, _obj_zoom, _obj_back, _obj_set_button,
      _obj_rental;
  engine::ObjRef<CharaStatusInfo> _status_info;
  engine::ObjRef<CharaFavoriteButton> _button_status_favorite;
  engine::ObjRef<ButtonAction> _button_status_rotate, _button_rental, _button_zoom_rotate,
      _button_zoom_appearance, _button_zoom_talk;
  std::function<void()> _callback_status, _callback_zoom;
  std::shared_ptr<BackButtonInterfaceClass> _zoom_entry;
  engine::RoutineHandle _hideUICoroutine;
  int32_t _fade_frame = 0;
  float _zoom_alpha = 1.0f;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
