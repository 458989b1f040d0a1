// Holder of one websocket reply.
#include "api_cpp/network/x_web_socket_reply.h"

namespace qav::core {

XWebSocketReply::XWebSocketReply(QObject* parent)
    : QObject(parent)
{
}

} // namespace qav::core
