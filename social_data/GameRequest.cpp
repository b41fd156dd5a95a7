/*
 * Turns a path into a full server address and sends it as one request on the caller's loader.
 */
#include "social_data/GameRequest.h"

#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"

namespace SocialRequest {

void Start(HttpLoader& loader, const char* key, const char* path, const Dict* fields) {
  loader.Startup();
  loader.AddRequest(key, Common::GetWebServerURL(path), fields);
  loader.StartRequest();
}

}  // namespace SocialRequest
