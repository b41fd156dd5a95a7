/*
 * Replaces named textures of a league figure with those of the uniform, head and face it is given,
 * and puts its sprite renderers on one sorting layer and order.
 */
#include "league/select/FigureDress.h"

#include <string>

#include "display/anim/SSPUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/uniform/CharaUniform3.h"

namespace League2Select {

void DressLeagueFigure(SSPUnit& figure, const LeagueGame2::CharaUniform3* uniform,
                       const std::shared_ptr<engine::Sprite>& head,
                       const std::shared_ptr<engine::Sprite>& face) {
  if (uniform) {
    const auto& textures = uniform->GetTexList();
    for (size_t i = 0; i < textures.size(); ++i) {
      // An empty slot keeps the figure's own texture, and later slots keep their numbers: index 7
      // is always "player_uf_00_07", index 12 "player_uf_00_12".
      if (textures[i])
        figure.SetTexture("player_uf_00_" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                          textures[i]);
    }
  }
  // With a uniform, the uniform decides between its head and the given one.
  if (const auto shown_head = uniform ? uniform->GetCharaORUniformHead(head) : head)
    figure.SetTexture("player_hd_00_00", shown_head->texture());
  if (face) figure.SetTexture("player_00_00", face->texture());
}

void SortLeagueFigure(SSPUnit& figure, int order) {
  // Has no effect until the figure has its object, so call it after that.
  if (!figure._obj) return;
  for (auto* renderer : figure._obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSortingLayerName("front");
    renderer->SetSortingOrder(order);
  }
}

}  // namespace League2Select
