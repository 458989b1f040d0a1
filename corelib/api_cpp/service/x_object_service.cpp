// QObject base of every service: the change, error, progress and message signals.
#include "api_cpp/service/x_object_service.h"
#include <QMetaType>

namespace qav::core {

namespace {
// The list form of SendChanged and the type argument are queued across threads.
const int xIdListType = qRegisterMetaType<QList<QString>>("QList<QString>");
const int xTypeType = qRegisterMetaType<QMetaObject>("QMetaObject");
} // namespace

XObjectService::XObjectService(QObject* parent) : QObject(parent)
{
    Q_UNUSED(xIdListType)
    Q_UNUSED(xTypeType)
}

XObjectService::~XObjectService() = default;

void XObjectService::OnDaoErrorInfo(const QString& text)
{
    emit SendErrorInfo(text);
}

} // namespace qav::core
