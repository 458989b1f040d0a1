// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QObject>

namespace qav::entity::ui {
class XUiConfigEntity;
}

namespace qav::service::ui {

// Process-wide settings service; so far only its singleton and its cache of setting rows.
class QAV_CORE_API XUiConfigService : public QObject
{
    Q_OBJECT
public:
    static XUiConfigService* GetService();

private:
    XUiConfigService();
    // Setting rows read at run time; empty until the service first loads them.
    static QList<qav::entity::ui::XUiConfigEntity*> CACHE_LIST;
};

} // namespace qav::service::ui
