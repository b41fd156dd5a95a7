// The players' mini-map dots.

#include "match/presentation/map/MiniMapDots.h"

#include "engine/io/Log.h"
#include "engine/scene/Templates.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

// Keeps a dot on the mini map for each player, copied from his side's template and looked up by
// the player's address, so the player object must stay in place while its dot is used. OnStartup
// makes or reuses the dot, OnUpdateFrame moves it and starts players that have none yet, and
// UpdateMapActive hides the bench. Once a template was missing, a flag stops repeated log lines
// and further late starts.
void MiniMapDots::OnStartup(const Chara& chara) {
  engine::SceneObject* base = _map_base.get();
  if (base == nullptr) return;
  engine::SceneObject* dot = GetMapDotGameObj(chara);
  if (dot == nullptr) {
    const char* template_name = chara.IsEnemy() ? "2P" : "1P";
    const engine::SceneObject* dot_template = base->Find(template_name);
    if (dot_template == nullptr) {
      if (!_is_template_missing)
        engine::LogError(std::string("mini map: no dot template \"") + template_name + "\"");
      _is_template_missing = true;
      return;
    }
    dot = engine::Instantiate(dot_template, nullptr);
    dot->SetLocalPosition({0.0f, 0.0f, 0.0f});
    dot->SetLocalEulerZ(0.0f);
    _map_dots[&chara] = dot;
  }
  // A dot made earlier comes through here too, so it joins the current map base and shows again.
  dot->SetParent(base, false);
  dot->SetActive(true);
}

void MiniMapDots::OnUpdateFrame(const Chara& chara) {
  engine::SceneObject* dot = GetMapDotGameObj(chara);
  if (dot == nullptr && _map_base && !_is_template_missing) {
    // A player started before the map was attached (a screen put on a running match).
    OnStartup(chara);
    // OnStartup shows the dot whoever the player is, so a bench player's has to be hidden again at
    // once.
    UpdateMapActive(chara);
    dot = GetMapDotGameObj(chara);
  }
  if (dot == nullptr) return;
  if (chara.IsBall()) {
    if (engine::SceneObject* marker = _map_base ? _map_base->Find("Ball") : nullptr) {
      marker->SetLocalPosition(dot->localPosition());
      marker->SetActive(true);
    }
  }
  const engine::Vec2 pos = chara.GetPos();
  dot->SetLocalPosition({LeaguePitch::GetMapX(pos.x), LeaguePitch::GetMapY(pos.y), 0.0f});
}

void MiniMapDots::UpdateMapActive(const Chara& chara) {
  if (engine::SceneObject* dot = GetMapDotGameObj(chara)) dot->SetActive(!chara.IsBench());
}

engine::SceneObject* MiniMapDots::GetMapDotGameObj(const Chara& chara) const {
  const auto it = _map_dots.find(&chara);
  // Null means the player has no dot, which OnUpdateFrame takes as the sign to make one.
  return it != _map_dots.end() ? it->second.get() : nullptr;
}

}  // namespace LeagueGame2
