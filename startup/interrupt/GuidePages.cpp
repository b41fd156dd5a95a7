/*
 * Fills the guide pages with sprites chosen by page number. A slide-show page adds four ribbon
 * tabs to the illustration page's set-up, and the tabs' callbacks move or hide one shared circle
 * as the show advances.
 */
#include "startup/interrupt/GuidePages.h"

#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/scene/SceneObject.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

namespace {

void SetImage(engine::SceneObject* obj, const char* sheet, const std::string& name) {
  auto* image = obj ? obj->GetComponent<engine::UIImage>() : nullptr;
  if (image) image->SetSprite(SpriteManager::SetSprite(sheet, name));
}

}  // namespace

void IllustPage::SetupByChildObjSub() {
  // The number forms the sprite names: page 3 takes "title_3" and "illust_3".
  const std::string n = std::to_string(_number);
  // Page 2's pictures are on the second illustration sheet.
  const char* sheet = _number == 2 ? kIllustSheet2 : kIllustSheet1;
  SetImage(Object()->Find("title"), sheet, "title_" + n);
  SetImage(Object()->Find("illust"), sheet, "illust_" + n);
}

void SlideShowPage::SetupByChildObjSub() {
  IllustPage::SetupByChildObjSub();
  engine::SceneObject* ss = Object()->Find("ss");
  if (!ss) return;
  SetImage(ss->Find("bg"), kMainSheet, "ss_space_4");
  _circle = ss->Find("circle");
  SetImage(_circle.get(), kMainSheet, "circle");
  engine::SceneObject* slide = ss->Find("Image");
  _changeTexAnim.SetMainImage(slide ? slide->GetComponent<engine::UIImage>() : nullptr);
  const auto main = [](const char* name) { return SpriteManager::SetSprite(kMainSheet, name); };
  const auto first = [](const char* name) { return SpriteManager::SetSprite(kIllustSheet1, name); };
  for (int tab = 1; tab <= 3; ++tab) {
    // Held as an object reference because the callback runs long after this set-up; MoveCircleTo
    // accepts a null mark.
    engine::ObjRef<engine::SceneObject> mark = ss->Find("ss" + std::to_string(tab));
    const std::string slide_name = "ss_" + std::to_string(tab);
    _changeTexAnim.AddTab(ss->Find("ribon_" + std::to_string(tab)),
                          main(tab == 1 ? "ss_space_1" : "ss_space_2"), first(slide_name.c_str()),
                          [this, mark] { MoveCircleTo(mark.get()); });
  }
  // The last tab has no mark to circle, so its callback hides the circle. MoveCircleTo shows it
  // again when the show returns to the first tab. Its slide is the one picture here that depends
  // on the page number.
  _changeTexAnim.AddTab(ss->Find("ribon_4"), main("ss_space_3"),
                        SpriteManager::SetSprite(kIllustSheet2, Number() == 1 ? "ss_4" : "ss_8"),
                        [this] {
                          if (_circle) _circle->SetActive(false);
                        });
}

void SlideShowPage::MoveCircleTo(engine::SceneObject* mark) {
  engine::SceneObject* target = mark ? mark->Find("circle") : nullptr;
  if (!_circle || !target) return;
  // Taking the target's world position also changes the circle's depth, so its own local z is
  // saved here and put back afterwards.
  const float z = _circle->localPosition().z;
  _circle->SetWorldPosition(target->position());
  engine::Vec3 at = _circle->localPosition();
  at.z = z;
  _circle->SetLocalPosition(at);
  auto* from = target->GetComponent<engine::RectTransform>();
  auto* to = _circle->GetComponent<engine::RectTransform>();
  // The size is copied too, so a single circle fits marks of different sizes.
  if (from && to) to->SetSizeDelta(from->sizeDelta());
  _circle->SetActive(true);
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
