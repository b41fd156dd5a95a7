// The UI text's listing with UITextMgr for its lifetime and its font-rebuild notice.
#include "display/text/KstUIText.h"

#include "display/text/UITextMgr.h"
#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(KstUIText)

void KstUIText::Awake() {
  engine::TextLabel::Awake();
  UITextMgr::GetInstance()->AddKstUIText(this);
}

void KstUIText::OnDestroy() {
  engine::TextLabel::OnDestroy();
  UITextMgr::GetInstance()->RemoveKstUIText(this);
}

void KstUIText::FontTextureChanged() {
  // The engine's labels draw from the rebuilt glyph pictures on their next frame; only the
  // notice is kept.
  ++_font_texture_changes;
}
