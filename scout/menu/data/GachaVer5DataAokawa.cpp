/*
 * Derives picture paths from the master rows by swapping folder names, and the remaining draws
 * from row and user state.
 */
#include "scout/menu/data/GachaVer5DataAokawa.h"

std::string GachaVer5Data_Aokawa::GetMainTextureUrl() const {
  return _aokawaDataM
             ? GachaVer5Paths::Replace(_aokawaDataM->_img_left_path, "aokawa_left/", "aokawa/")
             : "";
}

std::string GachaVer5Data_Aokawa::GetThumbTextureUrl() const {
  return _aokawaDataM ? GachaVer5Paths::ThumbAsBanner(_aokawaDataM->_img_thumb_path) : "";
}

// A limit of 5 with a count of 2 gives 3, and without state the full 5. The result is not clamped
// at 0.
int32_t GachaVer5Data_Aokawa::GetRemainNum() const {
  if (!_aokawaDataM) return -1;
  return _aokawaDataM->_limit_count - (_responseData ? _responseData->_count : 0);
}

std::string GachaVer5Data_Sora::GetMainTextureUrl() const {
  return _scoutDataM ? GachaVer5Paths::Replace(_scoutDataM->_img_left_path, "sora_", "sora/sora_")
                     : "";
}

std::string GachaVer5Data_Sora::GetThumbTextureUrl() const {
  return _scoutDataM ? GachaVer5Paths::ThumbAsBanner(_scoutDataM->_img_thumb_path) : "";
}
