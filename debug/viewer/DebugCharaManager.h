// The developer scene "debug_chara": one heroine costume's portrait, faces, zoom view, cut-in
// and voices, chosen in number fields.
#pragma once

// Template properties: "objBack", "objBack2", "textDbgConnection", "pages" (five page objects),
// "zoomObj", "pageMoveObj", "csrLeft", "csrRight", "btnRotation", "btnRotationZoom",
// "cutinBtn", "cutinObj", "naviChara", "naviCharaZoom", "placeholders" (the labels of the
// heroine, pose, costume, voice and figure fields), "btnToTop", the steppers "charaUp",
// "charaDown", "posUp", "posDown", "cosUp", "cosDown", "voiceUp", "voiceDown", "voiceBtn", and
// "faces" (the twelve face buttons), "lipSync", "eyeSync", "dere", "loadBtn", "icons" (120, 96, 76
// and 48 sizes), "errorText" (the marker shown while a load reported a failure), "page5ErrorText"
// (the report), "lumenTownSp" (the town picture), "btnErrorClose", "rarityEmblem", and the two
// rows of five small figures "sdCharaList" (light drawing) and "sdCharaList2" (normal), each
// a `League::LeagueCharaSd`. The number fields are drawn by the immediate-mode GUI in design
// units of 1138 x 640.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/gui/GuiScaler.h"

class ButtonAction;
class NaviChara;
class SSPUnit;
namespace League {
class LeagueCharaSd;
}
class ObjectIcon;
class TextUnit;

class DebugCharaManager : public CommonManager {
 public:
  class DownloadCls;
  class DownloadWebCls;
  // One small figure: its animation, the view it hangs under and its slot.
  struct SSPObjectData {
    engine::ObjRef<League::LeagueCharaSd> _leagueCharaSd;
    std::shared_ptr<SSPUnit> _ssp;
    engine::ObjRef<engine::SceneObject> _parent;
    int32_t _animeType = 0;
  };
  static constexpr int32_t kFiguresPerRow = 5;

  static constexpr const char* kSceneName = "debug_chara";
  static constexpr const char* kLayoutTemplate = "Prefabs/Debug/DebugCharaScene";
  static constexpr const char* ASSET_CTRL_KEY = "ASSET_CTRL_KEY";
  static constexpr const char* ASSET_CTRL_KEY_DEBUG_CHARA = "ASSET_CTRL_KEY_DEBUG_CHARA";
  static constexpr int32_t kDefaultCharaId = 3001;
  static constexpr const char* kVoiceGroup = "CharaDebug";
  static constexpr int32_t kPageCount = 5;
  static constexpr int kFieldMaxLength = 8;
  static constexpr engine::Rect kCharaNumBox{210, 87, 200, 50};
  static constexpr engine::Rect kPosNumBox{210, 167, 200, 50};
  static constexpr engine::Rect kCosNumBox{210, 242, 200, 50};
  static constexpr engine::Rect kVoiceNumBox{210, 87, 200, 50};

  // The voice set holding voice number v: 1 below 6000, 3 below 7000, 4 below 8000, else 5.
  static int32_t VoiceSetOf(int32_t voice);
  // A field's number: `empty` for an empty field, 0 for one that is not a whole number.
  static int32_t FieldValue(const std::string& field, int32_t empty);
  // The stepper: an empty field counts as 0, minus stops at 0.
  static void StepField(std::string& field, int32_t delta);

  // The costume's picture of the town feature, below the asset server's base address.
  static std::string GetLumentownWebDataPath(int32_t chara_id, int32_t pose, int32_t costume);
  static bool IsLumentownWebDataPath(std::string_view url);

  DebugCharaManager();

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init() override;
  void InitScene() override;
  void UpdateBefore() override;

  int32_t GetCharaId() const { return FieldValue(_input_chara_num, kDefaultCharaId); }
  int32_t GetPoseId() const { return FieldValue(_input_pose_num, 0); }
  int32_t GetCostumeId() const { return FieldValue(_input_cos_num, 0); }
  int32_t GetAppearanceId() const { return 1; }

