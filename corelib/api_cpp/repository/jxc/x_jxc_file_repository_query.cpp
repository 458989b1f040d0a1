// The attachments' hand-written query: the attachments of a set of documents.
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QStringList>

namespace qav::repository::jxc {

using qav::entity::jxc::XJxcFileEntity;

// Builds one SELECT for the attachments of several documents and turns its rows into entities. The
// short overload hands a local XInfo to the full one, so its caller gets an empty list both for a
// failed read and for no attachments. The full overload checks that the two lists pair up, joins
// one condition per pair, then reads and converts through XHandQuery.
QList<XJxcFileEntity*> XJxcFileRepository::GetAllBy(const QString& enterpriseId, const QList<int>& sourceTypes,
                                                    const QList<QString>& sourceIds)
{
    qav::core::XInfo info;
    return GetAllBy(enterpriseId, sourceTypes, sourceIds, info);
}

QList<XJxcFileEntity*> XJxcFileRepository::GetAllBy(const QString& enterpriseId, const QList<int>& sourceTypes,
                                                    const QList<QString>& sourceIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // An empty type list with two ids enters here and is refused below, since the sizes 0 and 2
    // differ; only two empty lists leave the result true.
    if (sourceTypes.isEmpty() || sourceTypes.size() != sourceIds.size()) {
        const QString text = QStringLiteral("XJxcFileRepository::GetAllBy参数为空，或参数数量不相同！");
        X_LOG_INFO << text;
        // No documents named means none; lists that do not pair up are the caller's fault.
        if (sourceTypes.size() != sourceIds.size()) {
            info.SetError();
            info.SetIsFunResult(false);
            info.Append(text);
            emit SendErrorInfo(text);
        }
        return {};
    }
    QStringList groups;
    // Types {2, 3} with ids {a, b} give (a AND 2) OR (b AND 3). Two separate IN lists would also
    // match a with 3.
    for (int i = 0; i < sourceTypes.size(); ++i)
        groups << QStringLiteral("(tbjf.source_id=%1 AND tbjf.source_type=%2)")
                      .arg(qav::core::XHandQuery::Quote(sourceIds.at(i)))
                      .arg(sourceTypes.at(i));
    const QVector<QString> columns = GetMappingPropertiesVector();
    // AND binds tighter than OR, so the parentheses around the joined groups keep the enterprise
    // condition on every pair.
    qav::core::XHandQuery query(QStringLiteral("GetAllBy"),
                                QStringLiteral("SELECT ") + qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("tbjf"))
                                    + QStringLiteral(" FROM tb_jxc_file AS tbjf WHERE tbjf.enterprise_id=")
                                    + qav::core::XHandQuery::Quote(enterpriseId) + QStringLiteral(" AND (")
                                    + groups.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY tbjf.source_type"));
    if (!query.Read(*this, info))
        return {};
    return query.GetEntities<XJxcFileEntity>(columns, QStringLiteral("tbjf"));
}

} // namespace qav::repository::jxc
