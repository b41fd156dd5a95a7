// The placeholder banner cut-in.

#include "match/presentation/view/cutin/BannerCutIn.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2 {

BannerCutIn::BannerCutIn(std::shared_ptr<BannerSlot> banner, std::string text, bool is_loop)
    : _banner(std::move(banner)), _text(std::move(text)), _is_loop(is_loop) {}

void BannerCutIn::Play() {
  _left = HOLD_SECONDS;
  // With nothing to tell, it ends at once as a cut-in without its main animation does, and
  // takes down what an earlier one showed.
  _is_end = _text.empty();
  _banner->shown_by = this;
  if (engine::TextLabel* label = _banner->label.get()) {
    label->SetText(_text);
    label->gameObject()->SetActive(!_text.empty());
  }
}

void BannerCutIn::Clear() {
  _is_end = true;
  if (_banner->shown_by != this) return;
  _banner->shown_by = nullptr;
  if (engine::TextLabel* label = _banner->label.get()) label->gameObject()->SetActive(false);
}

void BannerCutIn::TakeDown() {
  _banner->shown_by = nullptr;
  if (engine::TextLabel* label = _banner->label.get()) label->gameObject()->SetActive(false);
}

void BannerCutIn::Update(float seconds, float speed_rate) {
  if (_is_end || _is_pause || _is_loop) return;
  _left -= seconds * speed_rate;
  if (_left > 0.0f) return;
  // Ended, but still shown until the stage releases it or the next cut-in replaces it.
  _is_end = true;
}

}  // namespace LeagueGame2
