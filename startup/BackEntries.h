// The start-up screens' back-key entries that must go when their window goes.
#pragma once

struct BackButtonAction;

// Takes the entry registered for the action off the back key, if there is one (a window
// destroyed while its entry is registered would leave a close of a window that is gone).
void ForgetBackAction(const BackButtonAction& action);
