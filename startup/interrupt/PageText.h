// A guide page's message typed out letter by letter: the text split into blocks of visible
// text with their markup tags, so a cut inside a coloured word keeps both tags around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

struct TextBlock {
  std::string _optionStart;  // opening tag with its angle brackets, or empty
  std::string _text;         // visible characters (UTF-8)
  std::string _optionEnd;    // closing tag, or empty
};

class TextBlockList {
 public:
  // Splits the message; "＠" becomes a line break and counts as one character.
  void Init(const std::string& text);
  // The first `length` visible characters: whole blocks, then the block where the count ends
  // cut short with both its tags.
  std::string GetText(size_t length) const;
  size_t Length() const { return _length; }
  const std::vector<TextBlock>& Blocks() const { return _textBlockList; }

 private:
  std::string _text;
  size_t _length = 0;
  std::vector<TextBlock> _textBlockList;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
