// Times the language server as an editor sees it: the real zedoruru-lint --lsp on pipes, a copy
// of the sample board with a generated control file of 10^4 lines open, and one line changed
// again and again. Prints the time from the change sent to its diagnostics received (the quiet
// spell of 150 ms included, and without it), best and median, and the time from the open.
//
// usage: zovida_bench_lsp ZEDORURU-LINT SAMPLE-BOARD-FOLDER [WORK-FOLDER]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLines = 10000;
constexpr int kChanges = 20;
constexpr int kChangedLine = kLines / 2 + 1;  // not one of the lines misspelt anyway
constexpr double kQuietSpellMs = 150;

// Area lines naming the sample host's boards, one misspelt keyword every 500 lines so the
// diagnostics are not empty. changed: whether the middle line's keyword is misspelt too.
std::string controlText(bool changed) {
  static const char* const kBoards[] = {"General", "Fido Sysops", "Local Sales", "Programming"};
  std::string text = "SYSNAME Sample Board\nSYSID SAMPLE\nTEMPDIR TEMP\n";
  for (int i = 3; i < kLines; ++i) {
    const bool misspelt = i % 500 == 0 || (changed && i == kChangedLine);
    text += std::string(misspelt ? "MSGARE " : "MSGAREA ") + std::to_string(i) + " TAG" +
            std::to_string(i) + " \"" + kBoards[i % 4] + "\"\n";
  }
  return text;
}

class Server {
 public:
  explicit Server(const std::string& lint) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(lint.c_str(), lint.c_str(), "--lsp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toServer_ = in[1];
    fromServer_ = out[0];
  }
  ~Server() {
    close(toServer_);
    close(fromServer_);
    int status = 0;
    waitpid(child_, &status, 0);
  }

  void send(const json& message) {
    const std::string body = message.dump();
    const std::string bytes = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t wrote = write(toServer_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0) throw std::runtime_error("the server stopped reading");
      done += static_cast<std::size_t>(wrote);
    }
  }

  json receive() {
    for (;;) {
      const std::size_t headerEnd = buffer_.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        const std::size_t at = buffer_.find("Content-Length: ");
        const std::size_t length = std::stoul(buffer_.substr(at + 16));
        if (buffer_.size() >= headerEnd + 4 + length) {
          json message = json::parse(buffer_.substr(headerEnd + 4, length));
          buffer_.erase(0, headerEnd + 4 + length);
          return message;
        }
      }
      char chunk[1 << 16];
      const ssize_t got = read(fromServer_, chunk, sizeof chunk);
      if (got <= 0) throw std::runtime_error("the server ended");
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // Waits for the diagnostics of version; returns how many there are.
  std::size_t diagnosticsOf(long version) {
    for (;;) {
      const json message = receive();
      if (message.value("method", "") == "textDocument/publishDiagnostics" &&
          message["params"].value("version", 0L) == version) {
        return message["params"]["diagnostics"].size();
      }
    }
  }

 private:
  pid_t child_ = -1;
  int toServer_ = -1;
  int fromServer_ = -1;
  std::string buffer_;
};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ZEDORURU-LINT SAMPLE-BOARD-FOLDER [WORK-FOLDER]\n", argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  const fs::path folder =
      (argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / "zovida-bench-lsp") / "bbs";
  fs::remove_all(folder);
  fs::create_directories(folder.parent_path());
  fs::copy(argv[2], folder, fs::copy_options::recursive);
  std::string crLf;
  for (const char c : controlText(false)) c == '\n' ? crLf += "\r\n" : crLf += c;
  std::ofstream(folder / "zib.ctl", std::ios::binary) << crLf;
  const std::string uri = "file://" + fs::absolute(folder / "zib.ctl").string();

  Server server(fs::absolute(argv[1]).string());
  server.send({{"jsonrpc", "2.0"},
               {"id", 1},
               {"method", "initialize"},
               {"params", {{"capabilities", json::object()}}}});
  server.receive();
  server.send({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}});

  const Clock::time_point opened = Clock::now();
  server.send(
      {{"jsonrpc", "2.0"},
       {"method", "textDocument/didOpen"},
       {"params",
        {{"textDocument",
          {{"uri", uri}, {"languageId", "zib"}, {"version", 1}, {"text", controlText(false)}}}}}});
  const std::size_t first = server.diagnosticsOf(1);
  const double openMs = msSince(opened);

  std::vector<double> changes;
  for (long version = 2; version < 2 + kChanges; ++version) {
    const std::string text = controlText(version % 2 == 0);
    const Clock::time_point sent = Clock::now();
    server.send({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didChange"},
                 {"params",
                  {{"textDocument", {{"uri", uri}, {"version", version}}},
                   {"contentChanges", json::array({{{"text", text}}})}}}});
    const std::size_t count = server.diagnosticsOf(version);
    changes.push_back(msSince(sent));
    if (count != first + (version % 2 == 0 ? 1 : 0)) {
      std::fprintf(stderr, "version %ld: %zu diagnostics, not as the change says\n", version,
                   count);
      return 1;
    }
  }
  server.send({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});
  server.receive();
  server.send({{"jsonrpc", "2.0"}, {"method", "exit"}});

  std::sort(changes.begin(), changes.end());
  const double best = changes.front();
  const double median = changes[changes.size() / 2];
  std::printf("language server, %d-line control file, %zu diagnostics:\n", kLines, first);
  std::printf("  open to diagnostics:   %8.1f ms\n", openMs);
  std::printf("  change to diagnostics: %8.1f ms best, %8.1f ms median (%d changes)\n", best,
              median, kChanges);
  std::printf(
      "  of which the check:    %8.1f ms best, %8.1f ms median (the %.0f ms quiet spell "
      "taken off)\n",
      best - kQuietSpellMs, median - kQuietSpellMs, kQuietSpellMs);
  return 0;
}
