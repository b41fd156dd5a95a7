// A UI text label that is told when its font's glyph texture is rebuilt.
#pragma once

// A UI text that registers itself with UITextMgr while it lives, so it hears of font texture
// rebuilds.

#include <cstdint>

#include "engine/text/TextLabel.h"

class KstUIText : public engine::TextLabel {
 public:
  void Awake() override;
  void OnDestroy() override;
  void FontTextureChanged();
  int32_t fontTextureChanges() const { return _font_texture_changes; }

 private:
  int32_t _font_texture_changes = 0;
};
