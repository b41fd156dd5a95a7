// Typewriter messages: a text shown on a label one display unit at a time, rich-text tags
// kept intact, placeholders and caller words replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"

class Value;

// Types the prepared message onto `_text_comment`: one unit every StdInterval + 1 frames,
// then a wait of AfterInterval + 1 frames; a looping message starts again after the wait,
// one that does not loop runs its finish callback once at the end.
class Message : public engine::Component {
 public:
  using DelegateFunc = std::function<void()>;
  // Words and their replacements, in the order they are replaced in.
  using WordMap = std::vector<std::pair<std::string, std::string>>;
  // The most words, and bytes of words and replacements together, a map read from an answer
  // keeps; the rest is left out (logged by the reader).
  static constexpr std::size_t MaxWords = 256;
  static constexpr std::size_t MaxWordMapBytes = 32 * 1024;
  // A word map as an answer gives it (a dictionary of words to values, read as texts), within
  // MaxWords and MaxWordMapBytes; an empty word, and those past the bounds, are left out with
  // one log line each kind. Anything but a dictionary gives an empty map.
  static WordMap ReadWordMap(const Value& words);

  static inline int StdInterval = 0;
  static inline int AfterInterval = 100;

  // One display unit per visible character: the character wrapped in the rich-text tags
  // (<color>, <size>, <b>, <i>) open at that point, each closed again after it; a line
  // break is the unit "\n". Text that is not a known tag counts as characters.
  static std::vector<std::string> SplitMessage(std::string_view text);
  // The tag's name: "<", "/" and ">" removed, cut before the first "=".
  static std::string GetTagName(std::string_view a_tag);
  // The most bytes a prepared message holds: a balloon shows a few lines, and every frame of
  // its typing lays the text out again.
  static constexpr std::size_t MaxMessageBytes = 4096;
  // The message as it will be typed: "@" (and the full-width one) become line breaks,
  // "#NAME#" the owner's name, "#TEAM_NAME#" the club's name (both shown as written, never as
  // markup), and every word of the map its replacement, in one pass over the message
  // (WordReplacer: where words compete for a place the one replaced first wins, and no
  // replacement is searched again), so the work is linear in the message. A result past
  // MaxMessageBytes is cut there, between two characters (logged).
  static std::string ReplaceWords(std::string_view a_message, const WordMap* replace_word_map);

  void Start() override;
  void Update() override;
  // "label": the path of the text label it types onto.
  void ReadProperties(const engine::PropertyReader& reader) override;

  void SetLabel(TextUnitBase* a_label) { _text_comment = a_label; }
  void SetLoop(bool a_loop) { _message_loop = a_loop; }

  // a_line > 0 wraps a message without "@" to that many characters of the label's font size.
  void SetMessage(std::string_view a_message, const WordMap* replace_word_map, bool a_moment,
                  int a_line, bool isCentering);
  void SetMessage2(std::string_view a_message, const WordMap* replace_word_map, bool a_moment,
                   DelegateFunc a_func, int a_line, bool isCentering);
  void SetMessage(std::string_view a_message, bool a_moment, bool isCentering);
  void SetMessageCallback(DelegateFunc a_func) { _action = std::move(a_func); }
  // Shows the whole message at once; its finish callback does not run.
  void SkipMessage();
  bool IsMessageWait() const { return _interval == AfterInterval; }
  const std::string& GetPreparedMessage() const { return _tmp_message; }

  virtual std::string GetMessage() const { return _showString; }
  // The engine label that lays the text out, or null.
  virtual engine::TextLabel* getTextMesh() const;
  virtual void SetTextSub(const std::string& str);
  virtual void ClearText();
  virtual void SetTextStartPos(bool /*isCentering*/, const std::string& /*str*/) {}

 protected:
  void SetText(const std::string& str);

  engine::ObjRef<TextUnitBase> _text_comment;
  std::string _showString;

 private:
  // Line breaks where the label's layout wraps at a_line font sizes.
  std::string WrapToWidth(const std::string& text, int a_line) const;
  void Step();

  std::string _tmp_message;
  std::vector<std::string> _tmp_message_block;
  bool _split = false;
  int _interval = StdInterval;
  int _counter = 0;
  std::size_t _index = 0;
  bool _message_loop = true;
  DelegateFunc _action;
  bool _isFirstTextDraw = true;
  bool _isCentering = true;
};
