/*
 * Shows what a set of goods contains, in a window with a scrolling list. The calls go in order:
 * Init builds the hidden window, Setup stores the goods, and OpenCoroutine loads the pictures,
 * refills the list if the goods changed and then shows the window. Closing only hides it, so
 * opening the same goods again reuses the filled list. The shared _alive flag tells the coroutine,
 * after its waits, whether the dialog still exists.
 */
#include "shop/goods/SaleItemDetailDialog.h"

#include <any>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/item/ItemData.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"

namespace SaleItemDetailDialog {

namespace {

constexpr const char* kSharedSheets[] = {"common/c32_ui_v5.png", "common/SD_sweat.png",
                                         "common/sd_sayori.png"};

// Logs an absent part with its path and still returns null, so callers must test the reference
// before use.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (!part)
    engine::LogError(std::string("SaleItemDetailDialog: no part \"") + path + "\" under " +
                     (root ? root->Path() : std::string("nothing")));
  return part;
}

// The item whose picture and texts an object shows; none for kinds without one.
std::optional<int32_t> ShownItem(const ObjectManager::ObjectData& object) {
  // An item is shown by its own id, while the G type maps to one fixed item id. Loading and
  // display both go through this function, so the picture loaded is the one shown.
  if (object._type == ObjectManager::OBJECT_TYPE_ITEM) return static_cast<int32_t>(object._id);
  if (object._type == ObjectManager::OBJECT_TYPE_G) return SaleItemDetailRecord::kGoldItemId;
  return std::nullopt;
}

// Compares the id and the two fields the window displays. Goods that differ only in other fields
// count as the same and don't cause a refill.
bool SameGoods(const Shop::StoreItemInfo& a, const Shop::StoreItemInfo& b) {
  return a.Id == b.Id && a.SaleName == b.SaleName && a.ObjectDataList == b.ObjectDataList;
}

}  // namespace

// The count is always written, even for one: "Ticket" with 1 gives "Ticketx1".
std::string SaleItemDetailRecord::NameText(const std::string& name, int64_t count) {
  return name + "x" + std::to_string(count);
}

// Runs each time a record is filled, so the lookups are skipped while the record keeps the same
// scene object.
void SaleItemDetailRecord::InitObject(engine::SceneObject* record) {
  if (_sceneObject.get() == record) return;
  _sceneObject = record;
  _imageIcon = Part<engine::SpriteRenderer>(record, "icon/iconMain");
  _textName = Part<TextUnit>(record, "_dyText_itemName");
  _textDetail = Part<TextUnit>(record, "_dyText_itemDescription");
}

// Records are reused for other rows, so each part found is written every time. The values start
// empty: an object without a shown item clears the old picture and description, and its name is
// just the count, such as "x3".
void SaleItemDetailRecord::Setup(const ObjectManager::ObjectData& object) {
  std::shared_ptr<engine::Sprite> icon;
  std::string name;
  std::string detail;
  if (const std::optional<int32_t> item_id = ShownItem(object)) {
    icon = SpriteManager::SetSprite(Resource::GetPath(Resource::Item, Resource::KindIcon, *item_id),
                                    0);
    if (const auto item = ItemManager::GetItemData(*item_id)) {
      name = item->_item_name;
      detail = item->_item_text;
    }
  }
  if (engine::SpriteRenderer* image = _imageIcon.get()) {
    image->SetSprite(icon);
    // Hides the picture's object when there is no icon and shows it again when the record is
    // reused for a row that has one.
    image->gameObject()->SetActive(icon != nullptr);
  }
  if (TextUnit* text = _textName.get()) text->SetText(NameText(name, object._num));
  if (TextUnit* text = _textDetail.get()) text->SetText(detail);
}

// The flag is cleared first. A waiting OpenCoroutine holds its own share of it and can still read
// false once this object is gone.
SaleItemDetailDialog::~SaleItemDetailDialog() {
  *_alive = false;
  // At the end of the run the game manager may be gone, and its back key with it.
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  if (engine::SceneObject* window = _sceneObject.get()) engine::Destroy(window);
}

// Fails only if the window can't be made; absent parts are logged and passed over later. The load
// key groups this dialog's asset loads, and OpenCoroutine waits for that group.
bool SaleItemDetailDialog::Init(const std::string& load_key) {
  _loadKey = load_key;
  engine::SceneObject* window = engine::Instantiate(kWindowTemplate);
  if (!window) {
    engine::LogError(std::string("SaleItemDetailDialog: no window from ") + kWindowTemplate);
    return false;
  }
  _sceneObject = window;
  _textTitle = Part<TextUnit>(window, "window/_dyText_itemsetName");
  _btnClose = Part<ButtonAction2>(window, "window/btn_close");
  engine::SceneObject* scroll_view =
      window->Find("window/recordWindow/recordList/mask/Scroll View");
  _scrollControlList = Part<CanvasScrollControlFixedRecordNum>(
      window, "window/recordWindow/recordList/mask/Scroll View");
  if (CanvasScrollControlFixedRecordNum* list = _scrollControlList.get()) {
    list->Init();
    // This record is never shown itself. It stays inactive below the scroll view as the pattern
    // that SetupScroll passes to the list.
    engine::SceneObject* base = engine::Instantiate(kRecordTemplate, scroll_view);
    if (base) {
      base->SetActive(false);
      _recordBase = base;
    } else {
      engine::LogError(std::string("SaleItemDetailDialog: no record from ") + kRecordTemplate);
    }
  }
  if (ButtonAction2* close = _btnClose.get()) {
    std::weak_ptr<bool> alive = _alive;
    close->SetActionFunction([this, alive] {
      if (!alive.expired()) Close();
    });
  }
  window->SetActive(false);
  return true;
}

