// The path lookup below a component's object and the error line that names the missing path.
#include "display/ChildPath.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

engine::SceneObject* FindChildOrLog(const engine::SceneObject& self, std::string_view path,
                                    std::string_view who) {
  engine::SceneObject* obj = self.Find(path);
  if (!obj)
    engine::LogError(std::string(who) + " '" + self.Path() + "': no object at " +
                     std::string(path));
  return obj;
}
