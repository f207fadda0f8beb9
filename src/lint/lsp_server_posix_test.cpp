// The language server driven as a client drives it, message by message, on a copy of the
// sample board: the diagnostics follow the text, quick fixes mend what they say, and a
// client's mistakes get the protocol's answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/files_test_support.h"
#include "lint/lint_test_support.h"
#include "lint/lsp_diagnostics.h"
#include "lint/lsp_server.h"

namespace zovida {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class Client {
 public:
  explicit Client(LintWarnings warnings = {})
      : server_([this](const std::string& body) { sent.push_back(json::parse(body)); },
                [this](const std::string& remark) { remarks.push_back(remark); }, warnings) {}

  // Sends a request; returns the answer to it.
  json request(const std::string& method, const json& params = json::object()) {
    const int id = ++lastId_;
    receive({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
    for (const json& message : sent) {
      if (message.contains("id") && message["id"] == id) return message;
    }
    return nullptr;
  }
  void notify(const std::string& method, const json& params) {
    receive({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  void receive(const json& message) { receiveText(message.dump()); }
  void receiveText(const std::string& body) { server_.receive(body, now); }

  // Lets time pass and the due checks run; returns the diagnostics published meanwhile.
  std::vector<json> wait(std::chrono::milliseconds spell) {
    const std::size_t before = sent.size();
    now += spell;
    server_.checkDue(now);
    std::vector<json> published;
    for (std::size_t i = before; i < sent.size(); ++i) {
      if (sent[i].value("method", "") == "textDocument/publishDiagnostics") {
        published.push_back(sent[i]["params"]);
      }
    }
    return published;
  }

  json initialize(const json& capabilities = json::object(), const json& options = nullptr) {
    json result =
        request("initialize", {{"capabilities", capabilities}, {"initializationOptions", options}});
    notify("initialized", json::object());
    return result;
  }

  LspServer& server() { return server_; }
  std::vector<json> sent;
  std::vector<std::string> remarks;
  LspServer::Clock::time_point now{};

 private:
  LspServer server_;
  int lastId_ = 0;
};

// The sample board in a temporary folder, with its control file as an editor holds it.
class SampleBoard : public ::testing::Test {
 protected:
  SampleBoard() {
    std::filesystem::copy(std::string(ZOVIDA_SOURCE_DIR) + "/examples/bbs", board.path(),
                          std::filesystem::copy_options::recursive);
    uri = "file://" + board.at("zib.ctl").string();
    text = utf8FromCodePage437(board.read("zib.ctl"));
  }
  ~SampleBoard() override { std::filesystem::current_path(ZOVIDA_SOURCE_DIR); }

  void open(Client& client, const std::string& content, long version = 1) {
    client.notify(
        "textDocument/didOpen",
        {{"textDocument",
          {{"uri", uri}, {"languageId", "zib"}, {"version", version}, {"text", content}}}});
  }
  void change(Client& client, const std::string& content, long version) {
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", version}}},
                   {"contentChanges", json::array({{{"text", content}}})}});
  }

  harness::TemporaryFolder board;
  std::string uri;
  std::string text;
};

// "code@line:character" of each diagnostic.
std::vector<std::string> placesOf(const json& published) {
  std::vector<std::string> places;
  for (const json& diagnostic : published["diagnostics"]) {
    places.push_back(diagnostic["code"].get<std::string>() + "@" +
                     std::to_string(diagnostic["range"]["start"]["line"].get<int>()) + ":" +
                     std::to_string(diagnostic["range"]["start"]["character"].get<int>()));
  }
  return places;
}

const std::vector<std::string> kSamplePlaces = {
    "sysid-too-long@2:14",         "path-not-found@7:5",         "restrict-inside-restrict@14:0",
    "board-not-found@15:17",       "duplicate-area-number@17:8", "long-message-tag@17:22",
    "unquoted-message-base@18:15",
};

TEST_F(SampleBoard, InitializeTellsWhatTheServerDoes) {
  Client client;
  const json result = client.initialize()["result"];
  EXPECT_EQ(result["capabilities"]["positionEncoding"], "utf-16");
  EXPECT_EQ(result["capabilities"]["textDocumentSync"]["change"], 1);
  EXPECT_EQ(result["capabilities"]["textDocumentSync"]["openClose"], true);
  EXPECT_EQ(result["capabilities"]["codeActionProvider"]["codeActionKinds"], json({"quickfix"}));
  EXPECT_EQ(result["serverInfo"]["name"], "zedoruru-lint");

  Client utf8;
  EXPECT_EQ(
      utf8.initialize({{"general",
                        {{"positionEncodings",
                          {"utf-16", "utf-8"}}}}})["result"]["capabilities"]["positionEncoding"],
      "utf-8");
}

TEST_F(SampleBoard, OpenPublishesTheSamplesDiagnosticsAtOnce) {
  Client client;
  client.initialize();
  open(client, text);
  const std::vector<json> published = client.wait(0ms);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]["uri"], uri);
  EXPECT_EQ(published[0]["version"], 1);
  EXPECT_EQ(placesOf(published[0]), kSamplePlaces);
  const json& first = published[0]["diagnostics"][0];
  EXPECT_EQ(first["severity"], 1);
  EXPECT_EQ(first["source"], "zedoruru");
  EXPECT_EQ(first["message"], "SYSID string is too long. Maximum length is EIGHT (8) characters!");
}

// The same texts, lines and columns as the gcc format, on the fixture of every kind of report.
TEST_F(SampleBoard, DiagnosticsAreTheGccFormatsOnTheLintFixture) {
  for (const char* name : harness::kLintFixtureFiles) {
    board.write(name, harness::readFile(harness::kLintFixtureFolder + "/" + name));
  }
  Client client;
  client.initialize();
  open(client, utf8FromCodePage437(board.read("zib.ctl")));
  const std::vector<json> published = client.wait(0ms);
  ASSERT_EQ(published.size(), 1u);
  std::string lines;
  for (const json& diagnostic : published[0]["diagnostics"]) {
    lines += "zib.ctl:" + std::to_string(diagnostic["range"]["start"]["line"].get<int>() + 1) +
             ":" + std::to_string(diagnostic["range"]["start"]["character"].get<int>() + 1) + ": " +
             (diagnostic["severity"] == 1 ? "error: " : "warning: ") +
             diagnostic["message"].get<std::string>() + "\n";
  }
  std::string expected = harness::readFile(harness::kLintFixtureFolder + "/expected.gcc");
  expected.erase(expected.find("surplus.ctl:"));  // the other file of the lint's run
  EXPECT_EQ(lines, expected);
}

TEST_F(SampleBoard, ChangesAreCheckedAfterAQuietSpellAndTheDiagnosticsFollowTheText) {
  Client client;
  client.initialize();
  open(client, text);
  ASSERT_EQ(client.wait(0ms).size(), 1u);

  change(client, "SYSID TOOLONGSYSID\r\n", 2);
  EXPECT_TRUE(client.wait(100ms).empty());  // still typing
  change(client, "SYSID TOOLONGSYSID\r\nSYSID OK\r\n", 3);
  EXPECT_TRUE(client.wait(100ms).empty());  // the spell starts again at each change
  const std::vector<json> published = client.wait(60ms);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]["version"], 3);
  EXPECT_EQ(placesOf(published[0]), std::vector<std::string>{"sysid-too-long@0:14"});

