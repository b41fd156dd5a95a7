/*
 * Finds the sprite renderer of a navigator's face in Awake and swaps its sprite on request. The
 * properties have to be read before Awake, because the child's name decides where the renderer is
 * looked up; without a renderer both setters do nothing.
 */
#include "startup/splash/NaviFace.h"

#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(NaviFace)

void NaviFace::ReadProperties(const engine::PropertyReader& reader) {
  _face_name = reader.GetString("face", _face_name);
  _msg = reader.GetString("msg", _msg);
}

void NaviFace::Awake() {
  // An empty name means the object itself, but a name that matches no child leaves the renderer
  // null rather than falling back to the object's own.
  engine::SceneObject* face = _face_name.empty() ? gameObject() : gameObject()->Find(_face_name);
  _renderer_face = face ? face->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!_renderer_face) engine::LogWarning("NaviFace: no face renderer on " + gameObject()->name());
}

void NaviFace::SetSprite(const std::string& sheet_path) {
  if (_renderer_face) _renderer_face->SetSprite(SpriteManager::SetSprite(sheet_path, 0));
}

void NaviFace::SetSprite(const std::pair<std::string, std::string>& path_name) {
  if (_renderer_face) _renderer_face->SetSprite(SpriteManager::SetSprite(path_name));
}
