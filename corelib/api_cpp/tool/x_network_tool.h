// The machine's network hardware address.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Reports the hardware address that the application sends with its client information.
class QAV_CORE_API XNetworkTool
{
public:
    virtual ~XNetworkTool();
    // The address of the first interface that is up and running and is not the loopback; empty when none.
    static QString GetMac();
};

} // namespace qav::core
