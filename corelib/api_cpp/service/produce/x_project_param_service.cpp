// The service singleton of XProjectParamEntity.
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/repository/produce/x_project_param_repository.h"
#include "api_cpp/service/produce/x_currency_param_service.h"

namespace qav::service::produce {

// Works out the parameter values that apply to a project by laying its own rows over the
// enterprise's general parameters. The general parameters decide which names appear; a project row
// only replaces the value of the one it refers to by id. The result goes into a map supplied by
// the caller, which may already hold entries from elsewhere.
XProjectParamService::XProjectParamService() : XBaseService(qav::repository::produce::XProjectParamRepository::GetRepository()) {}
XProjectParamService::~XProjectParamService() = default;

XProjectParamService& XProjectParamService::GetService()
{
    static XProjectParamService service;
    return service;
}

bool XProjectParamService::GetParam(const QString& enterpriseId, const QString& projectId, QMap<QString, double>& values,
                                    qav::core::XInfo& info)
{
    qav::core::XResult<qav::entity::produce::XCurrencyParamEntity> general;
    XCurrencyParamService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), general);
    // An enterprise without general parameters counts as success, and the caller's map is left as
    // it was.
    if (general.list.isEmpty())
        return true;
    qav::core::XResult<qav::entity::produce::XProjectParamEntity> rows;
    GetAll(QStringLiteral("project_id"), QVariant(projectId), rows);
    for (const auto* param : general.list) {
        // Tested before the insert, because QMap::insert would silently overwrite the earlier
        // value. The message is put together from language entries and names the parameter and its
        // remark, so that the user can find the clash.
        if (values.contains(param->GetName())) {
            info.Append(qav::core::XLanguageContentType(10160));
            info.Append(qav::core::XLanguageContentType(10020));
            info.Append(QStringLiteral(":"));
            info.Append(qav::core::XLanguageContentType(54));
            info.Append(QStringLiteral("=") + param->GetName() + QStringLiteral(","));
            info.Append(qav::core::XLanguageContentType(46));
            info.Append(QStringLiteral("=") + param->GetRemark());
            info.SetWarning();
            return false;
        }
        // The default holds unless a project row refers to this parameter. With a default of 5 and
        // project rows of 7 and 9 for it, the break keeps 7.
        double value = param->GetValue();
        for (const auto* row : rows.list) {
            if (row->GetCurrencyParamId() == param->GetId()) {
                value = row->GetValue();
                break;
            }
        }
        values.insert(param->GetName(), value);
    }
    return true;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProjectParamEntity>;
