// Listing and unlisting UI texts, and the font-rebuild listener passed on to each of them.
#include "display/text/UITextMgr.h"

#include <algorithm>

#include "display/text/KstUIText.h"
#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/text/Font.h"

UITextMgr::UITextMgr() {
  engine::Engine* engine = engine::Engine::Current();
  _renderer = engine ? engine->renderer() : nullptr;
  if (!_renderer) return;  // headless logic runs without fonts to listen to
  _listener = _renderer->fonts().AddTextureRebuiltListener(
      [this, alive = std::weak_ptr<bool>(_alive)](engine::Font& font) {
        if (alive.lock()) OnTextureRebuilt(font);
      });
}

UITextMgr::~UITextMgr() {
  _alive.reset();
}

void UITextMgr::Free() {
  Unsubscribe();
  FreeInstance();
}

void UITextMgr::Unsubscribe() {
  // Only while that renderer is still the current one: an old one may be gone.
  engine::Engine* engine = engine::Engine::Current();
  if (_listener != 0 && engine && engine->renderer() == _renderer)
    _renderer->fonts().RemoveTextureRebuiltListener(_listener);
  _listener = 0;
  _renderer = nullptr;
}

void UITextMgr::AddKstUIText(KstUIText* text) {
  if (text) _ui_text_list.emplace_back(text);
}

void UITextMgr::RemoveKstUIText(KstUIText* text) {
  std::erase_if(_ui_text_list, [](const auto& t) { return !t; });
  auto it = std::find_if(_ui_text_list.begin(), _ui_text_list.end(),
                         [&](const auto& t) { return t.get() == text; });
  if (it != _ui_text_list.end()) _ui_text_list.erase(it);
}

std::size_t UITextMgr::Count() const {
  return static_cast<std::size_t>(std::count_if(_ui_text_list.begin(), _ui_text_list.end(),
                                                [](const auto& t) { return bool(t); }));
}

void UITextMgr::FontTextureChanged() {
  const auto texts = _ui_text_list;  // a text may unregister itself while notified
  for (const auto& t : texts) {
    if (KstUIText* text = t.get()) text->FontTextureChanged();
  }
}

void UITextMgr::OnTextureRebuilt(engine::Font& /*font*/) {
  FontTextureChanged();
}
