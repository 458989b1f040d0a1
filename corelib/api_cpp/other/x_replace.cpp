// Column replacement rule for cloning a record.
#include "api_cpp/other/x_replace.h"

namespace qav::core {

// Builds the parallel lists of new values and the old values they replace, matched by position.
XReplace::XReplace(const QString& column, const QString& value, const QString& where)
    : column(column), values({value})
{
    // An empty `where` adds no entry, which makes the replacement unconditional.
    if (!where.isEmpty())
        wheres.append(where);
}

XReplace::XReplace(const QString& column, const QList<QString>& values, const QList<QString>& wheres)
    : column(column), values(values.toVector()), wheres(wheres.toVector())
{
}

XReplace::XReplace(const QString& column, const QList<QVariant>& values, const QList<QVariant>& wheres)
    : column(column)
{
    // A null variant becomes an empty string but keeps its position.
    for (const QVariant& value : values)
        this->values.append(value.toString());
    for (const QVariant& where : wheres)
        this->wheres.append(where.toString());
}

void XReplace::AppendWhere(const QString& value, const QString& where)
{
    // Both lists grow together, so existing pairs stay aligned.
    values.append(value);
    wheres.append(where);
}

} // namespace qav::core
