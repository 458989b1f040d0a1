// Service of the system log (program events).
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QObject>

namespace qav::service::ui {

// Process-wide system log (program events) service; so far only its singleton, which dialogs and views borrow.
class QAV_CORE_API XSystemLogService : public QObject
{
    Q_OBJECT
public:
    static XSystemLogService* GetService();

private:
    XSystemLogService();
};

} // namespace qav::service::ui
