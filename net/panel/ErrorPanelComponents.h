// Start-up registration of the error panel components by template name.
#pragma once

// Links the template names of the error panel components ("ErrorPanel", "ErrorPanelUpdate",
// "ErrorPanelGeneralPurpose", "ErrorPanelButton"). Call it once at start-up.
void RegisterErrorPanelComponents();
