/*
 * Shows the free and paid heart counts in a pop-up that removes itself. Open creates the manager
 * window and calls Init, which sets the camera depth and goes on to OpenConfirm to fill and show
 * the pop-up. From then on Update watches the pop-up and destroys the manager's object once it is
 * no longer active.
 */
#include "shop/currency/VirtualCurrencyManager.h"

#include <string>

#include "core/game/GameMgr.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/MadeWindow.h"

namespace {

// A missing key reads as 0. The table's transparent comparison lets find take the string_view
// without building a string.
int64_t Entry(const std::map<std::string, int32_t, std::less<>>& table, std::string_view key) {
  const auto it = table.find(key);
  return it == table.end() ? 0 : it->second;
}

}  // namespace

void ConfirmVirtualCurrency::ReadProperties(const engine::PropertyReader& reader) {
  // The base call binds the window's own properties, which this override would otherwise leave
  // out.
  ConfirmBase::ReadProperties(reader);
  reader.Bind("textFree", _text_free_num);
  reader.Bind("textPay", _text_pay_num);
}

void ConfirmVirtualCurrency::Init(int64_t free, int64_t pay) {
  if (TextUnit* text = _text_free_num.get()) text->SetText(Common::GetValueCommaStr(free), 0);
  if (TextUnit* text = _text_pay_num.get()) text->SetText(Common::GetValueCommaStr(pay), 0);
}

void VirtualCurrencyManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("confirm", _confirm);
}

void VirtualCurrencyManager::Init(int32_t dialog_camera_depth) {
  if (ConfirmVirtualCurrency* confirm = _confirm.get()) confirm->Off();
  // A depth of 0 is applied, while a negative one such as -1 keeps the camera as it is. A missing
  // camera is just logged, and the pop-up still opens.
  if (dialog_camera_depth >= 0) {
    engine::SceneObject* holder = gameObject()->Find("Dialog Camera");
    engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    if (camera) {
      camera->SetDepth(static_cast<float>(dialog_camera_depth));
    } else {
      engine::LogError("VirtualCurrencyManager: no camera on \"Dialog Camera\"");
    }
  }
  OpenConfirm(true);
}

void VirtualCurrencyManager::OpenConfirm(bool update) {
  ConfirmVirtualCurrency* confirm = _confirm.get();
  if (!confirm) return;
  // Without `update` the texts keep the counts written last.
  if (update) {
    const auto& currency = GameLib::GameMgr::GetInstance()->GetVirtualCurrancy();
    confirm->Init(Entry(currency, "free"), Entry(currency, "pay"));
  }
  confirm->On();
}

bool VirtualCurrencyManager::Open(int32_t dialog_camera_depth) {
  auto* manager = MakeWindow<VirtualCurrencyManager>(kTemplate, "VirtualCurrencyManager", "pop-up");
  if (!manager) return false;
  manager->Init(dialog_camera_depth);
  return true;
}

void VirtualCurrencyManager::Update() {
  const ConfirmVirtualCurrency* confirm = _confirm.get();
  // The check includes the parents, so hiding one of them ends the manager too. Init has to show
  // the pop-up before the first Update, or the object is destroyed at once.
  if (!confirm || !confirm->gameObject()->activeInHierarchy()) engine::Destroy(gameObject());
}

PITCH_REGISTER_COMPONENT(ConfirmVirtualCurrency)
PITCH_REGISTER_COMPONENT(VirtualCurrencyManager)
