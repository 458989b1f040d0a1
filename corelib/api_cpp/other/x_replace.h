// A column replacement rule for cloning records.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// While records are cloned, `column` takes values[i] where it held whereValues[i]; with no where
// values the column is set to the first value.
struct QAV_CORE_API XReplace
{
    XReplace() = default;
    explicit XReplace(const QString& column);
    // The where value is kept only when it is not empty.
    XReplace(const QString& column, const QString& value, const QString& where);
    XReplace(const QString& column, const QList<QString>& values, const QList<QString>& wheres);
    XReplace(const QString& column, const QList<QVariant>& values, const QList<QVariant>& wheres);
    XReplace(const QString& column, const QVector<QString>& values, const QVector<QString>& wheres);

    // Appends both, even an empty where value.
    void AppendWhere(const QString& value, const QString& where);

    QString column;
    QVector<QString> values;
    QVector<QString> whereValues;
};

} // namespace qav::core
