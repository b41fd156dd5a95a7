// The scrolling-text effect that shifts and masks a label's character quads and draws them itself.
#pragma once

// The vertex modifier of a scrolling text: each rebuild of the text's character quads shifts
// them 3 canvas units further left (starting 700 right of their laid-out place) and shows
// only the vertices inside the band drawStartPosX..drawEndPosX; once every character has
// passed moveEndPosX the text starts again. It draws the text of the label on its object in
// place of that label. Canvas units are layout px from the object's position.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/draw/components/Drawable.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

// One vertex of a character quad (six per character: two triangles, the first vertex on the
// left edge). Colour channels 0-255: the character's colour (its mark-up's, else the label's);
// the shift's mask then sets the alpha to 0 outside the band and 255 inside.
struct UIVertex {
  engine::Vec3 position;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

class Marquee2TextEffect : public engine::Drawable {
 public:
  static constexpr std::size_t kVerticesPerCharacter = 6;

  void Init(std::string text);
  std::string GetText() const;
  // Shifts and masks one rebuild's vertices in place.
  void Modify(std::vector<UIVertex>& vertices);
  // The text's mesh rebuild: lays the characters out again and runs Modify.
  void ModifyMesh();
  const std::vector<UIVertex>& vertices() const { return _vertices; }
  float moveX() const { return _moveX; }

  void Awake() override;
  engine::Bounds bounds() const override;
  void Draw(const engine::DrawContext& context) override;
  // "moveStartPosX", "drawStartPosX", "drawEndPosX", "moveEndPosX".
  void ReadProperties(const engine::PropertyReader& reader) override;

  float moveStartPosX = 700.0f;
  float drawStartPosX = 445.0f;
  float drawEndPosX = -445.0f;
  float moveEndPosX = -800.0f;

 private:
  engine::TextLabel* TextUI();
  std::vector<UIVertex> LayOut();

  engine::ObjRef<engine::TextLabel> _textUI;
  float _moveX = 0.0f;
  std::vector<UIVertex> _vertices;       // of the last rebuild
  std::vector<std::string> _characters;  // one per vertex group
  std::vector<engine::Color> _colors;    // each character's, from the mark-up or the label
};
