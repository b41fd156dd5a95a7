/*
 * Gets a heroine's profile row through the central manager and writes its texts into the labels of
 * two status pages. Both pages take the same path: InitSub finds the labels, LoadCoroutine waits
 * for the row, and Setup looks the row up again and fills the labels. The pages keep no copy of
 * the row, so one that did not arrive reads as empty texts.
 */
#include "navi/status/ProfilePages.h"

#include "core/game/GameMgr.h"
#include "core/stores/CharaProfData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "net/cipher/TextUtil.h"
#include "ui/touch/ChildRef.h"

namespace CharaStatusWindow::CharaStatusPage {

engine::Routine WaitForCharaProfile(int32_t chara_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr || mgr->GetCharaProfData(chara_id)) co_return;
  mgr->StartIndicatorPanel(0.5f);
  mgr->ReadCharaProfDataRequest(chara_id);
  // The manager is fetched again on each pass because it may have gone while the routine was
  // suspended; the loop then ends with mgr null.
  for (int32_t frame = 0; (mgr = GameLib::GameMgr::IfCreated()) && !mgr->GetCharaProfData(chara_id);
       ++frame) {
    // The count starts at 0, so with a limit of 120 the routine suspends on frames 0 to 119 and
    // gives up when frame is 120. The loop condition runs first, so a profile that arrives by that
    // pass is still accepted.
    if (frame >= kProfileWaitFrames) {
      engine::LogWarning("No profile of heroine " + std::to_string(chara_id) +
                         "; her profile texts stay empty");
      break;
    }
    co_await engine::NextFrame{};
  }
  // Arrival and timeout both end here, so the indicator started above is closed either way.
  if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
}

const GameLib::CharaProfData& CharaProfileOrEmpty(int32_t chara_id) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const GameLib::CharaProfData kEmpty;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const GameLib::CharaProfData* held = mgr ? mgr->GetCharaProfData(chara_id) : nullptr;
  return held ? *held : kEmpty;
}

const std::array<const char*, ProfilePage::kLabels>& ProfilePage::LabelPaths() {
  static const std::array<const char*, kLabels> kPaths{
      "name/_dytext_profile",      "nickName/_dytext_profile",   "height/_dytext_profile",
      "weight/_dytext_profile",    "threeSize/_dytext_profile",  "birthDay/_dytext_profile",
      "bloodType/_dytext_profile", "birthPlace/_dytext_profile", "hobby/_dytext_profile",
      "voiceActor/_dytext_profile"};
  return kPaths;
}

std::array<std::string, ProfilePage::kLabels> ProfilePage::ProfileTexts(
    const StdChara::CharaDataEx& card) {
  const auto master = GameLib::GameMgr::GetCharaDataM(card._chara_id);
  const GameLib::CharaProfData& prof = CharaProfileOrEmpty(card._chara_id);
  // The order must match LabelPaths, since Setup pairs text and label by index: entry 2, _hight,
  // goes to "height/_dytext_profile".
  return {master ? master->_name : std::string(),
          prof._nickname,
          prof._hight,
          prof._weight,
          prof._size,
          prof._birthday,
          prof._blood,
          prof._birthplace,
          prof._hobby,
          prof._voice_actor};
}

void ProfilePage::InitSub() {
  for (std::size_t i = 0; i < kLabels; ++i)
    _texts[i] = ChildRef::Get<TextUnit>(_sceneObject.get(), LabelPaths()[i]);
}

engine::Routine ProfilePage::LoadCoroutine(StdChara::CharaDataEx& card,
                                           const std::string& /*asset_key*/) {
  engine::Routine wait = WaitForCharaProfile(card._chara_id);
  co_await wait;
}

void ProfilePage::Setup(StdChara::CharaDataEx& card) {
  const auto texts = ProfileTexts(card);
  for (std::size_t i = 0; i < kLabels; ++i) {
    if (TextUnit* label = _texts[i].get()) label->SetText(texts[i]);
  }
}

void CommentPage::InitSub() {
  _textComment = ChildRef::Get<TextUnit>(_sceneObject.get(), "_dytext_message");
}

engine::Routine CommentPage::LoadCoroutine(StdChara::CharaDataEx& card,
                                           const std::string& /*asset_key*/) {
  engine::Routine wait = WaitForCharaProfile(card._chara_id);
  co_await wait;
}

void CommentPage::Setup(StdChara::CharaDataEx& card) {
  if (TextUnit* label = _textComment.get()) {
    label->UseMarkup();  // the profile's colour markers
    label->SetText(TextUtil::GetGameText(CharaProfileOrEmpty(card._chara_id)._comment, 0, false));
  }
}

}  // namespace CharaStatusWindow::CharaStatusPage
