// The panels that try the posting service: post a typed text, open the service's menu.
#pragma once

#include "debug/panel/DebugInputBase.h"

// Posts the typed text through the game's own posting routine (the link by PIN first when
// none is held, then the confirmation showing the text itself), run on the panel.
class DebugInputOneParam_post : public DebugInputPanel {
 public:
  DebugInputOneParam_post() : DebugInputPanel(250, 1000) {}

 protected:
  void Go() override;
};

// Opens the posting service's menu (link or unlink), run on the panel.
class DebugInputOneParam_post_menu : public DebugInputPanel {
 public:
  DebugInputOneParam_post_menu() : DebugInputPanel(250, 0) {}

 protected:
  void Go() override;
};
