// Column replacement rule for cloning a record.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// Sets `column` of a copied row: with no where values to the first value; otherwise the value at
// position i replaces the old value wheres[i], and other old values are copied unchanged.
class QAV_CORE_API XReplace
{
public:
    XReplace() = default;
    explicit XReplace(const QString& column) : column(column) {}
    XReplace(const QString& column, const QString& value, const QString& where);
    XReplace(const QString& column, const QList<QString>& values, const QList<QString>& wheres);
    XReplace(const QString& column, const QList<QVariant>& values, const QList<QVariant>& wheres);
    XReplace(const QString& column, const QVector<QString>& values, const QVector<QString>& wheres)
        : column(column), values(values), wheres(wheres) {}

    void AppendWhere(const QString& value, const QString& where);

    QString column;
    QVector<QString> values;
    QVector<QString> wheres;
};

} // namespace qav::core
