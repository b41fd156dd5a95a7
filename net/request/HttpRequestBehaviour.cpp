// Creates a system object carrying the request host component.
#include "net/request/HttpRequestBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "foundation/singleton/SysObjects.h"

HttpRequestBehaviour* HttpRequestBehaviour::CreateHost(const std::string& name) {
  return SysObjects::Create(name)->AddComponent<HttpRequestBehaviour>();
}
