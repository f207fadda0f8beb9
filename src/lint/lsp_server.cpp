#include "lint/lsp_server.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "base/environment.h"
#include "files/host_file_system.h"
#include "lint/lsp_diagnostics.h"
#include "lint/lsp_uri.h"
#include "run/dosbox_conf_drives.h"

namespace zovida {
namespace {

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;

constexpr int kTextDocumentSyncFull = 1;

std::string currentFolder() {
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  if (error) return ".";
  const std::u8string text = folder.u8string();
  return std::string(text.begin(), text.end());
}

PositionEncoding encodingOffered(const nlohmann::json& params) {
  const auto general = params.value("/capabilities/general"_json_pointer, nlohmann::json());
  const auto offered =
      general.is_object() ? general.value("positionEncodings", nlohmann::json()) : nlohmann::json();
  if (offered.is_array()) {
    for (const auto& encoding : offered) {
      if (encoding == "utf-8") return PositionEncoding::kUtf8;
    }
  }
  return PositionEncoding::kUtf16;
}

const std::string& stringAt(const nlohmann::json& object, const char* key) {
  return object.at(key).get_ref<const std::string&>();
}

}  // namespace

LspServer::LspServer(Send send, Log log, LintWarnings warnings)
    : send_(std::move(send)),
      log_(std::move(log)),
      warnings_(warnings),
      startFolder_(currentFolder()) {}

void LspServer::receive(std::string_view body, Clock::time_point now) {
  nlohmann::json message;
  try {
    message = nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& error) {  // not JSON, or a number past a double's range
    log_(std::string("a message that is no JSON: ") + error.what());
    fail(nullptr, kParseError, "the message is no JSON");
    return;
  } catch (const std::bad_alloc&) {
    log_("not enough memory for a message of " + std::to_string(body.size()) +
         " bytes; it is dropped");
    return;
  }
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // A response to a request of ours (we send none) is no mistake; anything else is.
    if (message.is_object() && message.contains("id") && !message.contains("method")) return;
    fail(message.is_object() ? message.value("id", nlohmann::json()) : nullptr, kInvalidRequest,
         "the message is no request or notification");
    return;
  }
  const std::string method = message["method"];
  const nlohmann::json params = message.value("params", nlohmann::json::object());
  const bool isRequest = message.contains("id");
  try {
    if (isRequest) {
      request(message["id"], method, params);
    } else {
      notification(method, params, now);
    }
  } catch (const nlohmann::json::exception& error) {
    log_(method + ": parameters not understood: " + error.what());
    if (isRequest) fail(message["id"], kInvalidParams, "parameters not understood");
  } catch (const std::bad_alloc&) {
    log_(method + ": not enough memory; it is dropped");
    if (isRequest) fail(message["id"], kInternalError, "not enough memory");
  }
}

void LspServer::request(const nlohmann::json& id, const std::string& method,
                        const nlohmann::json& params) {
  if (method == "initialize") {
    if (initialized_) return fail(id, kInvalidRequest, "initialize came twice");
    return respond(id, initialize(params));
  }
  if (!initialized_) return fail(id, kServerNotInitialized, "initialize first");
  if (shutDown_) return fail(id, kInvalidRequest, "the server is shut down");
  if (method == "shutdown") {
    shutDown_ = true;
    return respond(id, nullptr);
  }
  if (method == "textDocument/codeAction") return respond(id, codeActions(params));
  fail(id, kMethodNotFound, "no such method: " + method);
}

