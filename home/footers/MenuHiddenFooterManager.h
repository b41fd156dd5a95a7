#pragma once

// One scene's footers: made on demand, at most one of each kind, under the menu canvas;
// exactly one is current and shown.

#include <functional>
#include <vector>

#include "core/MenuHooks.h"
#include "engine/scene/ObjRef.h"
#include "home/footers/MenuHiddenFooters.h"

class MenuHiddenFooterManager : public GameLib::FooterManagerInterface {
 public:
  enum class FooterType { Common = 0, Chara = 1, BackAndText = 2, Playersbook = 3, Scout = 4 };

  static constexpr const char* kCommon = "Prefabs/MenuVer5/MenuFooter/HiddenFooterCommon";
  static constexpr const char* kChara = "Prefabs/MenuVer5/MenuFooter/HiddenFooter_chara";
  static constexpr const char* kBackAndText =
      "Prefabs/MenuVer5/MenuFooter/HiddenFooter_backAndText";
  static constexpr const char* kPlayersbook =
      "Prefabs/MenuVer5/MenuFooter/HiddenFooter_playersbook";
  static constexpr const char* kScout = "Prefabs/MenuVer5/MenuFooter/HiddenFooter_scout";

  void Init(engine::SceneObject* parent, int footer_type, std::function<void()> open_menu) override;
  engine::SceneObject* GetNowFooter() override;
  void Release() override;

  // The footer of the kind, made when missing; null for an unknown kind. The current footer
  // stays as it is.
  MenuHiddenFooterBase* GetCreateFooter(int footer_type);
  MenuHiddenFooter* GetCreateFooter_Common() { return GetCreate<MenuHiddenFooter>(kCommon); }
  MenuHiddenFooter_Chara* GetCreateFooter_Chara() {
    return GetCreate<MenuHiddenFooter_Chara>(kChara);
  }
  MenuHiddenFooter_BackAndText* GetCreateFooter_BackAndText() {
    return GetCreate<MenuHiddenFooter_BackAndText>(kBackAndText);
  }
  MenuHiddenFooter_Playersbook* GetCreateFooter_Playersbook() {
    return GetCreate<MenuHiddenFooter_Playersbook>(kPlayersbook);
  }
  MenuHiddenFooter_Scout* GetCreateFooter_Scout() {
    return GetCreate<MenuHiddenFooter_Scout>(kScout);
  }
  // Hides the current footer and shows the kind's; nothing for an unknown kind.
  void ChangeActiveFooter(int footer_type);
  MenuHiddenFooterBase* GetNowHiddenFooter() const { return _nowHiddenFooter.get(); }

 private:
  template <class Footer>
  Footer* GetCreate(const char* resource);
  MenuHiddenFooterBase* Place(MenuHiddenFooterBase* footer);

  engine::ObjRef<MenuHiddenFooterBase> _nowHiddenFooter;
  std::vector<engine::ObjRef<MenuHiddenFooterBase>> _footerList;
  std::function<void()> _openMenuFunc;
  engine::ObjRef<engine::SceneObject> _parentObj;
};
