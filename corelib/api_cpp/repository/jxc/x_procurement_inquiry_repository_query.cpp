// The procurement inquiries' hand-written query: the materials of submitted inquiries with the
// chosen supplier reply.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QDateTime>

namespace qav::repository::jxc {

namespace {
// One value as the text every store gives alike: times in the entity format, flags as 1 or 0,
// NULL as the empty text.
QString Text(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (int(value.userType())) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(qav::core::XBaseEntity::DATETIME_FORMAT);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return value.toString();
    }
    default:
        return value.toString();
    }
}
} // namespace

QList<QList<QString>> XProcurementInquiryRepository::GetAllProcurementInquiryItem(const QString& enterpriseId)
{
    qav::core::XInfo info;
    return GetAllProcurementInquiryItem(enterpriseId, info);
}

QList<QList<QString>> XProcurementInquiryRepository::GetAllProcurementInquiryItem(const QString& enterpriseId,
                                                                                 qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    qav::core::XHandQuery query(
        QStringLiteral("GetAllProcurementInquiryItem"),
        QStringLiteral("SELECT pii.material_id,pii.material_param,pir.money_int64,pir.is_select,pir.quotation_time,"
                       "pir.customer_id,pi.id FROM tb_procurement_inquiry AS pi "
                       "JOIN tb_procurement_inquiry_item AS pii ON pi.id = pii.procurement_inquiry_id "
                       "LEFT JOIN tb_procurement_inquiry_reply AS pir ON pii.id = pir.procurement_inquiry_item_id "
                       "WHERE pi.enterprise_id = ")
            + qav::core::XHandQuery::Quote(enterpriseId)
            + QStringLiteral(" AND pir.is_select = 1 AND pi.submit_time IS NOT NULL"));
    // The cloud service takes this form in the query part of a GET.
    if (!query.Read(*this, info, true))
        return {};
    QList<QList<QString>> result;
    for (const QList<QVariant>& row : query.GetRows()) {
        QList<QString> texts;
        for (const QVariant& value : row)
            texts.append(Text(value));
        result.append(texts);
    }
    return result;
}

} // namespace qav::repository::jxc
