// The documents in review that still wait for one user's decision, for any document table.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_hand_query.h"

namespace qav::repository::jxc {

// Reads the enterprise's documents of `table` in a process status (1: in review) on which the user
// has no approval record of `sourceType`, each once. The record test sits in the join: records of
// other users or other document kinds neither hide a document nor repeat it.
class XSubmittedDocumentQuery
{
public:
    template <typename T, typename R>
    static QList<T*> Read(R& repository, const QString& table, int sourceType, const QString& enterpriseId,
                          const QString& usersId, qav::core::XInfo& info, int processStatus = 1)
    {
        using qav::core::XHandQuery;
        info.SetIsFunResult(true);
        const QVector<QString> columns = repository.GetMappingPropertiesVector();
        XHandQuery query(QStringLiteral("GetAllBySubmitAndUsers"),
                         QStringLiteral("SELECT %1 FROM %2 AS doc LEFT JOIN tb_examine AS tbe ON tbe.source_id=doc.id "
                                        "AND tbe.source_type=%3 AND tbe.users_id=%4 "
                                        "WHERE doc.enterprise_id=%5 AND doc.process_status=%6 AND tbe.id IS NULL")
                             .arg(qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("doc")), table)
                             .arg(sourceType)
                             .arg(XHandQuery::Quote(usersId), XHandQuery::Quote(enterpriseId))
                             .arg(processStatus));
        if (!query.Read(repository, info))
            return {};
        return query.template GetEntities<T>(columns, QStringLiteral("doc"));
    }
};

} // namespace qav::repository::jxc
