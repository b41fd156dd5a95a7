// The stylesheet check: a small reader of the CSS syntax that keeps rules, @media blocks of
// them and selectors of a plain form, each selector's matching cost reckoned on the page's
// shape, and the sheet written again from what it kept.
#include "engine/web/StyleCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

struct Compound {
  std::string tag;                 // lower case; empty or "*" for any
  std::vector<std::string> keys;   // "#id" and ".class" of it
  int simples = 0;                 // selectors of it tested one by one
  int scans = 0;                   // of them, those that count the element's siblings
  std::size_t argument_bytes = 0;  // read again at each test
};

struct Selector {
  std::string text;  // as written again
  std::vector<Compound> compounds;
  std::vector<char> combinators;  // between them: ' ', '>', '+', '~'
};

constexpr std::string_view kSpace = " \t\n\r\f";

bool IsSpace(char c) {
  return kSpace.find(c) != std::string_view::npos;
}

bool IsIdentChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || u >= 0x80;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Past the string that starts at `i` (a quote): its closing quote, a line end or the end.
std::size_t SkipString(std::string_view s, std::size_t i) {
  const char quote = s[i++];
  while (i < s.size() && s[i] != quote && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
  return std::min(i + 1, s.size());
}

// The text without its comments (a comment inside a string is none).
std::string StripComments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  for (std::size_t i = 0; i < css.size();) {
    if (css[i] == '"' || css[i] == '\'') {
      const std::size_t end = SkipString(css, i);
      out.append(css.substr(i, end - i));
      i = end;
    } else if (css.compare(i, 2, "/*") == 0) {
      const std::size_t close = css.find("*/", i + 2);
      i = close == std::string_view::npos ? css.size() : close + 2;
      out += ' ';
    } else {
      out += css[i++];
    }
  }
  return out;
}

// The first of `stops` at `i` or after, outside strings, parentheses and brackets; npos if none.
std::size_t FindOutside(std::string_view s, std::size_t i, std::string_view stops) {
  int depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      i = SkipString(s, i);
      continue;
    }
    if (depth == 0 && stops.find(c) != std::string_view::npos) return i;
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    ++i;
  }
  return std::string_view::npos;
}

// Past the block that opens at `open`: its matching brace, or the end of the text.
std::size_t BlockEnd(std::string_view s, std::size_t open, bool* closed = nullptr) {
  if (closed) *closed = false;
  int depth = 0;
  for (std::size_t i = open; i < s.size();) {
    if (s[i] == '"' || s[i] == '\'') {
      i = SkipString(s, i);
      continue;
    }
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) {
      if (closed) *closed = true;
      return i + 1;
    }
    ++i;
  }
  return s.size();
}

// A string of a declaration written so that nothing in it reads as a brace, a comment or a
// tag to a reader that does not know strings, and closed where it was left open (at a line's
// end or the sheet's), so that a second reading takes it the same.
void AppendQuoted(std::string& out, std::string_view string) {
  const char quote = string[0];
  out += quote;
  for (std::size_t i = 1; i < string.size(); ++i) {
    const char c = string[i];
    if (c == quote || c == '\n') break;
    if (c == '\\') {
      if (i + 1 >= string.size() || string[i + 1] == '\n') break;  // no character to escape
      const char next = string[++i];
      if (next == '{' || next == '}' || next == '<') {
        out += next == '{' ? "\\7b " : next == '}' ? "\\7d " : "\\3c ";
      } else {
        out += '\\';
        out += next;
      }
      continue;
    }
    const bool comment = c == '*' && ((i > 1 && string[i - 1] == '/') ||
                                      (i + 1 < string.size() && string[i + 1] == '/'));
    if (c == '{') {
      out += "\\7b ";
    } else if (c == '}') {
      out += "\\7d ";
    } else if (c == '<') {
      out += "\\3c ";
    } else if (comment) {
      out += "\\2a ";
    } else {
      out += c;
    }
  }
  out += quote;
}

