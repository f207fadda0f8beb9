#include "lint/lsp_loop.h"

#include <vector>

#include "lint/lsp_framing.h"

namespace zovida {
namespace {

constexpr std::size_t kReadSize = std::size_t{1} << 16;
constexpr int kFailed = 1;

}  // namespace

int runLanguageServer(LspChannel& channel, const LspServer::Log& log, LintWarnings warnings,
                      const LspClock& now) {
  bool writable = true;
  LspServer server(
      [&](const nlohmann::json& message) {
        // Texts from the client are valid UTF-8; a path that is not is shown with replacements.
        if (writable && !channel.write(framed(message.dump(
                            -1, ' ', false, nlohmann::json::error_handler_t::replace)))) {
          log("cannot write to the client: " + channel.problem());
          writable = false;
        }
      },
      log, warnings);
  FrameReader frames;
  std::vector<char> buffer(kReadSize);
  while (writable) {
    const auto due = server.nextCheck();
    std::optional<std::chrono::milliseconds> wait;
    if (due) {
      wait = std::chrono::ceil<std::chrono::milliseconds>(*due - now());
      if (wait->count() < 0) wait = std::chrono::milliseconds(0);
    }
    if (!channel.waitForInput(wait)) {
      server.checkDue(now());
      continue;
    }
    const std::optional<std::size_t> got = channel.read(buffer.data(), buffer.size());
    if (!got) {
      log("cannot read from the client: " + channel.problem());
      return kFailed;
    }
    if (*got == 0) {
      if (frames.holdsPart()) log("the input ended inside a message");
      if (!server.exited()) log("the client closed the input without \"exit\"");
      return server.exitStatus();  // the end of the input after "shutdown" is as good as "exit"
    }
    frames.feed(std::string_view(buffer.data(), *got));
    for (auto frame = frames.next(); frame.kind != FrameReader::Kind::kNothing;
         frame = frames.next()) {
      if (frame.kind == FrameReader::Kind::kBadHeader) {
        log(frame.text);
        continue;
      }
      server.receive(frame.text, now());
      if (server.exited()) return server.exitStatus();
    }
    server.checkDue(now());
  }
  return kFailed;
}

}  // namespace zovida
