// Service of the recently used commands.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QObject>

namespace qav::service::ui {

// Process-wide service of the recent-command list; so far only its singleton, which views borrow.
class QAV_CORE_API XLatelyService : public QObject
{
    Q_OBJECT
public:
    ~XLatelyService() override;
    static XLatelyService& GetService();

private:
    XLatelyService();
};

} // namespace qav::service::ui
