// Service of the users log (what users did).
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QObject>

namespace qav::service::ui {

// Process-wide users log (what users did) service; so far only its singleton, which dialogs and views borrow.
class QAV_CORE_API XUsersLogService : public QObject
{
    Q_OBJECT
public:
    static XUsersLogService* GetService();

private:
    XUsersLogService();
};

} // namespace qav::service::ui
