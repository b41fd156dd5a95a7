// The default sprite-animation shaders.
#include "display/anim/SspShaderData.h"

namespace GameLib {

const SspShaderData& SspShaderData::DefaultSspShader() {
  // The initializer runs once, on the first call, even when threads race for it; later calls
  // return the same object with its four names filled in.
  static const SspShaderData s_default_ssp_shader = [] {
    SspShaderData data;
    data.LoadShaderData();
    return data;
  }();
  return s_default_ssp_shader;
}

void SspShaderData::LoadShaderData() {
  _add = "Custom/SpriteAnim5/Add";
  _mix = "Custom/SpriteAnim5/Mix";
  _mul = "Custom/SpriteAnim5/Mul";
  _sub = "Custom/SpriteAnim5/Sub";
}

}  // namespace GameLib
