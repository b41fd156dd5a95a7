#pragma once

// The player hub: one owned card (StdChara::_man_id) with its tabs, inside the character list
// scene, which makes one hub and reuses it for every card. The hub keeps one return action for
// the footer's return button and the back key, switches footers (the character footer on the
// status page, the common footer with the tab's message elsewhere) and sends the card's rental.
//
// Layout under the root given to Init: "Scroll/ScrollList" (the tabs' parent, with the status
// window's parent "CharaStatusParent"), "bg" (turned with the zoom view), "Scroll/Scroll Camera",
// "naviCharaParent/naviChara", "buttons" with "btn_rotation", "btn_rental", "obj_rental",
// "btn_talk", "favorite_rank" (CharaFavoriteButton) and the card panel "info" ("text_name",
// "text_level"; with the buttons, shown on the status page only). The list scene's background component takes the hub's background (2001,
// loaded under "CharaListManagerBG") while the hub is open.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/hub/CharaDetailTabs.h"
#include "chara/detail/hub/CharaMenu.h"
#include "chara/detail/hub/ConfirmCharaHelp.h"
#include "core/BackButtonInterface.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "navi/navi/NaviChara.h"

class BGFromAssetBundle;
class ButtonAction;
class CharaZoom;
class MenuHiddenFooterManager;
namespace StdChara {
class CharaDataEx;
}
namespace GameLib {
class SerifData;
}

namespace CharaStatusWindow {
class CharaStatusWindowController;
}

namespace Chara {

class CharaFavoriteButton;

class CharaDetail : public BackButtonInterface {
 public:
  using Action = std::function<void()>;
  using UpdateRoutine = std::function<engine::Routine()>;
  static constexpr int32_t _bgId = 2001;
  static constexpr const char* NEED_RELEASE_KEY = "CharaListManager_NeedRelease";
  static constexpr const char* STATUS_ASSET_KEY = "CharaListManager";
  static constexpr const char* BG_ASSET_KEY = "CharaListManagerBG";
  static constexpr const char* GET_CHARA_URL = "web/chara/get_chara.php";
  static constexpr const char* RENTAL_URL = "web/chara/exe_chara_rental.php";
  static constexpr const char* EXTEND_DATA_KEY = "training_menu_extend_data";
  // The effects the hub and its tabs play, loaded while the hub is open.
  static const std::vector<std::string>& _load_se();
  // False: the status page's line list must be built again (a new page, a costume change).
  static inline bool _update_navi_serif = false;

  CharaDetail();
  ~CharaDetail();
  CharaDetail(const CharaDetail&) = delete;
  CharaDetail& operator=(const CharaDetail&) = delete;

  bool IsEndInit() const { return _isEndInit; }
  // `background`: the list scene's background component (may be none).
  void Init(engine::SceneObject* root, BGFromAssetBundle* background,
            SortFilter::SortFilterController* sort_filter, UpdateRoutine update_routine);
  void SetCloseCallBack(Action action) { _closeCallBack = std::move(action); }
  // The favourite button's presses report (card id, new mark).
  void AddChangeFavoriteCallback(std::function<void(int32_t, int32_t)> callback);

  // Opens the hub for StdChara::_man_id on StdChara::_select_menu.
  engine::Routine OpenCoroutine(Action before_open);
  bool IsLoaded() const { return _loaded; }
  // False (logged, nothing changed) for a tab whose maker is not registered.
  bool ChangeTab(int32_t menu, const std::optional<std::string>& param = std::nullopt);
  int32_t GetFooterMenu() const { return _footer_menu; }
  std::shared_ptr<StdChara::CharaDataEx> GetCharData() const;
  // None: back to the status page.
  void SetFooterReturnFunction(std::optional<Action> action);
  // None: the tab's own message (empty on the status page).
  void SetFooterMessage(const std::optional<std::string>& text);
  // The help window of the costume and skill tabs on that page.
  void OpenHelp(ConfirmCharaHelp::TYPE page);
  ConfirmCharaHelp* GetConfirmHelp() const { return _confirm_help.get(); }
  void BackButtonFunc() override;
  void Close();
  // Drops the training menu master the training tab read.
  engine::Routine ReleaseCoroutine();
  bool IsEndSceneOK() const { return _isEndSceneOK; }
  // Lets go of the effects, the held pictures and lines, the heroine's ranking record and the
  // board master (HubHooks.h), so the scenario tab reads it afresh.
  void Destroy();

  engine::Routine ExeRentalCharaCoroutine();
  void SetupRentalState(bool rented);
  CharaDetailTab* GetTab(int32_t menu) const;
  // The navigator heroine beside every tab (none when the layout lacks her).
  NaviChara* GetNaviChara() const { return _naviChara.get(); }
  // The talk button's lines, built once per opening: the card's voiced lines of every place up
  // to 99 whose conditions hold now. Each press of "btn_talk" plays the next one, wrapping.
  void SetupSerif();
  // The talk button's lines of this opening and the one played last.
  std::size_t GetSerifCount() const { return _serifDataList.size(); }
  int32_t GetSerifIndex() const { return _serifIndex; }

 private:
  engine::Routine GetDataCoroutine();
  void BindFooters();
  void UpdateData(int32_t menu, const std::optional<std::string>& param);
  CharaDetailTab* MakeTab(int32_t menu);
  void ShowCardPanel();
  void OpenZoom();
  void ShowExStatusButton();
  // The card on the navigator (basic face), back on the hub's own place.
  void ResetNavi(bool place);
  void PlaySerif();
  MenuHiddenFooterManager* Footers() const;

  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<BGFromAssetBundle> _bgFromAssetBundle;
  engine::ObjRef<engine::SceneObject> _scrollListObj;
  engine::ObjRef<engine::SceneObject> _objBtnParent;
  engine::ObjRef<engine::SceneObject> _objNaviCharaParent;
  engine::ObjRef<NaviChara> _naviChara;
  // Her placement on the status page, recorded from the layout at set-up.
  NaviChara::TransformSetup _naviCharaTransformSetup;
  engine::ObjRef<ButtonAction> _btnZoom;
  engine::ObjRef<ButtonAction> _btnRental;
  engine::ObjRef<ButtonAction> _btnVoice;
  engine::ObjRef<engine::SceneObject> _objRental;
  engine::ObjRef<CharaFavoriteButton> _btnFavorite;
  engine::ObjRef<ConfirmCharaHelp> _confirm_help;
  engine::ObjRef<engine::TextLabel> _textName;
  engine::ObjRef<engine::TextLabel> _textLevel;
  std::map<int32_t, std::unique_ptr<CharaDetailTab>> _tabs;
  // The status page: the card's status window under "CharaStatusParent".
  std::unique_ptr<CharaStatusWindow::CharaStatusWindowController> _statusWindow;
  std::unique_ptr<CharaZoom> _charaZoom;
  std::vector<std::shared_ptr<GameLib::SerifData>> _serifDataList;
  int32_t _serifIndex = 0;
  int32_t _footer_menu = CharaMenu::STATUS;
  Action _returnAction;
  Action _closeCallBack;
  SortFilter::SortFilterController* _sortFilterController = nullptr;
  UpdateRoutine _charaUpdateCoroutine;
  bool _loaded = false;
  bool _isEndInit = false;
  bool _isEndSceneOK = false;
  // Routines on the central manager's object end with the hub.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
