#pragma once

// Small helpers the login bonus's screens share: a typed part by path, text filling and the
// title picture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace LoginBonusParts {

// The component of the object at the slash path below root; null when either is missing.
template <class T>
T* Find(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

// Every `from` in text replaced by `to`.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The calendar's title picture on `title`; its written stand-in "default" shows only while
// there is none.
inline void ShowTitle(engine::SpriteRenderer* title,
                      const std::shared_ptr<engine::Sprite>& sprite) {
  if (!title) return;
  title->SetSprite(sprite);
  if (engine::SceneObject* fallback = title->gameObject()->Find("default"))
    fallback->SetActive(!sprite);
}

}  // namespace LoginBonusParts
