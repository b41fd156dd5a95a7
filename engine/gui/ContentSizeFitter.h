// Sizes a screen-space element to what the layout group on it needs.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sets its rectangle's width and/or height to the preferred size of the layout group on the
// same object (nothing without one), at every LateUpdate and on RebuildLayout. A scroll
// view's content grows with its rows this way.
//
// Template properties: "fitWidth", "fitHeight" (booleans; default false, true).
class ContentSizeFitter : public Component {
 public:
  bool fitWidth() const { return _fit_width; }
  bool fitHeight() const { return _fit_height; }
  void SetFitWidth(bool fit) { _fit_width = fit; }
  void SetFitHeight(bool fit) { _fit_height = fit; }

  void Fit();
  void LateUpdate() override { Fit(); }
  void ReadProperties(const PropertyReader& reader) override;

 private:
  bool _fit_width = false;
  bool _fit_height = true;
};

}  // namespace engine
