/*
 * Collects debug lines in a bounded list beside one separate string, and puts a build, user and
 * connection summary on a label. Start looks the label up by the path that ReadProperties stored,
 * so the properties must be read before it runs. Without a label, UpdateStatus still returns the
 * text.
 */
#include "data/debug/DebugStatus.h"

#include "data/debug/DebugConnectionFolder.h"
#include "data/user/UserData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(DebugStatus)

namespace {

constexpr const char* kBuildStamp = "ver:2019-07-23 17:05:30";

}  // namespace

void DebugStatus::SetDebugString(std::string_view text) {
  if (!_isStop) AddString(text);
}

// Does not look at _isStop, so a direct call adds a line even while SetDebugString is held back.
// At kMaxLines the oldest line makes room for the new one.
void DebugStatus::AddString(std::string_view text) {
  if (_list.size() >= kMaxLines) _list.pop_front();
  _list.emplace_back(text);
}

std::string DebugStatus::makeString() {
  std::string text;
  for (const std::string& line : _list) text += line + "\n";
  return text;
}

void DebugStatus::SetDebugString2(std::string_view text) {
  if (!_isStop) _str2 = text;
}

// Also lifts the stop, so later text is accepted again.
void DebugStatus::ClearLines() {
  _list.clear();
  _str2.clear();
  _isStop = false;
}

std::string DebugStatus::UpdateStatus() {
  const std::string text =
      std::string(kBuildStamp) + "\nuser_id:" + std::to_string(UserData::GetUserId()) +
      "\nconnection: dbg" + std::to_string(DebugConnectionFolder::GetInstance().GetConnectionNo());
  if (TextUnitBase* label = _text_version.get()) label->SetText(text, 0, 0);
  return text;
}

void DebugStatus::Start() {
  if (!_text_version_path.empty()) {
    if (engine::SceneObject* obj = gameObject()->Find(_text_version_path)) {
      _text_version = obj->GetComponent<TextUnitBase>();
    }
  }
  // Covers an empty path, a path that finds no object and an object without a label.
  if (!_text_version) _text_version = gameObject()->GetComponentInChildren<TextUnitBase>();
}

void DebugStatus::ReadProperties(const engine::PropertyReader& reader) {
  _text_version_path = reader.GetString("textVersion", "");
}
