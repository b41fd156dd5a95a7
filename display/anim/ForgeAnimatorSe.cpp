// Plays the effect the animation picks.
#include "display/anim/ForgeAnimatorSe.h"

#include <cmath>

#include "display/sound/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"

void ForgeAnimatorSe::OnPlaySEFormAnimator() {
  // Halves round up: 1.5 gives 2, 1.49 gives 1, -0.5 gives 0 and -0.6 gives -1.
  const double index = std::floor(static_cast<double>(_SeIndex) + 0.5);
  Common::Log("OnAnimatorCallback:" + std::to_string(static_cast<long long>(index)) +
              "  _SeIndex:" + std::to_string(_SeIndex));
  // The range is tested on the double, before the cast to size_t, which a negative value must not
  // reach. An index outside the list plays nothing.
  if (index < 0.0 || index >= static_cast<double>(_SeAry.size())) return;
  AudioManager::PlaySe(_SeAry[static_cast<size_t>(index)], _se_group, false, {});
}

bool ForgeAnimatorSe::OnMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "OnPlaySEFormAnimator") {
    OnPlaySEFormAnimator();
    return true;
  }
  // Only the `_SeIndex` curve is taken; any other animated field returns false as not handled. The
  // event plays whatever value was set last.
  if (method == "SetAnimatedFloat" && arg.text == "_SeIndex") {
    _SeIndex = static_cast<float>(arg.number);
    return true;
  }
  return false;
}

void ForgeAnimatorSe::ReadProperties(const engine::PropertyReader& reader) {
  _SeIndex = reader.GetFloat("SeIndex", _SeIndex);
  // An absent property leaves the current list or group as it was.
  if (reader.Has("SeAry")) _SeAry = reader.GetStringList("SeAry");
  if (reader.Has("SeGroup")) _se_group = reader.GetString("SeGroup", "");
}

PITCH_REGISTER_COMPONENT(ForgeAnimatorSe)
