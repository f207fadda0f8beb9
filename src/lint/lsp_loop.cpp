#include "lint/lsp_loop.h"

#include <new>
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
      [&](const std::string& body) {
        if (writable && !(channel.write(frameHeader(body.size())) && channel.write(body))) {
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
    try {
      frames.feed(std::string_view(buffer.data(), *got));
    } catch (const std::bad_alloc&) {  // its rest stands before the next header, and is dropped
      log("not enough memory for the message coming in; it is dropped");
      frames = FrameReader();
    }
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