  change(client, "SYSID OK\n", 4);  // the editor's lines, whatever their ends
  EXPECT_EQ(placesOf(client.wait(LspServer::kQuietSpell)[0]), std::vector<std::string>{});
}

TEST_F(SampleBoard, ColumnsOfALineWithCodePage437LettersAndATab) {
  // "É" is one byte of the code page: one UTF-16 unit, two UTF-8 bytes; the TAB is one of each.
  const std::string line = "\tMSGAREA 1 \xC3\x89T\xC3\x89 \"\xC3\x89t\xC3\xA9\"\r\n";
  struct Case {
    json capabilities;
    std::string place;
  };
  const Case cases[] = {
      {json::object(), "board-not-found@0:16"},
      {{{"general", {{"positionEncodings", {"utf-8"}}}}}, "board-not-found@0:18"},
  };
  for (const Case& c : cases) {
    Client client;
    client.initialize(c.capabilities);
    open(client, line);
    const std::vector<json> published = client.wait(0ms);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(placesOf(published[0]), std::vector<std::string>{c.place}) << c.capabilities;
    EXPECT_EQ(published[0]["diagnostics"][0]["message"],
              "Message board \"\xC3\x89t\xC3\xA9\" not found in MORVA.");
  }
}

// A character that the code page lacks matches no name, and the message shows where it was.
TEST_F(SampleBoard, ACharacterBeyondTheCodePageMatchesNoName) {
  Client client;
  client.initialize();
  open(client,
       "MSGAREA 1 G \"Gen\xE2\x82\xACral\"\r\nMSGAREA 2 S \"Local Sale\xF0\x9F\x98\x80\"\r\n");
  const json diagnostics = client.wait(0ms)[0]["diagnostics"];
  ASSERT_EQ(diagnostics.size(), 2u);
  EXPECT_EQ(diagnostics[0]["message"],
            "Message board \"Gen\xEF\xBF\xBDral\" not found in MORVA. Did you mean \"General\"?");
  EXPECT_EQ(diagnostics[1]["message"],
            "Message board \"Local Sale\xEF\xBF\xBD\" not found in MORVA. Did you mean \"Local "
            "Sales\"?");
  // U+1F600 takes two UTF-16 units: the range ends after both.
  EXPECT_EQ(diagnostics[1]["range"]["end"]["character"], 25);
}

