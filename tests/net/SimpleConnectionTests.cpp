#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Threads.h"
#include "net/SimpleConnection.h"
#include "tests/support/LoopbackServer.h"

namespace {

std::string Text(const engine::Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string Body(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
  return body;
}

// A bare HTTP server that answers each connection with the next scripted raw reply and then
// closes it: the fixture for answers a regular server library would not send (a body shorter
// than its Content-Length, a Content-Range that does not continue, a range ignored).
class ScriptedServer {
 public:
  ScriptedServer() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    ::listen(_fd, 8);
    _thread = std::thread([this] { Loop(); });
  }
  ~ScriptedServer() {
    _stop = true;
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/file.bin"; }
  void Push(std::string raw) {
    std::lock_guard lock(_mutex);
    _replies.push_back(std::move(raw));
  }
  std::vector<std::string> Heads() const {
    std::lock_guard lock(_mutex);
    return _heads;
  }

 private:
  void Loop() {
    while (!_stop) {
      const int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      std::string head;
      char c = 0;
      while (!head.ends_with("\r\n\r\n") && ::recv(client, &c, 1, 0) == 1) head += c;
      std::string reply = "HTTP/1.1 500 Unscripted\r\nContent-Length: 0\r\n\r\n";
      {
        std::lock_guard lock(_mutex);
        _heads.push_back(head);
        if (!_replies.empty()) {
          reply = std::move(_replies.front());
          _replies.pop_front();
        }
      }
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  int _fd = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  mutable std::mutex _mutex;
  std::deque<std::string> _replies;
  std::vector<std::string> _heads;
  std::thread _thread;
};

bool WaitEnd(SimpleConnection& connection, int seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!connection.CheckEnd()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine::SleepMs(5);
  }
  return true;
}

TEST(SimpleConnectionTest, CacheMarkIsAddedToTheQuery) {
  testsupport::LoopbackServer server;
  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse("abc"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/file.bin", "sc=511"},
      {"/file.bin?v=3", "v=3&sc=511"},
  };
  for (const auto& [path, query] : cases) {
    server.ClearRequests();
    SimpleConnection connection(server.Url(path));
    connection.Start(false, 5000);
    EXPECT_TRUE(connection.CheckEnd());
    EXPECT_FALSE(connection.IsError());
    EXPECT_EQ(Text(connection.GetData()), "abc");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].query, query);
  }
}

TEST(SimpleConnectionTest, InterruptedDownloadResumesWithARangeIntoTheSameBuffer) {
  testsupport::LoopbackServer server;
  const std::string body = Body(150000);
  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse(body).HoldAfter(100000));
  SimpleConnection connection(server.Url("/file.bin"));
  connection.Start(true, 1500);
  ASSERT_TRUE(WaitEnd(connection));
  EXPECT_TRUE(connection.IsError());
  EXPECT_TRUE(connection.IsTimeout());
  server.ReleaseHeld();

  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse(body));
  connection.Start(true, 5000);  // waits for the abandoned transfer's thread first
  ASSERT_TRUE(WaitEnd(connection));
  EXPECT_FALSE(connection.IsError()) << connection.ErrorStr();
  EXPECT_TRUE(connection.IsUsed());
  EXPECT_TRUE(Text(connection.GetData()) == body);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].Header("Range"));
  EXPECT_EQ(requests[1].Header("Range"), "bytes=100000-");
}

TEST(SimpleConnectionTest, ResumeIsTakenOnlyWhenTheAnswerContinuesTheBody) {
  struct Case {
    const char* name;
    std::string resume_reply;
    bool ok;
    std::string data;
  };
  const std::vector<Case> cases = {
      {"matching 206",
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-9/10\r\n"
       "Content-Length: 5\r\n\r\n56789",
       true, "0123456789"},
      {"206 from elsewhere",
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 0-9/10\r\n"
       "Content-Length: 10\r\n\r\nABCDEFGHIJ",
       false, ""},
      {"206 of another size",
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-11/12\r\n"
       "Content-Length: 7\r\n\r\n56789XY",
       false, ""},
      {"range ignored", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcdefghij", true,
       "abcdefghij"},
  };
  for (const Case& c : cases) {
    ScriptedServer server;
    // Announces 10 bytes and closes after 5: a failure that keeps the 5 for resuming.
    server.Push("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234");
    server.Push(c.resume_reply);
    SimpleConnection connection(server.Url());
    connection.Start(false, 5000);
    ASSERT_TRUE(connection.CheckEnd()) << c.name;
    EXPECT_TRUE(connection.IsError()) << c.name;
    EXPECT_FALSE(connection.IsUsed()) << c.name;
    EXPECT_EQ(connection.TotalReadSize(), 5) << c.name;

    connection.Start(false, 5000);
    EXPECT_EQ(!connection.IsError(), c.ok) << c.name;
    EXPECT_EQ(Text(connection.GetData()), c.data) << c.name;
    const auto heads = server.Heads();
    ASSERT_EQ(heads.size(), 2u) << c.name;
    EXPECT_NE(heads[1].find("Range: bytes=5-"), std::string::npos) << c.name;
    if (!c.ok) {
      // What is held cannot be continued: the next try starts from byte 0.
      server.Push("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nxyz");
      connection.Start(false, 5000);
      EXPECT_FALSE(connection.IsError()) << c.name;
      EXPECT_EQ(Text(connection.GetData()), "xyz") << c.name;
      EXPECT_EQ(server.Heads()[2].find("Range:"), std::string::npos) << c.name;
    }
  }
}

TEST(SimpleConnectionTest, ErrorStatusesAndTimeOutsAreClassified) {
  testsupport::LoopbackServer server;
  server.Serve("GET", "/gone.bin", testsupport::LoopbackResponse("", 404));
  server.Serve("GET", "/slow408.bin", testsupport::LoopbackResponse("", 408));
  server.Serve("GET", "/busy.bin", testsupport::LoopbackResponse("", 503));
  server.Serve("GET", "/stall.bin", testsupport::LoopbackResponse("late").Delay(3000));
  struct Case {
    std::string path;
    bool not_found;
    bool timeout;
  };
  const std::vector<Case> cases = {
      {"/gone.bin", true, false},
      {"/slow408.bin", false, true},
      {"/busy.bin", false, false},
      {"/stall.bin", false, true},  // the request's own time-out
  };
  for (const Case& c : cases) {
    SimpleConnection connection(server.Url(c.path));
    connection.Start(false, 400);
    EXPECT_TRUE(connection.CheckEnd()) << c.path;
    EXPECT_TRUE(connection.IsError()) << c.path;
    EXPECT_EQ(connection.IsNotFound(), c.not_found) << c.path;
    EXPECT_EQ(connection.IsTimeout(), c.timeout) << c.path;
  }
  SimpleConnection busy(server.Url("/busy.bin"));
  busy.Start(false, 400);
  EXPECT_EQ(busy.WebErrorInfoStr(),
            "status:ProtocolError HttpWebResponse :503 Service Unavailable");
}

}  // namespace
