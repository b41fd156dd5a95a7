#pragma once

// The writers of the file cache by kind: plain files, and sound packs split into single
// sound files next to a mark file that appears only when every sound was written.

#include <functional>
#include <string>

#include "engine/io/Files.h"

namespace GameLib::FileCacheWriters {

// Creates the folder and writes the bytes atomically. False with the reason.
bool WriteNormal(const std::string& fullPath, const engine::Bytes& data, std::string& error);

// Writes every inner file of a sound pack into `folder` as nameOf(inner name) + ".ogg", then
// the empty mark file; a sound that cannot be written (after a few tries) or has a name that is
// no bare name leaves the mark file out. False with the reason.
bool SplitPack(const engine::Bytes& data, const std::string& markFile, const std::string& folder,
               const std::function<std::string(const std::string&)>& nameOf, std::string& error);

// Splits a music or effect pack into the folder of fullPath ("<name>.ogg" each); fullPath is
// the mark file.
bool WriteSoundPack(const std::string& fullPath, const engine::Bytes& data, std::string& error);

// Splits a heroine voice pack. Its mark file "<folder>/chara_voiceK..." names the kind K, so
// the sounds go to "<folder>/voiceK/" (and the set sub-folder its name carries after the
// heroine: "02", "03_55", "55"), named
// "<name>_<heroine folder>.ogg". A mark name that names no voice kind is refused.
bool WriteCharaVoicePack(const std::string& fullPath, const engine::Bytes& data,
                         std::string& error);

}  // namespace GameLib::FileCacheWriters
