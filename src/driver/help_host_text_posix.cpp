#include "driver/help_host_text.h"

namespace zovida {

const std::string_view kExitCodes =
    "Exit codes:\n"
    "  0      the run went through, was stopped at a prompt, aborted with ESC or ended\n"
    "         with Ctrl+C (SIGINT), however many problems were found; the usage text;\n"
    "         a control file that is not found (File not found:)\n"
    "  1      the control file cannot be opened as one file or read, the output cannot\n"
    "         be written, or memory ran out\n"
    "  2      CONFIG.CTL is missing or cannot be read\n"
    "  128+N  ended by signal N (SIGTERM, SIGHUP and the others that would end it)\n";
const std::string_view kManualPointer = "See zedoruru(1) and zedoruru-lint(1).\n";

}  // namespace zovida
