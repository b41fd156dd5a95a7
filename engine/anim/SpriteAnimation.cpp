// Playing sprite animations: ranges, play counts, user data, the play end, the material
// table with its quick swaps, and the part objects' poses.
#include "engine/anim/SpriteAnimation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Plays sprite animation data by posing one child object per part. SetData comes first, then
// Startup builds the child objects and material table, then Play picks a clip and frame range.
// From there Advance moves the fractional _frame, and each step goes through FireUserData for the
// frames passed and ApplyPose for the picture. ApplyPose looks up textures by material name in
// _materials, so QuickSwap changes the look without touching the data. A finite play finishes in
// End, which may destroy the controlled object.
constexpr SpriteBlend kBlends[] = {SpriteBlend::Add, SpriteBlend::Mix, SpriteBlend::Mul,
                                   SpriteBlend::Sub};

// The switch has no default; Mix falls out of it to the final return, and so would a value outside
// the enum, so plain blending is the fallback.
BlendMode DrawnBlend(SpriteBlend blend) {
  switch (blend) {
    case SpriteBlend::Add:
      return BlendMode::Add;
    case SpriteBlend::Mul:
      return BlendMode::Multiply;
    case SpriteBlend::Sub:
      return BlendMode::Subtract;
    case SpriteBlend::Mix:
      break;
  }
  return BlendMode::Blend;
}
}  // namespace

void SpriteAnimation::SetData(std::shared_ptr<const SpriteAnimData> data,
                              std::vector<std::shared_ptr<Texture>> textures) {
  _data = std::move(data);
  _textures = std::move(textures);
  // Startup indexes _textures by data slot, so the list is brought to exactly one entry per slot:
  // with three slots and two textures the third becomes null, and surplus textures are dropped.
  if (_data) _textures.resize(_data->textures.size());
}

// Can be called again: everything built by an earlier call is thrown away first, so no second set
// of part objects appears.
void SpriteAnimation::Startup() {
  for (ObjRef<SceneObject>& part : _part_objects)
    if (SceneObject* obj = part.get()) DestroyImmediate(obj);
  _part_objects.clear();
  _materials.clear();
  // Keys hold cell numbers of the earlier data, which may mean other rectangles in the data set
  // since.
  _cell_sprites.clear();
  if (!_data) {
    LogError("SpriteAnimation on " + gameObject()->name() + ": no data");
    return;
  }
  // Materials are laid out slot by slot in kBlends order, so slot 2 with Mix sits at 2 * 4 + 1 =
  // 9. The positions kept by SetupQuickSwap depend on the table's order staying the same.
  for (size_t slot = 0; slot < _data->textures.size(); ++slot)
    for (SpriteBlend blend : kBlends)
      _materials.push_back(std::make_shared<SpriteAnimMaterial>(
          SpriteAnimMaterial{_data->textures[slot] + BlendSuffix(blend), "", _textures[slot]}));
  for (const SpriteAnimPart& part : _data->parts) {
    // A parent must stand before its children in the data, because its object is fetched by index
    // from those already created. A negative parent hangs the part directly below the player's
    // object.
    SceneObject* parent =
        part.parent >= 0 ? _part_objects[static_cast<size_t>(part.parent)].get() : gameObject();
    SceneObject* obj = CreateObject(part.name, parent);
    obj->AddComponent<SpriteRenderer>()->SetBlend(DrawnBlend(part.blend));
    _part_objects.emplace_back(obj);
  }
  ApplyPose();
}

// Names are compared exactly and the first match wins. The -1 for an unknown name can go straight
// to Play, which logs it and returns false.
int SpriteAnimation::IndexOfAnimation(std::string_view name) const {
  if (!_data) return -1;
  for (size_t i = 0; i < _data->animations.size(); ++i)
    if (_data->animations[i].name == name) return static_cast<int>(i);
  return -1;
}

// An unknown label is treated like an empty one and gives the fallback, without a log entry.
int SpriteAnimation::LabelFrame(std::string_view label, int fallback) const {
  if (label.empty()) return fallback;
  const auto& labels = _data->animations[static_cast<size_t>(_anim)].labels;
  const auto it = labels.find(std::string(label));
  return it == labels.end() ? fallback : it->second;
}