// For unchanged goods the list and its scroll position are kept. Otherwise only a mark is set,
// because the records take their sprites when filled and the pictures are not loaded until
// OpenCoroutine runs.
void SaleItemDetailDialog::Setup(const Shop::StoreItemInfo& goods) {
  if (_storeItemInfo && SameGoods(*_storeItemInfo, goods)) return;
  _storeItemInfo = goods;
  _isNeedSetupScroll = true;
}

engine::Routine SaleItemDetailDialog::OpenCoroutine() {
  // Taken before the first wait, since the check after the loads can't read the member of a dialog
  // that may be gone.
  const std::shared_ptr<bool> alive = _alive;
  // Without an earlier Setup there is nothing to show, and the window stays hidden.
  if (!_storeItemInfo) co_return;
  const std::vector<ObjectManager::ObjectData> objects =
      _storeItemInfo->ObjectDataList.value_or(std::vector<ObjectManager::ObjectData>{});
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The loads belong to the persistent object, so that they outlive the dialog.
  engine::Component* loader = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  // Not fatal: the item loads are skipped and the window still opens.
  if (!loader) engine::LogError("SaleItemDetailDialog: no system object, the icons are not loaded");
  for (const ObjectManager::ObjectData& object : objects) {
    const std::optional<int32_t> item_id = ShownItem(object);
    if (loader && item_id)
      assets->StartLoadAsset_Item(loader, Resource::GetImageId_fromItemId(*item_id), _loadKey);
  }
  for (const char* sheet : kSharedSheets) DelaySprite::RequestLoadImg(sheet);
  while (!assets->IsEndLoadAsset(_loadKey)) co_await engine::NextFrame{};
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  // Nothing below waits again, so this one check covers the rest of the function.
  if (!*alive) co_return;
  if (TextUnit* title = _textTitle.get()) title->SetText(_storeItemInfo->SaleName.value_or(""));
  if (_isNeedSetupScroll) {
    _isNeedSetupScroll = false;
    SetupScroll();
  }
  // Every opening gets its back-key entry; a close by the button takes it away again.
  if (!_backButtonInterfaceClass) {
    std::weak_ptr<bool> weak = _alive;
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create({this, "SaleItemDetailDialog", [this, weak] {
                                            if (weak.expired()) return;
                                            // The key's way out drops the pointer without calling
                                            // RemoveInterfaceClass, unlike Close. The empty
                                            // pointer lets the next opening create a new entry.
                                            _backButtonInterfaceClass.reset();
                                            CloseSub();
                                          }});
  }
  // Comes last, when title and rows are already filled.
  if (engine::SceneObject* window = _sceneObject.get()) window->SetActive(true);
}

// Relies on stored goods, which it dereferences without a test; OpenCoroutine has returned by then
// if there are none.
void SaleItemDetailDialog::SetupScroll() {
  CanvasScrollControlFixedRecordNum* list = _scrollControlList.get();
  if (!list) return;
  // The rows are copies, so the list doesn't depend on the stored goods afterwards. The any_cast
  // below must name exactly the type put in here, or it throws.
  std::vector<std::any> rows;
  for (const ObjectManager::ObjectData& object :
       _storeItemInfo->ObjectDataList.value_or(std::vector<ObjectManager::ObjectData>{}))
    rows.emplace_back(object);
  list->Clear();
  list->CreateBaseObject(
      _recordBase.get(), [] { return std::make_unique<SaleItemDetailRecord>(); }, kRecordNum,
      std::move(rows),
      [](CanvasScrollControlFixedRecordNum::Record& record, const std::any& row) {
        // The cast holds because the factory passed above creates only this record class.
        auto* shown = static_cast<SaleItemDetailRecord*>(record.GetRecordClass());
        // Must precede Setup, which writes to the parts found here.
        shown->InitObject(record.GetSceneObject());
        shown->Setup(std::any_cast<const ObjectManager::ObjectData&>(row));
      });
  // New goods start from the list's initial position, not from where the previous ones were left.
  list->ResetScrollPos();
}

// Removes the back-key entry before hiding, so that a later key press is not spent on a hidden
// window. With no entry it just hides the window.
void SaleItemDetailDialog::Close() {
  if (_backButtonInterfaceClass) {
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
    _backButtonInterfaceClass.reset();
  }
  CloseSub();
}

void SaleItemDetailDialog::CloseSub() {
  if (engine::SceneObject* window = _sceneObject.get()) window->SetActive(false);
}

// False before Init, and also while OpenCoroutine is still waiting for the first loads.
bool SaleItemDetailDialog::IsOpen() const {
  const engine::SceneObject* window = _sceneObject.get();
  return window && window->activeSelf();
}

}  // namespace SaleItemDetailDialog
