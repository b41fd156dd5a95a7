#include "tools/devserver/routes/HomeRoutes.h"

#include <httplib.h>

#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

std::string ServerPageUrl(const std::string& host, const std::string& page_path) {
  // A host the client sent is taken as it is only when it names a host and port plainly.
  const bool plain = !host.empty() && host.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789.-:[]") == std::string::npos;
  if (!plain || page_path.find("://") != std::string::npos) return page_path;
  std::string path = page_path;
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  return "http://" + host + "/" + path;
}

bool InstallHomeRoutes(httplib::Server& server, const std::string& data_dir,
                       const std::string& response_password, std::string* error) {
  const auto first = ReadCannedAnswer(data_dir, kHomeFirstAnswer, response_password, error);
  if (!first) return false;
  server.Post(kHomeFirstPath, [first = *first, response_password](const httplib::Request& req,
                                                                  httplib::Response& res) {
    Dict answer = first;
    const Value* page = answer.Find("page_url");
    const std::string path = page ? page->ToText() : std::string();
    answer.Set("page_url", Value(ServerPageUrl(req.get_header_value("Host"), path)));
    SealTextAnswer(answer, response_password, res);
  });
  return true;
}

}  // namespace devserver
