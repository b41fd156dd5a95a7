// The panels of caption and "go" only: test calls on the account, the push choice and the
// scene tutorials' progress.
#pragma once

#include <cstdint>

#include "debug/panel/DebugInputBase.h"

// Plain GET to `_url` with "user_id", "dbg_type" and "dbg_param". Template properties beside
// the panel's: "dbgType", "dbgParam".
class DebugFncBaseButton : public DebugInputPanel {
 public:
  DebugFncBaseButton() : DebugInputPanel(350, 0) { _url = "web/test/user_param_change.php"; }
  void ReadProperties(const engine::PropertyReader& reader) override;
  int32_t _dbg_type = 0;
  int32_t _dbg_param = 0;

 protected:
  void Go() override;
};

// A GET of `_url` with the user id, then a queued request to `_url`; drawn at the screen's left.
class DebugFirstScout : public DebugInputPanel {
 public:
  DebugFirstScout() : DebugInputPanel(400, 0, true) {}

 protected:
  DebugFirstScout(int32_t label_width) : DebugInputPanel(label_width, 0, true) {}
  void Go() override;
};

// The same call to the test server's vote-ranking update path (`_url`).
class DebugVoteRankingUpdate : public DebugFirstScout {
 public:
  DebugVoteRankingUpdate() : DebugFirstScout(200) {}
};

// Deletes the account on the server (a GET of `_url` with the user id); once that is done,
// the device forgets it too: "user_data.dat" and the local user files go.
class DebugInputUserDelButton : public DebugInputPanel {
 public:
  DebugInputUserDelButton() : DebugInputPanel(200, 0, true) { _url = "web/test/user_del.php"; }

 protected:
  void Go() override;
};

// Flips the push-notification choice; the caption ends in the choice ("True" / "False").
class DebugNotification : public DebugInputPanel {
 public:
  DebugNotification() : DebugInputPanel(350, 0) {}
  void OnGUI() override;

 protected:
  void Go() override;
};

// Queued request "php1" to `_url`: every scene id in table order ("scene_id_ary") with a
// "100" for each ("num_ary"), or no fields with the reset flag. Template property beside the
// panel's: "resetFlg".
class DebugSceneTutorial : public DebugInputPanel {
 public:
  DebugSceneTutorial() : DebugInputPanel(400, 0) {}
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnGUI() override;
  bool _resetFlg = false;

 protected:
  void Go() override;
};

// Forgets the account on this device: "user_data.dat" and the local user files.
void DeleteLocalAccount();
