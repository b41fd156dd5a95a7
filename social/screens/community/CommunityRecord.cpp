/*
 * Holds the recording options in one record for the whole process and lets two windows switch
 * them. Each window's Init shows the check marks as the record stands and wires the buttons. A tap
 * then reads the record again, flips the value, updates the mark and writes the value back. The
 * windows' own bool members are copies taken at Init and do not follow later taps, so the record
 * is the place to read an option from.
 */
#include "social/screens/community/CommunityRecord.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "ui/control/ButtonAction.h"

namespace Community {

namespace {

using Type = CommunityRecordData::REC_FLG_TYPE;

}  // namespace

CommunityRecordData& CommunityRecordData::Held() {
  // Built on the first call; every caller gets a reference to this same object, so a change made
  // in one window is seen by the other code at once.
  static CommunityRecordData record;
  return record;
}

// Returns a pointer to a bool member, not a flag's value: the caller applies it to an object with
// `this->*`. GetRecFlg and SetRecFlg share this one mapping, so they cannot disagree on which flag
// a type means. Type 1, for example, gives _recFlgHalfTime.
bool CommunityRecordData::*CommunityRecordData::FlagOf(int32_t type) {
  switch (type) {
    case static_cast<int32_t>(Type::REC):
      return &CommunityRecordData::_recFlg;
    case static_cast<int32_t>(Type::REC_HALFTIME):
      return &CommunityRecordData::_recFlgHalfTime;
    case static_cast<int32_t>(Type::REC_CONDITION):
      return &CommunityRecordData::_realConditionFlg;
    case static_cast<int32_t>(Type::REC_RESULT):
      return &CommunityRecordData::_recFlgResult;
    // The type comes in as a plain number, so values such as 4 or -1 are possible and end here.
    default:
      return nullptr;
  }
}

bool CommunityRecordData::GetRecFlg(int32_t type) const {
  const auto flag = FlagOf(type);
  // The null test comes first because applying a null member pointer is undefined.
  return flag && this->*flag;
}

void CommunityRecordData::SetRecFlg(int32_t type, bool value) {
  if (const auto flag = FlagOf(type)) this->*flag = value;
}

// The service's recorder is not part of this game and REC_ENABLE is off, so nothing records
// and these have nothing to do.
void CommunityRecordData::StartRecording() {}
void CommunityRecordData::StopRecording() {}
void CommunityRecordData::PauseRecording() {}
void CommunityRecordData::ResumeRecording() {}
void CommunityRecordData::OpenPresentMovieWindow() {}
void CommunityRecordData::ClosePresentMovieWindow() {}
void CommunityRecordData::PresentCommunityPost(const std::string& /*title*/,
                                               const std::string& /*description*/,
                                               int64_t /*point*/,
                                               const std::string& /*category*/) {}

void CommunityRecordData::SetupLeagueRecording(bool /*second_half*/,
                                               engine::SceneObject* rec_indicator) {
  // A missing indicator is allowed. The half is left unnamed because nothing here depends on it.
  if (rec_indicator) rec_indicator->SetActive(REC_ENABLE);
}

// --- the simple window ---------------------------------------------------------------------------

void DialogCommunityRecWindow::Init() {
  CommunityRecordData& record = CommunityRecordData::Held();
  _recFlgOption = record.GetRecFlgOption();
  // Shown before the button is looked at, so the mark is right even in a window without a button.
  engine::SetShown(_checkMark.get(), _recFlgOption);
  if (!_recBtn) return;
  engine::ObjRef<DialogCommunityRecWindow> self(this);
  _recBtn->SetActionFunction([self] {
    if (!self) return;
    // Reads the record at the time of the tap, not the copy from Init; with the copy, every tap
    // would compute the same value and the option could not be switched back.
    CommunityRecordData& held = CommunityRecordData::Held();
    const bool on = !held.GetRecFlgOption();
    engine::SetShown(self->_checkMark.get(), on);
    held.SetRecFlgOption(on);
  });
}

void DialogCommunityRecWindow::ReadProperties(const engine::PropertyReader& reader) {
  // The base class binds its own parts first; without this call they would stay empty.
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _recBtn, _checkMark);
}

