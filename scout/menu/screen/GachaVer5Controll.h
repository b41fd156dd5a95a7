#pragma once

// The scout screen's work: asks for the scout list, loads the pictures, builds the banners,
// shows the chosen set in the panel with its cost counters, and hands a confirmed draw to the
// draw scene of its kind.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"
#include "scout/menu/banner/GachaVer5Banner.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/unit/GachaVer5UnitDataManager.h"

class BGFromAssetBundle;
class CanvasItemNum;
class CanvasScrollControll;
class GachaVer5PlayDialog;
class GachaVer5Unit;
class CanvasUserNovaHeartDialog;
class RarityDialog;
class ScoutLog;
class TextUnit;

class GachaVer5Controll {
 public:
  static constexpr const char* DATA_PATH = "new_scout/";
  static constexpr const char* kListRequest = "web/scout/get_gacha_ver5.php";
  static constexpr int32_t DRAW_BANNER_NUM = 3;
  // A picture the server does not have shows this stand-by one (the load would otherwise
  // wait for a retry and hold the screen).
  static constexpr const char* kNoImage = "Texture/Common/noimage_640x200";

  GachaVer5Controll();
  ~GachaVer5Controll();
  GachaVer5Controll(const GachaVer5Controll&) = delete;
  GachaVer5Controll& operator=(const GachaVer5Controll&) = delete;

  engine::Routine InitCoroutine(engine::SceneObject* root_obj, DateTime date_time, int32_t set_id,
                                std::string load_key);
  bool IsLoadEnd() const { return _isLoadEnd; }
  // A banner's action: the set-up runs on the system behaviour; a set-up still running stops.
  void SetupGacha(GachaVer5BannerData* banner_data);
  void OpenPlayDialog(std::shared_ptr<GameLib::ScoutPlayData> play_data);
  // Stores the play for the draw scene and loads the scene of the set's kind.
  void PlayGacha(std::shared_ptr<GameLib::ScoutPlayData> play_data);
  // The history button: the history (made on first use) opens on the system behaviour and
  // loads its remaining icons from Update while it stays open.
  void OpenScoutLog();
  void Update();
  void UpdateScrollArrow();
  void Release();

  // "99+" for more than 99 four-star tickets, else the number with separators.
  static std::string ToLimitedNumStr(int32_t item_id, int64_t num);
  // The draw scene of a set type; none for an unknown one.
  static std::string DrawSceneName(int32_t gacha_type);
  // The asset server address of a scout picture path.
  static std::string PictureUrl(const std::string& path);

  GachaVer5DataManager& DataManager() { return _gachaVer5DataManager; }
  GachaVer5BannerControll& Banners() { return _gachaVer5BannerControll; }
  GachaVer5Unit* Unit() const { return _gachaVer5Unit.get(); }
  GachaVer5PlayDialog* PlayDialog() const { return _gachaVer5PlayDialog.get(); }
  RarityDialog* GetRarityDialog() const { return _rarityDialog.get(); }
  CanvasUserNovaHeartDialog* NovaHeartDialog() const { return _canvasUserNovaHeartDialog.get(); }
  bool IsSetupRunning() const { return _setupCoroutine.IsRunning(); }
  ScoutLog* GetScoutLog() const { return _scoutLog.get(); }

 private:
  void FindObjects(engine::SceneObject* root);
  void SetupCounters(int32_t sub_item_id);
  // Covers the footer's buttons and turns the back key into the question back to the title.
  void EnterFirstScout();
  void RequestPicture(const std::string& url);
  void onEndLoadSprite(bool is_success, const std::string& url, const std::any& loading_data);
  std::shared_ptr<engine::Sprite> SpriteOf(const std::string& url) const;
  engine::Routine SetupGachaCoroutine(int32_t set_id);
  void StartSetup(int32_t set_id);

  GachaVer5DataManager _gachaVer5DataManager;
  GachaVer5UnitDataManager _gachaVer5UnitDataManager;
  GachaVer5BannerControll _gachaVer5BannerControll;
  std::map<std::string, std::shared_ptr<engine::Sprite>> _SpriteDic;
  engine::ObjRef<engine::SceneObject> _rootObj;
  std::unique_ptr<GachaVer5Unit> _gachaVer5Unit;
  engine::ObjRef<CanvasScrollControll> _canvasScrollControll;
  engine::ObjRef<GachaVer5PlayDialog> _gachaVer5PlayDialog;
  engine::ObjRef<RarityDialog> _rarityDialog;
  engine::ObjRef<CanvasUserNovaHeartDialog> _canvasUserNovaHeartDialog;
  engine::ObjRef<TextUnit> _textFreeNovaHeartNum;
  engine::ObjRef<TextUnit> _textPayNovaHeartNum;
  engine::ObjRef<CanvasItemNum> _canvasItemNum;
  engine::ObjRef<CanvasItemNum> _canvasItemNumTicket;
  engine::ObjRef<CanvasItemNum> _canvasItemNumTicket2;
  engine::ObjRef<BGFromAssetBundle> _bg;
  engine::ObjRef<engine::SceneObject> _scrollArrowUp;
  engine::ObjRef<engine::SceneObject> _scrollArrowDown;
  engine::ObjRef<engine::SceneObject> _scoutLogBtn;
  engine::ObjRef<engine::SceneObject> _tutorialCover;
  bool _isLoadEnd = false;
  std::string _loadKey;
  // The set-up runs on the system behaviour; it is stopped before another starts and on
  // release, so it never outlives the controller.
  engine::RoutineHandle _setupCoroutine;
  std::unique_ptr<ScoutLog> _scoutLog;
  engine::RoutineHandle _scoutLogOpen;
  // Stepped by Update; it goes before the history it loads for.
  engine::Routine _scoutLogUpdate;
};
