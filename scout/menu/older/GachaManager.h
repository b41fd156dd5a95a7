#pragma once

// The older scout scene "scout": the fountain scouts in period, one panel each in a carousel
// with a row of thumbnails, moved by the next and back buttons, a flick or a thumbnail; the
// cost confirmation of a draw, which hands the play to the draw scene of its kind; and the
// fountain's step-up and reset.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "scout/menu/confirm/ConfirmLuneReset.h"
#include "scout/menu/data/GachaResponseData.h"

class ButtonAction;
class NumberDisp;
class TextUnit;
class TransUnit2D;

namespace Gacha {

class ConfirmGacha;
class GachaData;
class GachaThumbnail;
class GachaUnit;

class GachaManager : public CommonManager {
 public:
  static constexpr const char* ASSET_KEY = "GachaManager";
  static constexpr const char* ICON_IMAGE_FILE_NAME = "scout/scout_icon_Delay.png";
  static constexpr const char* kSceneName = "scout";
  static constexpr const char* kLayoutTemplate = "Prefabs/Gacha/GachaScene";
  static constexpr const char* kListRequest = "web/scout/get_gacha.php";
  static constexpr const char* kResetRequest = "web/scout/exe_boxgatya_reset.php";
  static constexpr const char* kTimer = "gacha_update";
  static constexpr int kFooterType = 4;
  static constexpr float kSlideWidth = 12.0f;
  static constexpr float kSlideTime = 0.3f;
  // A set named by id rather than a direction.
  struct SetId {
    int32_t id;
  };

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;

  int32_t now_set_id() const { return _now_set_id; }
  // +1 the next effective set, any other direction the previous one.
  void SlideScout(int32_t direction, bool play_se = true);
  void SlideScout(SetId target);
  void ExeBuy(bool is_first_item, bool is_multi);
  void ExeScout(int32_t scout_id, int32_t try_num, int32_t scout_num, int32_t item_id,
                int32_t need_num, bool is_free, bool is_sora, int32_t extra_type);
  std::shared_ptr<engine::Sprite> GetNeedItemSp(int32_t item_id) const;
  void OpenDialogResetLune(GachaUnit* unit, std::shared_ptr<GachaData> data);
  void OpenDialogStepUpLune(GachaUnit* unit, std::shared_ptr<GachaData> data);
  engine::Routine ResetLuneCoroutine(engine::ObjRef<GachaUnit> unit,
                                     std::shared_ptr<GachaData> data,
                                     ConfirmLuneReset::ACTION_TYPE action);
  void ResetLune(GachaUnit* unit, std::shared_ptr<GachaData> data);
  void StepUpLune(GachaUnit* unit, std::shared_ptr<GachaData> data);
  // Another box's reset: its draws start again at the answer's size and its panel is built
  // anew once the result window has played. The scene's own fountains do not use it.
  void ResetBox(GachaUnit* unit, std::shared_ptr<GachaData> data);
  // The once-a-second refresh.
  void UpdateData();

  int32_t GetNextScoutId() const;
  int32_t GetBackScoutId() const;
  const std::vector<std::shared_ptr<GachaData>>& GachaList() const { return _gacha_list; }
  GachaUnit* Unit(int32_t set_id) const;
  GachaThumbnail* Thumbnail(int32_t set_id) const;
  ConfirmGacha* Confirm() const { return _confirm_gacha.get(); }
  ConfirmLuneReset* LuneDialog() const { return _dialog_lune.get(); }
  // From the slide's preparation until its move has ended.
  bool IsSliding() const { return _slide.IsRunning() || _is_slide || _moving; }
  bool IsResetting() const { return _reset.IsRunning(); }

 private:
  engine::Routine InitCoroutine();
  engine::Routine LoadPanelsCoroutine();
  engine::Routine ResetBoxCoroutine(engine::ObjRef<GachaUnit> unit,
                                    std::shared_ptr<GachaData> data);
  engine::Routine SlideCoroutine(int32_t target, int32_t direction, bool play_se);
  void FindObjects();
  void InitGachaList(const Value& state, int32_t back_scout_id);
  bool LoadThumbnail();
  void SetThumbnail(GachaThumbnail* thumb, const GachaData& data);
  void UpdateThumb(bool init);
  void SlideEnd();
  void SetTicketItem();
  void OpenDialogLune(GachaUnit* unit, std::shared_ptr<GachaData> data,
                      ConfirmLuneReset::ACTION_TYPE action, const char* anim_name);
  void PlayAnimation(engine::SceneObject* anim, std::function<void()> at_end);
  std::shared_ptr<GachaData> Record(int32_t set_id) const;
  std::shared_ptr<engine::Texture> Picture(const std::string& path) const;
  int32_t Step(int32_t direction) const;

  engine::ObjRef<engine::SceneObject> _obj_parent, _obj_thumb_parent, _obj_cursor;
  engine::ObjRef<ButtonAction> _button_next, _button_back, _btnToMedalExchange;
  engine::ObjRef<NumberDisp> _num_token;
  engine::ObjRef<ConfirmGacha> _confirm_gacha;
  engine::ObjRef<TransUnit2D> _trans_unit;
  engine::ObjRef<TextUnit> _text_point;
  engine::ObjRef<engine::SceneObject> _ticketItemObj;
  engine::ObjRef<engine::SpriteRenderer> _tiketItemSp;
  engine::ObjRef<TextUnit> _ticketItemNum;
  engine::ObjRef<engine::SceneObject> _animationObjRoot, _touch_mask;
  std::vector<std::shared_ptr<GachaData>> _gacha_list;
  std::map<int32_t, engine::ObjRef<GachaUnit>> _gacha_data;
  std::map<int32_t, engine::ObjRef<GachaThumbnail>> _gacha_thumb_data;
  std::vector<engine::ObjRef<GachaThumbnail>> _gacha_thumb_list;
  std::map<std::string, std::shared_ptr<engine::Texture>> _img_data_list;
  int32_t _init_set_id = -1;
  int32_t _now_set_id = -1;
  bool _is_slide = false;
  bool _moving = false;
  bool _isPressBtn = false;
  bool _loaded = false;
  bool _is_reset_anim = false;
  bool _is_step_up_anim = false;
  int32_t _now_step = -1;
  GachaResponseData _gacha_response_data;
  std::string _gacha_token;
  std::string _step_up_text_base;
  engine::ObjRef<ConfirmLuneReset> _dialog_lune;
  std::vector<std::string> _load_se{"se_0107"};
  engine::RoutineHandle _init, _slide, _reset;
};

// The scene's objects: the layout with the manager on its root.
GachaManager* CreateGachaScene();

}  // namespace Gacha
