// Reads a tutorial page file page by page into page objects.
#pragma once

// The file is a JSON object of pages keyed "0", "1", ...; the first missing index, or a page
// of an unknown "dispType", ends the tutorial. A page that lacks a key it needs, or holds a
// number that does not read, is skipped (logged): the reader has moved past it and the next
// call takes the following page. 0/1 values and integers may be JSON numbers or digit texts;
// pairs are "x,y" texts.

#include <optional>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "foundation/record/Value.h"

class TutorialPlane;

class TutorialDataReader {
 public:
  static constexpr const char* kNormalTemplate = "Prefabs/Tutorial/TutorialNormalPlane";
  static constexpr const char* kFocusTemplate = "Prefabs/Tutorial/TutorialFocus";

  enum class Next { Page, Skipped, End };
  struct Result {
    Next next = Next::End;
    TutorialPlane* page = nullptr;
  };

  // False (logged) when the text is not a JSON object; the reader then has no page.
  bool SetData(std::string_view text);
  // The next page built under `parent`.
  Result GetNextTutorialPlane(engine::SceneObject* parent);
  Result ReadData(const Dict& row, engine::SceneObject* parent);
  static std::optional<engine::Vec2> stringToVector2(std::string_view text);
  int counter() const { return _counter; }

 private:
  int _counter = 0;
  Dict _dataList;
};
