#pragma once

// The links window: six outside pages, each opened while the window stays open.

#include <string>

#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"

class MenuWindowCapture : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowCapture";

  // The portal page's address: host, path and the campaign query.
  static std::string PortalAddress();

 protected:
  void Init() override;

 private:
  engine::ObjRef<ButtonAction2> _btnLobi, _btnOrvo, _btnOfficialHP, _btnTmesa7, _btnYoutube,
      _btnNicodou, _btnReturn;
};
