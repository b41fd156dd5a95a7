// The rich-text splitter: reading the known tags and wrapping each visible character in the
// tags open around it.
#include "ui/text/Message.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/text/Utf8.h"
#include "ui/text/FontManager.h"

namespace {

constexpr std::array<std::string_view, 5> kTagNames{"color", "size", "b", "i", "noparse"};
constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kEndNoParse = "</noparse>";

struct Tag {
  std::string name;
  std::string open;  // the whole opening tag (a size scaled to the screen)
  bool closing = false;
  std::size_t length = 0;
};

// A known tag starting at text[at] ('<'), else none.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('>', at);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(at + 1, end - at - 1);
  Tag tag;
  tag.length = end - at + 1;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  const std::size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  bool known = false;
  for (std::string_view n : kTagNames) known = known || n == name;
  if (!known) return std::nullopt;
  if (tag.closing && eq != std::string_view::npos) return std::nullopt;
  const bool valued = name == "color" || name == "size";
  if (!tag.closing && valued != (eq != std::string_view::npos)) return std::nullopt;
  tag.name = std::string(name);
  tag.open = std::string(text.substr(at, tag.length));
  return tag;
}

// A size tag scaled to the screen, once the screen's scale is known; a size that is not a
// whole number stays as written.
std::string ScaledOpenTag(const Tag& tag) {
  constexpr std::string_view kPrefix = "<size=";
  if (tag.name != "size" || FontManager::getScreenRate() <= 0.0f) return tag.open;
  const std::string_view number =
      std::string_view(tag.open).substr(kPrefix.size(), tag.open.size() - kPrefix.size() - 1);
  int size = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
  if (error != std::errc() || end != number.data() + number.size()) return tag.open;
  return std::string(kPrefix) + std::to_string(FontManager::getFontSize(size)) + ">";
}

}  // namespace

std::vector<std::string> Message::SplitMessage(std::string_view text) {
  std::vector<std::string> units;
  std::vector<Tag> open;
  // Inside <noparse> (a name put into a marked-up text) only its own end is a tag; every
  // other character is a unit wrapped in it, so no prefix of the units forms a tag.
  bool in_noparse = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<' && (!in_noparse || text.substr(i, kEndNoParse.size()) == kEndNoParse)) {
      if (auto tag = ReadTag(text, i)) {
        if (tag->name == kNoParse) in_noparse = !tag->closing;
        if (!tag->closing) {
          tag->open = ScaledOpenTag(*tag);
          open.push_back(*tag);
        } else {
          // Closes the innermost open tag of that name; a stray closing tag is dropped.
          for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->name == tag->name) {
              open.erase(std::next(it).base());
              break;
            }
          }
        }
        i += tag->length;
        continue;
      }
    }
    const std::string_view ch = engine::SplitCharacters(text.substr(i, 4)).front();
    if (ch == "\n") {
      units.emplace_back("\n");
    } else {
      std::string unit;
      for (const Tag& t : open) unit += t.open;
      unit.append(ch);
      for (auto it = open.rbegin(); it != open.rend(); ++it) unit += "</" + it->name + ">";
      units.push_back(std::move(unit));
    }
    i += ch.size();
  }
  return units;
}