TEST_F(SampleBoard, AQuickFixReplacesAMisspeltKeyword) {
  Client client;
  client.initialize();
  open(client, "SYSNAM Sample Board\r\n");
  const std::vector<json> published = client.wait(0ms);
  ASSERT_EQ(placesOf(published[0]), std::vector<std::string>{"unknown-keyword@0:0"});
  EXPECT_EQ(published[0]["diagnostics"][0]["severity"], 2);

  const json actions = client.request(
      "textDocument/codeAction",
      {{"textDocument", {{"uri", uri}}},
       {"range",
        {{"start", {{"line", 0}, {"character", 3}}}, {"end", {{"line", 0}, {"character", 3}}}}},
       {"context", {{"diagnostics", json::array()}}}})["result"];
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Replace with SYSNAME");
  EXPECT_EQ(actions[0]["kind"], "quickfix");
  EXPECT_EQ(actions[0]["diagnostics"][0]["code"], "unknown-keyword");
  const json edit = actions[0]["edit"]["changes"][uri][0];
  EXPECT_EQ(edit["range"]["start"], json({{"line", 0}, {"character", 0}}));
  EXPECT_EQ(edit["range"]["end"], json({{"line", 0}, {"character", 6}}));
  EXPECT_EQ(edit["newText"], "SYSNAME");

  change(client, "SYSNAME Sample Board\r\n", 2);
  EXPECT_EQ(placesOf(client.wait(LspServer::kQuietSpell)[0]), std::vector<std::string>{});
}

// The code actions for the lines from first to last.
json codeActions(Client& client, const std::string& uri, int first, int last) {
  return client.request("textDocument/codeAction",
                        {{"textDocument", {{"uri", uri}}},
                         {"range",
                          {{"start", {{"line", first}, {"character", 0}}},
                           {"end", {{"line", last}, {"character", 0}}}}},
                         {"context", {{"diagnostics", json::array()}}}})["result"];
}

TEST_F(SampleBoard, AQuickFixReplacesABoardNameWithTheHostsName) {
  Client client;
  client.initialize();
  open(client, text);
  client.wait(0ms);
  const json actions = codeActions(client, uri, 15, 15);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Replace with Local Sales");
  EXPECT_EQ(actions[0]["diagnostics"][0]["code"], "board-not-found");
  const json edit = actions[0]["edit"]["changes"][uri][0];
  EXPECT_EQ(edit["range"]["start"], json({{"line", 15}, {"character", 17}}));
  EXPECT_EQ(edit["range"]["end"], json({{"line", 15}, {"character", 28}}));
  EXPECT_EQ(edit["newText"], "Local Sales");
}

