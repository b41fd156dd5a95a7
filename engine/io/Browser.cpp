#include "engine/io/Browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace engine {

bool OpenInBrowser(const std::string& url, std::string* error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace engine
