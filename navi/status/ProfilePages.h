#pragma once

// The status window's profile and comment pages: the heroine's profile row, read on demand
// by the central manager. A profile the master does not have ends the wait once the read is
// over (bounded), and the pages show empty texts.

#include <array>
#include <string>

#include "navi/status/CharaStatusPageBase.h"
#include "engine/scene/ObjRef.h"

class TextUnit;
namespace GameLib {
class CharaProfData;
}

namespace CharaStatusWindow::CharaStatusPage {

// Frames the pages wait for a profile to arrive before they show it empty.
inline constexpr int32_t kProfileWaitFrames = 120;

// Ends at once when the profile is held; else asks for it under the half-dark indicator and
// waits until it arrives or the wait runs out.
engine::Routine WaitForCharaProfile(int32_t chara_id);
// The held profile, or an empty one.
const GameLib::CharaProfData& CharaProfileOrEmpty(int32_t chara_id);

class ProfilePage : public CharaStatusPageBase {
 public:
  static constexpr std::size_t kLabels = 10;
  // The label paths in order: the master row's name, then the nine profile texts.
  static const std::array<const char*, kLabels>& LabelPaths();
  // The texts in the labels' order.
  static std::array<std::string, kLabels> ProfileTexts(const StdChara::CharaDataEx& card);

  void InitSub() override;
  engine::Routine LoadCoroutine(StdChara::CharaDataEx& card, const std::string& asset_key) override;
  void Setup(StdChara::CharaDataEx& card) override;

 private:
  std::array<engine::ObjRef<TextUnit>, kLabels> _texts;
};

class CommentPage : public CharaStatusPageBase {
 public:
  void InitSub() override;
  engine::Routine LoadCoroutine(StdChara::CharaDataEx& card, const std::string& asset_key) override;
  void Setup(StdChara::CharaDataEx& card) override;

 private:
  engine::ObjRef<TextUnit> _textComment;
};

}  // namespace CharaStatusWindow::CharaStatusPage