// A declaration block's inside with its nested blocks left out and its strings made plain.
std::string CleanDeclarations(std::string_view block) {
  std::string out;
  out.reserve(block.size());
  for (std::size_t i = 0; i < block.size();) {
    const char c = block[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = SkipString(block, i);
      AppendQuoted(out, block.substr(i, end - i));
      i = end;
    } else if (c == '{') {
      i = BlockEnd(block, i);
    } else {
      if (c != '}' && c != '<') out += c;
      ++i;
    }
  }
  return std::string(Trim(out));
}

// Characters a media query may use.
bool PlainMediaQuery(std::string_view query) {
  return query.size() <= 256 && std::all_of(query.begin(), query.end(), [](char c) {
           return IsIdentChar(c) || IsSpace(c) ||
                  std::string_view("(),:.").find(c) != std::string_view::npos;
         });
}

// Pseudo-classes the layout library answers by going over the element's siblings.
bool CountsSiblings(std::string_view name) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "first-child",    "last-child",       "only-child",   "nth-child",
      "nth-last-child", "first-of-type",    "last-of-type", "only-of-type",
      "nth-of-type",    "nth-last-of-type", "empty"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool IsPseudoElement(std::string_view name) {
  return name == "before" || name == "after" || name == "first-line" || name == "first-letter";
}

// Reads one selector of the plain form, writing it again as it goes.
class SelectorReader {
 public:
  SelectorReader(std::string_view text, const PageLimits& limits) : _s(text), _limits(limits) {}

  const std::string& why() const { return _why; }

  bool ReadCompound(Compound& compound, std::string& out, int nesting) {
    const std::size_t start = _i;
    if (Peek() == '*') {
      ++_i;
      out += '*';
      compound.tag = "*";
    } else if (IsIdentChar(Peek())) {
      compound.tag = Lower(Ident());
      out += compound.tag;
    }
    for (;;) {
      const char c = Peek();
      if (c == '#' || c == '.') {
        ++_i;
        const std::string_view name = Ident();
        if (name.empty()) return Fail("a selector with an empty name");
        out += c;
        out += name;
        compound.keys.push_back(std::string(1, c) + std::string(name));
        ++compound.simples;
      } else if (c == '[') {
        if (!ReadAttribute(out)) return false;
        ++compound.simples;
      } else if (c == ':') {
        if (!ReadPseudo(compound, out, nesting)) return false;
      } else {
        break;
      }
    }
    if (_i == start) return Fail("a selector not understood");
    return true;
  }

  // The whole selector; false with why() when it is left out.
  bool Read(Selector& selector) {
    for (;;) {
      if (static_cast<int>(selector.compounds.size()) >= _limits.selector_steps)
        return Fail("a selector of more than " + std::to_string(_limits.selector_steps) + " steps");
      selector.compounds.emplace_back();
      if (!ReadCompound(selector.compounds.back(), selector.text, 0)) return false;
      const bool spaced = SkipSpace();
      if (_i == _s.size()) return true;
      char combinator = ' ';
      if (Peek() == '>' || Peek() == '+' || Peek() == '~') {
        combinator = _s[_i++];
        SkipSpace();
      } else if (!spaced) {
        return Fail("a selector not understood");
      }
      selector.combinators.push_back(combinator);
      selector.text += combinator == ' ' ? std::string(" ") : std::string(" ") + combinator + " ";
    }
  }

 private:
  char Peek() const { return _i < _s.size() ? _s[_i] : '\0'; }
  bool SkipSpace() {
    const std::size_t from = _i;
    while (_i < _s.size() && IsSpace(_s[_i])) ++_i;
    return _i > from;
  }
  std::string_view Ident() {
    const std::size_t from = _i;
    while (_i < _s.size() && IsIdentChar(_s[_i])) ++_i;
    return _s.substr(from, _i - from);
  }
  bool Fail(std::string why) {
    if (_why.empty()) _why = std::move(why);
    return false;
  }

