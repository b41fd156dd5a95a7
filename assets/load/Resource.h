#pragma once

// Folders and file names of resources by type and kind, and the rarity mark of the icon sheet.
// Only the pairs the display kit asks for so far are known; others give the empty text.

#include <cstdint>
#include <string>
#include <utility>

class Resource {
 public:
  enum TYPE : int32_t { Item = 1, Parts = 9, Icon = 17, CharaExtra = 18 };
  enum KIND : int32_t { None = -1, KindIcon = 20 };

  // The folder of a type and kind ("Texture/Parts/", "chara/", ...); empty when unknown.
  static std::string GetPath(int32_t type, int32_t kind = None);
  // Folder and file name of a resource with an id and two parameters: for CharaExtra / Icon
  // "chara/{0:D4}/chara_{0:D4}_icon_{1:D2}{2:D2}" of (heroine id, pose, costume).
  static std::string GetPath(int32_t type, int32_t kind, int32_t id, int32_t param0,
                             int32_t param1);
  // (sheet "Texture/Icon/icondata", sprite name) of a rarity 1..14; other rarities an empty
  // sprite name.
  static std::pair<std::string, std::string> GetRarity(int32_t rarity);
};
