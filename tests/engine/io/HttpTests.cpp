/*
 * Drives the HTTP client against a server on the loopback interface and compares what each side
 * saw. A transfer started with Send moves forward only when its client is polled, so the fixture
 * tests send, poll until the transfer is done, then read the response and the server's request
 * log. Perform is the blocking path: it needs no polling, takes an optional abort flag and an
 * optional body sink, and shares the in-flight count with the polled path. Two tests need no
 * network at all: they feed text straight into the URL decoder and the header line reader. The
 * last test checks which clients a running Engine polls by itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Threads.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpForm;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpTransfer;
using testsupport::LoopbackResponse;
using testsupport::LoopbackServer;
using testsupport::WaitUntil;
using Clock = std::chrono::steady_clock;

// Builds n bytes that expose lost, repeated or shifted data. Inside a block of 256 every byte
// value occurs once, zero included, so code that stops at a NUL fails. The i / 256 term moves each
// block on by one: byte 0 is 0 and byte 256 is 1792 + 1, which masks to 1, so two neighbouring
// blocks never match.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
  return s;
}

// Googletest builds a new fixture for each test, so the request log starts empty and a count of
// exactly one request can be expected.
class HttpTest : public testing::Test {
 protected:
  // Polls like the frame loop does until the transfer ends.
  void Pump(const HttpTransfer& transfer) {
    // ASSERT_TRUE returns from the function it stands in, so it needs a void one; that is why Pump
    // hands nothing back. A failure here ends only Pump: the calling test goes on and reads a
    // transfer that has not finished.
    ASSERT_TRUE(WaitUntil([&] {
      client.Poll();
      return transfer.isDone();
    })) << "transfer still running";
  }

  // Sends and polls on the calling thread, then returns a copy of the response, since the transfer
  // handle dies with this function. Use Send and Pump directly when a test needs progress or the
  // state before the end.
  HttpResponse Run(const HttpRequest& request) {
    HttpTransfer transfer = client.Send(request);
    Pump(transfer);
    return transfer.response();
  }

  // Declared before the client so that it is destroyed after it: members go in reverse order, and
  // the server is still there while the client shuts down.
  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpTest, GetReturnsBodyStatusAndHeadersWithTheirCase) {
  const std::string body = Pattern(3000);
  server.Serve("GET", "/data.bin",
               LoopbackResponse(body).Header("NXL-COMPRESS", "gzip").Header("X-Mixed-Case", "v"));
  HttpTransfer transfer = client.Send(
      HttpRequest::Get(server.Url("/data.bin?t=0&k=12")).Header("X-Client-Tag", "Abc 1"));
  EXPECT_FALSE(transfer.isDone());  // nothing happens before the first poll
  Pump(transfer);
  const HttpResponse& r = transfer.response();
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.text(), body);
  EXPECT_EQ(r.final_url, server.Url("/data.bin?t=0&k=12"));
  EXPECT_EQ(transfer.progress(), 1.0f);
  ASSERT_FALSE(r.headers.empty());
  EXPECT_EQ(r.headers.front().first, "STATUS");
  EXPECT_EQ(r.headers.front().second, "HTTP/1.1 200 OK");
  // Header() finds names whatever their case, as the "x-mixed-case" lookup below shows, so it
  // can't prove that the spelling was kept. Walking the raw list can.
  bool exact_name = false;
  for (const auto& [name, value] : r.headers)
    exact_name |= name == "NXL-COMPRESS" && value == "gzip";
  EXPECT_TRUE(exact_name);
  EXPECT_EQ(r.Header("x-mixed-case"), "v");
  EXPECT_EQ(r.Header("Missing"), std::nullopt);

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/data.bin");
  EXPECT_EQ(requests[0].query, "t=0&k=12");
  EXPECT_TRUE(requests[0].body.empty());
  bool sent_case = false;
  for (const auto& [name, value] : requests[0].headers) {
    sent_case |= name == "X-Client-Tag" && value == "Abc 1";
  }
  EXPECT_TRUE(sent_case);
}

TEST_F(HttpTest, PostSendsEncodedFormFieldsInOrderWithHeaders) {
  LoopbackResponse echo;
  // The answer is built from the field the server decoded, so "got a b" shows that "a+b" on the
  // wire became a space again at the other end.
  echo.handler = [](const testsupport::LoopbackRequest& got) {
    return LoopbackResponse("got " + got.Field("space").value_or("nothing"));
  };
  server.Serve("POST", "/web/api.php", echo);
  struct Field {
    const char* name;
    std::string value;
    const char* encoded;
  };
  // Each row holds the raw value and its form encoding. Space becomes "+", so a real "+" has to
  // travel as %2B or it would be read back as a space. Letters, digits and "*-._" stay as they
  // are, other bytes become upper-case hex, and field names are encoded too, as in "z+name". An
  // empty value keeps its "=".
  const Field fields[] = {
      {"req_data", "ab+/=cd", "req_data=ab%2B%2F%3Dcd"},  // base64 text must survive
      {"space", "a b", "space=a+b"},
      {"marks", "&=?#%", "marks=%26%3D%3F%23%25"},
      {"kept", "AZaz09*-._", "kept=AZaz09*-._"},
      {"utf8", "\xe6\x97\xa5", "utf8=%E6%97%A5"},
      {"empty", "", "empty="},
      {"z name", "1", "z+name=1"},
  };
  HttpForm form;
  std::string expected_body;
  for (const Field& f : fields) {
    form.AddField(f.name, f.value);
    expected_body += (expected_body.empty() ? "" : "&") + std::string(f.encoded);
  }
  EXPECT_EQ(form.Encode(), expected_body);

  HttpResponse r = Run(HttpRequest::Post(server.Url("/web/api.php"), form)
                           .Headers({{"X-Token", "t1"}, {"X-Token", "t2"}, {"X-Other", "o"}}));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text(), "got a b");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& got = requests[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.body, expected_body);
  EXPECT_EQ(got.Header("Content-Type"), HttpForm::kContentType);
  EXPECT_EQ(got.Header("X-Token"), "t2");  // a later value replaces an earlier one
  EXPECT_EQ(got.Header("X-Other"), "o");
  // Has to be fatal: the loop below uses the received count to index the fixed table, so a longer
  // form would read past its end.
  ASSERT_EQ(got.form.size(), std::size(fields));
  for (std::size_t i = 0; i < got.form.size(); ++i) {
    EXPECT_EQ(got.form[i].first, fields[i].name);
    EXPECT_EQ(got.form[i].second, fields[i].value);
  }
}

TEST(HttpUrl, DecodeUndoesEscapesAndLeavesBrokenOnesAsWritten) {
  struct Case {
    const char* text;
    bool plus_is_space;
    const char* expect;
  };
  // "+" turns into a space only when the caller asks for it, as form text needs and a path does
  // not. Hex digits count in either case. An escape that is cut short or has no hex digits stays
  // as text and decoding goes on after it: "%zz%41" gives "%zzA".
  const Case cases[] = {
      {"a%20b%2Fc", false, "a b/c"}, {"a+b", true, "a b"},
      {"a+b", false, "a+b"},         {"%e6%97%A5", false, "\xe6\x97\xa5"},
      {"100%", false, "100%"},       {"%4", false, "%4"},
      {"%zz%41", false, "%zzA"},     {"", true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::UrlDecode(c.text, c.plus_is_space), c.expect) << c.text;
}

TEST_F(HttpTest, ErrorStatusGivesErrorTextAndKeepsTheBody) {
  struct Case {
    int status;
    const char* error;
  };
  const Case cases[] = {{404, "404 Not Found"},
                        {403, "403 Forbidden"},
                        {500, "500 Internal Server Error"},
                        {503, "503 Service Unavailable"}};
  // An HTTP error is still a full response: ok() is false and the error holds code and reason, yet
  // the body the server sent stays readable.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const std::string path = "/e" + std::to_string(c.status);
    server.Serve("*", path, LoopbackResponse("why", c.status));
    HttpResponse r = Run(HttpRequest::Get(server.Url(path)));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.text(), "why");
    auto status_line = r.Header("STATUS");
    ASSERT_TRUE(status_line);
    EXPECT_NE(status_line->find(std::to_string(c.status), 1), std::string::npos);
  }
  // A path with no answer is the server's 404.
  EXPECT_EQ(Run(HttpRequest::Get(server.Url("/nothing"))).status, 404);
}

TEST_F(HttpTest, TransportErrorHasTextAndNoStatus) {
  // A server is started only to learn a port number and is destroyed at the end of the block, so
  // the request goes to a port it no longer listens on. Status 0 then means that no HTTP answer
  // came, and timed_out stays false because the failure was not the time limit.
  int closed_port;
  {
    LoopbackServer gone;
    closed_port = gone.port();
  }
  HttpResponse r = Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(closed_port) + "/x"));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(r.timed_out);

  // Only http and https go over the network.
  r = Run(HttpRequest::Get("ftp://127.0.0.1/x"));
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, TimeOutEndsAStalledTransfer) {
  server.Serve("GET", "/slow", LoopbackResponse("late").Stall());
  auto start = Clock::now();
  HttpResponse r = Run(HttpRequest::Get(server.Url("/slow")).Timeout(0.3f));
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(r.timed_out);
  EXPECT_FALSE(r.error.empty());
  // The bound lies a little under the 0.3 seconds asked for, which leaves room for timer rounding
  // while still catching a transfer that fails at once.
  EXPECT_GE(took, 0.25);

  server.Serve("GET", "/bit-slow", LoopbackResponse("fine").Delay(300));
  r = Run(HttpRequest::Get(server.Url("/bit-slow")).Timeout(0.0f));  // zero: no limit
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text(), "fine");
}

TEST_F(HttpTest, ProgressFollowsTheBytesReceived) {
  const std::string body = Pattern(200000);
  // The server stops after 100000 of 200000 bytes, so progress comes to rest at exactly 0.5 and
  // can be compared without a race. The transfer can't finish until ReleaseHeld lets the second
  // half go.
  server.Serve("GET", "/big", LoopbackResponse(body).HoldAfter(100000));
  HttpTransfer transfer = client.Send(HttpRequest::Get(server.Url("/big")));
  EXPECT_EQ(transfer.progress(), 0.0f);
  ASSERT_TRUE(WaitUntil([&] {
    client.Poll();
    return transfer.progress() >= 0.5f;
  }));
  EXPECT_FLOAT_EQ(transfer.progress(), 0.5f);
  EXPECT_FALSE(transfer.isDone());
  EXPECT_EQ(transfer.response().body.size(), 100000u);  // what has arrived so far
  server.ReleaseHeld();
  Pump(transfer);
  EXPECT_EQ(transfer.progress(), 1.0f);
  EXPECT_EQ(transfer.response().text(), body);
}

TEST_F(HttpTest, SinkTakesTheBodyAsItArrivesWithTheStatusAlreadyKnown) {
  const std::string body = Pattern(200000);
  server.Serve("GET", "/body.bin", LoopbackResponse(body));
  {
    const std::string url = server.Url("/body.bin");
    std::string taken;
    int pieces = 0;
    int pieces_without_status = 0;
    // Perform blocks this thread until the transfer ends, so no Poll is needed. The null pointer
    // stands where an abort flag could go. How the body is cut into pieces is not fixed, so the
    // test asks only for at least one piece, for status 200 at each of them and for the right
    // bytes once joined.
    const HttpResponse r = HttpClient::Perform(
        HttpRequest::Get(url), nullptr, [&](const HttpResponse& head, std::string_view bytes) {
          taken.append(bytes);
          ++pieces;
          if (head.status != 200) ++pieces_without_status;
        });
    EXPECT_EQ(r.error, "");
    // Compared as a bool, because EXPECT_EQ would print both 200000-byte binary strings on a
    // mismatch.
    EXPECT_TRUE(taken == body);
    EXPECT_TRUE(r.body.empty());  // the sink had it all
    EXPECT_GE(pieces, 1);
    EXPECT_EQ(pieces_without_status, 0);
  }
}

TEST_F(HttpTest, RangeAsksForTheRestOfTheBody) {
  const std::string body = Pattern(150000);
  server.Serve("GET", "/asset", LoopbackResponse(body));
  // The range is open-ended: with 150000 bytes on the server, starting at 100000 yields the last
  // 50000 and status 206. The query is not part of the path the server matches, so "/asset" still
  // answers.
  HttpResponse r = Run(HttpRequest::Get(server.Url("/asset?sc=511")).RangeFrom(100000));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.text(), body.substr(100000));
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Header("Range"), "bytes=100000-");
}

TEST_F(HttpTest, RedirectGivesTheFinalUrlAndItsHeadersOnly) {
  // Location is relative and is resolved against the address that sent it, which is why final_url
  // is a full address on the same server.
  server.Serve("GET", "/old",
               LoopbackResponse("", 302).Header("Location", "/new").Header("X-Old", "1"));
  server.Serve("GET", "/new", LoopbackResponse("moved").Header("X-New", "2"));
  HttpResponse r = Run(HttpRequest::Get(server.Url("/old")));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text(), "moved");
  EXPECT_EQ(r.final_url, server.Url("/new"));
  EXPECT_EQ(r.Header("X-New"), "2");
  EXPECT_EQ(r.Header("X-Old"), std::nullopt);
  EXPECT_EQ(r.Header("STATUS"), "HTTP/1.1 200 OK");
}

// Header lines as the transfer hands them over: a redirect's headers go with its status line,
// and no header of the server can stand in for the status line.
TEST(HttpHeaderLines, TheLastResponsesHeadersAndOneStatusLine) {
  HttpResponse r;
  for (const char* line :
       {"HTTP/1.1 302 Found\r\n", "Location: /new\r\n", "\r\n", "HTTP/1.1 206 Partial Content\r\n",
        "status: HTTP/1.1 200 OK\r\n", "Content-Range:  bytes 1-2/3 \r\n", ": no name\r\n",
        "X-Empty:\r\n", "junk\r\n"}) {
    // Traced through: the 302 line and its Location are gone once the 206 line has been read. The
    // server's own "status" header is dropped whatever its case and leaves the code at 206. Spaces
    // around a value are trimmed, an empty value is kept, and lines without a name or a colon are
    // skipped.
    engine::ReadHeaderLine(r, line);
  }
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.headers, (engine::HttpFields{{"STATUS", "HTTP/1.1 206 Partial Content"},
                                           {"Content-Range", "bytes 1-2/3"},
                                           {"X-Empty", ""}}));
}

// Only http and https reach anything: a local file (or any other scheme) is refused at once,
// before the transfer library sees the address.
TEST_F(HttpTest, AddressesOfOtherSchemesAreRefused) {
  testsupport::TempFolder tmp;
  // The file really exists, so a client that opened file addresses would come back with "secret".
  // Without it, an empty body could simply mean a missing file.
  ASSERT_TRUE(engine::Files::WriteFile(tmp / "secret.dat", std::string_view("secret")));
  const std::string urls[] = {
      "file://" + tmp / "secret.dat",
      "FILE://" + tmp / "secret.dat",
      "file://localhost" + tmp / "secret.dat",
      "ftp://127.0.0.1/x",
      "gopher://127.0.0.1/x",
      "127.0.0.1/x",
      "",
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    HttpTransfer transfer = client.Send(HttpRequest::Get(url));
    EXPECT_TRUE(transfer.isDone()) << "refused without a transfer";
    // Both ways of sending must refuse alike: the polled transfer, already done without a Poll,
    // and the blocking call.
    for (const HttpResponse& r :
         {transfer.response(), HttpClient::Perform(HttpRequest::Get(url))}) {
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.error.find("only http and https"), std::string::npos) << r.error;
      EXPECT_TRUE(r.body.empty());
      EXPECT_EQ(r.status, 0);
    }
  }
}

TEST_F(HttpTest, BlockingPerformRunsOnAWorkerThreadAndCanBeAborted) {
  server.Serve("POST", "/report", LoopbackResponse("thanks"));
  server.Serve("GET", "/hang", LoopbackResponse().Stall());
  // The workers write to these through references, so they live outside the block that holds the
  // threads and are read only after Join.
  HttpResponse posted, hung;
  std::atomic<bool> abort{false};
  HttpForm form;
  form.AddField("req_data", "x+y");
  {
    engine::WorkerThread worker(
        [&] { posted = HttpClient::Perform(HttpRequest::Post(server.Url("/report"), form)); });
    engine::WorkerThread hanging(
        [&] { hung = HttpClient::Perform(HttpRequest::Get(server.Url("/hang")), &abort); });
    worker.Join();
    // Aborted while the server holds the request: only the flag can end it.
    ASSERT_TRUE(WaitUntil([&] {
      // Waits until the server has logged "/hang". Raising the flag earlier could stop the call
      // before its request went out, and the in-flight count below would not be certain.
      for (const auto& r : server.Requests()) {
        if (r.path == "/hang") return true;
      }
      return false;
    }));
    // The "/report" worker has been joined by now, so only the hanging call is left. This shows
    // that blocking calls are counted as well, not just those of a client.
    EXPECT_EQ(HttpClient::TransfersInFlight(), 1) << "the held one";
    abort = true;
    hanging.Join();
  }
  EXPECT_EQ(HttpClient::TransfersInFlight(), 0);
  EXPECT_EQ(posted.error, "");
  EXPECT_EQ(posted.text(), "thanks");
  EXPECT_EQ(hung.error, "cancelled");
  auto requests = server.Requests();
  ASSERT_GE(requests.size(), 1u);
  bool saw_report = false;
  // The two workers run side by side, so their order in the log is open and the request is
  // searched for instead of indexed.
  for (const auto& r : requests) saw_report |= r.path == "/report" && r.Field("req_data") == "x+y";
  EXPECT_TRUE(saw_report);
}

TEST_F(HttpTest, AbandonedTransferRunsOnAndCancelStopsIt) {
  server.Serve("GET", "/later", LoopbackResponse("done").Delay(100));
  // The client keeps the transfer going without its handle, so a request nobody waits for still
  // reaches the server as long as the client is polled.
  client.Send(HttpRequest::Get(server.Url("/later")));  // handle dropped at once
  EXPECT_EQ(client.runningCount(), 1);
  EXPECT_EQ(HttpClient::TransfersInFlight(), 1);
  EXPECT_TRUE(WaitUntil([&] {
    client.Poll();
    return client.runningCount() == 0;
  }));
  EXPECT_EQ(server.RequestCount(), 1u);

  server.Serve("GET", "/never", LoopbackResponse().Stall());
  HttpTransfer transfer = client.Send(HttpRequest::Get(server.Url("/never")));
  client.Poll();
  // Cancel takes effect at once: the transfer is done with its error set before another Poll. The
  // counts are read only after one more Poll.
  transfer.Cancel();
  EXPECT_TRUE(transfer.isDone());
  EXPECT_EQ(transfer.response().error, "cancelled");
  client.Poll();
  EXPECT_EQ(client.runningCount(), 0);
  EXPECT_EQ(HttpClient::TransfersInFlight(), 0) << "done and cancelled ones are no longer counted";
}

TEST_F(HttpTest, TlsRefusesAServerWhoseCertificateIsNotTrusted) {
  testsupport::TempFolder tmp;
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
      " -addext subjectAltName=IP:127.0.0.1 -keyout " +
      tmp / "key.pem" + " -out " + tmp / "cert.pem" + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "openssl is needed to make a certificate";
  LoopbackServer tls(tmp / "cert.pem", tmp / "key.pem");
  ASSERT_GT(tls.port(), 0);
  tls.Serve("GET", "/x", LoopbackResponse("secret"));
  for (const HttpResponse& r : {Run(HttpRequest::Get(tls.Url("/x"))),
                                HttpClient::Perform(HttpRequest::Get(tls.Url("/x")))}) {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.text(), "");
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
  }
  // The handshake fails before any HTTP is sent, so the server never logs a request.
  EXPECT_EQ(tls.RequestCount(), 0u);
}

TEST_F(HttpTest, ManyTransfersAtOnce) {
  constexpr int kCount = 12;
  std::vector<HttpTransfer> transfers;
  for (int i = 0; i < kCount; ++i) {
    const std::string path = "/n" + std::to_string(i);
    server.Serve("GET", path, LoopbackResponse(std::to_string(i * i)));
    // All twelve are queued before the first Poll, so they are in flight together. Pumping one
    // polls the shared client and moves the others too, so later Pump calls may find their
    // transfer already done. The squares all differ, so swapped answers would show.
    transfers.push_back(client.Send(HttpRequest::Get(server.Url(path))));
  }
  for (auto& t : transfers) Pump(t);
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(transfers[i].response().text(), std::to_string(i * i));
}

// Does without the fixture because the moment each client is built matters: one before the Engine
// exists, one while it runs.
TEST(HttpEngine, TheEnginePollsClientsMadeWhileItRuns) {
  LoopbackServer server;
  server.Serve("GET", "/frame", LoopbackResponse("polled"));
  HttpClient before;  // made without an Engine: polled by hand only
  std::unique_ptr<HttpClient> outliving;
  {
    engine::Engine engine;
    engine::Time::SetManualClock(true);
    outliving = std::make_unique<HttpClient>();
    HttpTransfer transfer = outliving->Send(HttpRequest::Get(server.Url("/frame")));
    HttpTransfer manual = before.Send(HttpRequest::Get(server.Url("/frame")));
    EXPECT_TRUE(WaitUntil([&] {
      // Nothing here calls Poll: the step alone has to move the transfer. The client built earlier
      // gets no such help even though an Engine now runs, so its transfer is still open
      // afterwards.
      engine.Step();
      return transfer.isDone();
    }));
    EXPECT_EQ(transfer.response().text(), "polled");
    EXPECT_FALSE(manual.isDone());
  }
  outliving.reset();  // its Engine is gone: must not be touched
}

}  // namespace
