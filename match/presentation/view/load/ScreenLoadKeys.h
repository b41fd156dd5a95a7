#pragma once

// The keys of the shown match's own asset loads. The loads run on an object of their own under
// the screen, so they end with it; releasing a key lets go of its assets.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class ScreenLoadKeys {
 public:
  ScreenLoadKeys(const std::string& runner_name, engine::SceneObject* parent);

  // The runner for a load under the key, the key held (once, in start order); null once the
  // screen has gone, holding nothing.
  engine::Component* Hold(const std::string& key);
  bool IsEnd(const std::string& key) const;
  // Every held key has ended (true with none).
  bool IsAllEnd() const;
  void Release(const std::string& key);
  void ReleaseAll();
  const std::vector<std::string>& GetKeys() const { return _keys; }

 private:
  engine::ObjRef<engine::Component> _runner;
  std::vector<std::string> _keys;
};

}  // namespace LeagueGame2
