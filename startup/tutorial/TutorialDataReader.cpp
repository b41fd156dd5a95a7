/*
 * Turns the rows of a parsed page file into live page objects, one per call. SetData parses the
 * text and rewinds the counter, and GetNextTutorialPlane looks up the row under that counter and
 * hands it to ReadData. ReadData collects the values through a Row, which notes the first key that
 * fails, and builds a page only when nothing failed. The caller tells a built page, a skipped row
 * and the end apart by Result::next.
 */
#include "startup/tutorial/TutorialDataReader.h"

#include <charconv>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "startup/tutorial/TutorialFocusPlane.h"
#include "startup/tutorial/TutorialNormalPlane.h"

namespace {

// A page value that did not read: the key and what was wanted.
struct Missing {
  std::string key;
};

// Reads typed values from one page row without stopping at a failure: a required key that fails
// gives zero or an empty value and is noted. The values therefore mean something only after
// missing() has been checked.
class Row {
 public:
  explicit Row(const Dict& row) : _row(row) {}
  int Int(std::string_view key) {
    const auto v = TryInt(key);
    if (!v && !_missing) _missing = Missing{std::string(key)};
    return v.value_or(0);
  }
  int IntOr(std::string_view key, int fallback) {
    const Value* v = _row.Find(key);
    if (!v) return fallback;
    const auto read = TryInt(key);
    return read.value_or(fallback);
  }
  bool Flag(std::string_view key) { return Int(key) == 1; }
  std::string Text(std::string_view key) {
    const Value* v = _row.Find(key);
    if (!v || !v->IsText()) {
      if (!_missing) _missing = Missing{std::string(key)};
      return {};
    }
    return std::string(v->AsText());
  }
  engine::Vec2 Pair(std::string_view key) {
    const auto pair = TutorialDataReader::stringToVector2(Text(key));
    // When the key has no text, Text has already noted it and the empty string fails to parse here
    // as well; the test keeps the first note.
    if (!pair && !_missing) _missing = Missing{std::string(key)};
    return pair.value_or(engine::Vec2{});
  }
  const std::optional<Missing>& missing() const { return _missing; }

 private:
  std::optional<int32_t> TryInt(std::string_view key) const {
    const Value* v = _row.Find(key);
    if (!v) return std::nullopt;
    if (v->IsInteger()) return v->AsInt32();
    if (v->IsText()) return NumberText::ParseInt32(v->AsText());
    return std::nullopt;
  }

  // Held by reference, so the page's Dict must outlive the Row.
  const Dict& _row;
  std::optional<Missing> _missing;
};

std::optional<float> ParseFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not skip spaces itself, hence the trimming above. It also stops quietly at the
  // first character it cannot use, so the end check is what rejects a text such as "1.5x".
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

TutorialNaviValues ReadNavi(Row& row) {
  TutorialNaviValues navi;
  navi.show = row.Int("isNaviShow") != 0;
  // A hidden navigator needs none of the keys below, so a page without a message may leave them
  // out.
  if (!navi.show) return navi;
  navi.pos = row.Pair("naviPos");
  navi.right = row.Flag("isNaviRight");
  navi.is_long = row.IntOr("isLongMsgBack", 0) == 1;
  navi.message = row.Text("naviMsg");
  navi.id = row.IntOr("naviId", 0);
  return navi;
}

template <class Page>
Page* Build(const char* path, engine::SceneObject* parent) {
  engine::SceneObject* obj = engine::Instantiate(path, parent);
  Page* page = obj ? obj->GetComponent<Page>() : nullptr;
  if (obj && !page) {
    engine::LogError(std::string("TutorialDataReader: ") + path + " has no page component");
    // The object already hangs under the parent, so one without the page component is removed
    // rather than left on screen.
    engine::Destroy(obj);
  }
  return page;
}

// The page made from `path` under `parent` and set up with `values`; skipped when it does not
// make.
template <class Plane, class Values>
TutorialDataReader::Result Place(const char* path, engine::SceneObject* parent,
                                 const Values& values) {
  Plane* plane = Build<Plane>(path, parent);
  if (!plane) return {TutorialDataReader::Next::Skipped, nullptr};
  plane->Setup(values);
  return {TutorialDataReader::Next::Page, plane};
}

}  // namespace

// "0.5, -1.2" gives (0.5, -1.2). "1,2,3" gives nothing, because the part after the first comma is
// "2,3" and does not read as one number.
std::optional<engine::Vec2> TutorialDataReader::stringToVector2(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseFloat(text.substr(0, comma));
  const auto y = ParseFloat(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return engine::Vec2{*x, *y};
}

bool TutorialDataReader::SetData(std::string_view text) {
  _counter = 0;
  std::string error;
  auto parsed = Common::JsonData2DictionaryEx(text, &error);
  if (!parsed) {
    engine::LogError("TutorialDataReader: the page file is not a JSON object: " + error);
    // An empty table has no row "0", so the next GetNextTutorialPlane reports the end at once
    // instead of replaying an earlier file.
    _dataList = Dict();
    return false;
  }
  _dataList = std::move(*parsed);
  return true;
}

TutorialDataReader::Result TutorialDataReader::GetNextTutorialPlane(engine::SceneObject* parent) {
  const Value* row = _dataList.Find(std::to_string(_counter));
  if (!row) return {};
  // Advancing before the row is read lets the next call get past a bad page. The log messages use
  // _counter - 1 for the same reason.
  ++_counter;
  const Dict* page = row->TryGetDict();
  if (!page) {
    engine::LogError("TutorialDataReader: page " + std::to_string(_counter - 1) +
                     " is not an object; skipped");
    return {Next::Skipped, nullptr};
  }
  return ReadData(*page, parent);
}

TutorialDataReader::Result TutorialDataReader::ReadData(const Dict& page_row,
                                                        engine::SceneObject* parent) {
  Row row(page_row);
  const int disp_type = row.Int("dispType");
  const TutorialNaviValues navi = ReadNavi(row);
  // Dereferences row.missing(), so it may be called only once a key has been noted.
  const auto skipped = [&]() -> Result {
    engine::LogError("TutorialDataReader: page " + std::to_string(_counter - 1) + ": \"" +
                     row.missing()->key + "\" is missing or does not read; skipped");
    return {Next::Skipped, nullptr};
  };
  // Must come before the type tests: a missing "dispType" reads as 0, which would otherwise fall
  // through to the return at the bottom and end the whole tutorial instead of skipping one page.
  if (row.missing()) return skipped();
  if (disp_type == 2) {
    TutorialNormalValues values;
    values.navi = navi;
    values.screen_tap = row.Flag("isScreenTap");
    values.dark = row.Flag("isDark");
    values.wait_frame = row.Int("waitFrame");
    if (row.missing()) return skipped();
    return Place<TutorialNormalPlane>(kNormalTemplate, parent, values);
  }
  if (disp_type == 1) {
    TutorialFocusValues values;
    values.navi = navi;
    values.focus_pos = row.Pair("focusPos");
    values.size = row.Pair("sizeWH");
    values.circle = row.Flag("isCircle");
    values.screen_tap = row.Flag("isScreenTap");
    values.show_arrow = row.Flag("isShowArrow");
    values.arrow_type = row.IntOr("arrowType", 0);
    values.menu_pos_type = row.IntOr("menuPosType", 0);
    if (row.missing()) return skipped();
    return Place<TutorialFocusPlane>(kFocusTemplate, parent, values);
  }
  // A default Result carries Next::End, so an unknown type finishes the tutorial.
  return {};
}
