#pragma once

// The draw buttons of the scout panel and the draw-again offer: a cost icon and amount, grey
// and not pressable when the draw is not possible. Parts by path: "use_item/icon",
// "use_item/_dytext_num", "textInvalid"; the count variant "try_num/1" and "try_num/10".

#include <cstdint>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction2.h"

class TextUnit;

class GachaVer5BtnData {
 public:
  virtual ~GachaVer5BtnData() = default;
  static constexpr const char* kIconSheet = "scout/scout_icon_Delay.png";

  // The icon is the sprite of the item's image id on the scout icon sheet.
  void Init(int32_t item_id, int32_t use_item_num, ButtonAction2::DelegateFunc btn_action);
  void SetIsValid(bool is_valid) { _isValid = is_valid; }
  bool IsValid() const { return _isValid; }
  int32_t GetUseItemId() const { return _itemId; }
  int32_t GetUseItemNum() const { return _useItemNum; }
  const std::shared_ptr<engine::Sprite>& GetUseItemSprite() const { return _useItemSprite; }
  const ButtonAction2::DelegateFunc& GetBtnAction() const { return _btnAction; }

 private:
  ButtonAction2::DelegateFunc _btnAction;
  int32_t _itemId = 0;
  std::shared_ptr<engine::Sprite> _useItemSprite;
  int32_t _useItemNum = 0;
  bool _isValid = true;
};

class GachaVer5BtnVariableData : public GachaVer5BtnData {
 public:
  void SetTryNum(int32_t try_num) { _tryNum = try_num; }
  int32_t GetTryNum() const { return _tryNum; }

 private:
  int32_t _tryNum = 0;
};

class GachaVer5Btn {
 public:
  static constexpr engine::Color VALID_COLOR{228 / 255.0f, 44 / 255.0f, 135 / 255.0f, 1.0f};
  static constexpr engine::Color INVALID_COLOR{105 / 255.0f, 59 / 255.0f, 82 / 255.0f, 1.0f};

  virtual ~GachaVer5Btn() = default;
  void Init(engine::SceneObject* obj);
  // No data hides the button. With `is_invalid_btn_not_enough_item` a user short of the cost
  // gets the grey, not pressable button too.
  void Setup(const std::shared_ptr<GachaVer5BtnData>& gacha_btn_data,
             bool is_invalid_btn_not_enough_item);
  engine::SceneObject* GetObj() const { return _obj.get(); }
  ButtonAction2* GetBtn() const { return _btn.get(); }

 protected:
  virtual void InitSub() {}
  virtual void SetupInvalidState(bool is_invalid);
  virtual void SetupItemNumText(const GachaVer5BtnData& data);
  virtual void SetupSub(const GachaVer5BtnData&) {}
  // Not pressable, the cost in the grey colour.
  void SetInvalidLook();

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<ButtonAction2> _btn;
  engine::ObjRef<engine::UIImage> _useItemImage;
  engine::ObjRef<TextUnit> _useItemNum;
  engine::ObjRef<TextUnit> _textInvalid;
};

// Shows the draw count in digits (the fountain).
class GachaVer5VariableBtn : public GachaVer5Btn {
 public:
  static constexpr const char* kDigitSheet = "luneFoutain/luneFoutain.png";

 protected:
  void InitSub() override;
  void SetupSub(const GachaVer5BtnData& data) override;

  engine::ObjRef<engine::UIImage> _tryMultiNumImage_keta1;
  engine::ObjRef<engine::UIImage> _tryMultiNumImage_keta2;
};

// A discount that is used up says so.
class GachaVer5DiscountBtn : public GachaVer5Btn {
 public:
  static constexpr const char* TEXT_COMPLETE = "Scout complete.";

 protected:
  void SetupInvalidState(bool is_invalid) override;
};

// The image keeps its height and takes the sprite's proportions.
void FitImageWidthToSprite(engine::UIImage& image);
