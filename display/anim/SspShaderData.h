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

  // The one shared instance, its shaders looked up on first use. Whether animations take
  // them is the install information's (InstallMgr::IsUseSspDefaultShader).
  static const SspShaderData& DefaultSspShader();

 private:
  void LoadShaderData();
};

}  // namespace GameLib
