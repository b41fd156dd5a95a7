// The typewriter message's preparation and per-frame typing.
#include <string>
#include <utility>
#include <vector>

#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "foundation/common/TextUnitBase.h"
#include "foundation/record/Value.h"
#include "ui/text/Message.h"
#include "ui/text/WordReplacer.h"

namespace {

constexpr std::string_view kFullWidthAt = "\xEF\xBC\xA0";

}  // namespace

std::string Message::GetTagName(std::string_view a_tag) {
  // "</color>" gives "color" and "<size=20>" gives "size"; without "=" the find returns npos and
  // the whole name stays.
  std::string name;
  for (char c : a_tag)
    if (c != '<' && c != '/' && c != '>') name += c;
  return name.substr(0, name.find('='));
}

Message::WordMap Message::ReadWordMap(const Value& words) {
  WordMap map;
  const Dict* dict = words.TryGetDict();
  if (!dict) {
    // A null value counts as no map and passes without a log line.
    if (!words.IsNull())
      engine::LogError("Message: a word map that is not a dictionary; none used");
    return map;
  }
  std::size_t bytes = 0;
  std::size_t empty = 0;
  std::size_t past_bounds = 0;
  for (const auto& [word, value] : *dict) {
    if (word.empty()) {
      ++empty;
      continue;
    }
    std::string replacement = value.ToText();
    const std::size_t size = word.size() + replacement.size();
    // An entry that does not fit is skipped, but the loop goes on, so a smaller one may still get
    // in: at 32000 bytes an entry of 1000 passes the 32768 limit, while one of 700 fits.
    if (map.size() >= MaxWords || bytes + size > MaxWordMapBytes) {
      ++past_bounds;
      continue;
    }
    bytes += size;
    map.emplace_back(word, std::move(replacement));
  }
  // Logged after the loop, so a map with many bad words costs one line of each kind.
  if (empty) engine::LogError("Message: the word map has an empty word; left out");
  if (past_bounds)
    engine::LogError("Message: the word map passes " + std::to_string(MaxWords) + " words or " +
                     std::to_string(MaxWordMapBytes) + " bytes; " + std::to_string(past_bounds) +
                     " words left out");
  return map;
}

std::string Message::ReplaceWords(std::string_view a_message, const WordMap* replace_word_map) {
  // Names are the players' own: they show as written, never as markup.
  const std::string owner = engine::EscapeRichText(UserData::GetOwnerName());
  const std::string team = engine::EscapeRichText(UserData::GetTeamName());
  // The breaks, the names, then the map's words, in the order they are replaced in; so no map
  // word can take a name's place.
  std::vector<WordReplacer::Word> words{
      {"@", "\n"}, {kFullWidthAt, "\n"}, {"#NAME#", owner}, {"#TEAM_NAME#", team}};
  if (replace_word_map)
    for (const auto& [word, replacement] : *replace_word_map) words.emplace_back(word, replacement);
  WordReplacer::Result prepared = WordReplacer(words).Replace(a_message, MaxMessageBytes);
  if (prepared.cut)
    engine::LogError("Message: a message of " + std::to_string(a_message.size()) +
                     " bytes passes " + std::to_string(MaxMessageBytes) +
                     " once prepared; cut there");
  // Returning a member of a local would copy it without the explicit move.
  return std::move(prepared.text);
}

engine::TextLabel* Message::getTextMesh() const {
  return _text_comment ? _text_comment->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
}

