#pragma once

// The content dialog of a goods set: the set's name and one row per object inside it (icon,
// name with count, description) in a recycling list. The shop makes it on first use and
// reuses it; the list is rebuilt only when other goods are shown.
//
// Window "Prefabs/Shop/SaleItemDetailDialog/itemDetailDialog": "window/_dyText_itemsetName",
// "window/btn_close", "window/recordWindow/recordList/mask/Scroll View". Record
// "Prefabs/Shop/SaleItemDetailDialog/itemDetailRecord": "icon/iconMain", "_dyText_itemName",
// "_dyText_itemDescription".

#include <memory>
#include <optional>
#include <string>

#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "shop/goods/StoreItemInfo.h"
#include "ui/list/canvas/CanvasScrollControlFixedRecordNum.h"

class BackButtonInterfaceClass;
class ButtonAction2;
class TextUnit;

namespace SaleItemDetailDialog {

class SaleItemDetailRecord : public CanvasScrollControlFixedRecordNum::RecordClass {
 public:
  // Gold shows as this item.
  static constexpr int32_t kGoldItemId = 4;

  // The name label's text: the name, "x" and the count.
  static std::string NameText(const std::string& name, int64_t count);

  void InitObject(engine::SceneObject* record);
  void Setup(const ObjectManager::ObjectData& object);

  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<engine::SpriteRenderer> _imageIcon;
  engine::ObjRef<TextUnit> _textName;
  engine::ObjRef<TextUnit> _textDetail;
};

class SaleItemDetailDialog {
 public:
  static constexpr const char* kWindowTemplate =
      "Prefabs/Shop/SaleItemDetailDialog/itemDetailDialog";
  static constexpr const char* kRecordTemplate =
      "Prefabs/Shop/SaleItemDetailDialog/itemDetailRecord";
  static constexpr int kRecordNum = 8;

  SaleItemDetailDialog() = default;
  ~SaleItemDetailDialog();
  SaleItemDetailDialog(const SaleItemDetailDialog&) = delete;
  SaleItemDetailDialog& operator=(const SaleItemDetailDialog&) = delete;

  // Once. False (logged) when the window cannot be made.
  bool Init(const std::string& load_key);
  void Setup(const Shop::StoreItemInfo& goods);
  // Run by the caller on its scene manager.
  engine::Routine OpenCoroutine();
  void Close();

  bool IsOpen() const;
  bool IsNeedSetupScroll() const { return _isNeedSetupScroll; }
  engine::SceneObject* GetSceneObject() const { return _sceneObject.get(); }
  CanvasScrollControlFixedRecordNum* GetScrollList() const { return _scrollControlList.get(); }

 private:
  void CloseSub();
  void SetupScroll();

  std::string _loadKey;
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<CanvasScrollControlFixedRecordNum> _scrollControlList;
  engine::ObjRef<TextUnit> _textTitle;
  engine::ObjRef<ButtonAction2> _btnClose;
  engine::ObjRef<engine::SceneObject> _recordBase;
  std::optional<Shop::StoreItemInfo> _storeItemInfo;
  bool _isNeedSetupScroll = true;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  // The opening routine runs on the caller's object and may outlive the dialog.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace SaleItemDetailDialog
