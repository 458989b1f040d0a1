// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QObject>

namespace qav::entity::ui {
class XUiConfigEntity;
}

namespace qav::service::ui {

// Number of a setting in the settings catalogue (for example 79 "分页按钮显示样式").
typedef qint32 XUiConfigType;

// Process-wide settings service; so far only its singleton and its cache of setting rows.
class QAV_CORE_API XUiConfigService : public QObject
{
    Q_OBJECT
public:
    static XUiConfigService* GetService();

    // A setting as an integer: the loaded row of that type when its value is a number, otherwise the
    // catalogue's default (79 paging button style 1, 80 paging button form 0; 0 for settings not
    // catalogued yet).
    int GetIntVal(XUiConfigType type) const;

private:
    XUiConfigService();
    // Setting rows read at run time; empty until the service first loads them.
    static QList<qav::entity::ui::XUiConfigEntity*> CACHE_LIST;
};

} // namespace qav::service::ui
