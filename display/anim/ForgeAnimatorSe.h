// ForgeAnimatorSe: a sound effect chosen and started by the animation of its object.
#pragma once

// The animation sets `_SeIndex` (curve "field:_SeIndex") and calls "OnPlaySEFormAnimator";
// the component plays entry round(_SeIndex) (halves up) of `_SeAry` in `SeGroup`.
// Template properties: "SeIndex", "SeAry" (list of effect names), "SeGroup".

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ForgeAnimatorSe : public engine::Component {
 public:
  const std::vector<std::string>& GetSeAry() const { return _SeAry; }
  void SetSeAry(std::vector<std::string> ary) { _SeAry = std::move(ary); }
  const std::optional<std::string>& SeGroup() const { return _se_group; }
  void SetSeGroup(std::optional<std::string> group) { _se_group = std::move(group); }

  // The animation event.
  void OnPlaySEFormAnimator();

  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _SeIndex = 0.0f;
  std::vector<std::string> _SeAry;

 private:
  std::optional<std::string> _se_group;
};