// What the door reads is the file on disk: its LF line ends or byte-order mark are told on the
// first line, whatever the editor shows, until the file is saved without them.
TEST_F(SampleBoard, TheFileOnDiskIsToldOfOnTheFirstLine) {
  const std::string lf = "SYSNAME Sample Board\nSYSID ZIB\n";
  const std::string crLf = "SYSNAME Sample Board\r\nSYSID ZIB\r\n";
  struct Case {
    std::string onDisk;
    std::string inEditor;
    std::string kind;
    std::string message;
  };
  const Case cases[] = {
      {lf, lf, "lf-line-end",
       "line end of LF alone, which the door does not end a line at: it reads the 2 lines from "
       "here as one line; give the file CR LF line ends (unix2dos FILE, or sed -i 's/$/\\r/' "
       "FILE)"},
      {"\xEF\xBB\xBF" + crLf, crLf, "byte-order-mark",
       "the file begins with a UTF-8 byte-order mark, which the door reads as three characters "
       "before the first keyword; save the file without it (sed -i '1s/^\\xEF\\xBB\\xBF//' FILE)"},
  };
  for (const Case& c : cases) {
    board.write("zib.ctl", c.onDisk);
    Client client;
    client.initialize();
    open(client, c.inEditor);
    const json diagnostics = client.wait(0ms)[0]["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u) << c.kind;
    EXPECT_EQ(placesOf(client.sent.back()["params"]), std::vector<std::string>{c.kind + "@0:0"});
    EXPECT_EQ(diagnostics[0]["severity"], 2);
    EXPECT_EQ(diagnostics[0]["message"], c.message);

    board.write("zib.ctl", crLf);
    client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
    EXPECT_EQ(client.wait(0ms)[0]["diagnostics"], json::array()) << c.kind;
  }
}

TEST_F(SampleBoard, AQuickFixGivesTheTextCrLfLineEnds) {
  const std::string lf = "SYSNAME Sample Board\nSYSID ZIB\n";
  board.write("zib.ctl", lf);
  Client client;
  client.initialize();
  open(client, lf);
  client.wait(0ms);
  EXPECT_EQ(codeActions(client, uri, 1, 2), json::array());  // told on the first line only
  const json actions = codeActions(client, uri, 0, 0);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Convert the line ends to CR LF");
  EXPECT_EQ(actions[0]["diagnostics"][0]["code"], "lf-line-end");
  const json edit = actions[0]["edit"]["changes"][uri][0];
  EXPECT_EQ(edit["range"]["start"], json({{"line", 0}, {"character", 0}}));
  EXPECT_EQ(edit["range"]["end"], json({{"line", 2}, {"character", 0}}));
  EXPECT_EQ(edit["newText"], "SYSNAME Sample Board\r\nSYSID ZIB\r\n");

  // Once the editor's text has CR LF line ends, there is nothing left to convert.
  change(client, "SYSNAME Sample Board\r\nSYSID ZIB\r\n", 2);
  client.wait(LspServer::kQuietSpell);
  EXPECT_EQ(codeActions(client, uri, 0, 0), json::array());
}

// A client asks for fixes as soon as the cursor moves: the text it holds is checked at once.
TEST_F(SampleBoard, ACodeActionDuringTheQuietSpellChecksTheTextAtOnce) {
  Client client;
  client.initialize();
  open(client, "SYSNAME Sample Board\r\n");
  client.wait(0ms);
  change(client, "SYSNAME Sample Board\r\nTEMPDI TEMP\r\n", 2);
  const json actions = codeActions(client, uri, 0, 9);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Replace with TEMPDIR");
  EXPECT_EQ(actions[0]["edit"]["changes"][uri][0]["range"]["start"]["line"], 1);
  // The check's diagnostics went out with it, and none is due any more.
  const json& published = client.sent[client.sent.size() - 2];
  EXPECT_EQ(published["params"]["version"], 2);
  EXPECT_EQ(placesOf(published["params"]), std::vector<std::string>{"unknown-keyword@1:0"});
  EXPECT_TRUE(client.wait(LspServer::kQuietSpell).empty());
}

TEST_F(SampleBoard, AHugeDocumentIsCheckedToItsEnd) {
  constexpr int kLines = 100000;
  std::string huge;
  for (int i = 1; i < kLines; ++i) huge += "MAXLIMIT 500\n";
  huge += std::string(1 << 20, ' ') + "SYSID TOOLONGSYSID";  // a last line of a megabyte and more
  Client client;
  client.initialize();
  open(client, huge);
  const std::string last = std::to_string(kLines - 1) + ":" + std::to_string((1 << 20) + 14);
  EXPECT_EQ(placesOf(client.wait(0ms)[0]), std::vector<std::string>{"sysid-too-long@" + last});
}

TEST_F(SampleBoard, AConfigCtlChangedOnDiskIsReadAgainAtTheNextCheck) {
  Client client;
  client.initialize();
  open(client, text);
  EXPECT_EQ(client.wait(0ms)[0]["diagnostics"].size(), kSamplePlaces.size());
  std::filesystem::remove(board.at("CONFIG.CTL"));
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  const json missing = client.wait(0ms)[0]["diagnostics"];
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]["code"], "not-checked");
  EXPECT_EQ(missing[0]["range"]["start"]["line"], 0);
}

