// Reading the sprite-animation JSON format, with every index checked, and part poses.
#include "engine/anim/SpriteAnimData.h"

#include <simdjson.h>

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Upper limit for the frame count of one animation, 1048576.
constexpr int kMaxFrames = 1 << 20;

// Turns parsed JSON into the animation structs. The methods that check input return false on a
// fault and leave the reason in `fault` for Parse to log.
struct Reader {
  std::string what;
  std::string fault;

  bool Fail(const std::string& why) {
    // The first reason is kept, so the precise message of an inner check such as Index survives a
    // more general one added by its caller. Returning false lets callers write return Fail(...).
    if (fault.empty()) fault = why;
    return false;
  }
  // A missing key and a value that is not a number both give none; whole numbers are accepted as
  // doubles.
  std::optional<double> Number(object o, const char* key) {
    double v = 0;
    if (o[key].get(v) != simdjson::SUCCESS) return std::nullopt;
    return v;
  }
  float Float(object o, const char* key, float fallback) {
    return static_cast<float>(Number(o, key).value_or(fallback));
  }
  std::optional<int> Int(object o, const char* key) {
    int64_t v = 0;
    // The range is checked on 64 bits before the cast. A number written as 3.0 is not an integer
    // here and gives none.
    if (o[key].get(v) != simdjson::SUCCESS || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
  }
  std::string Text(object o, const char* key) {
    std::string_view v;
    return o[key].get(v) == simdjson::SUCCESS ? std::string(v) : std::string();
  }
  // `out` is written only on success. With a size of 3 the values 0 to 2 pass, and -1 passes only
  // where the caller allows it.
  bool Index(object o, const char* key, size_t size, int& out, bool optional_minus_one = false) {
    const std::optional<int> v = Int(o, key);
    if (!v) return Fail(std::string("\"") + key + "\" is not an integer");
    if ((optional_minus_one && *v == -1) || (*v >= 0 && static_cast<size_t>(*v) < size)) {
      out = *v;
      return true;
    }
    return Fail(std::string("\"") + key + "\" out of range: " + std::to_string(*v));
  }
  // A missing key or a value that is not an array reads as an empty list, so such lists are
  // optional.
  std::vector<element> List(object o, const char* key) {
    std::vector<element> out;
    array a;
    if (o[key].get(a) == simdjson::SUCCESS)
      for (element e : a) out.push_back(e);
    return out;
  }

  bool Cell(element e, const SpriteAnimData& data, SpriteAnimCell& cell) {
    object o;
    // simdjson's success code is 0, so a true result of get means failure.
    if (e.get(o)) return Fail("a cell is not an object");
    cell.name = Text(o, "name");
    // The texture is required and must name a slot already read; a cell cannot pass while the
    // texture list is empty.
    if (!Index(o, "texture", data.textures.size(), cell.texture)) return false;
    cell.rect = Rect(Float(o, "x", 0), Float(o, "y", 0), Float(o, "w", 0), Float(o, "h", 0));
    cell.pivot = Vec2(Float(o, "pivotX", 0.5f), Float(o, "pivotY", 0.5f));
    if (cell.rect.w < 0 || cell.rect.h < 0) return Fail("a cell of negative size");
    return true;
  }

  bool Part(element e, size_t index, SpriteAnimPart& part) {
    object o;
    if (e.get(o)) return Fail("a part is not an object");
    part.name = Text(o, "name");
    int parent = -1;
    // The part's own index is passed as the list size, so part 2 may name 0, 1 or -1. This rules
    // out cycles and lets parents be handled before their children in one pass over the list. A
    // missing parent counts as -1.
    if (o["parent"].error() == simdjson::SUCCESS && !Index(o, "parent", index, parent, true))
      return Fail("a part's parent must come before it");
    part.parent = parent;
    const std::string blend = Text(o, "blend");
    if (blend.empty() || blend == "MIX")
      part.blend = SpriteBlend::Mix;
    else if (blend == "ADD")
      part.blend = SpriteBlend::Add;
    else if (blend == "MUL")
      part.blend = SpriteBlend::Mul;
    else if (blend == "SUB")
      part.blend = SpriteBlend::Sub;
    else
      return Fail("unknown blend \"" + blend + "\"");
    return true;
  }

  // Needs the parts, the cells and the clip's frame count to be read already, since it checks
  // against them. With 60 frames the last valid key frame is 59.
  bool Key(element e, const SpriteAnimData& data, const SpriteAnimClip& clip, SpriteAnimKey& key) {
    object o;
    if (e.get(o)) return Fail("a key is not an object");
    if (!Index(o, "part", data.parts.size(), key.part)) return false;
    const std::optional<int> frame = Int(o, "frame");
    if (!frame || *frame < 0 || *frame >= clip.frames) return Fail("a key frame out of range");
    key.frame = *frame;
    // A value the key does not give stays empty rather than 0, so EvaluatePart can pass over this
    // key for that value alone.
    auto opt = [&](const char* name, std::optional<float>& out) {
      if (auto v = Number(o, name)) out = static_cast<float>(*v);
    };
    opt("x", key.x);
    opt("y", key.y);
    opt("rotation", key.rotation);
    opt("scaleX", key.scale_x);
    opt("scaleY", key.scale_y);
    opt("alpha", key.alpha);
    if (o["cell"].error() == simdjson::SUCCESS) {
      int cell = -1;
      // Here -1 is allowed, and sets the pose back to the cell value it has without any cell key.
      if (!Index(o, "cell", data.cells.size(), cell, true)) return false;
      key.cell = cell;
    }
    bool hide = false;
    if (o["hide"].get(hide) == simdjson::SUCCESS) key.hide = hide;
    return true;
  }

  // The first form that reads wins, in the order text, number, point, rect.
  bool UserData(element e, const SpriteAnimClip& clip, SpriteAnimUserData& out) {
    object o;
    if (e.get(o)) return Fail("user data is not an object");
    const std::optional<int> frame = Int(o, "frame");
    if (!frame || *frame < 0 || *frame >= clip.frames) return Fail("user data frame out of range");
    out.frame = *frame;
    std::string_view text;
    int64_t number = 0;
    array list;
    if (o["text"].get(text) == simdjson::SUCCESS) {
      out.value.value = std::string(text);
    } else if (o["number"].get(number) == simdjson::SUCCESS) {
      // An integer outside 32 bits is held at the nearest limit instead of wrapping.
      out.value.value = static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
    } else if (o["point"].get(list) == simdjson::SUCCESS ||
               o["rect"].get(list) == simdjson::SUCCESS) {
      std::vector<float> v;
      for (element n : list) {
        double d = 0;
        if (n.get(d)) return Fail("user data values must be numbers");
        v.push_back(static_cast<float>(d));
      }
      // The count of numbers, not the key they came under, decides between a point and a
      // rectangle.
      if (v.size() == 2)
        out.value.value = SpriteAnimUserValue::Point{v[0], v[1]};
      else if (v.size() == 4)
        out.value.value = Rect(v[0], v[1], v[2], v[3]);
      else
        return Fail("a point has 2 values, a rectangle 4");
    } else {
      return Fail("user data without a value");
    }
    return true;
  }

  bool Clip(element e, const SpriteAnimData& data, SpriteAnimClip& clip) {
    object o;
    if (e.get(o)) return Fail("an animation is not an object");
    clip.name = Text(o, "name");
    const std::optional<int> frames = Int(o, "frames");
    // The count must be known before labels, keys and user data, which are all checked against it.
    if (!frames || *frames < 1 || *frames > kMaxFrames) return Fail("bad frame count");
    clip.frames = *frames;
    object labels;
    if (o["labels"].get(labels) == simdjson::SUCCESS) {
      for (auto [name, value] : labels) {
        int64_t f = 0;
        if (value.get(f) || f < 0 || f >= clip.frames) return Fail("a label frame out of range");
        clip.labels[std::string(name)] = static_cast<int>(f);
      }
    }
    for (element k : List(o, "keys")) {
      SpriteAnimKey key;
      if (!Key(k, data, clip, key)) return false;
      clip.keys.push_back(key);
    }
    // EvaluatePart finds a part's keys by binary search and walks them by frame, so it depends on
    // this order. Keys with the same part and frame keep their file order, and the later one wins
    // for the values it sets.
    std::stable_sort(clip.keys.begin(), clip.keys.end(),
                     [](const SpriteAnimKey& a, const SpriteAnimKey& b) {
                       return a.part != b.part ? a.part < b.part : a.frame < b.frame;
                     });
    for (element u : List(o, "userData")) {
      SpriteAnimUserData entry;
      if (!UserData(u, clip, entry)) return false;
      clip.user_data.push_back(std::move(entry));
    }
    // Entries on the same frame also keep their file order.
    std::stable_sort(clip.user_data.begin(), clip.user_data.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return true;
  }
};

}  // namespace

// The results are string literals, so the pointer stays valid and needs no freeing.
const char* BlendSuffix(SpriteBlend blend) {
  switch (blend) {
    case SpriteBlend::Add:
      return "_ADD";
    case SpriteBlend::Mul:
      return "_MUL";
    case SpriteBlend::Sub:
      return "_SUB";
    default:
      return "_MIX";
  }
}

// The lists are read in the order textures, cells, parts, animations, because the later ones hold
// indices checked against the earlier ones. One fault rejects the whole text; no partial data is
// returned.
std::optional<SpriteAnimData> SpriteAnimData::Parse(std::string_view json, std::string_view what) {
  // The elements read below point into the parser's document, so it must outlive them. Names are
  // copied into strings and do not depend on it.
  simdjson::dom::parser parser;
  object root;
  Reader r{std::string(what), {}};
  SpriteAnimData data;
  bool ok = parser.parse(json.data(), json.size()).get(root) == simdjson::SUCCESS;
  if (!ok) r.Fail("not a JSON object");
  if (ok) {
    data.fps = r.Float(root, "fps", 30.0f);
    if (!(data.fps > 0.0f && data.fps <= 1000.0f)) ok = r.Fail("bad fps");
  }
  if (ok) {
    for (element t : r.List(root, "textures")) {
      std::string_view name;
      if (t.get(name)) {
        ok = r.Fail("a texture slot is not a text");
        break;
      }
      data.textures.emplace_back(name);
    }
  }
  // After a fault this list and the ones below are taken as empty, so their loops do nothing.
  for (element c : ok ? r.List(root, "cells") : std::vector<element>{}) {
    SpriteAnimCell cell;
    if (!(ok = r.Cell(c, data, cell))) break;
    data.cells.push_back(cell);
  }
  for (element p : ok ? r.List(root, "parts") : std::vector<element>{}) {
    SpriteAnimPart part;
    if (!(ok = r.Part(p, data.parts.size(), part))) break;
    data.parts.push_back(part);
  }
  for (element a : ok ? r.List(root, "animations") : std::vector<element>{}) {
    SpriteAnimClip clip;
    if (!(ok = r.Clip(a, data, clip))) break;
    data.animations.push_back(std::move(clip));
  }
  if (ok && data.animations.empty()) ok = r.Fail("no animation");
  if (!ok) {
    LogError("SpriteAnimation " + std::string(what) + ": " + r.fault);
    return std::nullopt;
  }
  return data;
}

// Gives the part's own values only; the parent's pose is not combined in. `frame` may lie between
// two frames. A part without keys gets the default pose.
SpriteAnimPose EvaluatePart(const SpriteAnimClip& clip, int part, float frame) {
  SpriteAnimPose pose;
  // The keys are sorted by part, so this part's keys form one unbroken range, found by two binary
  // searches.
  const auto begin = std::lower_bound(clip.keys.begin(), clip.keys.end(), part,
                                      [](const SpriteAnimKey& k, int p) { return k.part < p; });
  const auto end = std::upper_bound(begin, clip.keys.end(), part,
                                    [](int p, const SpriteAnimKey& k) { return p < k.part; });
  // Each value on its own: the last key at or before the frame, and the next key holding it.
  auto linear = [&](std::optional<float> SpriteAnimKey::*field, float fallback) {
    const SpriteAnimKey* before = nullptr;
    const SpriteAnimKey* after = nullptr;
    for (auto it = begin; it != end; ++it) {
      // Keys that do not set this value are skipped. If x is 0 at frame 0 and 20 at frame 10, a
      // key at frame 5 that sets only y does not disturb x, which is 5 at frame 2.5.
      if (!((*it).*field)) continue;
      if (it->frame <= frame)
        before = &*it;
      else if (!after)
        after = &*it;
    }
    // Before its first key a value already takes that key's value; the fallback serves only a
    // value that no key sets.
    if (!before) return after ? *((*after).*field) : fallback;
    if (!after) return *((*before).*field);
    // `before` is at or before the frame and `after` is past it, so the divisor is at least 1.
    const float t = (frame - before->frame) / static_cast<float>(after->frame - before->frame);
    return *((*before).*field) + (*((*after).*field) - *((*before).*field)) * t;
  };
  pose.position = Vec2(linear(&SpriteAnimKey::x, 0.0f), linear(&SpriteAnimKey::y, 0.0f));
  pose.rotation = linear(&SpriteAnimKey::rotation, 0.0f);
  pose.scale = Vec2(linear(&SpriteAnimKey::scale_x, 1.0f), linear(&SpriteAnimKey::scale_y, 1.0f));
  pose.alpha = linear(&SpriteAnimKey::alpha, 1.0f);
  // Cell and hide do not look ahead as the linear values do: before their first key the pose keeps
  // its defaults, and from then on the latest key passed decides.
  for (auto it = begin; it != end && it->frame <= frame; ++it) {
    if (it->cell) pose.cell = *it->cell;
    if (it->hide) pose.hide = *it->hide;
  }
  return pose;
}

}  // namespace engine
