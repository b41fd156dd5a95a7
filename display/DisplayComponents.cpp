// The list of the display kit's component types linked into the template registry.
#include "display/DisplayComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/scene/ComponentRegistry.h"

// A new component needs a PITCH_REGISTER_COMPONENT line in its own source file, as SaveTimeStamp
// and ForgeAnimatorSe have, and an entry in this list. The macro takes the bare class name and no
// header of the kit's components is included here, so a renamed class must be renamed here too.
void RegisterDisplayComponents() {
  PITCH_LINK_COMPONENT(KstUIText);
  PITCH_LINK_COMPONENT(TextUnit);
  PITCH_LINK_COMPONENT(TransUnit2D);
  PITCH_LINK_COMPONENT(PageElement);
  PITCH_LINK_COMPONENT(PagingMain);
  PITCH_LINK_COMPONENT(ButtonPageNext);
  PITCH_LINK_COMPONENT(ButtonPagePrev);
  PITCH_LINK_COMPONENT(OwnerRoomBannerPagingIcons);
  PITCH_LINK_COMPONENT(UtilPagingIcons);
  PITCH_LINK_COMPONENT(UITextTargetMe);
  PITCH_LINK_COMPONENT(Cursor);
  PITCH_LINK_COMPONENT(ShakeCamera);
  PITCH_LINK_COMPONENT(ScaleFixed);
  PITCH_LINK_COMPONENT(RatateCube);
  PITCH_LINK_COMPONENT(SaveTimeStamp);
  PITCH_LINK_COMPONENT(Marquee);
  PITCH_LINK_COMPONENT(Marquee2);
  PITCH_LINK_COMPONENT(Marquee2TextEffect);
  PITCH_LINK_COMPONENT(BarSpriteRenderer);
  PITCH_LINK_COMPONENT(RepeatSpriteRenderer);
  PITCH_LINK_COMPONENT(NumericObj);
  PITCH_LINK_COMPONENT(ImageNumber);
  PITCH_LINK_COMPONENT(NumberDisp);
  PITCH_LINK_COMPONENT(RarityEmblem);
  PITCH_LINK_COMPONENT(ObjectIcon);
  PITCH_LINK_COMPONENT(ColorSetter);
  PITCH_LINK_COMPONENT(Gauge);
  PITCH_LINK_COMPONENT(Progress);
  PITCH_LINK_COMPONENT(ProgressDrawGauge);
  PITCH_LINK_COMPONENT(ProgressGauge);
  PITCH_LINK_COMPONENT(BGFromAssetBundle);
  PITCH_LINK_COMPONENT(BgManager);
  PITCH_LINK_COMPONENT(DelaySprite);
  PITCH_LINK_COMPONENT(ForgeAnimatorSe);
  PITCH_LINK_COMPONENT(AnimationCallback);
  PITCH_LINK_COMPONENT(SspTestManager);
  // The engine's animation components come in through the engine's own function, so whoever calls
  // RegisterDisplayComponents gets them without a second call.
  engine::RegisterAnimComponents();
}
