// The painted parts of a page: strips as wide as the view, painted when they come near it and
// kept while they stay near, so scrolling only draws pictures that exist.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/web/PageCanvas.h"

namespace engine {

class Renderer;
class Texture;
class WebPage;

class PageTiles {
 public:
  static constexpr int kStripHeight = 256;  // device px

  // Drops every strip (the page, its layout or the scale changed).
  void Clear();
  // Takes the strips the page's worker painted, and asks it for those still missing, `width`
  // px wide: first those device rows [top, top + height) cross, then one either side of them
  // for the next frames' scrolling; drops the strips further away.
  void Prepare(WebPage& page, int width, int top, int height);
  // Every strip device rows [top, top + height) cross is painted.
  bool Covers(int top, int height) const;
  // Draws the strips onto the device rectangle `view`, the page's device row `top` at its top;
  // a strip not painted yet shows as the page's background.
  void Draw(Renderer& renderer, const Rect& view, int top, PageColor background) const;
  int count() const { return static_cast<int>(_strips.size()); }

 private:
  bool Has(int index) const;

  struct Strip {
    int index = 0;
    std::shared_ptr<Texture> picture;
  };

  std::vector<Strip> _strips;
  int _width = 0;
};

}  // namespace engine
