// The one-field panels: send the typed value, jump to a typed scene, try a sound effect.
#pragma once

#include <string>

#include "debug/panel/DebugInputBase.h"
#include "engine/time/Routine.h"

// Queued request "php1" to `_url`: every fixed field, then `_inputParamKey` = the typed text
// (replacing a fixed field of that name).
class DebugInputOneParam : public DebugInputPanel {
 public:
  DebugInputOneParam() : DebugInputPanel(250, 10) {}

 protected:
  void Go() override;
};

// Plain GET to `_url`: "user_id", the fixed pairs in order, then `_inputParamKey`.
class DebugInputOneParam2 : public DebugInputPanel {
 public:
  DebugInputOneParam2() : DebugInputPanel(250, 10) {}

 protected:
  void Go() override;
};

// As DebugInputOneParam, the field holding today's date "yyyyMMdd" of the game clock; at the
// change of day the field takes the new date, dropping what was typed.
class DebugUpdateRanking : public DebugInputOneParam {
 public:
  void Update() override;
  std::string _oldTimeText;

 protected:
  std::string InitialText() const override;
};

// Loads the typed scene address.
class DebugInputOneParam_JumpScene : public DebugInputPanel {
 public:
  DebugInputOneParam_JumpScene() : DebugInputPanel(250, 1000) {}

 protected:
  void Go() override;
  void OnEmptyText() override;
};

// Plays "se_" + the typed whole number with at least four digits; another text does nothing.
class DebugInputSETest : public DebugInputPanel {
 public:
  DebugInputSETest() : DebugInputPanel(250, 10) { _defaultInputText = "1"; }
  static std::string EffectName(int32_t number);
  engine::Routine PlaySE(std::string name);

 protected:
  void Go() override;
};

// Takes a cell of the page layout and draws nothing.
class DebugInputDummy : public DebugInputBase {};
