/*
 * Fills the two result dialogs and runs the drop banner. Each Init ties a button to its component,
 * and each Setup writes texts from the values it is given, so it has to be called again when those
 * values change. The dialogs close straight from their tap, while the banner is driven by
 * AnimCoroutine: the tap only sets _isEnd, and the waiting routine sees it and hides the banner.
 */
#include "chara/growth/exstatus/ExStatusResults.h"

#include <string>

#include "chara/growth/GrowthViewParts.h"
#include "data/chara/CharaDataEx.h"
#include "display/sound/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/control/ButtonAction.h"

namespace Chara::ExStatus {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

void StatusUpResultDialog::Init() {
  engine::ObjRef<StatusUpResultDialog> self(this);
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void StatusUpResultDialog::Setup(CharaExStatusUtil::ParamType type,
                                 const StdChara::CharaDataEx& card,
                                 const CharaExStatusDataMManager& levels, int32_t unspent) {
  // The level is read from the card, not from the request, so the card passed in must already hold
  // the new level. At level 3 the texts are "Lv3" and "+" with the bonus the table gives for level
  // 3.
  const int32_t level = CharaExStatusUtil::LevelOf(card, type);
  SetText(_textParamTypeName, CharaExStatusUtil::CalcName(type));
  SetText(_textLevel, "Lv" + std::to_string(level));
  SetText(_textParam, "+" + std::to_string(levels.BonusAt(type, level)));
  SetText(_textExPoint, std::to_string(unspent));
  if (card._now_appearance_user_data) _portrait.Take(*card._now_appearance_user_data);
}

void StatusUpResultDialog::ReadProperties(const engine::PropertyReader& reader) {
  PortraitResultDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _textParamTypeName, _imageIcon, _textLevel, _textParam, _textExPoint,
                   _btnClose);
}

void ResetResultDialog::Init() {
  engine::ObjRef<ResetResultDialog> self(this);
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void ResetResultDialog::Setup(int32_t unspent, int64_t hearts) {
  SetText(_textExPoint, std::to_string(unspent));
  SetText(_textNH, CommonText::GetValueCommaStr(hearts));
}

void ResetResultDialog::OnOpen() {
  AudioManager::PlaySe("se_0002");
}

void ResetResultDialog::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textExPoint, _textNH, _btnClose);
}

void ExPointUpDropBanner::Init() {
  engine::ObjRef<ExPointUpDropBanner> self(this);
  OnTap(_btnConfirm, [self] {
    if (self) self->_isEnd = true;
  });
  // Stays hidden until AnimCoroutine activates it.
  gameObject()->SetActive(false);
}

void ExPointUpDropBanner::Setup(const ExStatusPointDataI& points) {
  SetText(_textTotalExPoint, std::to_string(points.ExPoint()));
}

engine::Routine ExPointUpDropBanner::AnimCoroutine() {
  engine::ObjRef<ExPointUpDropBanner> self(this);
  // The button takes no tap until the banner has landed.
  if (_btnConfirm) _btnConfirm->_invalid_flg = true;
  // Cleared before the object is shown, so IsWaitingTap, which needs both shown and landed, stays
  // false during the drop.
  _isLanded = false;
  gameObject()->SetActive(true);
  AudioManager::PlaySe("se_0107");
  // One frame always passes before the animator is asked whether it plays. Without an animator the
  // drop counts as over after that frame.
  do {
    co_await engine::NextFrame{};
    if (!self) co_return;
  } while (_animDrop && _animDrop->isPlaying());
  // A finished run leaves _isEnd true. Without this reset the next run would skip its wait and
  // hide the banner as soon as it landed.
  _isEnd = false;
  _isLanded = true;
  if (_btnConfirm) _btnConfirm->_invalid_flg = false;
  while (self && !self->_isEnd) co_await engine::NextFrame{};
  // The wait also ends when the banner is gone, and then no member may be touched.
  if (!self) co_return;
  _isLanded = false;
  gameObject()->SetActive(false);
}

void ExPointUpDropBanner::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textTotalExPoint, _btnConfirm, _animDrop);
}

PITCH_REGISTER_COMPONENT(StatusUpResultDialog)
PITCH_REGISTER_COMPONENT(ResetResultDialog)
PITCH_REGISTER_COMPONENT(ExPointUpDropBanner)

void LinkExStatusResultComponents() {
  PITCH_LINK_COMPONENT(StatusUpResultDialog);
  PITCH_LINK_COMPONENT(ResetResultDialog);
  PITCH_LINK_COMPONENT(ExPointUpDropBanner);
}

}  // namespace Chara::ExStatus
