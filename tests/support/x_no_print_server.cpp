// Keeps every test away from the machine's printers.
//
// Qt's print support lists the printers that the print server (CUPS) of the machine has: a test
// that opens a print dialog, or prints on the printer's defaults, would find the machine's queues
// there and could send its pages to one of them. Before main runs, the print server's address is
// pointed at a socket that does not exist, so that the test, and every program it starts, lists no
// printer at all and prints only to the files it names. CTest gives its tests the same address
// (cmake/QavTest.cmake); here it holds as well for a test executable started by hand.
#include <cstdlib>

namespace qav::test {

class XNoPrintServer
{
public:
    XNoPrintServer() { setenv("CUPS_SERVER", QAV_TEST_CUPS_SERVER, 1); }
};

namespace {
const XNoPrintServer NO_PRINT_SERVER;
} // namespace

} // namespace qav::test
