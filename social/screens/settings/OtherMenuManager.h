// The small other-menu scene "other_menu": an optional page carousel and a contact button that
// opens the game's contact form in the system browser. No screen loads it by name; links do.
#pragma once

// Layout: "Prefabs/Other/OtherMenu" (paths "_scroll", may be absent, and "_contact"). Leaving
// is the base's back action (the home scene).

#include <string>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ScrollControl;

namespace Other {

class OtherMenuManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "other_menu";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Other/OtherMenu";
  static constexpr const char* CONTACT_PATH = "web/contact/contact_input.php";

  void AwakeAfter() override;
  void StartBefore() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  // The contact form's address: the page server's form with the user, platform and version.
  static std::string ContactUrl();

  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<ButtonAction> _contact;

 private:
  void OpenContact();
};

void RegisterOtherMenuScene();

}  // namespace Other