// --- the league window ---------------------------------------------------------------------------

engine::SceneObject* DialogCommunityLeagueRecWindow::Mark(Type type) const {
  // The switch has no default, so a compiler can warn when a new type is added without a mark.
  switch (type) {
    case Type::REC:
      return _checkMarkRec.get();
    case Type::REC_HALFTIME:
      return _checkMarkRecHalfTime.get();
    case Type::REC_CONDITION:
      return _checkMarkRecCondition.get();
    case Type::REC_RESULT:
      return _checkMarkRecResult.get();
  }
  // Reached only by a number cast to the enum from outside its four values.
  return nullptr;
}

void DialogCommunityLeagueRecWindow::Init() {
  const CommunityRecordData& record = CommunityRecordData::Held();
  _recFlg = record.GetRecFlg(static_cast<int32_t>(Type::REC));
  _recFlgHalfTime = record.GetRecFlg(static_cast<int32_t>(Type::REC_HALFTIME));
  _recConditionFlg = record.GetRecFlg(static_cast<int32_t>(Type::REC_CONDITION));
  _recFlgResult = record.GetRecFlg(static_cast<int32_t>(Type::REC_RESULT));
  // Pairs each button with its type, so one loop does the wiring for all four. The raw pointers
  // are used only inside this method; the taps capture a reference to the window instead.
  const std::array<std::pair<ButtonAction*, Type>, 4> buttons = {
      std::pair{_recBtn.get(), Type::REC}, std::pair{_recBtnHalfTime.get(), Type::REC_HALFTIME},
      std::pair{_recConditionBtn.get(), Type::REC_CONDITION},
      std::pair{_recResultBtn.get(), Type::REC_RESULT}};
  engine::ObjRef<DialogCommunityLeagueRecWindow> self(this);
  for (const auto& [button, kind] : buttons) {
    const Type type = kind;  // a named copy: lambdas capture no structured binding
    // Runs before the null test below, so a type's mark is set even if its button is missing.
    engine::SetShown(Mark(type), record.GetRecFlg(static_cast<int32_t>(type)));
    if (!button) continue;
    // The type is captured by value, because the loop's variables are gone when the tap comes.
    button->SetActionFunction([self, type] {
      if (self) self->SetRecordFlg(type);
    });
  }
}

void DialogCommunityLeagueRecWindow::SetRecordFlg(Type type) {
  CommunityRecordData& record = CommunityRecordData::Held();
  const int32_t index = static_cast<int32_t>(type);
  // On the first half-time tap the record's flag 1 is false, so `on` is true, the mark appears and
  // the record turns true; the next tap reverses both. The window's own _recFlgHalfTime keeps its
  // old value until Init runs again.
  const bool on = !record.GetRecFlg(index);
  engine::SetShown(Mark(type), on);
  record.SetRecFlg(index, on);
}

void DialogCommunityLeagueRecWindow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  // Each button is listed with its check mark; a pair for a new type would need a place here, in
  // Mark, in FlagOf and in Init.
  PITCH_BIND_PARTS(reader, _recBtn, _checkMarkRec, _recBtnHalfTime, _checkMarkRecHalfTime,
                   _recConditionBtn, _checkMarkRecCondition, _recResultBtn, _checkMarkRecResult);
}

}  // namespace Community

// The classes live in a namespace, so a plain name without `Community::` is given as the second
// argument.
PITCH_REGISTER_COMPONENT_AS(Community::DialogCommunityRecWindow, DialogCommunityRecWindow)
PITCH_REGISTER_COMPONENT_AS(Community::DialogCommunityLeagueRecWindow,
                            DialogCommunityLeagueRecWindow)
PITCH_REGISTER_COMPONENT_AS(Community::CommunityRecManager, CommunityRecManager)
PITCH_REGISTER_COMPONENT_AS(Community::CommunityLeagueRecManager, CommunityLeagueRecManager)
