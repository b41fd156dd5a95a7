#include "tools/devserver/routes/TestRoutes.h"

#include <httplib.h>

#include <cstdio>

#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

void InstallTestRoutes(httplib::Server& server, const std::string& request_password,
                       const std::string& response_password) {
  server.Post(kTestPathPattern, [request_password, response_password](const httplib::Request& req,
                                                                      httplib::Response& res) {
    std::string why;
    if (!OpenEnvelope(req, request_password, &why)) {
      res.status = 400;
      res.set_content(req.path + ": " + why + "\n", "text/plain");
      return;
    }
    std::printf("pitch_devserver: test request %s\n", req.path.c_str());
    Dict answer;
    answer["res_code"] = Value(int32_t{0});
    SealTextAnswer(answer, response_password, res);
  });
  server.Get(kTestPathPattern, [](const httplib::Request& req, httplib::Response& res) {
    std::printf("pitch_devserver: test GET %s\n", req.path.c_str());
    res.set_content("OK", "text/plain");
  });
}

}  // namespace devserver
