// A column replacement rule for cloning records.
#include "api_cpp/other/x_replace.h"

namespace qav::core {

XReplace::XReplace(const QString& column) : column(column) {}

XReplace::XReplace(const QString& column, const QString& value, const QString& where) : column(column)
{
    values.append(value);
    if (!where.isEmpty())
        whereValues.append(where);
}

XReplace::XReplace(const QString& column, const QList<QString>& values, const QList<QString>& wheres)
    : column(column), values(values.toVector()), whereValues(wheres.toVector())
{
}

XReplace::XReplace(const QString& column, const QList<QVariant>& values, const QList<QVariant>& wheres)
    : column(column)
{
    for (const QVariant& value : values)
        this->values.append(value.toString());
    for (const QVariant& where : wheres)
        whereValues.append(where.toString());
}

XReplace::XReplace(const QString& column, const QVector<QString>& values, const QVector<QString>& wheres)
    : column(column), values(values), whereValues(wheres)
{
}

void XReplace::AppendWhere(const QString& value, const QString& where)
{
    values.append(value);
    whereValues.append(where);
}

} // namespace qav::core
