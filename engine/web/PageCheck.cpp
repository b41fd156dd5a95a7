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

std::string WalkOutline(const GumboNode* document, const PageLimits& limits, PageOutline& outline) {
  struct Item {
    const GumboNode* node;
    int depth;
  };
  std::vector<Item> stack{{document, 0}};
  int nodes = 0;
  while (!stack.empty()) {
    const Item item = stack.back();
    stack.pop_back();
    if (++nodes > limits.nodes)
      return "the page has more than " + std::to_string(limits.nodes) + " parts";
    if (item.depth > limits.depth)
      return "the page nests deeper than " + std::to_string(limits.depth) + " levels";
    const GumboVector* children = nullptr;
    if (item.node->type == GUMBO_NODE_DOCUMENT) {
      children = &item.node->v.document.children;
    } else if (item.node->type == GUMBO_NODE_ELEMENT || item.node->type == GUMBO_NODE_TEMPLATE) {
      const GumboElement& element = item.node->v.element;
      children = &element.children;
      if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH) {
        if (const char* span = AttributeOf(element, "colspan");
            span && std::strtol(span, nullptr, 10) > limits.colspan)
          return "a table cell spans more than " + std::to_string(limits.colspan) + " columns";
      } else if (element.tag == GUMBO_TAG_LINK && LinksStylesheet(AttributeOf(element, "rel"))) {
        if (const char* href = AttributeOf(element, "href")) outline.stylesheets.push_back(href);
      } else if (element.tag == GUMBO_TAG_BASE && outline.base.empty()) {
        if (const char* href = AttributeOf(element, "href")) outline.base = href;
      } else if (element.tag == GUMBO_TAG_STYLE) {
        for (unsigned i = 0; i < element.children.length; ++i) {
          const auto* text = static_cast<const GumboNode*>(element.children.data[i]);
          if (text->type == GUMBO_NODE_TEXT || text->type == GUMBO_NODE_WHITESPACE)
            outline.style_rules += CountStyleRules(text->v.text.text);
        }
        if (outline.style_rules > limits.style_rules)
          return "the page's styles have more than " + std::to_string(limits.style_rules) +
                 " rules";
      }
    }
    if (!children) continue;
    for (unsigned i = children->length; i > 0; --i)
      stack.push_back({static_cast<const GumboNode*>(children->data[i - 1]), item.depth + 1});
  }
  return {};
}

}  // namespace

int CountStyleRules(std::string_view css) {
  return static_cast<int>(std::count(css.begin(), css.end(), '{'));
}

std::string CheckPage(std::string_view html, const PageLimits& limits, PageOutline* outline) {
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
    refused = WalkOutline(output->document, limits, found);
  }
  ArenaReleaseAll(arena);
  if (refused.empty() && outline) *outline = std::move(found);
  return refused;
}

}  // namespace engine
