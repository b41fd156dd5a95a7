// The road of one game-server request against the loopback envelope server: token, standard
// and pending fields, the turn, both response forms, error ids, panels, resends and ends.

#include <gtest/gtest.h>

#include <algorithm>

#include "CodecTestUtil.h"
#include "RoadFixture.h"
#include "engine/scene/Scenes.h"
#include "net/cipher/AES.h"
#include "net/cipher/TextUtil.h"
#include "net/panel/ErrorPanelButton.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"

using roadtest::kTokenPath;
using testsupport::EnvelopeServer;

namespace {

// Returns the keys in the dictionary's own iteration order, which the tests compare as the order
// in which the fields were put in. Sorting here would hide a change of that order.
std::vector<std::string> Keys(const Dict& fields) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : fields) keys.push_back(key);
  return keys;
}

class HttpRoad : public roadtest::RoadTest {
 protected:
  // Turns the server's enveloped answer into an engine response without sending anything, so
  // ParseResposData can be tested alone. The headers are copied as well, because one of them tells
  // the parser that the body is zipped.
  engine::HttpResponse Response(std::string_view json, bool gzip = false) {
    testsupport::LoopbackResponse answer = server.TextAnswer(json, gzip);
    engine::HttpResponse www;
    www.body.assign(answer.body.begin(), answer.body.end());
    for (const auto& header : answer.headers) www.headers.push_back(header);
    return www;
  }
  void ServeToken(std::string json = R"({"res_code":0,"token":"TOK"})") {
    server.Answer(kTokenPath, std::move(json));
  }
  // Presses the button of the shown panel through a tap on its collider.
  void Press(const std::string& button) {
    // A failing ASSERT leaves only this helper, not the test that called it, so the test runs on
    // to its next check.
    ASSERT_TRUE(Panel()) << "no panel shown";
    ASSERT_TRUE(h.TapOn(PanelName() + "/" + button)) << button;
  }
};

