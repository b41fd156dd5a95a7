/*
 * Drives SimpleConnection against local servers to check how it downloads, resumes and classifies
 * failures. LoopbackServer gives well-formed, held or stalled answers, while ScriptedServer sends
 * raw replies in the order they were pushed, one for each connection. Resuming is tested by
 * calling Start again on the same connection object, because the bytes of the failed try are kept
 * in it. With false as its first argument Start has finished the transfer on return, so those
 * tests check the end at once; with true they poll through WaitEnd.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/request/SimpleConnection.h"
#include "tests/support/Wait.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

std::string Text(const engine::Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The letters repeat every 26 bytes, so a part joined at the wrong offset shows up: byte 100000
// must be 'e', as 100000 % 26 is 4, and not the 'a' of a restarted body.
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
  // The port is left at 0, so the system picks a free one and getsockname reads it back for Url().
  // The thread starts last, when the socket is already listening.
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
  // The thread usually sits in accept, which does not look at _stop. Shutting the socket down
  // wakes it with an error, Loop returns, and the join can finish.
  ~ScriptedServer() {
    _stop = true;
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/file.bin"; }
  // Replies may be pushed while the server runs; the next connection takes the oldest one.
  void Push(std::string raw) {
    std::lock_guard lock(_mutex);
    _replies.push_back(std::move(raw));
  }
  std::vector<std::string> Heads() const {
    std::lock_guard lock(_mutex);
    return _heads;
  }

 private:
  // Serves one connection at a time, until accept fails or _stop is seen.
  void Loop() {
    while (!_stop) {
      const int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      // Reads byte by byte up to the blank line that ends the head. A client that closes early
      // ends the loop too, and what it sent is still recorded.
      std::string head;
      char c = 0;
      while (!head.ends_with("\r\n\r\n") && ::recv(client, &c, 1, 0) == 1) head += c;
      // Sent when no reply is left, so an unexpected extra connection gets an error status instead
      // of waiting.
      std::string reply = "HTTP/1.1 500 Unscripted\r\nContent-Length: 0\r\n\r\n";
      {
        // The head is stored before the reply goes out, so a test that has seen the answer also
        // finds its request in Heads(). The lock ends before the sending, which may block.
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
  // Guards _replies and _heads, which the test's thread and the server's thread share; mutable
  // because Heads() is const.
  mutable std::mutex _mutex;
  std::deque<std::string> _replies;
  std::vector<std::string> _heads;
  std::thread _thread;
};

// For transfers that must end by their answer, not by a clock.
constexpr int kNoLimit = -1;

// Gives false if the transfer has not ended within WaitUntil's own limit, so a hanging transfer
// fails the test.
bool WaitEnd(SimpleConnection& connection) {
  return testsupport::WaitUntil([&] { return connection.CheckEnd(); });
}

TEST(SimpleConnectionTest, CacheMarkIsAddedToTheQuery) {
  testsupport::LoopbackServer server;
  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse("abc"));
  // The mark starts the query when the URL has none and is joined with "&" when it has one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/file.bin", "sc=511"},
      {"/file.bin?v=3", "v=3&sc=511"},
  };
  for (const auto& [path, query] : cases) {
    server.ClearRequests();
    SimpleConnection connection(server.Url(path));
    connection.Start(false, kNoLimit);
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
  // The server sends 100000 of the 150000 bytes and holds back the rest, so the first try can only
  // end by its time-out.
  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse(body).HoldAfter(100000));
  SimpleConnection connection(server.Url("/file.bin"));
  connection.Start(true, 2000);
  // The time-out must find the first part in the buffer; the server holds the rest back.
  ASSERT_TRUE(testsupport::WaitUntil([&] { return connection.TotalReadSize() == 100000; }));
  ASSERT_TRUE(WaitEnd(connection));
  EXPECT_TRUE(connection.IsError());
  EXPECT_TRUE(connection.IsTimeout());
  // The abandoned transfer may still receive the rest: none of it may reach the buffer.
  server.ReleaseHeld();

  server.Serve("GET", "/file.bin", testsupport::LoopbackResponse(body));
  connection.Start(true, kNoLimit);  // waits for the abandoned transfer's thread first
  ASSERT_TRUE(WaitEnd(connection));
  EXPECT_FALSE(connection.IsError()) << connection.ErrorStr();
  EXPECT_TRUE(connection.IsUsed());
  // Compared inside EXPECT_TRUE so that a failure does not print both bodies of 150000 characters.
  EXPECT_TRUE(Text(connection.GetData()) == body);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].Header("Range"));
  // The range begins at the count of bytes held, which is the offset of the first missing one, and
  // is left open at its end.
  EXPECT_EQ(requests[1].Header("Range"), "bytes=100000-");
}

TEST(SimpleConnectionTest, ResumeIsTakenOnlyWhenTheAnswerContinuesTheBody) {
  // Announces 10 bytes and closes after 5: a failure that keeps the 5 for resuming.
  const std::string five_of_ten = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234";
  // All 10 bytes arrive but the chunked body never ends: a failure holding the whole body.
  const std::string ten_unended =
      "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nTransfer-Encoding: chunked\r\n\r\n"
      "a\r\n0123456789\r\n";
  const auto unsatisfiable = [](const std::string& total) {
    return "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + total +
           "\r\nContent-Length: 0\r\n\r\n";
  };
  // held is the byte count left by the first reply and also the offset the second request must ask
  // for. data is the whole buffer after the second reply, empty where the resume is refused.
  struct Case {
    const char* name;
    std::string first_reply;
    int64_t held;
    std::string resume_reply;
    bool ok;
    std::string data;
  };
  // With 5 of 10 bytes held, "5-9/10" continues them. "0-9/10" starts at the wrong offset, and
  // "5-11/12" has the right offset but contradicts the announced length of 10. A 200 carries the
  // full body and replaces what was held. A 416 counts as success when its total, the bytes held
  // and the announced length agree, here all 10; a total of 5 matches the bytes held but not the
  // announcement.
  const std::vector<Case> cases = {
      {"matching 206", five_of_ten, 5,
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-9/10\r\n"
       "Content-Length: 5\r\n\r\n56789",
       true, "0123456789"},
      {"206 from elsewhere", five_of_ten, 5,
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 0-9/10\r\n"
       "Content-Length: 10\r\n\r\nABCDEFGHIJ",
       false, ""},
      {"206 of another size", five_of_ten, 5,
       "HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-11/12\r\n"
       "Content-Length: 7\r\n\r\n56789XY",
       false, ""},
      {"range ignored", five_of_ten, 5, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcdefghij",
       true, "abcdefghij"},
      {"416 with the whole body held", ten_unended, 10, unsatisfiable("10"), true, "0123456789"},
      {"416 short of the announced length", five_of_ten, 5, unsatisfiable("5"), false, ""},
      {"416 of another total", ten_unended, 10, unsatisfiable("12"), false, ""},
      {"416 of an unknown total", ten_unended, 10, unsatisfiable("*"), false, ""},
  };
  for (const Case& c : cases) {
    ScriptedServer server;
    server.Push(c.first_reply);
    server.Push(c.resume_reply);
    SimpleConnection connection(server.Url());
    connection.Start(false, kNoLimit);
    ASSERT_TRUE(connection.CheckEnd()) << c.name;
    EXPECT_TRUE(connection.IsError()) << c.name;
    // The partial bytes are kept for resuming, but the connection must not report them as a usable
    // result.
    EXPECT_FALSE(connection.IsUsed()) << c.name;
    EXPECT_EQ(connection.TotalReadSize(), c.held) << c.name;

    connection.Start(false, kNoLimit);
    EXPECT_EQ(!connection.IsError(), c.ok) << c.name << ": " << connection.ErrorStr();
    EXPECT_EQ(connection.IsUsed(), c.ok) << c.name;
    EXPECT_EQ(Text(connection.GetData()), c.data) << c.name;
    const auto heads = server.Heads();
    ASSERT_EQ(heads.size(), 2u) << c.name;
    // The range is asked for in the refused cases as well, so the refusal comes from the answer
    // and not from a request that never tried to resume.
    EXPECT_NE(heads[1].find("Range: bytes=" + std::to_string(c.held) + "-"), std::string::npos)
        << c.name;
    if (!c.ok) {
      // What is held cannot be continued: the next try starts from byte 0.
      server.Push("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nxyz");
      connection.Start(false, kNoLimit);
      EXPECT_FALSE(connection.IsError()) << c.name;
      EXPECT_EQ(Text(connection.GetData()), "xyz") << c.name;
      EXPECT_EQ(server.Heads()[2].find("Range:"), std::string::npos) << c.name;
    }
  }
}

// A 408 counts as a time-out although the server did answer, just like the connection's own limit
// running out. A 404 is reported as not found, and a 503 is an error of neither kind.
TEST(SimpleConnectionTest, ErrorStatusesAndTimeOutsAreClassified) {
  testsupport::LoopbackServer server;
  server.Serve("GET", "/gone.bin", testsupport::LoopbackResponse("", 404));
  server.Serve("GET", "/slow408.bin", testsupport::LoopbackResponse("", 408));
  server.Serve("GET", "/busy.bin", testsupport::LoopbackResponse("", 503));
  server.Serve("GET", "/stall.bin", testsupport::LoopbackResponse("late").Stall());
  struct Case {
    std::string path;
    int time_out_ms;
    bool not_found;
    bool timeout;
  };
  const std::vector<Case> cases = {
      {"/gone.bin", kNoLimit, true, false},
      {"/slow408.bin", kNoLimit, false, true},
      {"/busy.bin", kNoLimit, false, false},
      {"/stall.bin", 400, false, true},  // the request's own time-out
  };
  for (const Case& c : cases) {
    SimpleConnection connection(server.Url(c.path));
    connection.Start(false, c.time_out_ms);
    EXPECT_TRUE(connection.CheckEnd()) << c.path;
    EXPECT_TRUE(connection.IsError()) << c.path;
    EXPECT_EQ(connection.IsNotFound(), c.not_found) << c.path;
    EXPECT_EQ(connection.IsTimeout(), c.timeout) << c.path;
  }
  SimpleConnection busy(server.Url("/busy.bin"));
  busy.Start(false, kNoLimit);
  EXPECT_EQ(busy.WebErrorInfoStr(),
            "status:ProtocolError HttpWebResponse :503 Service Unavailable");
}

}  // namespace
