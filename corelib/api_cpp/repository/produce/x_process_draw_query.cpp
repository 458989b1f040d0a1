// The process drawings' hand-written queries: quantities per instance, parameter texts per
// drawing and the semi-finished goods of a drawing's window type.
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/produce/x_process_draw_param_value_repository.h"
#include "api_cpp/repository/produce/x_process_draw_repository.h"
#include "api_cpp/repository/produce/x_semi_finished_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/tool/x_format_tool.h"
#include <algorithm>

using qav::core::XBeanTool;
using qav::core::XHandQuery;
using qav::core::XInfo;

namespace qav::repository::produce {

// The info made here ends with the call, so a caller of this form gets the same empty map from a
// failed read as from instances without drawings.
QMap<QString, QList<int>> XProcessDrawRepository::GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds)
{
    XInfo info;
    return GetAmoundByDoorWindowIdList(doorWindowIds, info);
}

// The database does the adding: GROUP BY yields one row per instance, and each row becomes one map
// entry. An id without drawings gets no key, so look it up with a default instead of expecting
// zeros.
QMap<QString, QList<int>> XProcessDrawRepository::GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds,
                                                                             XInfo& info)
{
    // Set before the early return, so that an empty list counts as success even if the caller's
    // info still held false from an earlier call.
    info.SetIsFunResult(true);
    QMap<QString, QList<int>> sums;
    if (doorWindowIds.isEmpty())
        return sums;
    XHandQuery query(QStringLiteral("GetAmoundByDoorWindowIdList"),
                     QStringLiteral("SELECT door_window_id, SUM(amound), SUM(right_symmetric_amound) FROM tb_process_draw "
                                    "WHERE door_window_id IN (")
                         + XBeanTool::GetIn(doorWindowIds) + QStringLiteral(") GROUP BY door_window_id"));
    if (!query.Read(*this, info))
        return sums;
    for (const QList<QVariant>& row : query.GetRows()) {
        // The size test guards the at() calls, which need existing indexes. SUM skips NULLs and is
        // NULL when nothing else is there, which toInt() turns into 0: amounds 2 and 3 with
        // right-symmetric values NULL and NULL give [5, 0].
        if (row.size() >= 3)
            sums.insert(row.at(0).toString(), {row.at(1).toInt(), row.at(2).toInt()});
    }
    return sums;
}

namespace {

// The first of the values that reads as a number; 0 when none does.
double FirstNumber(const QList<QVariant>& values)
{
    for (const QVariant& value : values) {
        // A LEFT JOIN without a match delivers NULL here, which passes the choice on to the next
        // value.
        if (value.isNull())
            continue;
        bool ok = false;
        // Going through text lets a column stored as text count too. Blanks around the number are
        // accepted, while "" or "12mm" fail and fall through. A stored "0" does read as a number
        // and therefore wins over later values.
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return 0.0;
}

} // namespace

QMap<QString, QString> XProcessDrawParamValueRepository::GetParamAndValue(const QList<QVariant>& processDrawIds)
{
    XInfo info;
    return GetParamAndValue(processDrawIds, info);
}

// One row arrives per drawing and parameter. The rows are first collected per drawing, then sorted
// and joined into one text each. A drawing whose window type has no parameters gets no key.
QMap<QString, QString> XProcessDrawParamValueRepository::GetParamAndValue(const QList<QVariant>& processDrawIds,
                                                                          XInfo& info)
{
    info.SetIsFunResult(true);
    QMap<QString, QString> texts;
    if (processDrawIds.isEmpty())
        return texts;
    // The two LEFT JOINs keep a parameter that has no value for the instance or the drawing. The
    // code below reads columns by position, so a change to the SELECT list must be matched there:
    // 0 drawing id, 1 name, 2 remark, 3 default, 4 instance value, 5 drawing value.
    XHandQuery query(
        QStringLiteral("GetParamAndValue"),
        QStringLiteral("SELECT tbpd.id AS pdId,tbwtp.name,tbwtp.remark,tbwtp.def_val,tbdwpv.value AS dwValue,"
                       "tbpdpv.value AS pdValue FROM tb_window_type_param AS tbwtp "
                       "INNER JOIN tb_door_window AS tbdw ON tbwtp.window_type_id = tbdw.window_type_id "
                       "INNER JOIN tb_process_draw AS tbpd ON tbdw.id = tbpd.door_window_id "
                       "LEFT JOIN tb_door_window_param_value AS tbdwpv ON tbdwpv.door_window_id = tbdw.id "
                       "AND tbdwpv.window_type_param_id = tbwtp.id "
                       "LEFT JOIN tb_process_draw_param_value AS tbpdpv ON tbpdpv.process_draw_id = tbpd.id "
                       "AND tbpdpv.window_type_param_id = tbwtp.id "
                       "WHERE tbpd.id IN (")
            + XBeanTool::GetIn(processDrawIds) + QStringLiteral(") ORDER BY tbpd.id, tbwtp.name"));
    if (!query.Read(*this, info))
        return texts;
    // Folded by drawing id whatever order the rows come in; within a drawing by parameter name,
    // ties kept in row order.
    QMap<QString, QList<QPair<QString, QString>>> entries;
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() < 6)
            continue;
        const QString name = row.at(1).toString();
        // The order of the list is the precedence. With drawing value NULL, instance value "abc"
        // and default "900", the result is 900.
        const double number = FirstNumber({row.at(5), row.at(4), row.at(3)});
        entries[row.at(0).toString()].append(
            {name, row.at(2).toString() + QLatin1Char('(') + name + QStringLiteral(")=")
                       + qav::core::XFormatTool::FormatDouble(number, 2)});
    }
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // Names compare by character code, so "B" comes before "a" whatever collation the
        // database's ORDER BY used.
        std::stable_sort(it.value().begin(), it.value().end(),
                         [](const QPair<QString, QString>& a, const QPair<QString, QString>& b) { return a.first < b.first; });
        QStringList parts;
        for (const auto& entry : it.value())
            parts << entry.second;
        texts.insert(it.key(), parts.join(QLatin1Char(',')));
    }
    return texts;
}

QList<qav::entity::produce::XSemiFinishedEntity*> XSemiFinishedRepository::GetAllByProcessDraw(
    const QString& processDrawId)
{
    XInfo info;
    return GetAllByProcessDraw(processDrawId, info);
}

// Goes from the drawing to its instance and on to the goods sharing that instance's window type.
// The inner joins yield nothing when the drawing or its instance does not exist.
QList<qav::entity::produce::XSemiFinishedEntity*> XSemiFinishedRepository::GetAllByProcessDraw(
    const QString& processDrawId, XInfo& info)
{
    info.SetIsFunResult(true);
    const QVector<QString> columns = GetMappingPropertiesVector();
    XHandQuery query(QStringLiteral("GetAllByProcessDraw"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("sf"))
                         + QStringLiteral(" FROM tb_process_draw AS pd INNER JOIN tb_door_window AS dw "
                                          "ON pd.door_window_id=dw.id INNER JOIN tb_semi_finished AS sf "
                                          "ON dw.window_type_id=sf.window_type_id WHERE pd.id=")
                         + XHandQuery::Quote(processDrawId));
    if (!query.Read(*this, info))
        return {};
    // The column list and the prefix "sf" must be the same ones that built the SELECT, since they
    // are how the entity's fields are matched to the row's columns.
    return query.GetEntities<qav::entity::produce::XSemiFinishedEntity>(columns, QStringLiteral("sf"));
}

} // namespace qav::repository::produce
