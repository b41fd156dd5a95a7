// The on/off marker: finding its two images and enabling the drawable of the one that matches.
#include "ui/scene/OnOffBehaviour.h"

#include "engine/draw/components/Drawable.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(OnOffBehaviour)

namespace {

void ShowRenderer(engine::SceneObject* obj, bool show) {
  if (!obj) return;
  if (auto* renderer = obj->GetComponent<engine::Drawable>()) renderer->SetEnabled(show);
}

}  // namespace

void OnOffBehaviour::setOn(bool isOn) {
  _isOn = isOn;
  setImage(isOn);
}

void OnOffBehaviour::setImage(bool isOn) {
  ShowRenderer(_on.get(), isOn);
  ShowRenderer(_off.get(), !isOn);
  _shownOn = isOn;
  _isFirstSet = true;
}

void OnOffBehaviour::SetImages(engine::SceneObject* on, engine::SceneObject* off) {
  _on = on;
  _off = off;
}

void OnOffBehaviour::Start() {
  if (!_isFirstSet) setOn(false);
}

void OnOffBehaviour::Awake() {
  for (auto [path, slot] : {std::pair{&_on_path, &_on}, std::pair{&_off_path, &_off}}) {
    if (path->empty()) continue;
    *slot = gameObject()->Find(*path);
    if (!*slot)
      engine::LogError("OnOffBehaviour: no image \"" + *path + "\" under " + gameObject()->Path());
  }
  // Set while its window was hidden, before it knew its images.
  if (_isFirstSet) setImage(_shownOn);
}

void OnOffBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  _on_path = reader.GetString("on", "");
  _off_path = reader.GetString("off", "");
}
