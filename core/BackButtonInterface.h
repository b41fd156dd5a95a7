#pragma once

// A target of the device back key. Scene managers implement it, so it lives below the UI kit;
// the back-key controller (ui/back/BackButtonCtrl.h) names it `BackButtonCtrl::BackButtonInterface`
// and keeps its ordered target list of these.
class BackButtonInterface {
 public:
  virtual void BackButtonFunc() = 0;

 protected:
  ~BackButtonInterface() = default;
};
