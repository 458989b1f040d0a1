// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include <QMap>

namespace qav::service::ui {

QList<qav::entity::ui::XUiConfigEntity*> XUiConfigService::CACHE_LIST;

XUiConfigService::XUiConfigService() = default;

XUiConfigService* XUiConfigService::GetService()
{
    static XUiConfigService service;
    return &service;
}

int XUiConfigService::GetIntVal(XUiConfigType type) const
{
    static const QMap<XUiConfigType, int> DEFAULTS{{79, 1}, {80, 0}};
    for (const qav::entity::ui::XUiConfigEntity* row : qAsConst(CACHE_LIST)) {
        if (!row || row->GetType() != type)
            continue;
        bool ok = false;
        const int value = row->GetValue().toInt(&ok);
        if (ok)
            return value;
        break;
    }
    return DEFAULTS.value(type, 0);
}

} // namespace qav::service::ui
