// Registration of the program's compiled-in resource trees.
#pragma once

namespace qav {

// Registers every resource tree compiled into the program's library; called once by the start-up
// sequence (and by tests) before any ":/" path is read. Calling it again does no harm.
void InitAppResources();

} // namespace qav
