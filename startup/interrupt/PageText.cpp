/*
 * Splits a tagged message into blocks and rebuilds its beginning up to a number of visible
 * characters. Init parses the text once and counts the characters outside the tags; GetText walks
 * the blocks and copies tags whole, so they take nothing from the count.
 */
#include "startup/interrupt/PageText.h"

#include "engine/text/Utf8.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

namespace {

constexpr std::string_view kLineBreakMark = "＠";

std::string WithLineBreaks(std::string text) {
  // The mark shrinks to a single byte, so the search goes on right after the new line break.
  for (size_t at = text.find(kLineBreakMark); at != std::string::npos;
       at = text.find(kLineBreakMark, at + 1))
    text.replace(at, kLineBreakMark.size(), "\n");
  return text;
}

}  // namespace

void TextBlockList::Init(const std::string& text) {
  _text = text;
  _textBlockList.clear();
  std::string accumulator;
  TextBlock block;
  // Tags pair by order, not by name: the first opens a block and the next closes it. "a<c>b</c>d"
  // gives the blocks "a", "b" with both its tags, and "d", with a length of 3.
  for (std::string_view ch : engine::SplitCharacters(text)) {
    if (ch == ">") {
      std::string tag = accumulator + ">";
      if (!block._optionStart.empty()) {
        block._optionEnd = std::move(tag);
        _textBlockList.push_back(std::move(block));
        block = {};
      } else {
        block._optionStart = std::move(tag);
      }
      accumulator.clear();
    } else if (ch == "<") {
      block._text = WithLineBreaks(accumulator);
      if (block._optionStart.empty()) {
        _textBlockList.push_back(std::move(block));
        block = {};
      }
      accumulator = "<";
    } else {
      accumulator += ch;
    }
  }
  if (!accumulator.empty()) {
    block._text = WithLineBreaks(accumulator);
    _textBlockList.push_back(std::move(block));
  }
  _length = 0;
  for (const TextBlock& b : _textBlockList) _length += engine::SplitCharacters(b._text).size();
}

std::string TextBlockList::GetText(size_t length) const {
  std::string out;
  size_t remaining = length;
  for (const TextBlock& block : _textBlockList) {
    const std::vector<std::string_view> chars = engine::SplitCharacters(block._text);
    out += block._optionStart;
    // A block that ends exactly at the count takes the cut below, which also ends the loop, so no
    // tags of later blocks are added. For "a<c>b</c>d" and length 2 the result is "a<c>b</c>".
    if (chars.size() < remaining) {
      out += block._text;
      out += block._optionEnd;
      remaining -= chars.size();
      continue;
    }
    for (size_t i = 0; i < remaining; ++i) out += chars[i];
    out += block._optionEnd;
    break;
  }
  return out;
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