  bool ReadAttribute(std::string& out) {
    ++_i;  // [
    SkipSpace();
    const std::string_view name = Ident();
    if (name.empty()) return Fail("a selector not understood");
    out += '[';
    out += name;
    SkipSpace();
    if (Peek() != ']') {
      std::string op;
      if (std::string_view("~|^$*").find(Peek()) != std::string_view::npos && Peek() != '\0')
        op += _s[_i++];
      if (Peek() != '=') return Fail("a selector not understood");
      op += _s[_i++];
      SkipSpace();
      std::string value;
      if (Peek() == '"' || Peek() == '\'') {
        const char quote = _s[_i++];
        while (_i < _s.size() && _s[_i] != quote) value += _s[_i++];
        if (Peek() != quote) return Fail("a selector not understood");
        ++_i;
      } else {
        value = std::string(Ident());
      }
      // The value is written in double quotes: only what no reader takes for syntax.
      for (const char v : value)
        if (std::string_view("\"'\\{}()[],;<*").find(v) != std::string_view::npos ||
            static_cast<unsigned char>(v) < 0x20)
          return Fail("a selector with an attribute value not understood");
      out += op + "\"" + value + "\"";
      SkipSpace();
    }
    if (Peek() != ']') return Fail("a selector not understood");
    ++_i;
    out += ']';
    return true;
  }

  bool ReadPseudo(Compound& compound, std::string& out, int nesting) {
    ++_i;  // :
    const bool element = Peek() == ':';
    if (element) ++_i;
    const std::string name = Lower(Ident());
    if (name.empty()) return Fail("a selector not understood");
    out += element ? "::" : ":";
    out += name;
    ++compound.simples;
    if (!element && CountsSiblings(name)) ++compound.scans;
    if (Peek() != '(') return true;
    if (element || IsPseudoElement(name)) return Fail("a selector not understood");
    if (nesting + 1 > _limits.selector_nesting)
      return Fail("a selector nesting deeper than " + std::to_string(_limits.selector_nesting) +
                  " levels");
    ++_i;  // (
    const std::size_t from = _i;
    out += '(';
    SkipSpace();
    if (name == "not") {
      // One compound selector, tested with this one; it narrows nothing this one reaches.
      Compound inner;
      if (!ReadCompound(inner, out, nesting + 1)) return false;
      compound.simples += inner.simples;
      compound.scans += inner.scans;
      compound.argument_bytes += inner.argument_bytes;
      SkipSpace();
    } else {
      while (_i < _s.size() && (IsIdentChar(_s[_i]) || _s[_i] == '+' || IsSpace(_s[_i])))
        out += IsSpace(_s[_i++]) ? ' ' : _s[_i - 1];
    }
    if (Peek() != ')') return Fail("a selector not understood");
    compound.argument_bytes += _i - from;
    ++_i;
    out += ')';
    return true;
  }

  std::string_view _s;
  std::size_t _i = 0;
  const PageLimits& _limits;
  std::string _why;
};

bool ParseSelector(std::string_view text, const PageLimits& limits, Selector& selector,
                   std::string* why) {
  if (text.empty()) {
    *why = "an empty selector";
    return false;
  }
  if (static_cast<int>(text.size()) > limits.selector_bytes) {
    *why = "a selector longer than " + std::to_string(limits.selector_bytes) + " bytes";
    return false;
  }
  SelectorReader reader(text, limits);
  if (reader.Read(selector)) return true;
  *why = reader.why();
  return false;
}