// Both requests are started before any frame is stepped, so the second has to wait for its turn.
// The four calls in a fixed order show that the two exchanges never interleave.
TEST_F(HttpRoad, RequestsTakeTurnsAndCarryTokenStandardAndPendingFieldsOnce) {
  ServeToken();
  server.Answer("/web/user/a.php", R"({"res_code":0,"value":5})");
  opening_mark = true;
  // Each flag is a bit number and the field is written in hexadecimal: bits 2 and 8 give 4 + 256 =
  // 260, which is "104" in the "udreq" check below.
  GameLib::DataRequestPool::SetFlag(2);
  GameLib::DataRequestPool::SetFlag(8);

  auto first = MakeRequest("web/user/a.php");
  first->Field().Set("mine", Value("x"));
  auto second = MakeRequest("web/user/a.php");
  first->ConnectionWithRequest();
  second->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }));

  EXPECT_EQ(ends, (std::vector<std::string>{"ok", "ok"}));
  const auto calls = server.Calls();
  ASSERT_EQ(calls.size(), 4u);
  // The second request starts its token exchange only after the first has ended.
  EXPECT_EQ(calls[0].path, kTokenPath);
  EXPECT_EQ(calls[1].path, "/web/user/a.php");
  EXPECT_EQ(calls[2].path, kTokenPath);
  EXPECT_EQ(calls[3].path, "/web/user/a.php");

  // The token exchange carries its own, shorter set of fields. Neither the caller's "mine" nor the
  // pending marks are in it; those wait for the main request.
  EXPECT_EQ(Keys(calls[0].fields),
            (std::vector<std::string>{"binVer", "ui", "uu", "OSType", "platformType", "serverVer",
                                      "lastInfoDate"}));
  EXPECT_EQ(calls[0].Field("ui"), "4711");
  EXPECT_EQ(calls[0].Field("lastInfoDate"), "10101000000");  // no information seen yet

  const auto& main = calls[1];
  ASSERT_TRUE(main.enveloped);
  const std::vector<std::string> keys = Keys(main.fields);
  const std::vector<std::string> head(keys.begin(), keys.begin() + 6);
  // The token answer put "token" and "uu" in first; the others keep their places after them.
  EXPECT_EQ(head, (std::vector<std::string>{"mine", "token", "uu", "ui", "sv", "iv"}));
  // The token never travels as received: the field holds its enciphered form. Comparing against a
  // fresh Encrypt works because equal input gives equal output.
  EXPECT_EQ(main.Field("token"), Common::Encrypt("TOK"));
  EXPECT_EQ(main.Field("uu"), "uuid-1");
  EXPECT_EQ(main.Field("sv"), "sv-1");
  EXPECT_EQ(main.Field("iv"), "iv-1");
  EXPECT_EQ(main.Field("req_openingStep"), "7");
  EXPECT_EQ(main.Field("udreq"), "104");
  EXPECT_TRUE(main.Field("req_notification"));  // the push choice, until the server confirms it
  EXPECT_EQ(main.Field("OSType"), "2");
  EXPECT_EQ(main.Field("platformType"), "2");
  EXPECT_EQ(main.Field("binVer"), "6.1.1");
  EXPECT_EQ(main.Field("serverVer"), "");
  // Only the length is checked, since the value depends on the clock. value_or turns an absent
  // field into length 0, which fails the check instead of reading an empty optional.
  EXPECT_EQ(main.Field("reqDate").value_or("").size(), 19u);
  // "ri" is 0 for the first request and 1 for the second, although a token exchange ran between
  // them, so only main requests move the number on.
  EXPECT_NE(main.query.find("ri=0"), std::string::npos);
  EXPECT_NE(calls[3].query.find("ri=1"), std::string::npos);

  // Taken once: the second request no longer carries them.
  EXPECT_FALSE(calls[3].Field("req_openingStep"));
  EXPECT_FALSE(calls[3].Field("udreq"));
  EXPECT_FALSE(GameLib::DataRequestPool::IsExistRequest());

  EXPECT_EQ(first->GetReturnData()["value"], Value(int32_t{5}));
  EXPECT_EQ(system_steps, 4);  // every readable answer, token answers included
  // The turn has been given back after the last end; a turn still held here would block every
  // later request.
  EXPECT_FALSE(HttpRequest2::IsExec());
}

TEST_F(HttpRoad, AnswersMapToErrorIds) {
  struct Case {
    const char* json;
    int error_id;
    const char* error_msg;
    const char* server_msg;
  };
  // Codes 2 to 9 become the code plus 1003, for example 4 gives 1007. Code 1 takes the answer's
  // own "error_id", or 1003 if that is absent or not a number. A missing code counts as 1, the
  // text "4" reads as 4, and a fraction or an unlisted number such as 12 gives 1013.
  const Case cases[] = {
      {R"({"res_code":0})", 0, "", ""},
      {R"({"res_code":1})", 1003, "", ""},
      {R"({"res_code":1,"error_id":0})", 0, "", ""},
      {R"({"res_code":1,"error_id":1234,"error_msg":"bad card"})", 1234, "bad card", ""},
      {R"({"res_code":1,"error_id":"x"})", 1003, "", ""},
      {R"({"res_code":2,"mainte_msg":"back at noon"})", 1005, "", "back at noon"},
      {R"({"res_code":3,"bin_ver_msg":"new version"})", 1006, "", "new version"},
      {R"({"res_code":4})", 1007, "", ""},
      {R"({"res_code":5})", 1008, "", ""},
      {R"({"res_code":6})", 1009, "", ""},
      {R"({"res_code":7})", 1010, "", ""},
      {R"({"res_code":8})", 1011, "", ""},
      {R"({"res_code":9})", 1012, "", ""},
      {R"({"res_code":12})", 1013, "", ""},
      {R"({"res_code":"4"})", 1007, "", ""},
      {R"({"res_code":2.5})", 1013, "", ""},
      {R"({"other":1})", 1003, "", ""},
  };
  for (const Case& c : cases) {
    // A new request for each case, because the messages are kept in the object and those of one
    // case must not show up in the next.
    HttpRequest2 request;
    const Dict answer = HttpRequest2::ParseResposData(Response(c.json));
    // This call has to come before the two message checks: it is the only one that gets the
    // answer, and it fills in the messages as it works out the id.
    EXPECT_EQ(request.GetErrorIDResposData(answer), c.error_id) << c.json;
    EXPECT_EQ(request.GetErrorMsg(), c.error_msg) << c.json;
    EXPECT_EQ(request.GetServerMsg(), c.server_msg) << c.json;
  }
  EXPECT_EQ(system_steps, static_cast<int>(std::size(cases)));
}

