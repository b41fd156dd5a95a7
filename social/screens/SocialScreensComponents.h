// The start-up call that makes social/screens/' components and scenes known by name.
#pragma once

// Registers the help buttons, the treatment scene's rows and dialogs, the transfer window, the
// settings window and the push consent, registers the scene "treatment" and fills the caution
// scene's push consent hook. Called once at start-up by the app and by this folder's tests
// (more calls do nothing).
void RegisterSocialScreensComponents();
