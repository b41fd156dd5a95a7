// TextUnitBase, the text-label interface Common's scene helpers call, so foundation/ can set
// label texts and sorting without depending on the display kit.

#pragma once

// What Common's scene helpers need of a text label component (the display kit's TextUnit
// derives from this), so foundation/ does not include the display kit.

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

class TextUnitBase : public engine::Component {
 public:
  // line > 0: a line break every `line` characters; digit != 0: an integer text gets
  // thousands separators.
  virtual void SetText(std::string_view text, int32_t line, int32_t digit) = 0;
  virtual void SetSortingLayer(std::string_view sorting_layer_name, int32_t sorting_order) = 0;
  virtual int32_t GetSortingOrder() const = 0;
  virtual void SetSortingOrder(int32_t sorting_order) = 0;
  // The label lays out the rich-text tags of its texts. Labels show text as written unless
  // told: only texts made with markup turn it on, never names or other players' words.
  void UseMarkup();
};
