#include "assets/load/Resource.h"

#include <array>
#include <cstdio>

std::string Resource::GetPath(int32_t type, int32_t kind) {
  if (type == Item && kind == KindIcon) return "item/";
  if (type == CharaExtra && kind == KindIcon) return "chara/";
  if (type == Parts && kind == None) return "Texture/Parts/";
  if (type == Icon) return "Texture/Icon/";
  return "";
}

std::string Resource::GetPath(int32_t type, int32_t kind, int32_t id, int32_t param0,
                              int32_t param1) {
  if (type != CharaExtra || kind != KindIcon) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d/chara_%04d_icon_%02d%02d", id, id, param0, param1);
  return GetPath(type, kind) + buf;
}

std::pair<std::string, std::string> Resource::GetRarity(int32_t rarity) {
  static constexpr std::array<const char*, 14> kNames{
      "rarity_a",    "rarity_r",    "rarity_e",    "rarity_g",    "rarity_f",
      "rarity_lr",   "rarity_nr_0", "rarity_nr_1", "rarity_nr_2", "rarity_nr_3",
      "rarity_nr_4", "rarity_nr_5", "rarity_nr_6", "rarity_snr"};
  std::string sheet = "Texture/Icon/icondata";
  if (rarity < 1 || rarity > 14) return {sheet, ""};
  return {sheet, kNames[static_cast<size_t>(rarity - 1)]};
}
