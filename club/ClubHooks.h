#pragma once

// What the club needs from the screens above it, installed by the app's wiring; an empty member
// leaves the part out (logged where it matters).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"

namespace Club {

// The uniform cache the tour animations dress their members from: each uniform bundle loaded
// once, its textures handed out until the cache is released.
class TourUniformCache {
 public:
  struct Textures {
    std::shared_ptr<engine::Texture> body0, body1, head;  // head null when the uniform has none
  };
  virtual ~TourUniformCache() = default;
  virtual void AddLoadRequestCharaUniform(const std::string& uniform_id) = 0;
  // Loads every requested uniform, run on `runner`.
  virtual void StartLoad(engine::Component& runner) = 0;
  virtual bool IsLoadEnd() const = 0;
  // Nothing while the uniform is pending or was never asked for.
  virtual std::optional<Textures> GetCharaUniform(const std::string& uniform_id) const = 0;
  virtual void ReleaseAll() = 0;
};

struct ClubHooks {
  // A new, empty uniform cache for one scene.
  std::function<std::unique_ptr<TourUniformCache>()> make_uniform_cache;
  // The day-change notice of the login bonus a scene offers on its start (unless its
  // tutorial shows).
  std::function<void()> start_notice;

  static ClubHooks& Get() {
    static ClubHooks hooks;
    return hooks;
  }
};

}  // namespace Club
