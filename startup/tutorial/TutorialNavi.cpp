/*
 * Builds the navigator's balloon for a tutorial page and routes touches on it to that page.
 * TutorialNavi picks one of four templates by side and length, instantiates it below its own
 * object and hands message, wrap width and figure to the TutorialNaviOneSide on it. SetPage
 * reaches touch areas through the balloon, so it has an effect only after Setup has made one.
 */
#include "startup/tutorial/TutorialNavi.h"

#include <cstdio>

#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "startup/tutorial/TutorialPlane.h"

PITCH_REGISTER_COMPONENT(TutorialNavi)
PITCH_REGISTER_COMPONENT(TutorialNaviOneSide)

std::string TutorialNavi::BalloonTemplate(bool is_right, bool is_long) {
  std::string name = is_right ? "tutorial_nav_right" : "tutorial_nav_left";
  if (is_long) name += "_long";
  return "Prefabs/Tutorial/" + name;
}

void TutorialNavi::Setup(float x, float y, bool is_right, bool is_long, const std::string& message,
                         int navi_id) {
  // A balloon once made is kept as it is: a later call changes neither its text nor its place.
  // After a failed Instantiate the reference stays empty, so the next call tries again.
  if (_naviObj) return;
  engine::SceneObject* balloon =
      engine::Instantiate(BalloonTemplate(is_right, is_long), gameObject());
  if (!balloon) return;  // logged
  _naviObj = balloon;
  if (auto* side = balloon->GetComponent<TutorialNaviOneSide>())
    side->Setup(message, is_long ? TutorialNaviOneSide::kLongWrap : TutorialNaviOneSide::kShortWrap,
                navi_id);
  // Only x and y come from the page; the template's own z is kept.
  engine::Vec3 at = balloon->localPosition();
  balloon->SetLocalPosition({x, y, at.z});
}

void TutorialNavi::SetPage(TutorialPlane* page) {
  if (engine::SceneObject* balloon = _naviObj.get())
    for (auto* touch : balloon->GetComponentsInChildren<TutorialPlaneColliderBehaviour>(true))
      touch->Setup(page);
}

void TutorialNaviOneSide::Setup(const std::string& message, int wrap_width, int navi_id) {
  _naviList.clear();
  for (int i = 0; i < 2 && _naviObj; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "sd_%04d", i);
    _naviList.emplace_back(_naviObj->Find(name));
  }
  // The figure whose index equals navi_id is shown and the other hidden: 1 shows "sd_0001". An id
  // other than 0 or 1 hides both.
  for (size_t i = 0; i < _naviList.size(); ++i)
    if (_naviList[i]) _naviList[i]->SetActive(static_cast<int>(i) == navi_id);
  if (_msg) _msg->SetText3(message, wrap_width, 0);
}

void TutorialNaviOneSide::Show() {
  gameObject()->SetActive(true);
}

void TutorialNaviOneSide::Hide() {
  gameObject()->SetActive(false);
}

void TutorialNaviOneSide::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("msg", _msg);
  reader.Bind("navi", _naviObj);
}