// The (depth, count) of the elements the rightmost compound may match: those of its rarest
// key, else every element.
std::vector<std::pair<int, int>> Reached(const PageShape& shape, const Compound& right) {
  static const std::vector<std::pair<int, int>> kNone;
  std::vector<std::string> keys = right.keys;
  if (!right.tag.empty() && right.tag != "*") keys.push_back(right.tag);
  std::vector<std::pair<int, int>> fewest;
  double fewest_count = -1.0;
  for (const std::string& key : keys) {
    std::vector<std::pair<int, int>> found;
    if (const auto it = shape.keyed.find(key); it != shape.keyed.end()) found = it->second;
    const std::vector<std::pair<int, int>>& unnamed = key[0] == '.'   ? shape.any_class
                                                      : key[0] == '#' ? kNone
                                                                      : shape.any_tag;
    found.insert(found.end(), unnamed.begin(), unnamed.end());
    double n = 0.0;
    for (const auto& [depth, count] : found) n += count;
    if (fewest_count < 0.0 || n < fewest_count) {
      fewest = std::move(found);
      fewest_count = n;
    }
  }
  if (fewest_count >= 0.0) return fewest;
  std::vector<std::pair<int, int>> all;
  for (std::size_t d = 0; d < shape.depth_count.size(); ++d)
    if (shape.depth_count[d] > 0) all.emplace_back(static_cast<int>(d), shape.depth_count[d]);
  return all;
}

// An upper bound of the layout library's steps for one selector over the whole page, from
// how it matches: the rightmost compound is tried on every element; where it may match, the
// step to the left tries every ancestor (descendant), the parent (child), the sibling before
// (adjacent, found by going over the siblings) or every sibling before (general), each of them
// against the rest of the selector in the same way; every element it may match then reads
// the rule's declarations.
double SelectorSteps(const PageShape& shape, const Selector& selector,
                     std::size_t declaration_bytes) {
  const std::vector<int>& count = shape.depth_count;
  const std::size_t depths = count.size();
  auto siblings = [&](std::size_t d) {
    return d < shape.siblings.size() ? std::max(1.0, static_cast<double>(shape.siblings[d])) : 1.0;
  };
  auto unit = [&](const Compound& c, std::size_t d) {
    return 1.0 + c.simples + c.scans * siblings(d) + static_cast<double>(c.argument_bytes) / 4.0;
  };
  const std::size_t k = selector.compounds.size();
  // whole[d]: the selector's first j compounds tried on an element at depth d; left[d]: the
  // step from the j-th compound to them.
  std::vector<double> whole(depths), left(depths, 0.0);
  for (std::size_t d = 0; d < depths; ++d) whole[d] = unit(selector.compounds[0], d);
  for (std::size_t j = 1; j < k; ++j) {
    const char combinator = selector.combinators[j - 1];
    double ancestors = 0.0;
    for (std::size_t d = 0; d < depths; ++d) {
      switch (combinator) {
        case ' ':
          left[d] = ancestors;
          ancestors += whole[d];
          break;
        case '>':
          left[d] = d > 0 ? whole[d - 1] : 0.0;
          break;
        case '+':
          left[d] = siblings(d) + whole[d];
          break;
        default:
          left[d] = siblings(d) + siblings(d) * whole[d];
      }
    }
    if (j + 1 < k)
      for (std::size_t d = 0; d < depths; ++d) whole[d] = unit(selector.compounds[j], d) + left[d];
  }
  const Compound& right = selector.compounds.back();
  const double declarations = static_cast<double>(declaration_bytes);
  double work = declarations;  // the rule's own copy of them
  for (std::size_t d = 0; d < depths; ++d) work += count[d] * unit(right, d);
  for (const auto& [d, n] : Reached(shape, right)) {
    const double step = static_cast<std::size_t>(d) < depths ? left[d] : 0.0;
    work += n * (step + declarations + 1.0);
  }
  return std::isfinite(work) ? work : HUGE_VAL;
}

}  // namespace

StyleCheck::StyleCheck(const PageShape& shape, const PageLimits& limits)
    : _shape(shape), _limits(limits) {}

void StyleCheck::Drop(const std::string& why) {
  ++_report.dropped;
  if (_report.first_dropped.empty()) _report.first_dropped = why;
}

