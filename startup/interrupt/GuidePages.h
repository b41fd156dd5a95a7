// The guide's five pages: each shows its title picture and illustration; pages 1 and 2 also
// run the small slide show whose tabs light up in turn.
#pragma once

#include <string>

#include "engine/scene/ObjRef.h"
#include "startup/interrupt/ChangeTexAnim.h"
#include "startup/interrupt/PageBase.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

inline constexpr const char* kMainSheet = "assets/dsp_c32_tutorial_illust";
inline constexpr const char* kIllustSheet1 = "assets/dsp_c16_tutorial_illust_1";
inline constexpr const char* kIllustSheet2 = "assets/dsp_c16_tutorial_illust_2";

class IllustPage : public PageBase {
 public:
  explicit IllustPage(int number) : _number(number) {}
  void UpdateSub() override {}

 protected:
  void SetupByChildObjSub() override;
  void SetupSub() override {}
  int Number() const { return _number; }

 private:
  int _number;
};

class SlideShowPage : public IllustPage {
 public:
  using IllustPage::IllustPage;
  void UpdateSub() override { _changeTexAnim.Update(); }
  const ChangeTexAnim& Anim() const { return _changeTexAnim; }

 protected:
  void SetupByChildObjSub() override;
  void SetupSub() override { _changeTexAnim.Setup(); }

 private:
  // The highlight ring takes the place and size of the child "circle" of `mark`.
  void MoveCircleTo(engine::SceneObject* mark);

  ChangeTexAnim _changeTexAnim;
  engine::ObjRef<engine::SceneObject> _circle;
};

class Page1 : public SlideShowPage {
 public:
  Page1() : SlideShowPage(1) {}
};
class Page2 : public SlideShowPage {
 public:
  Page2() : SlideShowPage(2) {}
};
class Page3 : public IllustPage {
 public:
  Page3() : IllustPage(3) {}
};
class Page4 : public IllustPage {
 public:
  Page4() : IllustPage(4) {}
};
class Page5 : public IllustPage {
 public:
  Page5() : IllustPage(5) {}
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
