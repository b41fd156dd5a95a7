// The two-field panel: sends "dbg_param" = field 1 + "," + field 2.
#pragma once

#include <string>

#include "debug/panel/DebugInputBase.h"

// Template properties beside the panel's: "inputLabel1", "defaultInputText1", "inputWidth1",
// "inputLabel2", "defaultInputText2", "inputWidth2". The two default texts hold the fields'
// live contents.
class DebugInputTwoParam : public DebugInputPanel {
 public:
  DebugInputTwoParam() : DebugInputPanel(250, 0) {}
  void OnGUI() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _inputLabel1;
  std::string _defaultInputText1;
  int32_t _inputWidth1 = 200;
  std::string _inputLabel2;
  std::string _defaultInputText2;
  int32_t _inputWidth2 = 200;

 protected:
  void Go() override;
};
