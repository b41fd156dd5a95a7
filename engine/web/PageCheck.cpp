// The markup check: the parser runs on a budgeted allocator and is abandoned, every block it
// took freed at once, when the budget runs out.
#include "engine/web/PageCheck.h"

#include <gumbo.h>

#include <strings.h>
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <string>
#include <vector>

namespace engine {

namespace {

// Every block the parser holds is linked, so an abandoned parse frees them all without
// walking its tree (the parser's own release recurses as deep as the tree nests).
struct alignas(alignof(std::max_align_t)) ParseBlock {
  ParseBlock* prev;
  ParseBlock* next;
  std::size_t size;
};

struct ParseArena {
  std::jmp_buf escape;
  ParseBlock* head = nullptr;
  std::int64_t used = 0;
  std::int64_t budget = 0;
  std::int64_t blocks = 0;  // taken in all
};

// The parser is C: leaving it by longjmp skips no destructor, and the arena owns all it took.
void* ArenaAllocate(void* userdata, std::size_t size) {
  auto* arena = static_cast<ParseArena*>(userdata);
  if (arena->used + static_cast<std::int64_t>(size) > arena->budget) std::longjmp(arena->escape, 1);
  auto* block = static_cast<ParseBlock*>(std::malloc(sizeof(ParseBlock) + size));
  if (!block) std::longjmp(arena->escape, 1);
  block->prev = nullptr;
  block->next = arena->head;
  block->size = size;
  if (arena->head) arena->head->prev = block;
  arena->head = block;
  arena->used += static_cast<std::int64_t>(size);
  ++arena->blocks;
  return block + 1;
}

void ArenaRelease(void* userdata, void* pointer) {
  if (!pointer) return;
  auto* arena = static_cast<ParseArena*>(userdata);
  ParseBlock* block = static_cast<ParseBlock*>(pointer) - 1;
  if (block->prev) block->prev->next = block->next;
  if (block->next) block->next->prev = block->prev;
  if (arena->head == block) arena->head = block->next;
  arena->used -= static_cast<std::int64_t>(block->size);
  std::free(block);
}

void ArenaReleaseAll(ParseArena& arena) {
  while (ParseBlock* block = arena.head) {
    arena.head = block->next;
    std::free(block);
  }
  arena.used = 0;
}

// Null when the parse ran past the arena's budget.
GumboOutput* ParseInArena(ParseArena& arena, const GumboOptions& options, std::string_view html) {
  if (setjmp(arena.escape) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

const char* AttributeOf(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  return attribute ? attribute->value : nullptr;
}

// "stylesheet" among the space-separated link types of a rel attribute.
bool LinksStylesheet(const char* rel) {
  std::string_view types(rel ? rel : "");
  while (!types.empty()) {
    const std::size_t start = types.find_first_not_of(" \t\n\f\r");
    if (start == std::string_view::npos) break;
    types.remove_prefix(start);
    const std::size_t end = std::min(types.find_first_of(" \t\n\f\r"), types.size());
    if (end == 10 && strncasecmp(types.data(), "stylesheet", 10) == 0) return true;
    types.remove_prefix(end);
  }
  return false;
}

// Words the layout library makes of a text: each run of letters and of spaces, and every
// character past ASCII (text of some scripts breaks between characters).
int WordsOf(std::string_view text) {
  int words = 0;
  int last = -1;  // 0 space, 1 letters
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      words += (u & 0xC0) != 0x80;
      last = -1;
      continue;
    }
    const int kind = (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') ? 0 : 1;
    words += kind != last;
    last = kind;
  }
  return std::max(words, 1);
}

std::string TagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece name = element.original_tag;
  gumbo_tag_from_original_text(&name);
  std::string out(name.data ? name.data : "", name.data ? name.length : 0);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A table's grid as its rows come: the columns of the row now and the widest row so far.
struct TableGrid {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  std::int64_t widest = 0;
  std::int64_t cells() const { return rows * std::max(columns, widest); }
};

class OutlineWalk {
 public:
  OutlineWalk(std::string_view html, const PageLimits& limits, PageOutline& outline)
      : _html(html), _limits(limits), _outline(outline) {
    _outline.shape.depth_count.assign(static_cast<std::size_t>(limits.depth) + 2, 0);
    _outline.shape.siblings.assign(static_cast<std::size_t>(limits.depth) + 2, 0);
  }

  std::string Walk(const GumboNode* document) {
    std::vector<Item> stack{{document, 0, -1}};
    int nodes = 0;
    while (!stack.empty()) {
      const Item item = stack.back();
      stack.pop_back();
      if (++nodes > _limits.nodes)
        return "the page has more than " + std::to_string(_limits.nodes) + " parts";
      if (item.depth > _limits.depth)
        return "the page nests deeper than " + std::to_string(_limits.depth) + " levels";
      const GumboVector* children = nullptr;
      int table = item.table;
      if (item.node->type == GUMBO_NODE_DOCUMENT) {
        children = &item.node->v.document.children;
      } else if (item.node->type == GUMBO_NODE_ELEMENT || item.node->type == GUMBO_NODE_TEMPLATE) {
        const GumboElement& element = item.node->v.element;
        children = &element.children;
        if (std::string refused = Element(element, item.depth, table); !refused.empty())
          return refused;
      }
      if (!children) continue;
      int siblings = 0;
      for (unsigned i = 0; i < children->length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children->data[i]);
        const bool text = child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                          child->type == GUMBO_NODE_CDATA;
        siblings += text ? WordsOf(child->v.text.text) : 1;
      }
      int& most = _outline.shape.siblings[static_cast<std::size_t>(item.depth) + 1];
      most = std::max(most, siblings);
      for (unsigned i = children->length; i > 0; --i)
        stack.push_back(
            {static_cast<const GumboNode*>(children->data[i - 1]), item.depth + 1, table});
    }
    for (const TableGrid& grid : _tables)
      if (grid.cells() > _limits.table_cells) return TableRefusal();
    Finish();
    return {};
  }

 private:
  struct Item {
    const GumboNode* node;
    int depth;
    int table;  // the nearest table around it, an index into _tables; -1 for none
  };

  std::string TableRefusal() const {
    return "a table has more than " + std::to_string(_limits.table_cells) + " cells";
  }

  void Key(const std::string& key, int depth) {
    std::vector<std::pair<int, int>>& depths = _outline.shape.keyed[key];
    if (!depths.empty() && depths.back().first == depth) {
      ++depths.back().second;
    } else {
      depths.emplace_back(depth, 1);
    }
  }

  // The element's part of the shape and of its table, and its links and styles.
  std::string Element(const GumboElement& element, int depth, int& table) {
    PageShape& shape = _outline.shape;
    ++shape.elements;
    ++shape.depth_count[static_cast<std::size_t>(depth)];
    if (element.tag == GUMBO_TAG_UNKNOWN) {
      shape.any_tag.emplace_back(depth, 1);
    } else {
      Key(TagName(element), depth);
    }
    if (const char* id = AttributeOf(element, "id"); id && *id) Key(std::string("#") + id, depth);
    if (const char* classes = AttributeOf(element, "class")) KeyClasses(classes, depth);
    switch (element.tag) {
      case GUMBO_TAG_TABLE:
        table = static_cast<int>(_tables.size());
        _tables.emplace_back();
        break;
      case GUMBO_TAG_TR:
        if (table >= 0) {
          TableGrid& grid = _tables[static_cast<std::size_t>(table)];
          grid.widest = std::max(grid.widest, grid.columns);
          grid.columns = 0;
          ++grid.rows;
          if (grid.cells() > _limits.table_cells) return TableRefusal();
        }
        break;
      case GUMBO_TAG_TD:
      case GUMBO_TAG_TH: {
        long span = 1;
        if (const char* text = AttributeOf(element, "colspan")) {
          span = std::strtol(text, nullptr, 10);
          if (span > _limits.colspan)
            return "a table cell spans more than " + std::to_string(_limits.colspan) + " columns";
        }
        if (table >= 0) _tables[static_cast<std::size_t>(table)].columns += std::max(1L, span);
        break;
      }
      case GUMBO_TAG_LINK:
        if (LinksStylesheet(AttributeOf(element, "rel")))
          if (const char* href = AttributeOf(element, "href")) _outline.stylesheets.push_back(href);
        break;
      case GUMBO_TAG_BASE:
        if (const char* href = AttributeOf(element, "href"); href && _outline.base.empty())
          _outline.base = href;
        break;
      case GUMBO_TAG_STYLE:
        return Style(element);
      default:
        break;
    }
    return {};
  }

  void KeyClasses(std::string_view classes, int depth) {
    constexpr std::string_view kSpace = " \t\n\f\r";
    std::vector<std::string_view> names;
    while (!classes.empty()) {
      const std::size_t start = classes.find_first_not_of(kSpace);
      if (start == std::string_view::npos) break;
      classes.remove_prefix(start);
      const std::size_t end = std::min(classes.find_first_of(kSpace), classes.size());
      names.push_back(classes.substr(0, end));
      if (names.size() > kListedClasses) {
        _outline.shape.any_class.emplace_back(depth, 1);
        return;
      }
      classes.remove_prefix(end);
    }
    for (const std::string_view name : names) Key("." + std::string(name), depth);
  }

  // The rules of a <style> element, and where its text lies in the markup to be written again.
  std::string Style(const GumboElement& element) {
    for (unsigned i = 0; i < element.children.length; ++i) {
      const auto* text = static_cast<const GumboNode*>(element.children.data[i]);
      if (text->type == GUMBO_NODE_TEXT || text->type == GUMBO_NODE_WHITESPACE)
        _outline.style_rules += CountStyleRules(text->v.text.text);
    }
    if (_outline.style_rules > _limits.style_rules)
      return "the page's styles have more than " + std::to_string(_limits.style_rules) + " rules";
    const std::optional<std::pair<std::size_t, std::size_t>> range = StyleText(element);
    if (!range) return "a style element of the page cannot be read";
    if (!_outline.styles.empty() && range->first < _outline.styles.back().second)
      return "a style element of the page cannot be read";
    _outline.styles.push_back(*range);
    return {};
  }

  std::optional<std::size_t> Offset(const char* at) const {
    if (!at || at < _html.data() || at > _html.data() + _html.size()) return std::nullopt;
    return static_cast<std::size_t>(at - _html.data());
  }

  // From the end of its start tag to the start of its end tag; without one, to the end of its
  // one text (a sheet running to the end of the page), or nothing when it has no children.
  std::optional<std::pair<std::size_t, std::size_t>> StyleText(const GumboElement& element) const {
    const std::optional<std::size_t> begin =
        Offset(element.original_tag.data ? element.original_tag.data + element.original_tag.length
                                         : nullptr);
    if (!begin) return std::nullopt;
    if (element.original_end_tag.length > 0) {
      const std::optional<std::size_t> end = Offset(element.original_end_tag.data);
      if (!end || *end < *begin) return std::nullopt;
      return std::pair{*begin, *end};
    }
    if (element.children.length == 0) return std::pair{*begin, *begin};
    const auto* text = static_cast<const GumboNode*>(element.children.data[0]);
    if (element.children.length != 1 || text->type == GUMBO_NODE_ELEMENT ||
        text->type == GUMBO_NODE_TEMPLATE)
      return std::nullopt;
    const GumboStringPiece& piece = text->v.text.original_text;
    const std::optional<std::size_t> from = Offset(piece.data);
    const std::optional<std::size_t> end = Offset(piece.data ? piece.data + piece.length : nullptr);
    if (!from || !end || *from != *begin) return std::nullopt;
    return std::pair{*begin, *end};
  }

  // The keyed depths in depth order, one entry a depth.
  void Finish() {
    auto merge = [](std::vector<std::pair<int, int>>& depths) {
      std::sort(depths.begin(), depths.end());
      std::vector<std::pair<int, int>> merged;
      for (const auto& [depth, count] : depths) {
        if (!merged.empty() && merged.back().first == depth) {
          merged.back().second += count;
        } else {
          merged.emplace_back(depth, count);
        }
      }
      depths = std::move(merged);
    };
    for (auto& [key, depths] : _outline.shape.keyed) merge(depths);
    merge(_outline.shape.any_tag);
    merge(_outline.shape.any_class);
  }

  // Classes of one element listed one by one; past this many it counts for every class.
  static constexpr std::size_t kListedClasses = 32;

  std::string_view _html;
  const PageLimits& _limits;
  PageOutline& _outline;
  std::vector<TableGrid> _tables;
};

// '<' opening a tag, an end tag, a comment or a declaration.
int CountTags(std::string_view html) {
  int tags = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos && at + 1 < html.size();
       at = html.find('<', at + 1)) {
    const char c = html[at + 1];
    tags += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!' || c == '?';
  }
  return tags;
}

}  // namespace

