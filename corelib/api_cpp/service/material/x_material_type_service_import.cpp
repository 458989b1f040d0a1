// The catalogue import of XMaterialTypeService.
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

bool XMaterialTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array)
{
    // Receives the reason of a refusal and is then dropped; the caller learns only true or false.
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, array, info);
}

bool XMaterialTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info)
{
    return qav::core::XCatalogueImport::SaveArray(
        *this, enterpriseId, array,
        {"id", "name", "remark", "type", "title", "color_red", "color_green", "color_blue", "color_alpha", "sort"},
        QStringLiteral("物品类型需要属性定义"), info);
}

bool XMaterialTypeService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, QString& text)
{
    Q_UNUSED(text);
    qav::core::XInfo info;
    return SaveByJsonObject(enterpriseId, object, info);
}

bool XMaterialTypeService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info)
{
    // The type and its parameters in one transaction; a parameter belongs to the type that holds it.
    qav::core::XTransactionGuard guard;
    // The single object is wrapped in an array of one so that it takes the same import path as a
    // list.
    const bool ok = qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, QJsonArray{object}, {QStringLiteral("id")}, QString(), info);
    QJsonArray params;
    // A missing or non-array "materialParamList" reads as an empty array, so the loop is skipped
    // and a type without parameters can still be saved.
    for (const QJsonValue& value : object.value(QStringLiteral("materialParamList")).toArray()) {
        QJsonObject param = value.toObject();
        // Replaces any "type_id" the element brought along: in an object with id "t1", a parameter
        // naming "t9" is saved under "t1".
        param.insert(QStringLiteral("type_id"), object.value(QStringLiteral("id")));
        params.append(param);
    }
    // The parameters are not tried once the type was refused. If they are refused themselves, the
    // rollback also covers the type written before them.
    if (!ok || !XMaterialParamService::GetService().SaveByJsonArray(params, info)) {
        guard.Rollback();
        info.SetIsFunResult(false);
        return false;
    }
    // An inactive guard has nothing to commit, and the method then goes straight on to report
    // success.
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("导入事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::service::material