TEST_F(HttpRoad, BothBodyFormsDecodeAndUnreadableBodiesGiveResCodeOne) {
  // Text form: the head is any four bytes; "res_multi_mode" 0 converts the whole answer.
  Dict plain = HttpRequest2::ParseResposData(Response(R"({"res_code":0,"n":"12","z":null})"));
  EXPECT_EQ(plain["n"], Value("12"));
  EXPECT_TRUE(plain.Contains("z"));
  // Mode 0 turns the text "12" into the number 12. With mode 1, or without the field as in the
  // answer before, it stays text, so callers must expect either type.
  Dict converted = HttpRequest2::ParseResposData(Response(R"({"res_multi_mode":0,"n":"12"})"));
  EXPECT_EQ(converted["n"], Value(int32_t{12}));
  Dict kept = HttpRequest2::ParseResposData(Response(R"({"res_multi_mode":1,"n":"12"})"));
  EXPECT_EQ(kept["n"], Value("12"));

  engine::HttpResponse zipped = Response(R"({"res_code":0,"g":1})", true);
  EXPECT_EQ(HttpRequest2::ParseResposData(zipped)["g"], Value(int32_t{1}));
  // Only the value "gzip" asks for unzipping. With another value the header is passed over and the
  // body is read as it stands.
  engine::HttpResponse other_header = Response(R"({"res_code":0,"g":2})");
  other_header.headers.emplace_back("NXL-COMPRESS", "deflate");
  EXPECT_EQ(HttpRequest2::ParseResposData(other_header)["g"], Value(int32_t{2}));

  // Binary form: "MPRF" + the enciphered MessagePack {"res_code": 0}.
  const auto packed = codectest::Hex("81 a8 726573 5f636f6465 00");
  engine::HttpResponse binary;
  binary.body = codectest::ToBytes("MPRF");
  // The view is given its length explicitly because the packed bytes end in a zero; built from a
  // plain char pointer, it would stop before that byte and lose the value.
  const auto block = TextUtil::EncryptTextReturnByteAry(
      std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size()),
      Common::RESPONSE_ENCRYPT_STR());
  binary.body.insert(binary.body.end(), block->begin(), block->end());
  EXPECT_EQ(HttpRequest2::ParseResposData(binary), (Dict{{"res_code", int32_t{0}}}));
  // Six answers were readable up to here: plain, converted, kept, zipped, other_header and binary.
  // The count is taken now so that the unreadable bodies below can be shown to add nothing.
  EXPECT_EQ(system_steps, 6);

  // The substitute for any body that cannot be read. It has code 1 and no "error_id", so
  // GetErrorIDResposData later makes it 1003, the same as a server error without details.
  const Dict unreadable{{"res_code", int32_t{1}}};
  engine::HttpResponse tampered = Response(R"({"res_code":0})");
  // Index 10 lies behind the four-byte head. A flip inside the head would prove nothing, since the
  // text form accepts any four bytes there.
  tampered.body[10] ^= 1;
  engine::HttpResponse not_zipped = Response(R"({"res_code":0})");
  not_zipped.headers.emplace_back("NXL-COMPRESS", "gzip");
  engine::HttpResponse broken_binary = binary;
  // Leaves the four bytes of "MPRF" and eight bytes of the enciphered block.
  broken_binary.body.resize(12);
  // The first body is valid JSON but a list, so being well formed is not enough: the top level has
  // to be a dictionary. The last is an empty response, which gives the same substitute and no
  // failure of its own.
  const engine::HttpResponse bodies[] = {
      Response(R"([1,2])"), Response("{\"res_code\":"), tampered, not_zipped,
      broken_binary,        engine::HttpResponse{}};
  for (const auto& body : bodies) EXPECT_EQ(HttpRequest2::ParseResposData(body), unreadable);
  EXPECT_EQ(system_steps, 6);  // never for the substitute answer
}

