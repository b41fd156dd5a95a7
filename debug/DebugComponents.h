// The debug tools' template component types and scenes.
#pragma once

// Every panel, page and scene manager of the debug tools, for the templates.
void RegisterDebugComponents();
// The scenes "debug", "debug_chara", "debug_chara_check" and "debug_check_action" on the current
// engine (its layout with the manager on the root).
void RegisterDebugScenes();