std::string StyleCheck::Clean(std::string_view css, int uses) {
  return CleanRules(StripComments(css), std::max(1, uses), false);
}

std::string StyleCheck::CleanRules(std::string_view css, int uses, bool nested) {
  std::string out;
  std::size_t i = 0;
  while (i < css.size()) {
    while (i < css.size() && IsSpace(css[i])) ++i;
    if (i >= css.size()) break;
    // The old markers that hid a sheet from browsers that did not know styles.
    if (css.compare(i, 4, "<!--") == 0 || css.compare(i, 3, "-->") == 0) {
      i += css[i] == '<' ? 4 : 3;
      continue;
    }
    if (css[i] == '}') {  // a stray closing brace stands alone
      ++i;
      continue;
    }
    const bool at_rule = css[i] == '@';
    const std::size_t stop = FindOutside(css, i, at_rule ? "{;" : "{");
    if (stop == std::string_view::npos) break;  // a prelude with no block: nothing to keep
    const std::string_view prelude = Trim(css.substr(i, stop - i));
    if (css[stop] == ';') {  // @import, @charset, @namespace
      Drop("an " + std::string(prelude.substr(0, prelude.find_first_of(kSpace))) +
           " rule (not used)");
      i = stop + 1;
      continue;
    }
    bool closed = false;
    const std::size_t end = BlockEnd(css, stop, &closed);
    std::string_view block = css.substr(stop + 1, end - stop - 1);
    if (closed) block.remove_suffix(1);
    i = end;
    if (!at_rule) {
      out += CleanRule(prelude, block, uses);
      continue;
    }
    const std::size_t name_end = std::min(prelude.find_first_of(kSpace), prelude.size());
    const std::string name = Lower(prelude.substr(0, name_end));
    const std::string_view query = Trim(prelude.substr(name_end));
    if (name != "@media" || nested) {
      Drop("an " + name + " rule (not used)");
    } else if (!PlainMediaQuery(query)) {
      Drop("an @media rule not understood");
    } else if (std::string inner = CleanRules(block, uses, true); !inner.empty()) {
      out += "@media " + std::string(query) + " {\n" + inner + "}\n";
    }
  }
  return out;
}

std::string StyleCheck::CleanRule(std::string_view prelude, std::string_view block, int uses) {
  const std::string declarations = CleanDeclarations(block);
  std::string selectors;
  std::size_t from = 0;
  while (from <= prelude.size()) {
    std::size_t comma = FindOutside(prelude, from, ",");
    if (comma == std::string_view::npos) comma = prelude.size();
    const std::string_view text = Trim(prelude.substr(from, comma - from));
    from = comma + 1;
    if (_report.selectors >= _limits.selectors) {
      Drop("more than " + std::to_string(_limits.selectors) + " selectors on the page");
      continue;
    }
    Selector selector;
    std::string why;
    if (!ParseSelector(text, _limits, selector, &why)) {
      Drop(why + ": " + std::string(text.substr(0, 80)));
      continue;
    }
    const double work = SelectorSteps(_shape, selector, declarations.size()) * uses;
    if (!(work <= _limits.style_work)) {
      Drop("a selector whose matching would take more than " +
           std::to_string(static_cast<long long>(_limits.style_work)) +
           " steps on this page: " + selector.text.substr(0, 80));
      continue;
    }
    ++_report.selectors;
    _report.work += work;
    if (!selectors.empty()) selectors += ", ";
    selectors += selector.text;
  }
  if (selectors.empty()) return {};
  ++_report.rules;
  return selectors + " { " + declarations + " }\n";
}

std::optional<double> StyleCheck::SelectorWork(std::string_view text, std::size_t declaration_bytes,
                                               std::string* why) const {
  Selector selector;
  std::string reason;
  if (!ParseSelector(Trim(text), _limits, selector, &reason)) {
    if (why) *why = reason;
    return std::nullopt;
  }
  return SelectorSteps(_shape, selector, declaration_bytes);
}

}  // namespace engine
