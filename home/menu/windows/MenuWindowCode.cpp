/*
 * Fills the window with buttons for the code groups that HomeHooks reports. Init only finds the
 * parent object and the return button; OpenCoroutine then loads the icon sheet behind the
 * indicator panel and creates the buttons, so GroupButtons is empty until that load has ended.
 */
#include "home/menu/windows/MenuWindowCode.h"

#include <string>

#include "core/game/GameMgr.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "home/HomeHooks.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"

PITCH_REGISTER_COMPONENT(MenuWindowCode)

void MenuWindowCode::Init() {
  gameObject()->SetActive(true);
  _CodeBtnParent = gameObject()->Find("window");
  _btnReturn = BindReturnButton();
}

engine::Routine MenuWindowCode::OpenCoroutine() {
  auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  DelaySprite::RequestLoadImg(kIconSheet);
  co_await engine::WaitUntil{[] { return !DelaySprite::isNowLoading(); }};
  // Fetched after the wait, as the object may be gone by then; a null parent skips the loop but
  // still reaches EndIndicatorPanel.
  engine::SceneObject* parent = _CodeBtnParent.get();
  const std::vector<int32_t> groups = HomeHooks::Get().CodeGroups();
  for (size_t i = 0; parent && i < groups.size(); ++i) {
    const int32_t group = groups[i];
    // Anchors count from one, so index 0 uses "slot1". A missing anchor skips its group without
    // shifting the later ones.
    engine::SceneObject* slot = parent->Find("slot" + std::to_string(i + 1));
    if (!slot) {
      engine::LogWarning("MenuWindowCode: no place for code group " + std::to_string(group));
      continue;
    }
    engine::SceneObject* obj = engine::Instantiate(kButtonPath, parent);
    auto* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
    if (!button) {
      engine::LogError(std::string("MenuWindowCode: no button in ") + kButtonPath);
      // The same template serves each group, so the loop stops here; break rather than return
      // keeps the indicator panel from staying up.
      break;
    }
    obj->SetLocalPosition(slot->localPosition());
    // A group the sheet lacks shows an empty picture.
    const auto sprite = DelaySprite::GetSprite(kIconSheet, std::to_string(group));
    if (engine::SceneObject* content = obj->Find("button_content")) {
      content->SetActive(sprite != nullptr);
      MenuWindowButtons::ShowSprite(content, sprite);
    }
    button->SetActionFunction([group] { HomeHooks::Get().OpenCodeWindow(group); });
    InitBtnChildrenImage(*button);
    _buttons.emplace_back(button);
  }
  mgr->EndIndicatorPanel();
}
