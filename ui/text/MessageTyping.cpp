// The typewriter message's preparation and per-frame typing.
#include <string>

#include "data/UserData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/text/Message.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string Message::GetTagName(std::string_view a_tag) {
  std::string name;
  for (char c : a_tag)
    if (c != '<' && c != '/' && c != '>') name += c;
  return name.substr(0, name.find('='));
}

std::string Message::ReplaceWords(std::string a_message, const WordMap* replace_word_map) {
  ReplaceAll(a_message, "@", "\n");
  ReplaceAll(a_message, "\xEF\xBC\xA0", "\n");  // full-width "@"
  ReplaceAll(a_message, "#NAME#", UserData::GetOwnerName());
  ReplaceAll(a_message, "#TEAM_NAME#", UserData::GetTeamName());
  if (replace_word_map)
    for (const auto& [word, replacement] : *replace_word_map)
      ReplaceAll(a_message, word, replacement);
  return a_message;
}

engine::TextLabel* Message::getTextMesh() const {
  return _text_comment ? _text_comment->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
}

std::string Message::WrapToWidth(const std::string& text, int a_line) const {
  engine::TextLabel* label = getTextMesh();
  if (!label || !label->font()) return text;
  engine::TextLayoutOptions options;
  options.font_size = label->fontSize();
  options.style = label->fontStyle();
  options.rich_text = true;
  options.max_width = static_cast<float>(a_line * label->fontSize());
  const engine::TextLayout layout = engine::LayoutText(*label->font(), text, options);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at : layout.wrap_points) {
    if (at < from || at > text.size()) continue;
    out.append(text, from, at - from);
    out += '\n';
    from = at;
  }
  out.append(text, from, std::string::npos);
  return out;
}

void Message::SetMessage(std::string_view a_message, const WordMap* replace_word_map, bool a_moment,
                         int a_line, bool isCentering) {
  _index = 0;
  ClearText();
  _isCentering = isCentering;
  _counter = 0;
  _interval = StdInterval;
  const bool has_breaks = a_message.find('@') != std::string_view::npos ||
                          a_message.find("\xEF\xBC\xA0") != std::string_view::npos;
  // Placeholders and words go into every message, wrapped or not.
  std::string prepared = ReplaceWords(std::string(a_message), replace_word_map);
  if (!has_breaks && a_line > 0) prepared = WrapToWidth(prepared, a_line);
  _isFirstTextDraw = true;
  _tmp_message = std::move(prepared);
  _tmp_message_block = SplitMessage(_tmp_message);
  _split = true;
  if (a_moment) {
    std::string all;
    for (const std::string& unit : _tmp_message_block) all += unit;
    SetText(all);
    _interval = AfterInterval;
    _index = _tmp_message_block.size();
  }
}

void Message::SetMessage2(std::string_view a_message, const WordMap* replace_word_map,
                          bool a_moment, DelegateFunc a_func, int a_line, bool isCentering) {
  SetMessage(a_message, replace_word_map, a_moment, a_line, isCentering);
  _action = std::move(a_func);
}

void Message::SetMessage(std::string_view a_message, bool a_moment, bool isCentering) {
  SetMessage(a_message, nullptr, a_moment, 0, isCentering);
  _action = nullptr;
}

void Message::SkipMessage() {
  if (IsMessageWait()) return;
  const std::string message = _tmp_message;
  SetMessage(message, nullptr, true, 0, _isCentering);
}

void Message::SetText(const std::string& str) {
  if (_isFirstTextDraw) {
    SetTextStartPos(_isCentering, _tmp_message);
    _isFirstTextDraw = false;
  }
  SetTextSub(str);
}

void Message::SetTextSub(const std::string& str) {
  if (_text_comment) _text_comment->SetText(str, 0, 0);
  _showString = str;
}

void Message::ClearText() {
  SetTextSub("");
}

void Message::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("label", _text_comment);
}

void Message::Start() {
  if (!_tmp_message.empty() && !_split) {
    _tmp_message_block = SplitMessage(_tmp_message);
    _split = true;
  }
}

void Message::Update() {
  if (_tmp_message.empty()) return;
  if (++_counter <= _interval) return;
  _counter = 0;
  Step();
}

void Message::Step() {
  if (IsMessageWait()) {
    if (_message_loop) {
      ClearText();
      _index = 0;
      _interval = StdInterval;
    }
    return;
  }
  if (_index < _tmp_message_block.size()) {
    SetText(_showString + _tmp_message_block[_index++]);
    return;
  }
  if (!_message_loop && _action) {
    DelegateFunc action = std::move(_action);
    _action = nullptr;
    action();
  }
  _index = 0;
  _interval = AfterInterval;
}

PITCH_REGISTER_COMPONENT(Message)
