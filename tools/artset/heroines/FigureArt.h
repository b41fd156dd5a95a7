// The small heroine figure's animations: a body of four texture slots that the game dresses
// in a heroine's face, head and uniform ("player_00_00" face, "player_hd_00_00" head,
// "player_uf_00_00" shirt, "player_uf_00_01" shorts), drawn here in a plain default look.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Drawings.h"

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

// A heroine's own pictures for the figure's slots (64 px, transparent round them): her face
// with its fringe ("sd_face_00") and her hair behind it ("sd_face_01"), in her look's colour.
Picture FigureFacePicture(const Look& look);
Picture FigureHairPicture(const Look& look);

}  // namespace artset