TEST_F(HttpRoad, PanelsForServerErrorsAndWhatTheirButtonsDo) {
  struct Case {
    const char* json;
    const char* panel;
    const char* label;  // path below the panel
    const char* text;
    const char* button;
    // What the request's callbacks must have reported after the button was pressed; an empty list
    // means that the request stays without an end.
    std::vector<std::string> ends;
    int resets;
  };
  const Case cases[] = {
      {R"({"res_code":4})",
       "ErrorPanel(Clone)",
       "Window/CaseCancel/ErrorCode",
       "Error Code: 1007",
       "Window/CaseCancel/CancelButton",
       {"fail:1007"},
       1},
      {R"({"res_code":2,"mainte_msg":"Back at 12:00"})",
       "ErrorPanelMainte(Clone)",
       "Window/Message",
       "Back at 12:00",
       "Window/CancelButton",
       {"fail:1005"},
       1},
      {R"({"res_code":2})",
       "ErrorPanelMainte(Clone)",
       "Window/Message",
       "The server is under maintenance.\nPlease try again later.",
       "Window/CancelButton",
       {"fail:1005"},
       1},
      {R"({"res_code":1,"error_id":1500,"err_message":"Deck is full"})",
       "ErrorPanelCustom(Clone)",
       "Window/Message",
       "Deck is full",
       "Window/CancelButton",
       {"fail:1500"},
       1},
      // The ban and update panels end no request: nothing calls back.
      {R"({"res_code":7,"ban_message":"Banned for cheating"})",
       "ErrorPanelBan(Clone)",
       "Window/Message",
       "Banned for cheating",
       "Window/CancelButton",
       {},
       1},
      {R"({"res_code":3,"bin_ver_msg":"Please update"})",
       "ErrorPanelUpdate(Clone)",
       "Window/Message",
       "Please update",
       "Window/StoreButton",
       {},
       0},
  };
  ServeToken();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ends.clear();
    resets = 0;
    opened.clear();
    // The ban case leaves its request without an end, and the cancel buttons reset the system.
    // Clearing the flags here keeps the state of one case from holding up or dropping the request
    // of the next.
    HttpRequest2::SystemSyncFlagReset();
    // Closes a panel that is still open, so that the wait for Panel() below can only be met by
    // this case's own panel.
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
    server.Answer("/web/x.php", c.json);
    auto request = MakeRequest("web/x.php");
    request->ConnectionWithRequest();
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    EXPECT_EQ(PanelName(), c.panel);
    EXPECT_EQ(PanelText(c.label), c.text);
    Press(c.button);
    // A fixed number of frames instead of a wait for an end, because the ban and update cases
    // expect no callback and a wait would run until its limit.
    h.Step(3);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(resets, c.resets);
    // Only panels whose button resets the system go back to the "_common" scene and close; the
    // update panel has 0 resets and is skipped here.
    if (c.resets > 0) {
      EXPECT_EQ(engine::ActiveSceneName(), "_common");
      EXPECT_FALSE(Panel());
    }
  }
  // The update panel stays, having opened the store page.
  EXPECT_EQ(PanelName(), "ErrorPanelUpdate(Clone)");
  // This check and the one above read what the final pass of the loop left behind, and opened is
  // cleared on each pass, so the update case has to stay last in the table.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.brambleco.novasquad"}));
}

