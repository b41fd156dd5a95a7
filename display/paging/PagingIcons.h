// The page indicator icon rows of the paging kit: a row of on/off icons centred on the object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace Paging {

// Icons made from a template, one per page, spaced `icon_width` apart around the object
// (shifted by `offset_x`); one of them is on.
class PagingIconRow : public engine::Component {
 public:
  void Setup(int iconNum);
  void SetIconOn(int index);
  const std::vector<engine::ObjRef<engine::SceneObject>>& GetIcons() const { return _list; }

 protected:
  PagingIconRow(std::string a_template, float a_icon_width, float a_offset_x)
      : _template(std::move(a_template)), _icon_width(a_icon_width), _offset_x(a_offset_x) {}

 private:
  std::string _template;
  float _icon_width;
  float _offset_x;
  std::vector<engine::ObjRef<engine::SceneObject>> _list;
};

class OwnerRoomBannerPagingIcons : public PagingIconRow {
 public:
  static constexpr float ICON_WIDTH = 0.18f;
  OwnerRoomBannerPagingIcons() : PagingIconRow("Prefabs/Paging/OnOffIcon2", ICON_WIDTH, 0.16f) {}
};

class UtilPagingIcons : public PagingIconRow {
 public:
  static constexpr float ICON_WIDTH = 0.24f;
  UtilPagingIcons() : PagingIconRow("Prefabs/Paging/OnOffIcon", ICON_WIDTH, 0.0f) {}
};

}  // namespace Paging
