/*
 * Builds the picture paths of the discount boxes from their master row, or "" while no row is set.
 */
#include "scout/menu/data/GachaVer5DataBox.h"

std::string GachaVer5Data_DiscountBox::GetMainTextureUrl() const {
  return _boxDataM
             ? GachaVer5Paths::Replace(_boxDataM->_img_left_path, "LUMEnTOWN_left/", "LUMEnTOWN/")
             : "";
}

std::string GachaVer5Data_DiscountBox::GetThumbTextureUrl() const {
  return _boxDataM ? GachaVer5Paths::ThumbAsBanner(_boxDataM->_img_thumb_path) : "";
}
