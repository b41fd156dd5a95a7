// The framework's event name constants, kept with the rest of the framework.

#pragma once

// Event names of the framework; nothing in the client sends or compares them.

#include <string_view>

class BaseEvent {
 public:
  static constexpr std::string_view READY = "ready";
  static constexpr std::string_view LOADED = "loaded";
  static constexpr std::string_view FAILED = "failed";
  static constexpr std::string_view CHANGED = "changed";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view INITIALIZED = "initialized";
  static constexpr std::string_view NO = "no";
  static constexpr std::string_view YES = "yes";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view CLOSED = "close";
  static constexpr std::string_view CLICK = "click";
  static constexpr std::string_view DOUBLE_CLICK = "double_click";
  static constexpr std::string_view ANIMATION_STARTED = "animation_started";
  static constexpr std::string_view ANIMATION_COMPLETE = "animation_complete";
};