int CountStyleRules(std::string_view css) {
  return static_cast<int>(std::count(css.begin(), css.end(), '{'));
}

std::string CheckPage(std::string_view html, const PageLimits& limits, PageOutline* outline) {
  if (CountTags(html) > limits.tags) {
    if (outline) outline->parse_blocks = 0;
    return "the page has more than " + std::to_string(limits.tags) + " tags";
  }
  ParseArena arena;
  arena.budget = limits.parse_bytes;
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = ArenaAllocate;
  options.deallocator = ArenaRelease;
  options.userdata = &arena;
  // Parse errors are not kept: a page is shown however its markup was written.
  options.max_errors = 0;
  const GumboOutput* output = ParseInArena(arena, options, html);
  std::string refused;
  PageOutline found;
  if (!output) {
    refused = "reading the page's markup takes more than " +
              std::to_string(limits.parse_bytes >> 20) + " MiB";
  } else {
    refused = OutlineWalk(html, limits, found).Walk(output->document);
  }
  ArenaReleaseAll(arena);
  found.parse_blocks = arena.blocks;
  if (outline) {
    if (refused.empty()) {
      *outline = std::move(found);
    } else {
      outline->parse_blocks = found.parse_blocks;
    }
  }
  return refused;
}

}  // namespace engine
