/*
 * Go starts one routine of the posting code on the panel and leaves the rest to it; the typed text
 * is handed over as it stands, an empty one too.
 */
#include "debug/panel/DebugPostingPanels.h"

#include <optional>

#include "engine/scene/ComponentRegistry.h"
#include "social_data/posting/PostingMenuDlg.h"
#include "social_data/posting/PostingMgr.h"

PITCH_REGISTER_COMPONENT(DebugInputOneParam_post)
PITCH_REGISTER_COMPONENT(DebugInputOneParam_post_menu)

void DebugInputOneParam_post::Go() {
  StartRoutine(PostingMgr::GetInstance()->PostStatusText(_inputText, std::nullopt, "", nullptr),
               "PostStatusText");
}

void DebugInputOneParam_post_menu::Go() {
  StartRoutine(PostingMenuDlg::CreatePostingMenuDlg_Coroutine(nullptr), "PostingMenuDlg");
}
