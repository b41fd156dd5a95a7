// The installed sound player of the UI kit.
#include "ui/control/UISound.h"

#include <utility>

namespace UISound {

namespace {
PlaySeFunc& Player() {
  static PlaySeFunc player;
  return player;
}
}  // namespace

void SetPlaySe(PlaySeFunc play) {
  Player() = std::move(play);
}

void PlaySe(const std::string& name) {
  if (const PlaySeFunc& play = Player()) play(name);
}

}  // namespace UISound
