// Animation templates made from loaded sprite-animation bundles.

#include "assets/load/SspTemplates.h"

#include <optional>
#include <vector>

#include "engine/anim/SpriteAnimData.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace GameLib {

namespace {

// Callers of the shelf leave this prefix out: Get with "walk" looks for the entry "prefab/walk".
constexpr std::string_view kTemplateFolder = "prefab/";

// Gives "c" for "a/b/c", and the whole text when there is no slash. The result is a view into
// `path`, so it must not outlive that text.
std::string_view LastPart(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The bundle's picture of each slot, in the data's slot order (missing ones stay empty).
std::vector<std::shared_ptr<engine::Texture>> SlotTextures(const engine::SpriteAnimData& data,
                                                           const AssetBundle& bundle) {
  std::vector<std::shared_ptr<engine::Texture>> slots;
  for (const std::string& slot : data.textures) {
    std::shared_ptr<engine::Texture> found;
    for (const auto& sprite : bundle.sprites()) {
      const auto& texture = sprite->texture();
      // Only the last part of the texture's name is compared, so folders do not matter, and the
      // first match in the bundle's sprite order wins.
      if (texture && LastPart(texture->name()) == slot) {
        found = texture;
        break;
      }
    }
    // Pushed even when nothing was found, because leaving out an empty slot would shift the later
    // textures to wrong indices.
    slots.push_back(std::move(found));
  }
  return slots;
}

}  // namespace

// The label and entry name are joined into one text for Parse, as in "bundle: prefab/walk". Data
// that does not parse gives null, which MakeSspTemplate passes on as no object.
std::shared_ptr<const engine::SpriteAnimData> ReadSspTemplateData(const AssetBundle::Asset& entry,
                                                                  std::string_view label) {
  std::optional<engine::SpriteAnimData> data =
      engine::SpriteAnimData::Parse(entry.bytes, std::string(label) + ": " + entry.name);
  if (!data) return nullptr;
  return std::make_shared<const engine::SpriteAnimData>(std::move(*data));
}

engine::SceneObject* MakeSspTemplate(const AssetBundle& bundle, std::string_view entry_name,
                                     std::shared_ptr<const engine::SpriteAnimData> data,
                                     engine::SceneObject* parent) {
  // Checked before the object is created, so failed data leaves no empty object under the parent.
  if (!data) return nullptr;
  engine::SceneObject* obj = engine::CreateObject(std::string(LastPart(entry_name)), parent);
  // Done in a statement of its own because the next line moves `data` away, and the order in which
  // call arguments are evaluated is not fixed.
  auto slots = SlotTextures(*data, bundle);
  obj->AddComponent<engine::SpriteAnimation>()->SetData(std::move(data), std::move(slots));
  return obj;
}

engine::SceneObject* MakeSspTemplate(const AssetBundle& bundle, const AssetBundle::Asset& entry,
                                     std::string_view label, engine::SceneObject* parent) {
  return MakeSspTemplate(bundle, entry.name, ReadSspTemplateData(entry, label), parent);
}

// The worker gets its own shared pointer to the state and never touches this object. The count
// goes up before the start, since ReadAll takes it down again and may finish at once. After the
// start the state belongs to the worker until it is joined.
SspTemplateRead::SspTemplateRead(std::shared_ptr<const AssetBundle> bundle, std::string label,
                                 std::vector<AssetBundle::Asset> entries)
    : _bundle(std::move(bundle)), _shared(std::make_shared<Shared>()) {
  _shared->label = std::move(label);
  _shared->entries = std::move(entries);
  _under_way.fetch_add(1, std::memory_order_relaxed);
  // Without a thread of its own the read is done at once.
  if (!_worker.Start([shared = _shared] { ReadAll(*shared); }, "SspTemplateRead"))
    ReadAll(*_shared);
}

SspTemplateRead::~SspTemplateRead() {
  _worker.Join();
}

// Adds one read per entry in the same order, with null data for one that failed. The flag is
// stored with release order after the reads are complete, so a thread that sees it through an
// acquire load also sees them.
void SspTemplateRead::ReadAll(Shared& shared) {
  for (const AssetBundle::Asset& entry : shared.entries)
    shared.reads.push_back({entry.name, ReadSspTemplateData(entry, shared.label)});
  shared.entries.clear();
  shared.read.store(true, std::memory_order_release);
  _under_way.fetch_sub(1, std::memory_order_relaxed);
}

// Waits for the worker first, so calling it early blocks the caller. Failed reads are skipped, so
// the result can be shorter than the list of entries. The data is moved out and the reads cleared,
// so a second call returns an empty list.
std::vector<engine::SceneObject*> SspTemplateRead::Build(engine::SceneObject* parent) {
  _worker.Join();
  std::vector<engine::SceneObject*> objects;
  for (Read& read : _shared->reads) {
    if (engine::SceneObject* obj =
            MakeSspTemplate(*_bundle, read.entry_name, std::move(read.data), parent))
      objects.push_back(obj);
  }
  _shared->reads.clear();
  return objects;
}

SspTemplateShelf::~SspTemplateShelf() {
  // The templates go with their holder.
  if (_holder) engine::Destroy(_holder.get());
}

// The holder is made when first needed and set inactive before a template is put under it. It is
// also exempted from scene unloading, as the shelf's entries are meant to be used across scenes.
engine::SceneObject* SspTemplateShelf::Holder() {
  if (!_holder) {
    engine::SceneObject* holder = engine::CreateObject("SspTemplates");
    holder->SetActive(false);
    engine::DontDestroyOnLoad(holder);
    _holder = holder;
  }
  return _holder.get();
}

// Templates are kept by bundle name and template name, and made on the first request. Failures are
// not remembered, so a missing or unreadable entry is looked up again on the next call. The object
// returned stays the shelf's own.
const engine::SceneObject* SspTemplateShelf::Get(const std::shared_ptr<AssetBundle>& bundle,
                                                 std::string_view name) {
  Prune();
  if (!bundle) return nullptr;
  auto key = std::make_pair(bundle->name(), std::string(name));
  if (auto it = _shelf.find(key); it != _shelf.end()) {
    // A bundle loaded again after a release gets templates of its own.
    if (it->second.bundle.lock() == bundle && it->second.obj) return it->second.obj.get();
    if (it->second.obj) engine::Destroy(it->second.obj.get());
    _shelf.erase(it);
  }
  const std::string entry_name = std::string(kTemplateFolder) + std::string(name);
  const AssetBundle::Asset* entry = bundle->Find(entry_name, AssetBundle::Kind::Json);
  if (!entry) return nullptr;
  engine::SceneObject* obj = MakeSspTemplate(*bundle, *entry, bundle->name(), Holder());
  if (!obj) return nullptr;
  // Held refers to the bundle weakly, so the shelf does not keep a released bundle loaded; Prune
  // relies on this to notice the release.
  _shelf.emplace(std::move(key), Held{bundle, obj});
  return obj;
}

// Drops an entry when its bundle or its object is gone, destroying the object if it is still
// there. The loop steps on with the iterator erase returns, because the erased one is no longer
// valid.
void SspTemplateShelf::Prune() {
  for (auto it = _shelf.begin(); it != _shelf.end();) {
    if (!it->second.bundle.expired() && it->second.obj) {
      ++it;
      continue;
    }
    if (it->second.obj) engine::Destroy(it->second.obj.get());
    it = _shelf.erase(it);
  }
}

}  // namespace GameLib