std::string Message::WrapToWidth(const std::string& text, int a_line) const {
  engine::TextLabel* label = getTextMesh();
  // Without a label or font there is nothing to measure with, so the text stays unwrapped.
  if (!label || !label->font()) return text;
  engine::TextLayoutOptions options;
  options.font_size = label->fontSize();
  options.style = label->fontStyle();
  options.rich_text = true;
  // The limit is a width, not a character count: 20 at font size 24 gives 480, so narrow
  // characters fit more than 20 to a line.
  options.max_width = static_cast<float>(a_line * label->fontSize());
  const engine::TextLayout layout = engine::LayoutText(*label->font(), text, options);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at : layout.wrap_points) {
    // Wrap points are offsets into text. One behind from would make the unsigned length at - from
    // wrap round, and one past the end would make a later append throw.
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
  // ClearText goes straight to SetTextSub, so clearing does not trigger the placing that SetText
  // does on a first draw.
  ClearText();
  _isCentering = isCentering;
  _counter = 0;
  _interval = StdInterval;
  // Looked for in the raw message, since ReplaceWords turns these marks into line breaks. A
  // message with its own breaks is not wrapped again.
  const bool has_breaks = a_message.find('@') != std::string_view::npos ||
                          a_message.find(kFullWidthAt) != std::string_view::npos;
  // Placeholders and words go into every message, wrapped or not.
  std::string prepared = ReplaceWords(a_message, replace_word_map);
  if (!has_breaks && a_line > 0) prepared = WrapToWidth(prepared, a_line);
  // This flag and _tmp_message must both be set before the next SetText, which places the label by
  // the whole new message.
  _isFirstTextDraw = true;
  _tmp_message = std::move(prepared);
  _tmp_message_block = SplitMessage(_tmp_message);
  _split = true;
  if (a_moment) {
    std::string all;
    for (const std::string& unit : _tmp_message_block) all += unit;
    SetText(all);
    // Puts the message in the waiting state that Step and IsMessageWait read; a looping one is
    // then cleared and typed from the start after the wait.
    _interval = AfterInterval;
    _index = _tmp_message_block.size();
  }
}

void Message::SetMessage2(std::string_view a_message, const WordMap* replace_word_map,
                          bool a_moment, DelegateFunc a_func, int a_line, bool isCentering) {
  SetMessage(a_message, replace_word_map, a_moment, a_line, isCentering);
  // The call above leaves _action as it was, so the callback is replaced here, even by an empty
  // one.
  _action = std::move(a_func);
}

void Message::SetMessage(std::string_view a_message, bool a_moment, bool isCentering) {
  SetMessage(a_message, nullptr, a_moment, 0, isCentering);
  // Drops a callback left from an earlier message, which would otherwise run at the end of this
  // one.
  _action = nullptr;
}

void Message::SkipMessage() {
  if (IsMessageWait()) return;
  // Copied because SetMessage takes a view and replaces _tmp_message while it works.
  const std::string message = _tmp_message;
  SetMessage(message, nullptr, true, 0, _isCentering);
}

void Message::SetText(const std::string& str) {
  if (_isFirstTextDraw) {
    // Placed once, by the full message rather than the part typed so far, so a centred line does
    // not shift as it grows.
    SetTextStartPos(_isCentering, _tmp_message);
    _isFirstTextDraw = false;
  }
  SetTextSub(str);
}

void Message::SetTextSub(const std::string& str) {
  if (_text_comment) {
    _text_comment->UseMarkup();
    _text_comment->SetText(str, 0, 0);
  }
  // Recorded even without a label, because Step builds the next text from it.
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
  // With an interval of 0 each frame steps; with 100 the first 100 frames return here and the
  // 101st steps.
  if (++_counter <= _interval) return;
  _counter = 0;
  Step();
}

void Message::Step() {
  // The interval doubles as the state: AfterInterval means waiting, anything else typing. A
  // message that does not loop stays here with its text shown.
  if (IsMessageWait()) {
    if (_message_loop) {
      ClearText();
      _index = 0;
      _interval = StdInterval;
    }
    return;
  }
  if (_index < _tmp_message_block.size()) {
    // Each step adds one unit: "ab" shows "a", then "ab", and the step after that finds no unit
    // left and starts the wait.
    SetText(_showString + _tmp_message_block[_index++]);
    return;
  }
  if (!_message_loop && _action) {
    // Taken out and cleared before the call, so it runs once; a moved-from std::function is not
    // sure to be empty.
    DelegateFunc action = std::move(_action);
    _action = nullptr;
    action();
  }
  _index = 0;
  _interval = AfterInterval;
}

PITCH_REGISTER_COMPONENT(Message)
