// The language server on fuzzed input from a client: the bytes go through the frame reader in
// pieces of the size the first byte sets (1 to 256), each message to the server, and time moves
// on by a quiet spell and more between messages, so checks run. Every request is answered once,
// by its id; a notification or a response is never answered; a body that is no JSON gets a
// parse error, any other message an invalid-request error; every message sent is JSON-RPC 2.0
// that prints and parses again; every diagnostic's range runs forward from a place on the page.
// Untitled documents are checked in a folder of its own, removed at exit, with a CONFIG.CTL of
// three boards.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hostcfg/hostcfg_test_support.h"
#include "lint/lsp_framing.h"
#include "lint/lsp_server.h"

namespace {

using nlohmann::json;
using zovida::LspServer;
using zovida::fuzz::require;

// A CONFIG.CTL of the boards General, Local Sales and Café, in a folder made once.
void enterBoardFolder() {
  static char folder[] = "/tmp/zovida-lsp-fuzz-XXXXXX";
  static const bool entered = [] {
    require(mkdtemp(folder) != nullptr && chdir(folder) == 0, "a folder of its own");
    std::atexit([] { std::filesystem::remove_all(folder); });
    std::ofstream("CONFIG.CTL", std::ios::binary)
        << zovida::harness::configCtlWithBoards({"General", "Local Sales", "Caf\x82"});
    return true;
  }();
  (void)entered;
}

bool placeOnThePage(const json& position) {
  return position.is_object() && position.at("line").get<long long>() >= 0 &&
         position.at("character").get<long long>() >= 0;
}

void requireSound(const json& message) {
  require(message.is_object() && message.at("jsonrpc") == "2.0", "JSON-RPC 2.0");
  const std::string text = message.dump(-1, ' ', false, json::error_handler_t::replace);
  require(!json::parse(text, nullptr, false).is_discarded(), "each message prints and parses");
  if (message.value("method", "") != "textDocument/publishDiagnostics") return;
  for (const json& diagnostic : message.at("params").at("diagnostics")) {
    const json& range = diagnostic.at("range");
    const json& start = range.at("start");
    const json& end = range.at("end");
    require(placeOnThePage(start) && placeOnThePage(end), "a range on the page");
    require(start.at("line") == end.at("line") && start.at("character") <= end.at("character"),
            "a range runs forward on its line");
    require(diagnostic.at("source") == "zedoruru" && diagnostic.at("message").is_string(),
            "each diagnostic says where it comes from and what it is");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  enterBoardFolder();
  const std::size_t piece = std::size_t{data[0]} + 1;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::vector<json> sent;
  LspServer server([&](const std::string& body) { sent.push_back(json::parse(body)); },
                   [](const std::string&) {});
  LspServer::Clock::time_point now{};
  zovida::FrameReader frames(1 << 16);
  for (std::size_t at = 0; at < input.size() && !server.exited(); at += piece) {
    frames.feed(input.substr(at, piece));
    for (auto frame = frames.next();
         frame.kind != zovida::FrameReader::Kind::kNothing && !server.exited();
         frame = frames.next()) {
      if (frame.kind != zovida::FrameReader::Kind::kMessage) continue;
      const json body = json::parse(frame.text, nullptr, false);
      const bool hasMethod =
          body.is_object() && body.contains("method") && body["method"].is_string();
      const bool request = hasMethod && body.contains("id");
      const bool notification = hasMethod && !body.contains("id");
      const bool response = body.is_object() && body.contains("id") && !body.contains("method");
      const std::size_t before = sent.size();
      server.receive(frame.text, now);
      std::vector<json> answers;
      for (std::size_t i = before; i < sent.size(); ++i) {
        requireSound(sent[i]);
        if (sent[i].contains("id")) answers.push_back(sent[i]);
      }
      if (body.is_discarded()) {
        require(answers.size() == 1 && answers[0]["error"]["code"] == -32700,
                "a body that is no JSON gets a parse error");
      } else if (request) {
        require(answers.size() == 1 && answers[0]["id"] == body["id"],
                "a request is answered once, by its id");
        require(answers[0].contains("result") != answers[0].contains("error"),
                "an answer is a result or an error");
      } else if (notification || response) {
        require(answers.empty(), "a notification, or a response to the server, is not answered");
      } else {
        require(answers.size() == 1 && answers[0]["error"]["code"] == -32600,
                "a message that is no request, notification or response is an invalid request");
      }
      now += LspServer::kQuietSpell + std::chrono::milliseconds(1);
      const std::size_t beforeChecks = sent.size();
      server.checkDue(now);
      for (std::size_t i = beforeChecks; i < sent.size(); ++i) requireSound(sent[i]);
    }
  }
  if (!server.exited()) {
    now += std::chrono::seconds(1);
    server.checkDue(now);
    require(!server.nextCheck(), "every due check is made");
  }
  return 0;
}
