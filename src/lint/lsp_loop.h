// The language server's main loop: reads the channel, hands each whole message to the server,
// and between messages waits no longer than the next due check, so a document is checked once
// its client has been quiet long enough. Ends at "exit", at the end of the input (a client that
// died) or when the channel fails.
#pragma once

#include <functional>

#include "lint/lsp_channel.h"
#include "lint/lsp_server.h"

namespace zovida {

using LspClock = std::function<LspServer::Clock::time_point()>;

// Returns the exit status: 0 after "shutdown" and then "exit" or the end of the input, else
// 1. log takes each remark for standard error.
int runLanguageServer(LspChannel& channel, const LspServer::Log& log, LintWarnings warnings = {},
                      const LspClock& now = LspServer::Clock::now);

}  // namespace zovida