void LspServer::notification(const std::string& method, const nlohmann::json& params,
                             Clock::time_point now) {
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (!initialized_ || shutDown_) return;
  if (method == "textDocument/didOpen") {
    open(params, now);
  } else if (method == "textDocument/didChange") {
    change(params, now);
  } else if (method == "textDocument/didSave") {
    save(params, now);
  } else if (method == "textDocument/didClose") {
    const std::string uri = stringAt(params.at("textDocument"), "uri");
    if (documents_.erase(uri) > 0) {
      sendMessage({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", nlohmann::json::array()}}}});
    }
  }
}

nlohmann::json LspServer::initialize(const nlohmann::json& params) {
  initialized_ = true;
  encoding_ = encodingOffered(params);
  const nlohmann::json options = params.value("initializationOptions", nlohmann::json());
  if (options.is_object()) {
    const auto set = [&](const std::string& variable, const std::optional<std::string>& value) {
      if (!setEnvironmentVariable(variable, value)) log_("cannot set " + variable);
    };
    if (const auto conf = options.find("dosboxConf"); conf != options.end() && conf->is_string()) {
      set(kDosboxConfVariable, conf->get<std::string>());
    }
    if (const auto drives = options.find("drives");
        drives != options.end() && drives->is_object()) {
      for (const auto& [letter, folder] : drives->items()) {
        const bool oneLetter = letter.size() == 1 && ((letter[0] >= 'A' && letter[0] <= 'Z') ||
                                                      (letter[0] >= 'a' && letter[0] <= 'z'));
        if (!oneLetter || !folder.is_string()) {
          log_("initializationOptions: drives: \"" + letter + "\" is no drive and its folder");
          continue;
        }
        set(kDriveVariablePrefix + std::string(1, char(letter[0] & ~0x20)),
            folder.get<std::string>());
      }
    }
    if (const auto longNames = options.find("longNames");
        longNames != options.end() && longNames->is_boolean()) {
      set(kLongNamesVariable,
          longNames->get<bool>() ? std::optional<std::string>("1") : std::nullopt);
    }
    if (const auto keywords = options.find("keywordWarnings");
        keywords != options.end() && keywords->is_boolean()) {
      warnings_.keywords = keywords->get<bool>();
    }
    if (const auto fileHints = options.find("fileWarnings");
        fileHints != options.end() && fileHints->is_boolean()) {
      warnings_.fileHints = fileHints->get<bool>();
    }
  }
  return {{"capabilities",
           {{"positionEncoding", encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
            {"textDocumentSync",
             {{"openClose", true},
              {"change", kTextDocumentSyncFull},
              {"save", {{"includeText", false}}}}},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}}},
          {"serverInfo", {{"name", "zedoruru-lint"}, {"version", "0.4"}}}};
}

void LspServer::open(const nlohmann::json& params, Clock::time_point now) {
  const nlohmann::json& item = params.at("textDocument");
  const std::string& uri = stringAt(item, "uri");
  Document& document = documents_[uri];
  document = Document{};
  document.text = EditorText(stringAt(item, "text"));
  document.version = item.value("version", 0L);
  const std::optional<std::string> path = pathOfFileUri(uri);
  document.path = path.value_or("");
  document.folder = path ? folderOfPath(*path) : startFolder_;
  document.onDisk = checkFileOnDisk(document.path, document.folder, warnings_);
  document.due = now;
}

void LspServer::save(const nlohmann::json& params, Clock::time_point now) {
  const auto found = documents_.find(stringAt(params.at("textDocument"), "uri"));
  if (found == documents_.end()) return;
  Document& document = found->second;
  document.onDisk = checkFileOnDisk(document.path, document.folder, warnings_);
  document.due = now;  // CONFIG.CTL may have been saved too
}

void LspServer::change(const nlohmann::json& params, Clock::time_point now) {
  const nlohmann::json& item = params.at("textDocument");
  const auto found = documents_.find(stringAt(item, "uri"));
  if (found == documents_.end()) {
    log_("didChange of a document that is not open: " + stringAt(item, "uri"));
    return;
  }
  Document& document = found->second;
  for (const nlohmann::json& change : params.at("contentChanges")) {
    // The server asked for whole texts: a change of a range is a client's mistake.
    if (change.contains("range")) {
      log_("didChange with a range, though whole texts were asked for; it is ignored");
      continue;
    }
    document.text = EditorText(stringAt(change, "text"));
  }
  document.version = item.value("version", document.version);
  document.due = now + kQuietSpell;
}

std::optional<LspServer::Clock::time_point> LspServer::nextCheck() const {
  std::optional<Clock::time_point> next;
  for (const auto& [uri, document] : documents_) {
    if (document.due && (!next || *document.due < *next)) next = document.due;
  }
  return next;
}

void LspServer::checkDue(Clock::time_point now) {
  for (auto& [uri, document] : documents_) {
    if (document.due && *document.due <= now) check(uri, document);
  }
}

void LspServer::check(const std::string& uri, Document& document) {
  document.due.reset();
  try {
    document.check = checkDocument(document.text, document.path, document.folder, warnings_);
    publish(uri, document);
  } catch (const std::bad_alloc&) {  // a huge text full of problems; the server goes on
    document.check = DocumentCheck{};
    log_("not enough memory to check " + uri + "; its diagnostics are left as they were");
  }
}

void LspServer::publish(const std::string& uri, Document& document) {
  const CheckedDocument checked{uri, document.text, document.check, document.onDisk, encoding_};
  // The keys in the order of the other messages, which nlohmann-json sorts.
  std::string body =
      R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"diagnostics":[)";
  appendLspDiagnostics(checked, body);
  body += "],\"uri\":" + jsonText(uri) + ",\"version\":" + std::to_string(document.version) + "}}";
  send_(std::move(body));
}

nlohmann::json LspServer::codeActions(const nlohmann::json& params) {
  const auto found = documents_.find(stringAt(params.at("textDocument"), "uri"));
  if (found == documents_.end()) return nlohmann::json::array();
  Document& document = found->second;
  // Fixes come from a check of the text the editor holds: one still waiting for its quiet spell
  // is made now.
  if (document.due) check(found->first, document);
  const nlohmann::json& range = params.at("range");
  const CheckedDocument checked{found->first, document.text, document.check, document.onDisk,
                                encoding_};
  return lspQuickFixes(checked, range.at("start").at("line").get<std::size_t>(),
                       range.at("end").at("line").get<std::size_t>());
}

void LspServer::sendMessage(const nlohmann::json& message) { send_(jsonText(message)); }

void LspServer::respond(const nlohmann::json& id, nlohmann::json result) {
  sendMessage({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void LspServer::fail(const nlohmann::json& id, int code, const std::string& message) {
  sendMessage({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

}  // namespace zovida
