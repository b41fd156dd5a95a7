/*
 * Answers the home's first request with the canned answer, its "page_url" rebuilt from the
 * request's Host header. ServerPageUrl does the joining and falls back to the canned path.
 */
#include "tools/devserver/routes/HomeRoutes.h"

#include <httplib.h>

#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

std::string ServerPageUrl(const std::string& host, const std::string& page_path) {
  // A host the client sent is taken as it is only when it names a host and port plainly.
  const bool plain = !host.empty() && host.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789.-:[]") == std::string::npos;
  // An empty or odd host, or a page path that already names a scheme, leaves the path unchanged.
  if (!plain || page_path.find("://") != std::string::npos) return page_path;
  // Leading slashes go, since one is added below: "//a/b" becomes "a/b".
  std::string path = page_path;
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  return "http://" + host + "/" + path;
}

bool InstallHomeRoutes(const RouteKit& kit) {
  const auto first = kit.Canned(kHomeFirstAnswer);
  if (!first) return false;
  kit.server->Post(
      kHomeFirstPath, [first = *first, kit](const httplib::Request& req, httplib::Response& res) {
        // Patches a copy, so one client's host does not stay for the next request.
        Dict answer = first;
        const Value* page = answer.Find("page_url");
        const std::string path = page ? page->ToText() : std::string();
        answer.Set("page_url", Value(ServerPageUrl(req.get_header_value("Host"), path)));
        SealTextAnswer(kit.Stamped(answer), kit.response_password, res);
      });
  return true;
}

}  // namespace devserver
