#pragma once

// Small lookups of the result windows on their layout: a text, a shown flag and a button
// action by child path. A path the layout lacks is skipped; the windows still run.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace League2Result {

void SetTextAt(engine::SceneObject* root, std::string_view path, const std::string& text);
void ShowAt(engine::SceneObject* root, std::string_view path, bool show);
void SetButtonAt(engine::SceneObject* root, std::string_view path, std::function<void()> action);
// "+1,234".
std::string PlusComma(int64_t value);

}  // namespace League2Result
