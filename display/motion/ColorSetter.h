// One alpha for a whole object tree: its sprites and text units fade together.
#pragma once

// Gives a whole object tree one alpha, frame by frame: every active sprite renderer and every
// text unit (active or not) under the object keeps its own red, green and blue and takes the
// stored alpha. With `_init_clear` on the tree starts fully transparent until SetColor raises
// the alpha.

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

class ColorSetter : public engine::Component {
 public:
  void SetColor(float r, float g, float b, float a) { _color = engine::Color{r, g, b, a}; }
  // Start-up clearing; without force only once, only with `_init_clear` on and only while
  // the object itself is active.
  void Init(bool update, bool force);
  void SetAlpha();
  void init_clear(bool value) { _init_clear = value; }
  engine::Color color() const { return _color; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  // "color", "initClear".
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Color _color = engine::Color::White();
  bool _init_clear = true;
  bool _init = false;
};
