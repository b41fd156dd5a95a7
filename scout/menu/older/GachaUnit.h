#pragma once

// A panel of the older scout scene: the set's two pictures, its draw buttons with prices and
// item icons, the period, the draws left, detail links and, for boxes, the reset button. The
// panel finds its children by path under "right/offset" and calls the scene for a draw.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"

class ButtonAction;
class ObjectIcon;
class TextUnit;

namespace Gacha {

class GachaData;
class GachaManager;

class GachaUnit : public engine::Component {
 public:
  static constexpr const char* ASSET_KEY = "GachaUnit";
  static constexpr const char* kDetailPage = "web/html/scout_gacha_detail.php";
  // A picture the server lacks shows this one rather than holding the scene on a retry.
  static constexpr const char* kNoImage = "Texture/Common/noimage_640x200";
  enum class BtnLocateType : int32_t {
    BUTTON_ONE = 0,
    BUTTON_TWO = 1,
    BUTTON_ONE_ONE = 2,
    BUTTON_TWO_ONE = 3
  };

  virtual void Init(std::shared_ptr<GachaData> gacha_data, GachaManager* parent);
  // Unless prepared: the loading panel (or the busy indicator), then the pictures and icons.
  virtual void Reserve(bool is_loading_panel, const std::string& object_str);
  virtual bool IsReserved() const { return _is_reserved; }
  virtual void onEndLoadImg(bool is_success, const std::string& key, const std::any& loaded);
  // A box reset: the reset button goes.
  virtual void UpdateAfterBoxReset(std::shared_ptr<GachaData> gacha_data);
  void ResetImage();
  void SetObjectIcon(const std::string& object_str);
  // The scout-pass countdown of the shown marks; an ended pass hides them.
  void SetFreeScoutTimeLimit(DateTime now, DateTime pass_end);
  void OnDestroy() override;

  // The layout of the draw buttons for a record: by its second item's holding and prices.
  static BtnLocateType LocateType(const GachaData& data, int64_t item2_held);
  // A row without a picture leaves only the folder in the record's path; nothing to load.
  static bool HasPicture(const std::string& path);
  // "Until: M/d HH:mm" of the end, or the record's own text.
  static std::string PeriodText(const GachaData& data);

  const std::shared_ptr<GachaData>& Data() const { return _gacha_data; }
  BtnLocateType GetBtnType() const { return _btnType; }

 protected:
  virtual engine::Routine ReserveCoroutine(bool is_loading_panel, std::string object_str);
  engine::SceneObject* Offset() const;
  void SetPeriodText();
  // A draw button with its price digits and item icon; null hides nothing.
  static void SetPrice(ButtonAction* button, int32_t price, const std::shared_ptr<engine::Sprite>&);
  std::shared_ptr<engine::Sprite> ItemSprite(int32_t item_id) const;
  std::string HelpQuery(const std::string& page, bool with_user) const;

  engine::ObjRef<engine::SpriteRenderer> _sprite_left, _sprite_right;
  engine::ObjRef<ButtonAction> _button_single, _button_multi, _button_single2;
  engine::ObjRef<ButtonAction> _btn_box_reset;
  engine::ObjRef<TextUnit> _text_limit;
  engine::ObjRef<TextUnit> _num_left_single, _num_left_multi;
  engine::ObjRef<ButtonAction> _button_detail, _button_detail2;
  engine::ObjRef<engine::SceneObject> _obj_not_push_multi;
  std::vector<engine::ObjRef<ObjectIcon>> _icon_list;
  engine::ObjRef<engine::SceneObject> _scout_pass_obj, _used_scout_pass_obj;
  std::shared_ptr<GachaData> _gacha_data;
  GachaManager* _parent = nullptr;
  std::map<std::string, std::shared_ptr<engine::Texture>> _img_data_list;
  bool _is_reserved = false;
  BtnLocateType _btnType = BtnLocateType::BUTTON_ONE;
  engine::RoutineHandle _reserve;

 private:
  void InitTypeBtn();
  bool InitSingleBtn(engine::SceneObject* group);
  void InitMulitBtn(engine::SceneObject* group);
  void InitSingle2Btn(engine::SceneObject* group, const char* name, bool shown);
  void InitDetail();
  void SetLeftNum();
};

}  // namespace Gacha
