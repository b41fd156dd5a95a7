// The sample art set: pictures drawn from the sample world's heroines and packed into the
// bundles the asset server hands out, with the install and cache lists that name them.
#pragma once

#include <string>
#include <vector>

namespace artset {

struct ArtPaths {
  std::string world;  // the readable sample world (tools/sampledata/world)
  std::string out;    // the folder to (re)build; replaced whole once everything was written
};

// Writes `out` as a data folder pitch_devserver serves beside the sample world:
// - files/android/chara/<id>/...: per appearance of every heroine (and her plain look, pose 0
//   costume 0) an icon, a standing picture with its face, a cut-in picture, and per heroine
//   her match faces: her own colour, her initials, the frame of the best rarity a card of that
//   look has;
// - files/android/uniform3/...: the kits of every colour type for field players and keepers;
// - files/android/bg/, league_bg/: backgrounds; item/: the item and currency icons;
// - files/android/ssp5/league_ssp and league_skill_ssp_sp_shoot_0001: sprite-animation data
//   ("prefab/<name>.json") and its pictures for the goal and skill cut-ins;
// - files/android/DelaySprite/dsp_<name>.dat: the screens' runtime sheets (RuntimeSheets);
// - files/android/file_list.txt: the install list ("path,md5,size") of what the install puts
//   on disk (heroine standing and cut-in pictures, the match's sprite animations, the runtime
//   sheets), and the
//   cache lists ("<category>_file_list.txt", "chara_cache.txt": "name,1").
// The same sources give the same bytes. False with `error` naming the file when a source does
// not read or a file cannot be written; `out` is then left as it was.
bool BuildArtSet(const ArtPaths& paths, std::string* error);

// The built-in pictures the resources folder ships, drawn into `resources`: the digit sheets
// "Texture/team/formation_numbers" and "Texture/league_result/reafue_result_numbers" (a PNG and
// its frame list each) and "Texture/Parts/frame" (a white rounded frame for nine slices).
bool WriteSheets(const std::string& resources, std::string* error);
// Their paths below the resources folder, PNG and JSON.
std::vector<std::string> SheetFiles();

}  // namespace artset
