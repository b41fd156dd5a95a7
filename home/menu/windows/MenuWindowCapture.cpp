/*
 * Wires a window of link buttons from two arrays joined by index: one pairs a member with its
 * action, the other holds the object names. Five actions pass an address to the browser and log a
 * refusal, while the lobi button goes through HomeHooks.
 */
#include "home/menu/windows/MenuWindowCapture.h"

#include <functional>
#include <utility>

#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "home/HomeHooks.h"
#include "home/menu/windows/MenuLinks.h"

PITCH_REGISTER_COMPONENT(MenuWindowCapture)

namespace {

void OpenPage(const std::string& address) {
  std::string error;
  if (!engine::OpenInBrowser(address, &error))
    engine::LogError("MenuWindowCapture: \"" + address + "\" did not open: " + error);
}

}  // namespace

std::string MenuWindowCapture::PortalAddress() {
  return std::string(MenuLinks::kPortalHost) + MenuLinks::kPortalPath + "?" +
         MenuLinks::kPortalQuery;
}

void MenuWindowCapture::Init() {
  gameObject()->SetActive(true);
  engine::SceneObject* window = gameObject()->Find("window");
  // The address is copied into a string the action owns. The portal address is instead put
  // together at the press.
  const auto page = [](const char* address) {
    return [target = std::string(address)] { OpenPage(target); };
  };
  const std::pair<engine::ObjRef<ButtonAction2>*, std::function<void()>> buttons[] = {
      {&_btnLobi, [] { HomeHooks::Get().OpenOfficialCommunity(); }},
      {&_btnOrvo, [] { OpenPage(PortalAddress()); }},
      {&_btnOfficialHP, page(MenuLinks::kOfficialSite)},
      {&_btnTmesa7, page(MenuLinks::kSiblingSite)},
      {&_btnYoutube, page(MenuLinks::kVideoPlaylist)},
      {&_btnNicodou, page(MenuLinks::kVideoChannel)},
  };
  // Must keep the order of the array above, and its length, since the loop is bounded by that
  // array. Index 2, for example, joins _btnOfficialHP to "button_officialHP".
  const char* names[] = {"button_lobi",   "button_orvo",    "button_officialHP",
                         "button_tmesa7", "button_youtube", "button_nicodou"};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    ButtonAction2* button = FindButton(window, names[i]);
    *buttons[i].first = button;
    // FindButton has logged the miss; the member stays null and the remaining buttons are still
    // bound.
    if (!button) continue;
    button->SetActionFunction(buttons[i].second);
    InitBtnChildrenImage(*button);
  }
  _btnReturn = BindReturnButton();
}
