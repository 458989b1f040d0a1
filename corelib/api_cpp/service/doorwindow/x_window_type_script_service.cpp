// The service singleton of the window-type scripts.
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_window_type_script_repository.h"
#include "api_cpp/other/x_data_root.h"
#include <memory>

namespace qav::service::doorwindow {

// Offers one shared service for the window-type scripts and imports a downloaded script as a new
// row. The import goes from the id check to a lookup of that id, and only a new id leads on to
// building an entity from the JSON and saving it.
XWindowTypeScriptService::XWindowTypeScriptService()
    : XBaseService(qav::repository::doorwindow::XWindowTypeScriptRepository::GetRepository())
{
}

XWindowTypeScriptService::~XWindowTypeScriptService() = default;

XWindowTypeScriptService& XWindowTypeScriptService::GetService()
{
    static XWindowTypeScriptService service;
    return service;
}

bool XWindowTypeScriptService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object)
{
    qav::core::XInfo info;
    return SaveByJsonObject(enterpriseId, object, info);
}

bool XWindowTypeScriptService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object,
                                                qav::core::XInfo& info)
{
    const QString id = object.value(QStringLiteral("id")).toString();
    if (!qav::core::XDataRoot::IsUuidId(id)) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("脚本导入被拒绝，id无效：") + id);
        return false;
    }
    // The lookup goes by id alone, so a repeated import ends here with true whatever else the
    // document holds. The unique_ptr frees the entity that Get returned.
    std::unique_ptr<qav::entity::doorwindow::XWindowTypeScriptEntity> stored(Get(QStringLiteral("id"), QVariant(id)));
    if (stored) {
        info.SetIsFunResult(true);
        return true;
    }
    // The import works on a copy without these three columns, so InitByJson cannot take them from
    // the document; they are set below from the checked id, the caller's enterprise and the
    // current time.
    QJsonObject columns = object;
    for (const char* key : {"id", "createtime", "enterprise_id"})
        columns.remove(QLatin1String(key));
    qav::entity::doorwindow::XWindowTypeScriptEntity script;
    script.InitByJson(columns, {});
    script.SetId(id);
    script.SetEnterpriseId(enterpriseId);
    script.SetCreatetime(QDateTime::currentDateTime());
    script.SetEntityState(0);
    return Save(&script, false, info);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeScriptEntity>;
