#pragma once

// The other window: record, players book, ranking, vote, help and terms pages, settings, links,
// skill mixer, medal exchange, code groups and back to title. Settings, links, codes and back to
// title open as sub-windows beside it while it hides.

#include <string>
#include <string_view>

#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"
#include "home/widgets/NotificationIcon.h"

class MenuWindowOther : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowOther";
  static constexpr const char* kSettingPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowSetting";
  static constexpr const char* kTermsPage = "web/html/terms/terms_of_use.html";

  // The help button's page: the menu's help address when set, else the loaded scene's page.
  static std::string HelpPage(const std::string& help_url, std::string_view scene);
  // Creates the sub-window under this window's parent; this window hides until it closes.
  MenuWindowBase* OpenSubWindow(std::string_view resources_path);

 protected:
  void Init() override;

 private:
  void InitBadges();

  engine::ObjRef<ButtonAction2> _btnStatus, _btnDirectory, _btnRanking, _btnContest, _btnHelp,
      _btnTermsOfService, _btnCode, _btnSetting, _btnCapture, _btnSkillmixer, _btnExchange,
      _btnTitle, _btnReturn;
  engine::ObjRef<engine::SceneObject> _button_gpgs_obj;
  NotificationIcon _iconContest, _iconSkillmixer, _iconExchange;
};