TEST_F(SampleBoard, CloseClearsTheDiagnostics) {
  Client client;
  client.initialize();
  open(client, text);
  client.wait(0ms);
  client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  const json& last = client.sent.back();
  EXPECT_EQ(last["method"], "textDocument/publishDiagnostics");
  EXPECT_EQ(last["params"]["diagnostics"], json::array());
  change(client, text, 2);  // no longer open: nothing to check
  EXPECT_TRUE(client.wait(LspServer::kQuietSpell).empty());
}

TEST_F(SampleBoard, KeywordWarningsCanBeTurnedOffByTheClient) {
  Client client;
  client.initialize(json::object(), {{"keywordWarnings", false}});
  open(client, "SYSNAM Sample Board\r\n");
  EXPECT_EQ(placesOf(client.wait(0ms)[0]), std::vector<std::string>{});
}

// Names that the DOS view of folders does not find until the client's settings say where, or
// that long names are seen.
TEST_F(SampleBoard, DrivesAndLongNamesFromTheClientsSettings) {
  board.write("TEXT/LongWelcome.txt", "Welcome\r\n");
  struct Case {
    std::string line;
    json options;
    std::string variable;  // that the settings set, unset after the case
  };
  const Case cases[] = {
      {"WELCOMEFILE Q:\\WELCOME.TXT",
       {{"drives", {{"q", board.at("TEXT").string()}}}},
       "ZOVIDA_DRIVE_Q"},
      {"WELCOMEFILE TEXT\\LONGWELCOME.TXT", {{"longNames", true}}, "ZOVIDA_LONG_NAMES"},
  };
  for (const Case& c : cases) {
    Client before;
    before.initialize();
    open(before, c.line + "\r\n");
    EXPECT_EQ(placesOf(before.wait(0ms)[0]), std::vector<std::string>{"path-not-found@0:12"})
        << c.line;

    Client client;
    client.initialize(json::object(), c.options);
    open(client, c.line + "\r\n");
    EXPECT_EQ(placesOf(client.wait(0ms)[0]), std::vector<std::string>{}) << c.line;
    ::unsetenv(c.variable.c_str());
  }
}

TEST(LspServer, AClientsMistakesGetTheProtocolsAnswers) {
  Client client;
  struct Case {
    std::string name;
    std::string body;
    int code;
  };
  const Case beforeInitialize[] = {
      {"no JSON", "{\"jsonrpc\":", -32700},
      {"a number past a double's range", "{\"jsonrpc\":\"2.0\",\"id\":88881E+8888}", -32700},
      {"no object", "[1,2]", -32600},
      {"no method", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":7}", -32600},
      {"a request before initialize", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"shutdown\"}",
       -32002},
  };
  for (const Case& c : beforeInitialize) {
    client.sent.clear();
    client.receiveText(c.body);
    ASSERT_EQ(client.sent.size(), 1u) << c.name;
    EXPECT_EQ(client.sent[0]["error"]["code"], c.code) << c.name;
  }
  client.initialize();
  EXPECT_EQ(client.request("initialize")["error"]["code"], -32600);
  EXPECT_EQ(client.request("textDocument/hover")["error"]["code"], -32601);
  EXPECT_EQ(client.request("textDocument/codeAction", {{"range", 1}})["error"]["code"], -32602);
  client.sent.clear();
  client.notify("$/cancelRequest", {{"id", 1}});
  client.notify("textDocument/didOpen", {{"textDocument", 5}});          // logged, not answered
  client.receive({{"jsonrpc", "2.0"}, {"id", 9}, {"result", nullptr}});  // a response: ignored
  EXPECT_TRUE(client.sent.empty());
  EXPECT_FALSE(client.remarks.empty());

  EXPECT_EQ(client.request("shutdown")["result"], nullptr);
  EXPECT_EQ(client.request("textDocument/codeAction")["error"]["code"], -32600);
  EXPECT_FALSE(client.server().exited());
  client.notify("exit", json::object());
  EXPECT_TRUE(client.server().exited());
  EXPECT_EQ(client.server().exitStatus(), 0);
}

TEST(LspServer, ExitWithoutShutdownIsAFailure) {
  Client client;
  client.initialize();
  client.notify("exit", json::object());
  EXPECT_TRUE(client.server().exited());
  EXPECT_EQ(client.server().exitStatus(), 1);
}

}  // namespace
}  // namespace zovida
