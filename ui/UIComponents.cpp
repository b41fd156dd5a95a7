// Links every scene component of ui/ into the component registry, so the linker keeps them.
#include "ui/UIComponents.h"

#include "engine/gui/GuiComponents.h"
#include "engine/scene/ComponentRegistry.h"

// Each line below names a component whose own source file registers it with
// PITCH_REGISTER_COMPONENT. A linker may leave out a library file that nothing refers to, and its
// registration would go with it. A new component of ui/ therefore needs a line here as well as its
// registration.
void RegisterUIComponents() {
  engine::RegisterGuiComponents();  // the screen-space lists and fields stand on them
  // GameMgrUIKit makes the edge filler from a template and then looks for this component on the
  // result, so the type has to be known before a game manager creates its filler.
  PITCH_LINK_COMPONENT(PaddingObject);
  PITCH_LINK_COMPONENT(CameraUtility);
  PITCH_LINK_COMPONENT(CameraRange);
  // FitCamera looks up this type and BoxCollider2DFitStretch across the scene and refreshes every
  // one it finds.
  PITCH_LINK_COMPONENT(CameraFitStretch);
  PITCH_LINK_COMPONENT(RectTransformFitStretch);
  PITCH_LINK_COMPONENT(RectTransformFitStretchToMatchScaleOne);
  PITCH_LINK_COMPONENT(BoxCollider2DFitStretch);
  PITCH_LINK_COMPONENT(BoxCollider2DFitStretch_Simple);
  PITCH_LINK_COMPONENT(TransformScaleFitStretch);
  // Its template properties are partSize, interval, objList and buttonSwitch; the last leads to a
  // ButtonAction, which is linked below.
  PITCH_LINK_COMPONENT(StoreContent);
  PITCH_LINK_COMPONENT(OnOffBehaviour);
  PITCH_LINK_COMPONENT(ScrollControlList);
  PITCH_LINK_COMPONENT(ScrollListRowButton);
  // Its source file holds nothing but the registration, so no ordinary call would draw that file
  // into the program.
  PITCH_LINK_COMPONENT(NullSceneBehaviour);
  PITCH_LINK_COMPONENT(ButtonAction);
  PITCH_LINK_COMPONENT(ToggleButton);
  PITCH_LINK_COMPONENT(ButtonAction2);
  PITCH_LINK_COMPONENT(ScrollViewport);
  PITCH_LINK_COMPONENT(LongTouchCbVal);
  PITCH_LINK_COMPONENT(TouchManager);
  PITCH_LINK_COMPONENT(PlusMinusBehaviour);
  // The argument has to match the class name letter for letter, so a spelling such as this one
  // cannot be changed here alone.
  PITCH_LINK_COMPONENT(PlusMinusBehaviourShere);
  PITCH_LINK_COMPONENT(PlusMinusTwinTextBehaviour);
  PITCH_LINK_COMPONENT(PlusMinusBh2Btn);
  PITCH_LINK_COMPONENT(PlusMinusBehaviour2);
  PITCH_LINK_COMPONENT(TabCheck);
  PITCH_LINK_COMPONENT(TabUnit);
  PITCH_LINK_COMPONENT(TabControl);
  PITCH_LINK_COMPONENT(Slider);
  PITCH_LINK_COMPONENT(RingScroll);
  PITCH_LINK_COMPONENT(ScrollControl);
  PITCH_LINK_COMPONENT(ScrollControlInterface);
  PITCH_LINK_COMPONENT(ScrollControlButton);
  PITCH_LINK_COMPONENT(ScrollListCamera);
  PITCH_LINK_COMPONENT(ScrollListBar);
  PITCH_LINK_COMPONENT(ScrollControlListBar);
  PITCH_LINK_COMPONENT(ScrollControlListCamera);
  PITCH_LINK_COMPONENT(ScrollControlListTouch);
  PITCH_LINK_COMPONENT(ScrollSensitivity);
  PITCH_LINK_COMPONENT(CanvasScrollControll);
  PITCH_LINK_COMPONENT(CanvasScrollControlFixedRecordNum);
  PITCH_LINK_COMPONENT(CustomScroll);
  PITCH_LINK_COMPONENT(BaseManager);
  PITCH_LINK_COMPONENT(Flick);
  PITCH_LINK_COMPONENT(FlickObject);
  PITCH_LINK_COMPONENT(Pinch);
  PITCH_LINK_COMPONENT(PinchButtonAction);
  PITCH_LINK_COMPONENT(ButtonActionParent);
  PITCH_LINK_COMPONENT(ButtonActionRepeat);
  PITCH_LINK_COMPONENT(ButtonClose);
  PITCH_LINK_COMPONENT(ButtonReturn);
  PITCH_LINK_COMPONENT(ButtonScene);
  PITCH_LINK_COMPONENT(CallbackSceneBehaviour);
  PITCH_LINK_COMPONENT(CallInAnimaton);
  PITCH_LINK_COMPONENT(MouseEventAction);
  PITCH_LINK_COMPONENT(WindowBackToTitle);
  PITCH_LINK_COMPONENT(WindowCloseApplication);
  PITCH_LINK_COMPONENT(InputTextField);
  PITCH_LINK_COMPONENT(InputFieldCustom);
  PITCH_LINK_COMPONENT(DialogGoTitleWindow);
  PITCH_LINK_COMPONENT(ConfirmBase);
  PITCH_LINK_COMPONENT(ConfirmError);
  PITCH_LINK_COMPONENT(ConfirmShop);
  PITCH_LINK_COMPONENT(ConfirmAboutRarity);
  PITCH_LINK_COMPONENT(ConfirmAboutRarityUp);
  PITCH_LINK_COMPONENT(ButtonDialog);
  PITCH_LINK_COMPONENT(ButtonCloseDialog);
  PITCH_LINK_COMPONENT(ConfirmTreatmentApplicate);
  PITCH_LINK_COMPONENT(ConfirmTrainingMenuFilterButton);
  PITCH_LINK_COMPONENT(Message);
}
