#pragma once

// Animation templates of sprite-animation bundles: an entry of a bundle's "prefab" folder, read
// as sprite-animation data, becomes a hidden object named as the entry with a player on it, its
// texture slots filled from the bundle's pictures of the same names. Players copy these
// objects (SSPUnit::LoadFile_fromResourceObj); the templates themselves never play.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "assets/bundle/AssetBundle.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace GameLib {

// The template of one animation entry under `parent`; null (logged, naming `label`) when the
// entry does not read as sprite-animation data.
engine::SceneObject* MakeSspTemplate(const AssetBundle& bundle, const AssetBundle::Asset& entry,
                                     std::string_view label, engine::SceneObject* parent);

// The templates the asset manager hands out, built once per loaded bundle and kept under a
// hidden object that lives across scenes. A template goes once its bundle has left the bank.
class SspTemplateShelf {
 public:
  SspTemplateShelf() = default;
  SspTemplateShelf(const SspTemplateShelf&) = delete;
  SspTemplateShelf& operator=(const SspTemplateShelf&) = delete;
  ~SspTemplateShelf();

  // The template of the entry "prefab/<name>" of the bundle; null when it has none.
  const engine::SceneObject* Get(const std::shared_ptr<AssetBundle>& bundle,
                                 std::string_view name);
  // Drops the templates of bundles the bank no longer holds.
  void Prune();
  size_t size() const { return _shelf.size(); }

 private:
  struct Held {
    std::weak_ptr<AssetBundle> bundle;
    engine::ObjRef<engine::SceneObject> obj;
  };
  engine::SceneObject* Holder();

  engine::ObjRef<engine::SceneObject> _holder;
  // By (bundle name, animation name).
  std::map<std::pair<std::string, std::string>, Held, std::less<>> _shelf;
};

}  // namespace GameLib
