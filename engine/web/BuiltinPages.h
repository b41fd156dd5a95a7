// What the web view shows of its own: the style every page starts from, and the pages shown
// while a page loads and when it cannot be shown.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The default look of every element (the style a page's own rules build on).
const char* PageBaseStyle();
std::string LoadingPageHtml();
// The page's address and why it cannot be shown, both written as text.
std::string FailedPageHtml(std::string_view url, std::string_view reason);
// `text` with the characters markup gives a meaning written as references.
std::string EscapePageText(std::string_view text);

}  // namespace engine