TEST_F(HttpRoad, TimeOutShowsRetryPanelAndResendsTheSameFields) {
  ServeToken();
  std::atomic<int> sends{0};
  server.Handle("/web/slow.php", [this, &sends](const EnvelopeServer::Call&) {
    testsupport::LoopbackResponse answer = server.TextAnswer(R"({"res_code":0})");
    // sends++ gives the old value: 0 for the first send, which stalls, and 1 for the resend, which
    // is answered. The counter is captured by reference and so has to outlive every call of the
    // handler.
    if (sends++ == 0) answer.Stall();  // the first send stalls
    return answer;
  });
  auto request = MakeRequest("web/slow.php");
  request->SetTimeOutSecond(2.0f);
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelName(), "ErrorPanel(Clone)");
  // The same panel object holds both variants as children and shows one of them. A timeout offers
  // the retry, while the server's own error codes lead to CaseCancel.
  EXPECT_TRUE(Panel()->Find("Window/CaseRetry")->activeSelf());
  EXPECT_FALSE(Panel()->Find("Window/CaseCancel")->activeSelf());
  EXPECT_EQ(request->GetErrorId(), HttpRequest2::ERROR_ID::SERVER_TIMEOUT_ERROR);
  // The request is still open while the panel is shown: its error id is already set, but no
  // callback runs until a button decides how it goes on.
  EXPECT_TRUE(ends.empty());

  // The resend's answer may take any real time; its frames must not run into the stall watch.
  request->SetTimeOutSecond(3600.0f);
  Press("Window/CaseRetry/RetryButton");
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(resets, 0);
  const auto calls = server.Calls("/web/slow.php");
  ASSERT_EQ(calls.size(), 2u);
  // Equal dates show that the resend reuses the fields built for the first send; fields built
  // afresh would carry a new time.
  EXPECT_EQ(calls[0].Field("reqDate"), calls[1].Field("reqDate"));
  EXPECT_EQ(calls[0].Field("token"), calls[1].Field("token"));
  // "ri" is appended once per send.
  EXPECT_EQ(calls[1].query.find("ri=0"), calls[0].query.find("ri=0"));
  EXPECT_NE(calls[1].query.find("ri=0&ri=0"), std::string::npos);
  EXPECT_EQ(server.Calls(kTokenPath).size(), 1u);  // the resend keeps the token
}

TEST_F(HttpRoad, BrokenBodyEndsThroughTheResponseErrorPanel) {
  ServeToken();
  // The four-byte head is accepted but the rest does not decode, so the parser returns its
  // substitute with code 1. That explains both the 1003 on the panel and the response code 1
  // below.
  server.loopback().Serve("*", "/web/broken.php", testsupport::LoopbackResponse("TEXTnot a text"));
  auto request = MakeRequest("web/broken.php");
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
  EXPECT_EQ(request->GetResponseCode(), 1);
  EXPECT_EQ(system_steps, 1);  // the token answer only
}

