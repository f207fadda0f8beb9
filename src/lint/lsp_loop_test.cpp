// The server's loop on a scripted connection: framed input in small pieces, quiet spells on a
// clock of the test's own, and the end of the input.
#include "lint/lsp_loop.h"

#include <gtest/gtest.h>

#include <deque>

#include "lint/lsp_framing.h"

namespace zovida {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Hands out its script a few bytes at a time; a pause is a quiet spell as long as the server
// waits. Every message written is kept.
class ScriptedChannel : public LspChannel {
 public:
  void send(const json& message) { script_.push_back(framed(message.dump())); }
  void sendRaw(std::string bytes) { script_.push_back(std::move(bytes)); }
  void pause() { script_.push_back(std::nullopt); }

  bool waitForInput(std::optional<std::chrono::milliseconds> timeout) override {
    while (!script_.empty() && !script_.front()) {
      script_.pop_front();
      if (timeout) {
        now += *timeout;
        return false;
      }
    }
    return true;
  }
  std::optional<std::size_t> read(char* buffer, std::size_t size) override {
    if (script_.empty() || !script_.front()) return 0;
    std::string& bytes = *script_.front();
    const std::size_t count = std::min({size, bytes.size(), std::size_t{5}});
    bytes.copy(buffer, count);
    bytes.erase(0, count);
    if (bytes.empty()) script_.pop_front();
    return count;
  }
  bool write(std::string_view bytes) override {
    written_.feed(bytes);
    for (auto frame = written_.next(); frame.kind == FrameReader::Kind::kMessage;
         frame = written_.next()) {
      messages.push_back(json::parse(frame.text));
    }
    return true;
  }
  std::string problem() const override { return {}; }

  int run() {
    return runLanguageServer(
        *this, [this](const std::string& remark) { remarks.push_back(remark); }, {},
        [this] { return now; });
  }

  std::vector<json> published() const {
    std::vector<json> found;
    for (const json& message : messages) {
      if (message.value("method", "") == "textDocument/publishDiagnostics") {
        found.push_back(message["params"]);
      }
    }
    return found;
  }

  std::vector<json> messages;
  std::vector<std::string> remarks;
  LspServer::Clock::time_point now{};

 private:
  std::deque<std::optional<std::string>> script_;
  FrameReader written_;
};

json request(int id, const std::string& method, const json& params = json::object()) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
}
json notification(const std::string& method, const json& params = json::object()) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
}
json changed(long version, const std::string& text) {
  return notification("textDocument/didChange",
                      {{"textDocument", {{"uri", "untitled:1"}, {"version", version}}},
                       {"contentChanges", json::array({{{"text", text}}})}});
}

TEST(LspLoop, AWholeSessionInSmallPieces) {
  ScriptedChannel channel;
  channel.sendRaw("Content-Type: x\r\n\r\n");  // no length: dropped
  channel.send(request(1, "initialize", {{"capabilities", json::object()}}));
  channel.sendRaw(framed("{\"jsonrpc\":"));  // no JSON
  channel.send(notification("initialized"));
  channel.send(notification(
      "textDocument/didOpen",
      {{"textDocument",
        {{"uri", "untitled:1"}, {"languageId", "zib"}, {"version", 1}, {"text", "SYSID X\n"}}}}));
  channel.send(changed(2, "SYSID Y\n"));
  channel.send(changed(3, "SYSID Z\n"));
  channel.pause();
  channel.send(request(2, "textDocument/formatting"));
  channel.send(request(3, "shutdown"));
  channel.send(notification("exit"));
  channel.sendRaw("never read");
  EXPECT_EQ(channel.run(), 0);

  ASSERT_GE(channel.messages.size(), 2u);
  EXPECT_EQ(channel.messages[0]["id"], 1);
  EXPECT_TRUE(channel.messages[0].contains("result"));
  EXPECT_EQ(channel.messages[1]["error"]["code"], -32700);
  // The open is checked at once; the two changes once, after the quiet spell.
  const std::vector<json> published = channel.published();
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[0]["version"], 1);
  EXPECT_EQ(published[1]["version"], 3);
  EXPECT_EQ(channel.now, LspServer::Clock::time_point{} + LspServer::kQuietSpell);
  EXPECT_EQ(channel.messages[channel.messages.size() - 2]["error"]["code"], -32601);
  EXPECT_EQ(channel.messages.back()["result"], nullptr);
  EXPECT_EQ(channel.remarks.size(), 2u);  // the header and the message that is no JSON
}

TEST(LspLoop, AClientThatDiesEndsTheServer) {
  struct Case {
    std::string name;
    std::vector<std::string> input;
    int status;
  };
  const Case cases[] = {
      {"nothing at all", {}, 1},
      {"no exit", {framed(request(1, "initialize").dump())}, 1},
      {"cut inside a message", {framed(request(1, "initialize").dump()).substr(0, 30)}, 1},
      {"shut down, then gone",
       {framed(request(1, "initialize").dump()), framed(request(2, "shutdown").dump())},
       0},
      {"exit without shutdown", {framed(notification("exit").dump())}, 1},
  };
  for (const Case& c : cases) {
    ScriptedChannel channel;
    for (const std::string& bytes : c.input) channel.sendRaw(bytes);
    EXPECT_EQ(channel.run(), c.status) << c.name;
  }
}

}  // namespace
}  // namespace zovida
