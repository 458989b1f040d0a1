// The program's compiled-in resource tree (pictures and Chinese catalogues under ":/").
#pragma once

namespace qav {

// Registers the program's resource tree. QavAppLib is a static library, so the packed tree is only
// linked into a binary that calls this; once linked, it is registered before main runs and
// unregistered at exit, and calling this again changes nothing. main and the tests call it.
void InitAppResources();

} // namespace qav
