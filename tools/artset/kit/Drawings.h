// The pictures of the art set: heroines by their look, kits, backgrounds, items and the digit
// sheets, each drawn from a few numbers so that the same look always gives the same picture.
#pragma once

#include <string>

#include "tools/artset/kit/Picture.h"

namespace artset {

// A heroine in one appearance: her colour and initials, the costume's tint, the frame of the
// best rarity among the cards that wear it (0: no card).
struct Look {
  int chara_id = 0;
  int pose = 0;
  int costume = 0;
  std::string name;
  float hue = 0;  // degrees
  int rarity = 0;

  std::string Initials() const;
};

Rgba RarityColor(int rarity);

// The card icon (120 px): face, shirt, initials, rarity frame.
Picture IconPicture(const Look& look);
// Head and shoulders in a square of `size` px with its top-left corner at (x, y); without the
// face, no eyes and no mouth (the layered portrait draws them).
void Portrait(Picture& p, const Look& look, float x, float y, float size, bool with_face = true);
// Her face (square, `size` px).
Picture FacePicture(const Look& look, int size);
// The cut-in banner (512 x 256) with her face and name.
Picture CutinPicture(const Look& look);
// A kit of one colour type: shirt (128), shorts (128 x 64).
Picture ShirtPicture(int color_type, bool keeper);
Picture ShortsPicture(int color_type, bool keeper);
// Backgrounds (569 x 320): the club's room (room 2 by day, any other in the evening light, so
// the home's room change shows), the pitch.
Picture RoomBackground(int id);
Picture PitchBackground();
// A background (569 x 320) shaded from `top` down to `bottom`, for others to draw on.
Picture GradientBackground(Rgba top, Rgba bottom);
// Item icons (96 px): the premium currency, gold, rental points, any other item, the
// placeholder of an item the set does not draw.
enum class ItemKind { Premium, Gold, Rental, Other, Placeholder };
Picture ItemPicture(ItemKind kind, int image_id);

}  // namespace artset
