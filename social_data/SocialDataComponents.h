// The start-up call that makes social_data/'s scene components known to templates by name.
#pragma once

// Registers the record store, the action-point gauge and the posting dialogs. Called once at
// start-up by the app and by this folder's tests (more calls do nothing).
void RegisterSocialDataComponents();