bool SpriteAnimation::Play(int anim, int times, int start_frame, float rate, int /*style*/,
                           std::string_view start_label, int start_offset,
                           std::string_view end_label, int end_offset) {
  if (!_data || anim < 0 || static_cast<size_t>(anim) >= _data->animations.size()) {
    LogError("SpriteAnimation on " + gameObject()->name() + ": no animation " +
             std::to_string(anim));
    return false;
  }
  // Must be set before the LabelFrame calls below, which read the labels of the clip _anim points
  // to.
  _anim = anim;
  const int last = _data->animations[static_cast<size_t>(anim)].frames - 1;
  auto clamped = [last](int64_t frame) {
    return static_cast<int>(std::clamp<int64_t>(frame, 0, last));
  };
  // Summed in 64 bits because the default offsets are INT_MIN and INT_MAX: last + INT_MAX would
  // overflow an int, while here it clamps to the last frame. In a 20-frame clip, a label at 5 with
  // offset 3 gives 8, and offset -9 gives 0.
  _range_start = clamped(int64_t{LabelFrame(start_label, 0)} + start_offset);
  _range_end = clamped(int64_t{LabelFrame(end_label, last)} + end_offset);
  if (_range_end < _range_start) std::swap(_range_start, _range_end);
  // A negative count takes the one from SetPlayCount; 0 stays 0 and loops without end.
  _times_left = times < 0 ? _play_count : times;
  if (rate != 0.0f) _time_rate = rate;
  // Advance reads this copy, so SetTimeRate during a play has no effect until the next Play.
  _rate = _time_rate;
  // With a range of 5 to 12, -1 starts at 5 and 30 starts at 12.
  const int first =
      start_frame < 0 ? _range_start : std::clamp(start_frame, _range_start, _range_end);
  _frame = static_cast<float>(first);
  _playing = true;
  _paused = false;
  // Passing first - 1 as the excluded bound makes the starting frame's own user data fire. The
  // play state is already complete here, so a callback that calls Stop is not overruled
  // afterwards.
  FireUserData(first - 1, first);
  ApplyPose();
  return true;
}

// Leaves _frame and the picture as they are and does not go through End, so the play-end callback
// is not called.
void SpriteAnimation::Stop() {
  _playing = false;
}

void SpriteAnimation::Advance(float seconds) {
  if (!_data || !_playing || _paused) return;
  // The fraction is kept between calls: at 30 fps and rate 1, steps of 0.05 s move 1.5 frames
  // each, so none are lost to rounding.
  float next = _frame + seconds * _data->fps * _rate;
  // Each turn handles one pass of the range, so a long step can cross the end several times. With
  // range 0 to 9, frame 9.5 and next 10.25, the first turn wraps next to 0.25 and the second
  // stores it.
  for (;;) {
    const int from = static_cast<int>(_frame);
    // The bound is _range_end + 1 so that the last frame stays up for its full duration.
    if (next < static_cast<float>(_range_end + 1)) {
      FireUserData(from, static_cast<int>(next));
      _frame = next;
      break;
    }
    FireUserData(from, _range_end);
    if (!_playing) return;  // a callback stopped it
    // A count of 0 skips the decrement and loops forever. With 2, the first crossing leaves 1 and
    // wraps, and the second reaches 0 and ends.
    if (_times_left > 0 && --_times_left == 0) {
      _frame = static_cast<float>(_range_end);
      // The last frame is drawn before End, whose callback may start another play or have the
      // object destroyed; nothing is touched after it returns.
      ApplyPose();
      End();
      return;
    }
    // Another pass: from the range's start, the user data of its first frame included.
    next -= static_cast<float>(_range_end + 1 - _range_start);
    _frame = static_cast<float>(_range_start);
    FireUserData(_range_start - 1, _range_start);
  }
  ApplyPose();
}

// _playing is cleared before the callback, since clearing it afterwards would cancel a play the
// callback has just started. Without a callback nothing is destroyed.
void SpriteAnimation::End() {
  _playing = false;
  SceneObject* controlled = _control ? _control.get() : gameObject();
  // Called on a copy: a callback that chains the next play sets a new one while it runs.
  const PlayEndCallback play_end = _play_end;
  if (play_end && !play_end(controlled) && controlled) Destroy(controlled);
}

// The excluded lower bound keeps a frame from firing twice over successive steps: going from 3 to
// 5 fires frames 4 and 5, and the next step starts after 5. Steps that stay within one frame fire
// nothing.
void SpriteAnimation::FireUserData(int from_exclusive, int to_inclusive) {
  if (!_user_data || to_inclusive <= from_exclusive) return;
  // Copied: the callback may load other data, replace itself or delete this player.
  const std::shared_ptr<const SpriteAnimData> data = _data;
  for (const SpriteAnimUserData& u : data->animations[static_cast<size_t>(_anim)].user_data) {
    if (u.frame <= from_exclusive || u.frame > to_inclusive) continue;
    const UserDataCallback user_data = _user_data;
    if (user_data) user_data(u.value);
  }
}

// Searches by name rather than by slot position, so it still works on a table replaced through
// SetMaterials. A null result makes ApplyPose show the part without a sprite.
std::shared_ptr<Texture> SpriteAnimation::TextureOf(const SpriteAnimPart& part, int slot) const {
  const std::string name = _data->textures[static_cast<size_t>(slot)] + BlendSuffix(part.blend);
  for (const SpriteAnimMaterialPtr& m : _materials)
    if (m && m->name == name) return m->mainTexture;
  return nullptr;
}

