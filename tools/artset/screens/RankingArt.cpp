/*
 * Paints the two event badges through one helper, so they share size, frame and lettering and
 * differ only in label and gradient.
 */
#include "tools/artset/screens/RankingArt.h"

namespace artset {

namespace {

Picture EventBadge(const std::string& label, Rgba top, Rgba bottom) {
  Picture p(176, 48);
  // The gradient covers the whole badge, so it must come before the frame and label.
  p.VerticalGradient(0, 0, 176, 48, top, bottom);
  p.Frame(0, 0, 176, 48, 3, Rgba{255, 236, 170, 255});
  std::string ignored;
  p.Text(label, 22, 88, 24, Rgba{255, 255, 255, 255}, &ignored);
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedRankingPictures() {
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back("Texture/Ranking/ranking_event",
                        EventBadge("EVENT", Rgba{236, 120, 40, 255}, Rgba{180, 70, 20, 255}));
  pictures.emplace_back("Texture/Ranking/ranking_sp",
                        EventBadge("SP EVENT", Rgba{170, 80, 220, 255}, Rgba{110, 40, 160, 255}));
  return pictures;
}

}  // namespace artset
