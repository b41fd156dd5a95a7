#pragma once

// Resource writers that split a sound pack into single ogg files on their own thread: any pack
// (SoundFileWriter), or the voice pack of one heroine, whose sounds carry the heroine's
// four-digit id after their name (CharaSoundFileWriter). The mark file root + _fileName
// appears only once every sound is written.

#include <cstdint>
#include <string>

#include "assets/write/ResFileWriterOne.h"

namespace GameLib {

class SoundFileWriter : public ResFileWriterOne {
 public:
  // The mark file.
  bool Exist() const override;
  virtual std::string GetOneFileName(const std::string& fileName) const { return fileName; }

  // Relative to the root: the folder, and any name prefix, of the sound files.
  std::string _outFolder;

 protected:
  // False (reported) when the pack is damaged or a sound cannot be written.
  bool WriteCoroutine() override;
};

class CharaSoundFileWriter : public SoundFileWriter {
 public:
  // "<name>_NNNN".
  std::string GetOneFileName(const std::string& fileName) const override;

  int32_t _charaId = 0;
};

}  // namespace GameLib
