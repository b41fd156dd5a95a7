/*
 * Keeps a list of footer objects, at most one live object for each exact class, and shows one at a
 * time. Init stores the parent and the menu callback that Place hands to each new footer, so it
 * must run before ChangeActiveFooter. Footers that are switched away from are only hidden and get
 * reused later; Release destroys them all.
 */
#include "home/footers/MenuHiddenFooterManager.h"

#include <typeinfo>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

template <class Footer>
Footer* MenuHiddenFooterManager::GetCreate(const char* resource) {
  for (const auto& footer : _footerList) {
    // Exactly the class: a kind derived from it is another kind.
    auto* held = footer.get();
    // An entry can be null when its footer was destroyed elsewhere; it is passed over and a new
    // one is made.
    if (held && typeid(*held) == typeid(Footer)) return static_cast<Footer*>(held);
  }
  engine::SceneObject* obj = engine::Instantiate(resource);
  Footer* footer = obj ? obj->GetComponent<Footer>() : nullptr;
  if (!footer) {
    engine::LogError(std::string("MenuHiddenFooterManager: \"") + resource + "\" gives no footer");
    // A template without the footer component leaves an object that no list holds, so it is
    // removed here.
    engine::Destroy(obj);
    return nullptr;
  }
  Place(footer);
  return footer;
}

MenuHiddenFooterBase* MenuHiddenFooterManager::Place(MenuHiddenFooterBase* footer) {
  engine::SceneObject* obj = footer->gameObject();
  obj->SetParent(_parentObj.get(), false);
  engine::Vec3 position = obj->localPosition();
  position.z = 0;
  obj->SetLocalPosition(position);
  footer->Init(_openMenuFunc);
  _footerList.emplace_back(footer);
  return footer;
}

MenuHiddenFooterBase* MenuHiddenFooterManager::GetCreateFooter(int footer_type) {
  switch (static_cast<FooterType>(footer_type)) {
    case FooterType::Common:
      return GetCreateFooter_Common();
    case FooterType::Chara:
      return GetCreateFooter_Chara();
    case FooterType::BackAndText:
      return GetCreateFooter_BackAndText();
    case FooterType::Playersbook:
      return GetCreateFooter_Playersbook();
    case FooterType::Scout:
      return GetCreateFooter_Scout();
  }
  // A number outside the enum passes the cast and matches no case, so it ends here.
  engine::LogWarning("MenuHiddenFooterManager: no footer kind " + std::to_string(footer_type));
  return nullptr;
}

void MenuHiddenFooterManager::Init(engine::SceneObject* parent, int footer_type,
                                   std::function<void()> open_menu) {
  _parentObj = parent;
  _openMenuFunc = std::move(open_menu);
  MenuHiddenFooterBase* footer = GetCreateFooter(footer_type);
  _nowHiddenFooter = footer;
  if (footer) footer->gameObject()->SetActive(true);
}

void MenuHiddenFooterManager::ChangeActiveFooter(int footer_type) {
  MenuHiddenFooterBase* footer = GetCreateFooter(footer_type);
  // Leaves the current footer on screen when the new one cannot be made.
  if (!footer) return;
  // Hiding comes before showing, so asking for the kind already shown still ends with it active.
  if (_nowHiddenFooter) _nowHiddenFooter->gameObject()->SetActive(false);
  _nowHiddenFooter = footer;
  footer->gameObject()->SetActive(true);
}

engine::SceneObject* MenuHiddenFooterManager::GetNowFooter() {
  return _nowHiddenFooter ? _nowHiddenFooter->gameObject() : nullptr;
}

void MenuHiddenFooterManager::Release() {
  for (const auto& footer : _footerList) {
    if (footer) engine::Destroy(footer->gameObject());
  }
  _footerList.clear();
  _nowHiddenFooter.reset();
}
