// GameLib::SspShaderData: the four default shaders of sprite animations, by blend kind.
#pragma once

#include <string>

namespace GameLib {

class SspShaderData {
 public:
  std::string _add;
  std::string _mix;
  std::string _mul;
  std::string _sub;

  // The one shared instance, its shaders looked up on first use.
  static const SspShaderData& DefaultSspShader();
  // Whether sprite animations take these shaders; set from the install information.
  static bool UseDefaultShader() { return s_use_default; }
  static void SetUseDefaultShader(bool on) { s_use_default = on; }

 private:
  void LoadShaderData();
  static inline bool s_use_default = false;
};

}  // namespace GameLib
