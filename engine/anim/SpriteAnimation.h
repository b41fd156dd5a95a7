// The sprite-animation player: plays a SpriteAnimData on child objects, one per part.
#pragma once

// Start-up (Startup) makes one child object with a SpriteRenderer per part (named as the
// part, below its parent part, drawn with the part's blend kind) and the material table: for each
// texture slot the four materials "<slot>_ADD", "_MIX", "_MUL", "_SUB" holding the slot's texture.
// A part draws its cell from the main texture of the first material named "<slot>" + its blend
// suffix, so swapping a material's texture swaps what the parts show. Positions are in animation
// pixels (the owner scales the object). Advanced once a frame at TickOrder::kAnimation while the
// component is enabled and its object active.
// Template properties: "data": a resources path without ".json" ("ssp/sample/pop"); the
// texture of slot "body" is "<folder of data>/body.png".

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SpriteAnimData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {

class Sprite;
class Texture;

struct SpriteAnimMaterial {
  std::string name;
  std::string shader;
  std::shared_ptr<Texture> mainTexture;
};
using SpriteAnimMaterialPtr = std::shared_ptr<SpriteAnimMaterial>;

class SpriteAnimation : public Component {
 public:
  using UserDataCallback = std::function<void(const SpriteAnimUserValue& value)>;
  // Called once when a play of a finite count ends, with the controlled object; false
  // destroys that object.
  using PlayEndCallback = std::function<bool(SceneObject* controlled)>;
  using QuickSwapMap = std::shared_ptr<const std::map<std::string, std::vector<size_t>>>;

  // Textures by slot, in the data's slot order (missing ones stay empty).
  void SetData(std::shared_ptr<const SpriteAnimData> data,
               std::vector<std::shared_ptr<Texture>> textures);
  const SpriteAnimData* data() const { return _data.get(); }
  // Prepares a freshly made player for playing: the part objects and the material table.
  void Startup();

  void SetUserDataCallback(UserDataCallback callback) { _user_data = std::move(callback); }
  void SetPlayCount(int count) { _play_count = count; }
  // times 0 plays without end, n > 0 n times; start_frame -1 starts at the range's first
  // frame; rate 0 keeps the player's own rate; style -1 keeps the current one (the only
  // style is forward). Labels name frames of the animation (empty: its first / last frame),
  // offsets move from them. False (logged) for an animation number out of range.
  bool Play(int anim, int times, int start_frame, float rate, int style = -1,
            std::string_view start_label = "", int start_offset = INT_MIN,
            std::string_view end_label = "", int end_offset = INT_MAX);
  void Stop();
  void Pause(bool paused) { _paused = paused; }
  bool IsPlaying() const { return _playing; }
  bool IsPaused() const { return _paused; }
  int CurrentFrame() const { return static_cast<int>(_frame); }
  int LastFrame() const { return _range_end; }
  int IndexOfAnimation(std::string_view name) const;
  float timeRate() const { return _time_rate; }
  void SetTimeRate(float rate) { _time_rate = rate; }

  void SetPlayEndCallback(PlayEndCallback callback) { _play_end = std::move(callback); }
  void SetControlObject(SceneObject* obj) { _control = obj; }

  std::vector<SpriteAnimMaterialPtr>& materials() { return _materials; }
  std::vector<SpriteAnimMaterialPtr> MaterialsCopy() const { return _materials; }
  void SetMaterials(std::vector<SpriteAnimMaterialPtr> table) { _materials = std::move(table); }

  // Remembers, for each name and each blend suffix, the table position of the material named
  // exactly name + suffix.
  void SetupQuickSwap(const std::vector<std::string>& names);
  QuickSwapMap quickSwapMap() const { return _quick; }
  void ShareQuickSwapMap(QuickSwapMap map) { _quick = std::move(map); }
  // Puts, at each remembered position of the name, a copy of the material with the texture.
  void QuickSwap(const std::string& name, std::shared_ptr<Texture> texture);

  // One step of `seconds` of animation time (the frame ticker calls it).
  void Advance(float seconds);
  // Draws the current frame again, playing, paused or stopped (after its materials changed).
  void Redraw() { ApplyPose(); }

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  void ApplyPose();
  void FireUserData(int from_exclusive, int to_inclusive);
  std::shared_ptr<Texture> TextureOf(const SpriteAnimPart& part, int slot) const;
  int LabelFrame(std::string_view label, int fallback) const;
  void End();

  std::shared_ptr<const SpriteAnimData> _data;
  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<ObjRef<SceneObject>> _part_objects;
  std::vector<SpriteAnimMaterialPtr> _materials;
  QuickSwapMap _quick;
  std::map<std::pair<int, const Texture*>, std::shared_ptr<Sprite>> _cell_sprites;
  UserDataCallback _user_data;
  PlayEndCallback _play_end;
  ObjRef<SceneObject> _control;

  int _play_count = 1;
  int _anim = 0;
  int _times_left = 0;  // 0: without end
  float _frame = 0.0f;
  int _range_start = 0;
  int _range_end = 0;
  float _rate = 1.0f;
  float _time_rate = 1.0f;
  bool _playing = false;
  bool _paused = false;
  int _ticker = 0;
};

}  // namespace engine
