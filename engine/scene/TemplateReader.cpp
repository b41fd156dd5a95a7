// Reading one JSON object of a template: typed values, parameters, repeat variables, styles,
// defaults, parts to bind and keys nobody read.
#include "engine/scene/TemplateReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"

namespace engine::templates {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Gives typed access to one JSON object of a template. The getters go through Lookup, which tries
// the object's own members, then the style, then the defaults, and Resolve replaces "$name"
// strings by parameter values. A value travels with the scope it was written in, so names inside
// it are looked up there. Own marks members as read, so CheckUnread belongs after all the getters.
// Errors are logged and recorded in the shared build context while reading goes on, and DeferBind
// queues part references there for later.
constexpr int kMaxParamChain = 16;

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

bool IsNumber(const element& e) {
  auto t = e.type();
  return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

// Call it only after IsNumber: the default branch converts to double, which throws for a string or
// another non-number. Integers beyond 2^53 may lose their last digits.
double NumberOf(const element& e) {
  switch (e.type()) {
    case element_type::INT64:
      return static_cast<double>(int64_t(e));
    case element_type::UINT64:
      return static_cast<double>(uint64_t(e));
    default:
      return double(e);
  }
}

}  // namespace

// Walks from the innermost scope outwards, so an inner parameter hides an outer one of the same
// name. The pointer refers into the scope's map and is good only while that entry exists.
const Param* Scope::FindParam(std::string_view name) const {
  for (const Scope* s = this; s; s = s->outer) {
    if (auto it = s->params.find(name); it != s->params.end()) return &it->second;
  }
  return nullptr;
}

const std::string* Scope::FindVar(std::string_view name) const {
  for (const Scope* s = this; s; s = s->outer) {
    if (auto it = s->vars.find(name); it != s->vars.end()) return &it->second;
  }
  return nullptr;
}

// Replaces each "{name}" by its variable: with i = "3", "icon_{i}" becomes "icon_3". An unknown
// name keeps its braces, and an unclosed "{" is copied as it stands. Inserted values are not
// scanned again, so a value containing braces cannot start another replacement.
std::string Scope::Interpolate(std::string_view text) const {
  if (text.find('{') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    // With no "{" left, close takes npos from open as well, so the one test below ends the loop in
    // both cases.
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    const std::string* value = FindVar(text.substr(open + 1, close - open - 1));
    out.append(value ? std::string_view(*value) : text.substr(open, close - open + 1));
    at = close + 1;
  }
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

JsonReader::JsonReader(object obj, std::string file, std::string object_name, BuildContext& ctx,
                       const Scope* scope, SceneObject* owner)
    : _obj(obj),
      _file(std::move(file)),
      _object(std::move(object_name)),
      _ctx(ctx),
      _scope(scope),
      _owner(owner) {
  // Own hands out pointers into this list, so it must not grow while one of them is in use.
  _members.reserve(_obj.size());
  for (auto [key, value] : _obj) _members.push_back({key, value});
}

// The first copy of a repeated key wins. The member is marked even if its value later proves to
// have the wrong type, so it is not also reported as an unknown field.
const element* JsonReader::Own(std::string_view key) const {
  for (Member& member : _members) {
    if (member.key != key) continue;
    member.read = true;
    return &member.value;
  }
  return nullptr;
}

// The value keeps its own scope, so a "$name" in a default is resolved where the default came
// from, not in this object's scope.
void JsonReader::SetDefault(std::string key, Found value) {
  _defaults[std::move(key)] = value;
}

// Tells only that the key is present, without resolving it: a key naming a missing parameter still
// counts. An own key is marked as read here too.
bool JsonReader::Has(std::string_view key) const {
  return Own(key) || (_fallback && !_fallback->at_key(key).error()) || _defaults.count(key) != 0;
}

// Returns false both for an absent key and for a parameter that cannot be resolved. An own value
// that fails to resolve does not fall through to the style or the defaults.
bool JsonReader::Lookup(std::string_view key, Found& out) const {
  if (const element* own = Own(key)) {
    out = Found{*own, _scope};
    return Resolve(key, out);
  }
  if (_fallback) {
    if (auto styled = _fallback->at_key(key); !styled.error()) {
      out = Found{styled.value_unsafe(), nullptr};  // styles name no parameters
      return true;
    }
  }
  auto d = _defaults.find(key);
  if (d == _defaults.end()) return false;
  out = d->second;
  return Resolve(key, out);
}

// "$name" stands for the parameter's value (which may itself name one of the outer file);
// "$$..." is the text "$...".
bool JsonReader::Resolve(std::string_view key, Found& found) const {
  // Follows the chain until the value is no longer a parameter name. If "$size" stands for "$big"
  // and that for 40, two rounds leave the number 40, which ends the loop. A lone "$" is ordinary
  // text.
  for (int step = 0; found.value.type() == element_type::STRING; ++step) {
    const std::string_view text(found.value);
    if (text.size() < 2 || text[0] != '$' || text[1] == '$') return true;
    const std::string_view name = text.substr(1);
    const Param* param = found.scope ? found.scope->FindParam(name) : nullptr;
    if (!param) {
      Error(Quote(key) + ": no parameter " + Quote(name));
      return false;
    }
    // Sixteen replacements are allowed and a seventeenth is refused, which stops parameters that
    // lead back to themselves.
    if (step == kMaxParamChain) {
      Error(Quote(key) + ": parameters name each other too deeply");
      return false;
    }
    // The search goes on in the scope the parameter's value was written in, so an inner parameter
    // of the same name does not capture it.
    found = Found{param->value, param->scope};
  }
  return true;
}

bool JsonReader::GetBool(std::string_view key, bool fallback) const {
  Found f;
  if (!Lookup(key, f)) return fallback;
  if (f.value.type() != element_type::BOOL) return Bad(key, "a boolean", fallback);
  return bool(f.value);
}

// Accepts a whole number in any JSON notation: 3.0 gives 3, while 2.5 and 2147483648 are refused.
int JsonReader::GetInt(std::string_view key, int fallback) const {
  Found f;
  if (!Lookup(key, f)) return fallback;
  if (!IsNumber(f.value)) return Bad(key, "an integer", fallback);
  double v = NumberOf(f.value);
  if (v != static_cast<double>(static_cast<int64_t>(v)) || v < -2147483648.0 || v > 2147483647.0)
    return Bad(key, "a 32-bit integer", fallback);
  return static_cast<int>(v);
}

float JsonReader::GetFloat(std::string_view key, float fallback) const {
  Found f;
  if (!Lookup(key, f)) return fallback;
  if (!IsNumber(f.value)) return Bad(key, "a number", fallback);
  return static_cast<float>(NumberOf(f.value));
}

std::string JsonReader::GetString(std::string_view key, std::string_view fallback) const {
  Found f;
  if (!Lookup(key, f)) return std::string(fallback);
  if (f.value.type() != element_type::STRING) return Bad(key, "a string", std::string(fallback));
  std::string_view text(f.value);
  // Resolve leaves "$$" untouched, so the escape is undone here: "$$5" becomes "$5". Braces are
  // replaced afterwards, and only when the value has a scope.
  if (text.size() >= 2 && text[0] == '$' && text[1] == '$') text.remove_prefix(1);
  return f.scope ? f.scope->Interpolate(text) : std::string(text);
}

Vec2 JsonReader::GetVec2(std::string_view key, Vec2 fallback) const {
  std::vector<float> v;
  if (!Numbers(key, v)) return fallback;
  if (v.size() != 2) return Bad(key, "[x, y]", fallback);
  return {v[0], v[1]};
}

Vec3 JsonReader::GetVec3(std::string_view key, Vec3 fallback) const {
  std::vector<float> v;
  if (!Numbers(key, v)) return fallback;
  if (v.size() != 2 && v.size() != 3) return Bad(key, "[x, y] or [x, y, z]", fallback);
  // With two numbers z comes from the fallback: [1, 2] with a fallback z of 5 gives (1, 2, 5).
  return {v[0], v[1], v.size() == 3 ? v[2] : fallback.z};
}

Color JsonReader::GetColor(std::string_view key, Color fallback) const {
  Found f;
  if (!Lookup(key, f)) return fallback;
  if (f.value.type() == element_type::STRING) {
    // A repeat's names may be colours ("color": "{item}").
    const std::string text = f.scope ? f.scope->Interpolate(std::string_view(f.value))
                                     : std::string(std::string_view(f.value));
    const std::string_view s(text);
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    std::string hex(s.substr(ok ? 1 : 0));
    // Each digit is checked first because sscanf's %2x would also accept blanks and signs.
    for (char ch : hex) ok = ok && std::isxdigit(static_cast<unsigned char>(ch));
    if (ok) {
      // "#FF8000" gives r = 255, g = 128, b = 0, returned as 1, about 0.502 and 0; alpha stays
      // 255, so opaque, unless eight digits are given.
      std::sscanf(hex.c_str(), "%2x%2x%2x", &r, &g, &b);
      if (hex.size() == 8) std::sscanf(hex.c_str() + 6, "%2x", &a);
      return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    return Bad(key, "\"#RRGGBB\" or \"#RRGGBBAA\"", fallback);
  }
  // List components are used as written, without division by 255, and a missing alpha is 1.
  std::vector<float> v;
  if (!Numbers(key, v)) return fallback;
  if (v.size() != 3 && v.size() != 4) return Bad(key, "[r, g, b] or [r, g, b, a]", fallback);
  return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

Rect JsonReader::GetRect(std::string_view key, Rect fallback) const {
  std::vector<float> v;
  if (!Numbers(key, v)) return fallback;
  if (v.size() != 4) return Bad(key, "[x, y, w, h]", fallback);
  return {v[0], v[1], v[2], v[3]};
}

// Each entry may be a "$name" of its own, but it must resolve to a string; a parameter holding a
// list is not spliced in. One bad entry drops the whole list.
std::vector<std::string> JsonReader::GetStringList(std::string_view key) const {
  std::vector<std::string> out;
  Found f;
  if (!Lookup(key, f)) return out;
  if (f.value.type() != element_type::ARRAY) return Bad(key, "a list of strings", out);
  for (element item : array(f.value)) {
    Found entry{item, f.scope};
    if (!Resolve(key, entry)) return {};
    if (entry.value.type() != element_type::STRING)
      return Bad(key, "a list of strings", std::vector<std::string>{});
    const std::string_view text(entry.value);
    out.push_back(entry.scope ? entry.scope->Interpolate(text) : std::string(text));
  }
  return out;
}

std::vector<float> JsonReader::GetFloatList(std::string_view key) const {
  std::vector<float> out;
  Numbers(key, out);
  return out;
}

// Returns nullptr when the key is absent. The nested reader takes the scope of the value found, so
// an object passed as a parameter still sees the names of the place that wrote it. It tracks read
// keys by itself: CheckUnread on this reader does not look inside it.
std::unique_ptr<PropertyReader> JsonReader::GetObject(std::string_view key) const {
  Found f;
  if (!Lookup(key, f)) return nullptr;
  if (f.value.type() != element_type::OBJECT)
    return Bad(key, "an object", std::unique_ptr<PropertyReader>());
  auto nested =
      std::make_unique<JsonReader>(object(f.value), _file, _object, _ctx, f.scope, _owner);
  nested->SetComponent(_component);
  return nested;
}

std::vector<std::unique_ptr<PropertyReader>> JsonReader::GetObjectList(std::string_view key) const {
  std::vector<std::unique_ptr<PropertyReader>> out;
  Found f;
  if (!Lookup(key, f)) return out;
  if (f.value.type() != element_type::ARRAY) return Bad(key, "a list of objects", std::move(out));
  for (element item : array(f.value)) {
    // Entries are not resolved, so a "$name" in place of an object is refused, and one wrong entry
    // rejects the whole list.
    if (item.type() != element_type::OBJECT) return Bad(key, "a list of objects", decltype(out){});
    auto nested = std::make_unique<JsonReader>(object(item), _file, _object, _ctx, f.scope, _owner);
    nested->SetComponent(_component);
    out.push_back(std::move(nested));
  }
  return out;
}

// Does not throw, so the caller carries on and one pass can report several mistakes. Nested
// readers share the context, so their errors fail the same build.
void JsonReader::Error(std::string_view message) const {
  _ctx.failed = true;
  LogError("Template " + Context() + ": " + std::string(message));
}

std::string JsonReader::Context() const {
  return _file + ": object " + Quote(_object);
}

// Looks only at the object's own members; unused style or default entries are not reported. Keys
// in allowed pass without having been read.
void JsonReader::CheckUnread(const std::vector<std::string_view>& allowed) const {
  for (const Member& member : _members) {
    // A repeated key counts as read when any of its copies was.
    bool known =
        member.read || std::any_of(_members.begin(), _members.end(), [&](const Member& other) {
          return other.read && other.key == member.key;
        });
    for (std::string_view a : allowed) known = known || a == member.key;
    if (!known) Error("unknown field " + Quote(member.key));
  }
}

void JsonReader::DeferBind(std::string_view key, std::string what, size_t max_count, bool list,
                           Binder bind, RefField field) const {
  // Tested before the owner, so a reader without one complains only when the key is really
  // present.
  if (!Has(key)) return;
  if (!_owner) {
    Error(Quote(key) + ": only a component's fields name parts");
    return;
  }
  std::vector<std::string> paths;
  Found f;
  if (!Lookup(key, f)) return;
  if (f.value.type() == element_type::STRING) {
    // Read again through GetString so that "$$" and "{name}" are handled as in other strings.
    paths.push_back(GetString(key, ""));
  } else if (list && f.value.type() == element_type::ARRAY) {
    paths = GetStringList(key);
    // If nothing has failed in this build so far, an empty list was written on purpose and is
    // still queued, with no paths.
    if (paths.empty() && _ctx.failed) return;
  } else {
    Error(Quote(key) + " must be " + (list ? "a path or a list of paths" : "a path"));
    return;
  }
  if (max_count != kAnyCount && paths.size() > max_count) {
    Error(Quote(key) + " names more than " + std::to_string(max_count) + " parts");
    return;
  }
  // The bind runs after this call, so the owner and component are held as ObjRef, and the context
  // text is stored for use without this reader.
  _ctx.binds.push_back(PendingBind{ObjRef<SceneObject>(_owner), Context(), std::string(key),
                                   std::move(what), std::move(paths), std::move(bind),
                                   ObjRef<Component>(_component), field});
}

// Returns false for an absent key as well as for a bad value; the vector, colour and rectangle
// getters then use their fallback. Each entry may be a parameter that resolves to a number.
bool JsonReader::Numbers(std::string_view key, std::vector<float>& out) const {
  Found f;
  if (!Lookup(key, f)) return false;
  if (f.value.type() != element_type::ARRAY) return Bad(key, "a list of numbers", false);
  for (element item : array(f.value)) {
    Found entry{item, f.scope};
    if (!Resolve(key, entry)) return false;
    if (!IsNumber(entry.value)) return Bad(key, "a list of numbers", false);
    out.push_back(static_cast<float>(NumberOf(entry.value)));
  }
  return true;
}

// Always returns an object; a failure is told by its error text. The root element refers into doc,
// so the ParsedTemplate must outlive every element and reader taken from it.
std::unique_ptr<ParsedTemplate> ParseTemplate(std::string file, std::string_view text) {
  auto parsed = std::make_unique<ParsedTemplate>();
  parsed->file = std::move(file);
  // One parser a thread: its buffers serve every parse, the documents keep only their tapes.
  thread_local simdjson::dom::parser parser;
  auto result = parser.parse_into_document(parsed->doc, text.data(), text.size());
  if (auto err = result.get(parsed->root))
    parsed->error = std::string("malformed JSON (") + simdjson::error_message(err) + ")";
  else if (parsed->root.type() != element_type::OBJECT)
    parsed->error = "the top level must be an object";
  return parsed;
}

// Needs a current Engine. The object returned is a view into the styles document, not a copy. A
// style that is not a JSON object counts as missing, and so does every style when the styles
// document has an error.
std::optional<object> FindStyle(const JsonReader& reader, std::string_view name) {
  const ParsedTemplate& styles = Engine::Current()->templates().Styles();
  if (styles.error.empty()) {
    auto style = object(styles.root).at_key(name);
    if (!style.error() && style.value_unsafe().type() == element_type::OBJECT)
      return object(style.value_unsafe());
  }
  reader.Error("\"style\": no style " + Quote(name));
  return std::nullopt;
}

}  // namespace engine::templates