TEST_F(HttpRoad, FatalEndDropsLaterRequestsAndGivesBackTheTakenMarks) {
  ServeToken();
  server.Answer("/web/fatal.php", R"({"res_code":6})");
  server.Answer("/web/ok.php", R"({"res_code":0})");
  opening_mark = true;
  GameLib::DataRequestPool::SetFlag(3);
  // A reset that leaves the flags alone: what the fatal end marks stays until a real reset.
  ErrorPanelHooks panel_hooks;
  panel_hooks.reset_system = [this] { ++resets; };
  // Takes the place of the reset hook in use so far, and has to be installed before the cancel
  // button is pressed, since that press calls it.
  GameLib::ErrorPanelCtrl::SetHooks(std::move(panel_hooks));

  auto fatal = MakeRequest("web/fatal.php");
  fatal->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  // The mark is taken when the request's fields are filled, well before its outcome is known,
  // which is why a failed request has to give it back.
  EXPECT_FALSE(opening_mark);
  Press("Window/CaseCancel/CancelButton");
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, (std::vector<std::string>{"fail:1009"}));
  EXPECT_TRUE(HttpRequest2::IsSystemError());
  // Taken into the failed request, given back for the next one.
  EXPECT_TRUE(opening_mark);
  // Flag 3 is bit 3, so the pool reads "8" again, just as before the request took it.
  EXPECT_EQ(GameLib::DataRequestPool::GetRequestFlag(), "8");

  // Past the reset's hold (the boot scene is built), the fatal end's mark still drops requests.
  ASSERT_TRUE(h.StepUntil([] { return !HttpRequest2::IsHeldForReset(); }, 10));
  // Counts everything the loopback server has received, so the comparison after the 30 frames also
  // rules out a token exchange for the dropped request.
  const std::size_t sent = server.loopback().RequestCount();
  auto dropped = MakeRequest("web/ok.php");
  dropped->ConnectionWithRequest();
  h.Step(30);
  EXPECT_EQ(server.loopback().RequestCount(), sent);
  EXPECT_EQ(ends.size(), 1u);  // the dropped request never calls back

  HttpRequest2::SystemSyncFlagReset();  // the boot scene's reset
  auto after = MakeRequest("web/ok.php");
  after->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }));
  EXPECT_EQ(ends.back(), "ok");
  const auto calls = server.Calls("/web/ok.php");
  // One call only: the dropped request was not queued for later, and clearing the flags does not
  // bring it back.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("req_openingStep"), "7");
  EXPECT_EQ(calls[0].Field("udreq"), "8");
}

// The panel's cancel resets the system before the request it answers ends: that fatal end
// belongs to the time before the reset and neither marks the error nor takes the turn from
// what runs after it, so a request sent after the cancel is answered even where no boot scene
// clears the flags again.
TEST_F(HttpRoad, AFatalEndAfterTheCancelsResetLeavesTheNextRequestRunning) {
  ServeToken();
  server.Answer("/web/fatal.php", R"({"res_code":6})");
  server.Answer("/web/ok.php", R"({"res_code":0})");
  auto fatal = MakeRequest("web/fatal.php");
  fatal->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  // The press runs the reset at once, while the callback of the fatal request comes later. The
  // next request is made between the two.
  Press("Window/CaseCancel/CancelButton");
  // Sent in the same frame as the cancel: held by the reset and dropped, with no callback.
  auto held = MakeRequest("web/ok.php");
  held->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return ends.size() == 1; }));
  ASSERT_TRUE(h.StepUntil([] { return !HttpRequest2::IsHeldForReset(); }, 10));
  EXPECT_EQ(ends, (std::vector<std::string>{"fail:1009"}));
  EXPECT_EQ(resets, 1);
  // In the test before, the same answer left the error marked because its reset hook did not touch
  // the flags. Here the reset comes first and the late end adds no mark.
  EXPECT_FALSE(HttpRequest2::IsSystemError());
  EXPECT_FALSE(HttpRequest2::IsExec());

  auto after = MakeRequest("web/ok.php");
  after->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }));
  EXPECT_EQ(ends, (std::vector<std::string>{"fail:1009", "ok"}));
  EXPECT_EQ(server.Calls("/web/ok.php").size(), 1u) << "the held one was never sent";
}

