// Links every scene component of ui/ into the component registry, so the linker keeps them.
#include "ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterUIComponents() {
  PITCH_LINK_COMPONENT(PaddingObject);
  PITCH_LINK_COMPONENT(CameraUtility);
  PITCH_LINK_COMPONENT(CameraRange);
  PITCH_LINK_COMPONENT(CameraFitStretch);
  PITCH_LINK_COMPONENT(RectTransformFitStretch);
  PITCH_LINK_COMPONENT(RectTransformFitStretchToMatchScaleOne);
  PITCH_LINK_COMPONENT(BoxCollider2DFitStretch);
  PITCH_LINK_COMPONENT(BoxCollider2DFitStretch_Simple);
  PITCH_LINK_COMPONENT(TransformScaleFitStretch);
  PITCH_LINK_COMPONENT(StoreContent);
  PITCH_LINK_COMPONENT(OnOffBehaviour);
  PITCH_LINK_COMPONENT(NullSceneBehaviour);
}
