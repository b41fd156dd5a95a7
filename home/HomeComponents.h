#pragma once

// Links the home shell's template component types (the web page window) into the template
// registry; the app and the home tests call it.
void RegisterHomeComponents();
