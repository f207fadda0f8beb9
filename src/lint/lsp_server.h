// LspServer: the language server's protocol, one message body in at a time, messages out
// through send. It keeps the open documents' texts (full sync) and checks each one: at once when
// it is opened or saved (when the bytes of its file on disk are looked at too), and after a quiet
// spell of kQuietSpell when it is changed, so typing is not held up by a check per key. Requests
// before "initialize" are refused (ServerNotInitialized), and so are requests after "shutdown"
// (InvalidRequest); an unknown request is MethodNotFound, an unknown notification is ignored.
// Nothing is ever written but messages; log takes every remark for standard error.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lint/editor_text.h"
#include "lint/lsp_check.h"

namespace zovida {

class LspServer {
 public:
  using Clock = std::chrono::steady_clock;
  using Send = std::function<void(std::string body)>;  // one message's JSON text
  using Log = std::function<void(const std::string&)>;

  static constexpr std::chrono::milliseconds kQuietSpell{150};

  // warnings: the defaults of the settings that initializationOptions may change.
  LspServer(Send send, Log log, LintWarnings warnings = {});

  // Handles one message's body, received at now.
  void receive(std::string_view body, Clock::time_point now);

  // When the next check is due; nothing when no document waits for one.
  std::optional<Clock::time_point> nextCheck() const;
  // Checks and publishes every document whose check is due at now.
  void checkDue(Clock::time_point now);

  // Whether "exit" has come, and the exit status it asks for (0 only after "shutdown").
  bool exited() const { return exited_; }
  int exitStatus() const { return shutDown_ ? 0 : 1; }

 private:
  struct Document {
    EditorText text{std::string()};
    long version = 0;
    std::string path;                      // the host path of a file URI, else empty
    std::string folder;                    // where CONFIG.CTL and relative names are found
    std::optional<Clock::time_point> due;  // when it is to be checked
    DocumentCheck check;                   // of text, unless a check is due
    std::vector<Problem> onDisk;  // the file's bytes as they lie on disk, read at open and save
  };

  void request(const nlohmann::json& id, const std::string& method, const nlohmann::json& params);
  void notification(const std::string& method, const nlohmann::json& params, Clock::time_point now);
  nlohmann::json initialize(const nlohmann::json& params);
  nlohmann::json codeActions(const nlohmann::json& params);
  void open(const nlohmann::json& params, Clock::time_point now);
  void change(const nlohmann::json& params, Clock::time_point now);
  void save(const nlohmann::json& params, Clock::time_point now);
  void check(const std::string& uri, Document& document);  // and publishes
  void publish(const std::string& uri, Document& document);

  void sendMessage(const nlohmann::json& message);
  void respond(const nlohmann::json& id, nlohmann::json result);
  void fail(const nlohmann::json& id, int code, const std::string& message);

  Send send_;
  Log log_;
  LintWarnings warnings_;
  std::string startFolder_;  // for documents that are no files
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  bool initialized_ = false;
  bool shutDown_ = false;
  bool exited_ = false;
  std::map<std::string, Document> documents_;  // by URI
};

}  // namespace zovida
