// The text label of 2D screens: text, colour and sorting re-applied each frame, three ways of
// wrapping, and an optional outline.
#pragma once

// The text label of 2D screens: keeps its text, colour, sorting layer and order in fields and
// puts them on the engine text label of the same object every frame (so writing `_text` shows
// on the next frame), draws an optional four-way outline with four copies behind it, and
// gives three ways of setting a text (hard wrap; colour markers and "@" breaks; word wrap).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/components/Drawable.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"

namespace engine {
class Font;
class SceneObject;
class TextLabel;
enum class TextAlignment;
enum class TextAnchor;
}  // namespace engine

class TransUnit2D;

class TextUnit : public TextUnitBase {
 public:
  // Outline copy offsets in hundredths of a unit, in copy order.
  static constexpr std::array<engine::Vec3, 4> _font_positions{{
      {-0.75f, -0.75f, 0.0f},
      {0.75f, -0.75f, 0.0f},
      {0.75f, 0.75f, 0.0f},
      {-0.75f, 0.75f, 0.0f},
  }};

  // a_line > 0: a line break in front of every a_line-th character; a_digit: a text that
  // parses as a 32-bit integer is written "#,0".
  void SetText(std::string_view a_text, int32_t a_line = 0, int32_t a_digit = 0) override;
  // Colour markers ("#RED#" ... "#COLOR#"), "@"/"＠" breaks, else a wrap every a_line units.
  void SetText2(std::string_view a_text, int32_t a_line = 0, int32_t a_digit = 0);
  // Drops "@", then breaks at the first space at or after every a_line-th character.
  void SetText3(std::string_view a_text, int32_t a_line = 0, int32_t a_digit = 0);

  void SetColor(engine::Color color);
  void SetColor(float r, float g, float b, float a, float edge_r, float edge_g, float edge_b,
                float edge_a);
  engine::Color GetColor() const { return _color; }
  engine::Color GetColorEdge() const { return _color_edge; }
  void SetSize(int32_t size);
  void SetFont(std::shared_ptr<engine::Font> font);
  void SetAlignment(engine::TextAlignment alignment, engine::TextAnchor anchor);

  void SetSortingLayer(std::string_view sorting_layer_name, int32_t sorting_order) override;
  void SetSortingOrder(int32_t sorting_order) override;
  int32_t GetSortingOrder() const override { return _sorting_order; }
  const std::string& GetSortingLayerName() const { return _sorting_layer_name; }
  // Every active label in the object and its active descendants moves to the layer, each
  // keeping its own order.
  static void SetSortingLayer(engine::SceneObject* a_obj_target, std::string_view a_layer_name);

  // World box of the shown text; a `_text` written since the last frame is measured.
  engine::Bounds GetTextBounds();

  // The label's engine text label (made with the unit) and the outline copies.
  engine::TextLabel* textMesh() const { return _text_mesh.get(); }
  int edgeCount() const;
  engine::TextLabel* edgeMesh(int index) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // "text", "color", "colorEdge", "edge", "sortingLayer", "sortingOrder".
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _text;
  bool _edge_flg = false;
  engine::ObjRef<TransUnit2D> _trans;

 protected:
  // Makes the four outline copies under the label.
  void GenerateTextMeshes(engine::TextLabel* baseTextMesh);
  // Copies the font settings and the text of one label to another.
  static void UpdateFont(const engine::TextLabel* baseTextMesh, engine::TextLabel* newTextMesh);

 private:
  void Show(std::string text);
  void ApplySorting();
  void RefreshEdges();

  std::string _sorting_layer_name = "Default";
  int32_t _sorting_order = 0;
  engine::Color _color = engine::Color::Black();
  engine::Color _color_edge = engine::Color::White();
  engine::ObjRef<engine::TextLabel> _text_mesh;
  std::array<engine::ObjRef<engine::TextLabel>, 4> _text_mesh_edge;
};