  void pageMove(int32_t page);
  void ToggleZoom(bool from_zoom_button);
  void showCutin();
  void setNavichara(int32_t face);
  // Loads the voice set of the voice number to disk, then plays it in the group "CharaDebug".
  void playVoice();
  // Fetches every file of the costume in the fields, file by file, and reports what failed.
  engine::Routine loadCharaPosCos();
  // Drops everything the previous load held.
  void ReleaseResource();
  void setIcon();
  // Shows or hides the animation of every figure of both rows.
  void setSDCharaActive(bool flag);
  // Dresses both rows in the last load's faces and uniforms; nothing for an installed heroine.
  void setSDchara();
  // Restarts each figure's animation that is paused or has ended.
  void updateSDChara();
  // The error text of the last load; empty when everything arrived.
  const std::string& LoadErrorText() const { return _load_error; }
  // The rectangles of the fields the GUI pass draws now (design units).
  std::vector<engine::Rect> ShownFieldRects() const;
  // The GUI pass: the number fields of the page shown.
  void DrawFields();

  int32_t _now_page_number = 1;
  bool chara_stand_flg = false;
  bool cutin_flg = false;
  int32_t _chara_face = 1;
  bool _dere_flg = false;
  std::string _input_chara_num, _input_pose_num, _input_cos_num, _input_voice_num, _input_sd_num;
  std::optional<GuiScaler> a_scaler;

  engine::ObjRef<engine::SceneObject> _obj_back, _obj_back2;
  engine::ObjRef<TextUnit> _text_dbg_connection;
  std::vector<engine::ObjRef<engine::SceneObject>> _page_obj;
  engine::ObjRef<engine::SceneObject> _zoom_obj, _page_move_obj, _cutin_obj;
  engine::ObjRef<ButtonAction> _csr_left, _csr_right, btn_rotation, btn_rotation_zoom, _cutin_btn;
  engine::ObjRef<NaviChara> _navichara, _navi_chara_zoom;
  std::vector<engine::ObjRef<engine::SceneObject>> _placeholders;
  engine::ObjRef<ButtonAction> _btn_to_top;
  engine::ObjRef<ButtonAction> _chara_up, _chara_down, _pos_up, _pos_down, _cos_up, _cos_down,
      _voice_up, _voice_down;
  std::vector<engine::ObjRef<ButtonAction>> _sabun;
  engine::ObjRef<ButtonAction> _voice_btn;
  engine::ObjRef<ButtonAction> _chara_num_btn_p1, _btn_e_close;
  engine::ObjRef<ButtonAction> _sabun_lipSync, _sabun_eyeSync, _sabun_dere;
  std::vector<engine::ObjRef<ObjectIcon>> _icons;
  engine::ObjRef<engine::SceneObject> _ErrorText;
  engine::ObjRef<TextUnit> _page5ErrorText;
  engine::ObjRef<engine::SpriteRenderer> _lumenTownSp;
  engine::ObjRef<engine::SceneObject> _rarity_emblem;
  std::vector<engine::ObjRef<engine::SceneObject>> _sd_chara_list, _sd_chara_list2;
  // The figures are built. The scene does not wait for it: the viewer fetches its files from
  // the server, so it works before the install that brings the figures' bundles.
  bool _isInitEnd = false;
  std::vector<SSPObjectData> _sspObjDataList1, _sspObjDataList2;

  std::shared_ptr<DownloadCls> _charaCutinImgDLC, _faceDLC, _faceLightDLC, _bodyDLC, _bodyLightDLC;
  std::shared_ptr<DownloadWebCls> _lumenTownDLC;
  std::shared_ptr<engine::Sprite> _lumenTownSprite;

 private:
  engine::Routine loadVoice();
  engine::Routine SetupRoutine();
  void InitSDChara();
  // Deletes every figure's animation and view and empties both lists.
  void ReleaseSDChara();
  void hideObject();
  void StartLoad();
  void ShowIcons(bool shown);
  // The turned portrait filling the screen: its portrait's own scale and pivot.
  void InitZoom();
  void ShowPage(int32_t page, bool shown);
  void Bind(const engine::ObjRef<ButtonAction>& button, std::function<void()> action);

  std::string _load_error;
};

// Draws the viewer's number fields in each pass of the immediate-mode GUI.
class DebugCharaFieldsGui : public engine::GuiBehaviour {
 public:
  void OnGUI() override;
};

void RegisterDebugCharaComponents();
