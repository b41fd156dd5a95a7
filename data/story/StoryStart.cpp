/*
 * Passes story starts to one installed function; until Install supplies it, LoadLevel logs an
 * error and returns false.
 */
#include "data/story/StoryStart.h"

#include "engine/io/Log.h"

namespace Adv {

namespace {

StoryStart::Starter& Installed() {
  // Created on first use, so installing works even during static initialization.
  static StoryStart::Starter starter;
  return starter;
}

}  // namespace

void StoryStart::Install(Starter starter) {
  Installed() = std::move(starter);
}

bool StoryStart::LoadLevel(const std::string& adv_id, std::optional<std::string> scene,
                           float interval, float interval_out) {
  if (!Installed()) {
    engine::LogError("StoryStart: no story player to play " + adv_id);
    return false;
  }
  return Installed()(adv_id, std::move(scene), interval, interval_out);
}

}  // namespace Adv