void SpriteAnimation::ApplyPose() {
  // The counts differ when data has been set but Startup has not yet built its parts; posing then
  // would pair objects with the wrong parts.
  if (!_data || _part_objects.size() != _data->parts.size()) return;
  const SpriteAnimClip& clip = _data->animations[static_cast<size_t>(_anim)];
  for (size_t i = 0; i < _part_objects.size(); ++i) {
    SceneObject* obj = _part_objects[i].get();
    if (!obj) continue;
    const SpriteAnimPose pose = EvaluatePart(clip, static_cast<int>(i), _frame);
    // Only x and y come from the animation; the object's z is written back unchanged.
    obj->SetLocalPosition(Vec3(pose.position.x, pose.position.y, obj->localPosition().z));
    obj->SetLocalEulerZ(pose.rotation);
    obj->SetLocalScale(Vec3(pose.scale.x, pose.scale.y, 1.0f));
    auto* renderer = obj->GetComponent<SpriteRenderer>();
    if (!renderer) continue;
    std::shared_ptr<Sprite> sprite;
    if (!pose.hide && pose.cell >= 0) {
      const SpriteAnimCell& cell = _data->cells[static_cast<size_t>(pose.cell)];
      if (std::shared_ptr<Texture> texture = TextureOf(_data->parts[i], cell.texture)) {
        // The texture is part of the key, so a swapped material gets its own sprite, and swapping
        // back finds the earlier one again.
        auto& cached = _cell_sprites[{pose.cell, texture.get()}];
        if (!cached) cached = Sprite::Create(texture, cell.rect, cell.pivot, 1.0f, cell.name);
        sprite = cached;
      }
    }
    renderer->SetSprite(sprite);
    Color color = renderer->color();
    // Only alpha is animated, so a red, green or blue tint set on the renderer survives each pose.
    color.a = std::clamp(pose.alpha, 0.0f, 1.0f);
    renderer->SetColor(color);
  }
}

// Needs a filled material table, so it belongs after Startup. It stores positions, not pointers,
// which lets a player with the same table layout use the map through ShareQuickSwapMap. A fresh
// map is built each time, leaving players that share the former one unaffected.
void SpriteAnimation::SetupQuickSwap(const std::vector<std::string>& names) {
  auto map = std::make_shared<std::map<std::string, std::vector<size_t>>>();
  for (const std::string& name : names) {
    std::vector<size_t>& positions = (*map)[name];
    for (SpriteBlend blend : kBlends) {
      const std::string wanted = name + BlendSuffix(blend);
      for (size_t i = 0; i < _materials.size(); ++i)
        if (_materials[i] && _materials[i]->name == wanted) {
          positions.push_back(i);
          break;
        }
    }
  }
  _quick = std::move(map);
}

void SpriteAnimation::QuickSwap(const std::string& name, std::shared_ptr<Texture> texture) {
  if (!_quick) return;
  const auto it = _quick->find(name);
  if (it == _quick->end()) return;
  for (size_t position : it->second) {
    // A shared map can come from a player with a longer table, and SetMaterials can shorten this
    // one or put in null entries.
    if (position >= _materials.size() || !_materials[position]) continue;
    // The material may also be held by a list from MaterialsCopy or by another player, so a copy
    // is changed and only this table sees the new texture.
    auto copy = std::make_shared<SpriteAnimMaterial>(*_materials[position]);
    copy->mainTexture = texture;
    _materials[position] = std::move(copy);
  }
  ApplyPose();
}

// The ticker's lambda captures this, so OnDisable has to remove it before the component goes away.
void SpriteAnimation::OnEnable() {
  if (Engine* engine = Engine::Current())
    _ticker = engine->AddTicker(TickOrder::kAnimation, [this] { Advance(Time::deltaTime()); });
}

void SpriteAnimation::OnDisable() {
  if (Engine* engine = Engine::Current(); engine && _ticker) engine->RemoveTicker(_ticker);
  _ticker = 0;
}

void SpriteAnimation::ReadProperties(const PropertyReader& reader) {
  const std::string path = reader.GetString("data", "");
  if (path.empty()) return;
  const std::optional<std::string> text = Resources::LoadText(path + ".json");
  if (!text) {
    reader.Error("no sprite animation data \"" + path + "\"");
    return;
  }
  std::optional<SpriteAnimData> data = SpriteAnimData::Parse(*text, path);
  if (!data) {
    reader.Error("bad sprite animation data \"" + path + "\"");
    return;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  std::vector<std::shared_ptr<Texture>> textures;
  for (const std::string& slot : data->textures) {
    const bool bare = IsBareName(slot, "SpriteAnimation");
    // A path without a folder, such as "pop", gives "body.png" for slot "body", with no leading
    // slash.
    const std::string png = (folder.empty() ? "" : folder + "/") + slot + ".png";
    // A slot whose name is refused or whose file is absent still pushes a null, which keeps later
    // textures lined up with their slots.
    textures.push_back(bare && Resources::Exists(png) ? Texture::Load(Resources::PathOf(png))
                                                      : nullptr);
  }
  SetData(std::make_shared<const SpriteAnimData>(std::move(*data)), std::move(textures));
}

PITCH_REGISTER_COMPONENT(SpriteAnimation)

}  // namespace engine