TEST_F(HttpRoad, TokenExchangeFailures) {
  // No "token" in the answer: the cancel variant with 1004.
  ServeToken(R"({"res_code":0})");
  // Code 0 alone is not enough for a token exchange. The missing "token" is found before the main
  // request is posted, so its path is never called.
  auto request = MakeRequest("web/any.php");
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1004");
  EXPECT_TRUE(Panel()->Find("Window/CaseCancel")->activeSelf());
  Press("Window/CaseCancel/CancelButton");
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, (std::vector<std::string>{"fail:1004"}));
  EXPECT_TRUE(server.Calls("/web/any.php").empty());

  // Transport failure of the token exchange: the retry variant; retry fetches it again. First
  // the boot scene is built again (the reset's hold ends) and its reset clears the flags.
  ASSERT_TRUE(h.StepUntil([] { return !HttpRequest2::IsHeldForReset(); }, 10));
  HttpRequest2::SystemSyncFlagReset();
  ends.clear();
  // A status of 503 is a failed transfer and not an answer with a code, and so the panel offers a
  // retry where the missing token only allowed a cancel.
  server.loopback().Serve("*", kTokenPath, testsupport::LoopbackResponse("down", 503));
  server.Answer("/web/any.php", R"({"res_code":0})");
  auto retried = MakeRequest("web/any.php");
  retried->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_TRUE(Panel()->Find("Window/CaseRetry")->activeSelf());
  // The good answer is put in place while the panel is still open, so the exchange that the retry
  // button starts is the first to see it.
  ServeToken();
  Press("Window/CaseRetry/RetryButton");
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(server.Calls("/web/any.php").size(), 1u);
}

// The account's vector is too short for the token cipher while this lives.
struct BrokenTokenCipher {
  // The source is set for the cipher class as a whole and not for one request, so every account
  // encryption in this scope is affected.
  BrokenTokenCipher() {
    AES::SetAccountIvSource([] { return std::optional<std::string>("too short"); });
  }
  // As a destructor this also runs when an ASSERT leaves the test early, so the tests that follow
  // do not inherit the short vector.
  ~BrokenTokenCipher() {
    AES::SetAccountIvSource(nullptr);
    AES::GetInstance().SetService_iv("");  // back to the service vector
  }
};

// A token the cipher refuses is a local failure: "no token", its panel, nothing posted.
TEST_F(HttpRoad, ATokenTheCipherRefusesEndsTheRequestUnsent) {
  ServeToken();
  server.Answer("/web/a.php", R"({"res_code":0,"next_token":"NEXT"})");
  server.Answer("/web/b.php", R"({"res_code":0})");
  struct Case {
    const char* what;
    bool held_next_token, panels;
  };
  const Case cases[] = {
      {"token from the exchange", false, true},
      {"held next token", true, true},
      {"token from the exchange, panels off", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The next token is held between requests in static state. Without this reset, one left by an
    // earlier case could replace the exchange that a later case counts.
    HttpRequest2::ResetStatics();
    ends.clear();
    // Runs a whole request while the cipher still works, only to leave "NEXT" held for the request
    // under test.
    if (c.held_next_token) {
      auto first = MakeRequest("web/a.php");
      first->ConnectionWithRequest();
      ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
      ASSERT_EQ(ends, (std::vector<std::string>{"ok"}));
      ends.clear();
    }
    // The server's call list grows over all cases, so the number of exchanges is compared with
    // this starting value.
    const std::size_t exchanges = server.Calls(kTokenPath).size();
    {
      // Lives until the request has ended, because the token is enciphered during the stepped
      // frames and not in ConnectionWithRequest alone.
      BrokenTokenCipher broken;
      auto request = MakeRequest("web/b.php");
      if (!c.panels) request->SetErrorPanel(false, false);
      request->ConnectionWithRequest();
      if (c.panels) {
        ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
        EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1004");
        Press("Window/CaseCancel/CancelButton");
      }
      ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"fail:1004"}));
    EXPECT_TRUE(server.Calls("/web/b.php").empty());
    // With a held token the cipher refuses before any exchange is made, so the count stays;
    // otherwise exactly one exchange was answered and its token refused.
    EXPECT_EQ(server.Calls(kTokenPath).size(), exchanges + (c.held_next_token ? 0 : 1));
  }
}

