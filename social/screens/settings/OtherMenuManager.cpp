/*
 * Runs the "other" menu scene, which resets its scroll list at the start and opens the contact
 * form in the browser from one button. The button is wired in AwakeAfter and the list prepared in
 * StartBefore; either part may be missing from the layout, and its step is then skipped.
 */
#include "social/screens/settings/OtherMenuManager.h"

#include "data/user/UserData.h"
#include "engine/io/Browser.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"
#include "ui/scene/LayoutScene.h"

namespace Other {

void OtherMenuManager::AwakeAfter() {
  if (!_contact) return;
  // The action can outlive the scene object, so it holds a checked reference instead of a bare
  // this.
  engine::ObjRef<OtherMenuManager> self(this);
  _contact->SetActionFunction([self] {
    if (self) self->OpenContact();
  });
}

void OtherMenuManager::StartBefore() {
  // A list that is inactive, itself or through a parent, is left untouched.
  if (ScrollControl* scroll = _scroll.get(); scroll && scroll->gameObject()->activeInHierarchy()) {
    scroll->Init(0, true);
    scroll->ScrollIn(0);
  }
}

// Built anew at each tap, so it carries the user id of that moment. Each step extends the address
// returned by the one before, giving c_type, id, platform and version in that order.
std::string OtherMenuManager::ContactUrl() {
  std::string url = Common::GetWebPageServerURL(CONTACT_PATH);
  url = Common::AddURLGetQuery(url, "c_type=0");
  url = Common::AddURLGetQuery(url, "id=" + std::to_string(UserData::GetUserId()));
  url = Common::AddURLGetQuery(
      url, "platform=" + engine::HttpForm::EncodeComponent(std::to_string(Common::GetPlatformType())));
  return Common::AddURLGetQuery(url, "version=" + Common::GetBinVersion());
}

void OtherMenuManager::OpenContact() {
  if (_contact) _contact->ResetState();
  // A failed opening is logged with the reason; the player sees no message from here.
  std::string error;
  if (!engine::OpenInBrowser(ContactUrl(), &error))
    engine::LogError("OtherMenuManager: the contact form did not open: " + error);
}

void OtherMenuManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll, _contact);
}

void RegisterOtherMenuScene() {
  RegisterLayoutScene<OtherMenuManager>(OtherMenuManager::SCENE_NAME, OtherMenuManager::LAYOUT_TEMPLATE,
                                        "OtherMenuManager");
}

}  // namespace Other

PITCH_REGISTER_COMPONENT_AS(Other::OtherMenuManager, OtherMenuManager)
