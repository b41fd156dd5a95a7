/*
 * Supplies the fixed style text and small HTML pages that the web view uses for itself. The base
 * style is a constant that PageBuilder loads as the master stylesheet beneath a page's own rules.
 * The loading and failure pages are put together as strings on request, with nothing kept between
 * calls. Text from outside enters the failure page through EscapePageText, so it shows as text and
 * cannot become elements.
 */
#include "engine/web/BuiltinPages.h"

namespace engine {

// The literal lives as long as the program, so callers may keep the pointer and must not free it.
// All between the raw string's delimiters is stylesheet text, so a C++ comment placed there would
// become part of it. Nested lists lose their margins because a selector such as "ul ul" is more
// specific than "ul", not because of its place in the sheet.
const char* PageBaseStyle() {
  return R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3,
h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section,
article, aside, main, figure, figcaption, details, summary { display: block; }
head, script, style, title, meta, link, base, template, noscript { display: none; }
html { color: #000000; }
body { margin: 8px; line-height: 1.4; }
p, blockquote, ul, ol, dl, pre, figure, fieldset { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
pre { white-space: pre; }
center { text-align: center; }
a:link, a { color: #1a5fb4; text-decoration: underline; }
ul, ol, menu, dir { padding-left: 40px; }
ul, menu, dir { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
ol ol, ul ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
hr { border-style: solid; border-width: 1px; border-color: #c0c0c0; margin: 0.5em auto; }
img { display: inline-block; }
table { display: table; border-spacing: 2px; border-collapse: separate; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
br { display: block; }
button, input, select, textarea { display: inline-block; }
)css";
}

// One pass over the input, so the ampersands it writes are not escaped again: "a<b" becomes
// "a&lt;b" and a lone "&" becomes "&amp;". Single quotes stay as they are, so the result fits
// element text or an attribute in double quotes.
std::string EscapePageText(std::string_view text) {
  std::string out;
  // The input's size is a lower bound, since a replacement is longer than the character it stands
  // for; text without special characters needs no further growth.
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LoadingPageHtml() {
  return "<html><body style=\"margin: 24px; color: #8a8f99\"><p style=\"text-align: center\">"
         "Loading...</p></body></html>";
}

// Both arguments are escaped here because PageBuilder::BuildOwn, which takes pages of this kind,
// runs no markup check. Pass them in raw: text already escaped would show its references
// literally.
std::string FailedPageHtml(std::string_view url, std::string_view reason) {
  return "<html><head><title>Page not available</title></head>"
         "<body style=\"margin: 24px; color: #2a2a2a\">"
         "<h2 style=\"color: #b03a2e\">This page cannot be shown</h2>"
         "<p>" +
         EscapePageText(reason) +
         "</p>"
         "<p style=\"color: #8a8f99; font-size: 0.8em\">" +
         EscapePageText(url) +
         "</p>"
         "<p>Close this window and try again later.</p></body></html>";
}

}  // namespace engine
