// The list of UI texts told when a font's glyph texture is rebuilt.
#pragma once

// Keeps the UI texts that want to hear when a font's glyph texture is rebuilt, and passes the
// notice on to each of them. It listens to the renderer's fonts from its creation until the
// global reset frees it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "foundation/singleton/Singleton.h"

class KstUIText;

namespace engine {
class Font;
class Renderer;
}  // namespace engine

class UITextMgr : public Singleton<UITextMgr> {
 public:
  UITextMgr();
  ~UITextMgr() override;
  UITextMgr(const UITextMgr&) = delete;
  UITextMgr& operator=(const UITextMgr&) = delete;

  // Appends the text (a text may be listed more than once).
  void AddKstUIText(KstUIText* text);
  // Removes its first listing; nothing when it is not listed.
  void RemoveKstUIText(KstUIText* text);
  // Listed texts that still exist.
  std::size_t Count() const;
  // Tells every listed text, in list order, that its font texture changed.
  void FontTextureChanged();
  // The fonts' notice: any font counts.
  void OnTextureRebuilt(engine::Font& font);
  // Withdraws from the fonts' notice, then frees the instance.
  void Free() override;

 private:
  void Unsubscribe();

  std::vector<engine::ObjRef<KstUIText>> _ui_text_list;
  engine::Renderer* _renderer = nullptr;  // whose fonts it listens to
  int _listener = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
