#include "driver/help_host_text.h"

namespace zovida {

const std::string_view kExitCodes =
    "Exit codes:\n"
    "  0      the run went through, was stopped at a prompt, aborted with ESC or ended\n"
    "         with Ctrl+C or Ctrl+Break, however many problems were found; the usage\n"
    "         text; a control file that is not found (File not found:)\n"
    "  1      the control file cannot be opened as one file or read, the output cannot\n"
    "         be written (a pipe whose reader has gone, as in \"| more\" left early, ends\n"
    "         the run quietly), or memory ran out\n"
    "  2      CONFIG.CTL is missing or cannot be read\n"
    "Closing the console window ends the run at once, as Windows ends any program in it.\n";
const std::string_view kManualPointer =
    "See zedoruru.txt and zedoruru-lint.txt beside the programs.\n";

}  // namespace zovida
