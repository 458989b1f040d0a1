// The machine's network hardware address.
#include "api_cpp/tool/x_network_tool.h"
#include <QNetworkInterface>

namespace qav::core {

XNetworkTool::~XNetworkTool() = default;

QString XNetworkTool::GetMac()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& net : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = net.flags();
        // The loopback comes first on Linux and its address is all zeros: it identifies no machine.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack) || net.type() == QNetworkInterface::Loopback)
            continue;
        const QString address = net.hardwareAddress();
        if (address.isEmpty())
            continue;
        return address;
    }
    return QString();
}

} // namespace qav::core
