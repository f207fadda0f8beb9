#include "run/check_control_file.h"

#include <cstdint>
#include <new>

#include "checks/check_context.h"
#include "checks/restrict.h"
#include "run/control_file_reader.h"
#include "run/out_of_memory.h"
#include "run/start_up.h"

namespace zovida {
namespace {

// What the run is reading, for the message if memory runs out.
enum class Reading { kNothing, kHostConfig, kControlFile };

CheckOutcome runSteps(const ControlFileRun& run, RunProgress& progress, LineLoop& loop,
                      Reading& reading) {
  reading = Reading::kHostConfig;
  HostConfigOpening opened = openHostConfig(run.fileSystem);
  if (!opened.file) return {opened.ending, std::move(opened.cause)};
  progress.hostConfigOpened();
  HostConfigReading host =
      readHostConfig(std::move(opened.file), [&progress] { return progress.escapePressed(); });
  if (host.ending != Ending::kDone) return {host.ending, std::move(host.cause)};
  run.hostBoards = std::move(host.boards);
  reading = Reading::kNothing;
  progress.hostConfigRead(run.hostBoards);

  reading = Reading::kControlFile;
  try {
    std::unique_ptr<ByteStream> stream = run.openControlFile();
    if (!stream) return {Ending::kCannotOpen, {}};
    ControlFileReader reader(std::move(stream));
    CheckContext context{run.fileSystem, run.hostBoards, run.reporter};
    progress.linesBegin();
    if (!loop.run(reader, context, progress)) return {Ending::kAborted, {}};
    progress.linesEnded();
    warnUnbalancedBlocks(context, loop.line());
  } catch (const ReadError& error) {
    return {Ending::kControlFileUnreadable, error.what()};
  }
  return {Ending::kDone, {}};
}

}  // namespace

CheckOutcome checkControlFile(const ControlFileRun& run, RunProgress& progress) {
  LineLoop loop;
  Reading reading = Reading::kNothing;
  try {
    return runSteps(run, progress, loop, reading);
  } catch (const std::bad_alloc&) {
    const std::int64_t line = loop.line().number;
    loop = LineLoop();  // gives back the longest line's buffers before the message is made
    switch (reading) {
      case Reading::kNothing:
        return {Ending::kOutOfMemory, outOfMemory("").message};
      case Reading::kHostConfig:
        return {Ending::kOutOfMemory, outOfMemory("CONFIG.CTL").message};
      case Reading::kControlFile:
        return {Ending::kOutOfMemory, outOfMemory(run.fileName, line).message};
    }
    return {Ending::kOutOfMemory, {}};
  }
}

}  // namespace zovida
