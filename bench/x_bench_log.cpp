// Every benchmark logs at the program's levels, so that what it prints is its figures and goals.
#include "api_cpp/other/x_log_rules.h"

namespace {
// Made before main: what a benchmark does before it makes its application object is logged so too.
struct XDebugOff
{
    XDebugOff() { qav::core::XLogDebugOff(); }
} const debugOff;
} // namespace
