// The small heroine figure's animations: a body of four texture slots that the game dresses
// in a heroine's face, head and uniform ("player_00_00" face, "player_hd_00_00" head,
// "player_uf_00_00" shirt, "player_uf_00_01" shorts), drawn here in a plain default look.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artset {

enum class FigureMove { Run, Jump, HighJump, Look, Nod };

struct FigureClip {
  std::string name;  // the entry "prefab/<name>.json" and its one clip
  FigureMove move;
};

// The entries of one figure bundle: each clip's animation data and the four slot pictures,
// each slot picture as large as the game's own texture for it (shirt 128 x 128, shorts
// 128 x 64, face and head 64 x 64), so a swapped texture fills the same cells.
std::vector<std::pair<std::string, std::string>> FigureBundleEntries(
    const std::vector<FigureClip>& clips);

}  // namespace artset
