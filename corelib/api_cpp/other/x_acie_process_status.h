// Workflow flags of a cost application; the stored status accumulates the flags of earlier steps.
#pragma once
#include <QtGlobal>

namespace qav::core {
enum XACIE_ProcessStatus : qint32 {
    XACIE_New = 1,
    XACIE_Submit = 2,
    XACIE_Modify = 4,
    XACIE_Reject = 8,
    XACIE_Pass = 16,
    XACIE_WriteOffSubmit = 32,
    XACIE_WriteOffModify = 64,
    XACIE_WriteOffPass = 128,
    XACIE_Settled = 256
};
} // namespace qav::core
