// The developer status overlay and the process-wide list of recent debug lines.
#pragma once

// The overlay (a component on a scene object with a text label, template property
// "textVersion": the label's child path, else the first label on the object or below) shows,
// each frame, the build stamp, the user id and the connection number on three lines. The
// purchase, shop and log-in code append their own debug lines to the list, whatever scene
// shows or not; the list and the second line live for the whole process (main thread only).

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"

class DebugStatus : public engine::Component {
 public:
  static constexpr std::size_t kMaxLines = 7;

  // Unless stopped: AddString.
  static void SetDebugString(std::string_view text);
  // Drops the oldest line when 7 are held, then appends.
  static void AddString(std::string_view text);
  // The held lines in order, each followed by a line break; empty for none.
  static std::string makeString();
  // The second free line (nothing shows it); kept unless stopped.
  static void SetDebugString2(std::string_view text);
  static const std::string& GetDebugString2() { return _str2; }
  static void IsStop(bool stop) { _isStop = stop; }
  static const std::deque<std::string>& Lines() { return _list; }
  // Back to no lines and no second line, collecting (for tests).
  static void ClearLines();

  // "ver:<stamp>\nuser_id:<id>\nconnection: dbg<no>", set on the label and returned.
  std::string UpdateStatus();
  void UpdateBgmName() { UpdateStatus(); }

  void Start() override;
  void Update() override { UpdateStatus(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnitBase> _text_version;

 private:
  static inline bool _isStop = false;
  static inline std::string _str2;
  static inline std::deque<std::string> _list;
  std::string _text_version_path;
};
