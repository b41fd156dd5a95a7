// Starting one game-server request on a caller's queue, as every request of these records is.
#pragma once

#include "foundation/record/Value.h"

class HttpLoader;

namespace SocialRequest {

// Readies the queue, adds the request (normal mode, token check on) under `key` with the
// game-server address of `path`, and starts it. No fields: only the standard ones.
void Start(HttpLoader& loader, const char* key, const char* path, const Dict* fields = nullptr);

}  // namespace SocialRequest