TEST_F(HttpRoad, HeldNextTokenSkipsOneTokenExchange) {
  ServeToken();
  server.Answer("/web/a.php", R"({"res_code":0,"next_token":"NEXT"})");
  server.Answer("/web/b.php", R"({"res_code":0})");
  for (const char* path : {"web/a.php", "web/b.php", "web/b.php"}) {
    auto request = MakeRequest(path);
    request->ConnectionWithRequest();
    // Read after the request is started, which relies on ConnectionWithRequest never calling back
    // by itself. An end inside that call would already be counted, and the wait would look for one
    // more.
    const std::size_t want = ends.size() + 1;
    ASSERT_TRUE(StepUntil([&] { return ends.size() == want; }));
  }
  const auto calls = server.Calls();
  std::vector<std::string> paths;
  for (const auto& call : calls) paths.push_back(call.path);
  EXPECT_EQ(paths, (std::vector<std::string>{kTokenPath, "/web/a.php", "/web/b.php", kTokenPath,
                                             "/web/b.php"}));
  // The held token serves one request and is then used up: the second request sends "NEXT", and
  // the third has to fetch "TOK" again.
  EXPECT_EQ(calls[2].Field("token"), Common::Encrypt("NEXT"));
  EXPECT_EQ(calls[4].Field("token"), Common::Encrypt("TOK"));
}

TEST_F(HttpRoad, WithoutTheTokenFlagOnlyOwnAndTransportFieldsTravel) {
  server.Answer("/web/open.php", R"({"res_code":0})");
  GameLib::DataRequestPool::SetFlag(5);
  opening_mark = true;
  auto request = MakeRequest("web/open.php");
  request->SetChkTokenFlg(false);
  request->Field().Set("a", Value(int32_t{1}));
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  const auto calls = server.Calls();
  ASSERT_EQ(calls.size(), 1u);
  // The caller's field comes first, followed by the transport fields; "token", "uu", "ui", "sv"
  // and "iv" are all absent.
  EXPECT_EQ(Keys(calls[0].fields),
            (std::vector<std::string>{"a", "OSType", "platformType", "serverVer", "binVer",
                                      "lastInfoDate", "reqDate"}));
  // A request without the token step leaves the pending marks alone, so they wait for the next one
  // that does carry them.
  EXPECT_TRUE(GameLib::DataRequestPool::IsExistRequest());
  EXPECT_TRUE(opening_mark);
}

TEST_F(HttpRoad, WithPanelsOffFailuresEndQuietlyAndTheNextRequestRuns) {
  ServeToken();
  server.Answer("/web/mainte.php", R"({"res_code":2,"mainte_msg":"later"})");
  server.loopback().Serve("*", "/web/gone.php", testsupport::LoopbackResponse("no", 404));
  server.Answer("/web/ok.php", R"({"res_code":0})");
  for (const char* path : {"web/mainte.php", "web/gone.php", "web/ok.php"}) {
    auto request = MakeRequest(path);
    request->SetErrorPanel(false, false);
    request->ConnectionWithRequest();
    // All three paths go through the same wait, so a failure that kept the turn would show up as a
    // timeout of the following request.
    const std::size_t want = ends.size() + 1;
    ASSERT_TRUE(StepUntil([&] { return ends.size() == want; })) << path;
    EXPECT_FALSE(Panel());
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"fail:1005", "fail:1001", "ok"}));
  // Neither the maintenance code nor the 404 is a fatal end: no error is marked, and "web/ok.php"
  // is sent without a reset in between.
  EXPECT_FALSE(HttpRequest2::IsSystemError());
}

TEST_F(HttpRoad, SimpleModesKeepTheRawText) {
  server.loopback().Serve("*", "/web/raw.txt", testsupport::LoopbackResponse("raw body"));
  auto request = MakeRequest("web/raw.txt");
  request->SetChkTokenFlg(false);
  // In this mode the body skips ParseResposData, as the 0 system steps show. Parsed as an
  // envelope, "raw body" would be unreadable and end the request as an error.
  request->SetSimpleMode(HttpRequest2::SIMPLE_MODE::WEB);
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(request->GetReturnData_SimpleMode(), "raw body");
  EXPECT_EQ(system_steps, 0);
}

}  // namespace
