#include "cli/commands.h"
namespace tarvenock::cli {
int RunTape(const Arguments&, std::ostream&, std::ostream&) { return 2; }
}
