// One condition of a query, or a bracketed group of conditions.
#include "api_cpp/other/x_query_param.h"
#include "api_h/tool/x_bean_tool.h"

namespace qav::core {

// Holds a condition tree and renders it to SQL text. A node without members is a single condition
// built from its name, operator and values; once it has members, GetSql renders only those, in
// brackets and recursively. Whether a node is joined by AND or OR is stored in the node itself and
// read by the group around it.
XQueryParam::XQueryParam(const QString& name, XQueryParamOperator op, const QVariant& value, bool andOr)
    : name_(name), operator_(op), valueList_({value}), andOr_(andOr)
{
}

XQueryParam::XQueryParam(const QString& name, XQueryParamOperator op, const QList<QVariant>& values, bool andOr)
    : name_(name), operator_(op), valueList_(values), andOr_(andOr)
{
}

XQueryParam::XQueryParam(const QString& name, XQueryParamOperator op, const QList<int>& values, bool andOr)
    : name_(name), operator_(op), andOr_(andOr)
{
    for (int value : values)
        valueList_.append(QVariant(value));
}

XQueryParam::XQueryParam(const QString& name, XQueryParamOperator op, const QList<QString>& values, bool andOr)
    : name_(name), operator_(op), andOr_(andOr)
{
    for (const QString& value : values)
        valueList_.append(QVariant(value));
}

XQueryParam::XQueryParam(const QString& name, XQueryParamOperator op, const QVector<QString>& values, bool andOr)
    : name_(name), operator_(op), andOr_(andOr)
{
    for (const QString& value : values)
        valueList_.append(QVariant(value));
}

XQueryParam::XQueryParam(bool andOr) : andOr_(andOr) {}

XQueryParam::~XQueryParam() = default;

// Stores a copy, so later changes to `param` do not reach the group. The first member turns a
// plain condition into a group, whose own name, operator and values GetSql no longer renders.
void XQueryParam::AppendParam(const XQueryParam& param)
{
    paramList_.append(param);
}

QString XQueryParam::GetSql(bool withAlias) const
{
    if (paramList_.isEmpty()) {
        // With the alias, "price" becomes "entity.price", while "m.price" already names its source
        // and stays unchanged.
        QString name = name_;
        if (withAlias && !name.contains(QLatin1Char('.')))
            name.prepend(QStringLiteral("entity."));
        // Column names are quoted: some are reserved words of a dialect ("offset", "order").
        QString sql = XBeanTool::QuoteColumnName(name) + QLatin1Char(' ') + XBeanTool::GetOperatorValue(operator_, valueList_);
        if (operator_ == XQPO_BIT_NOT_SET)
            sql = QStringLiteral("NOT (") + sql + QStringLiteral(") ");
        return sql;
    }
    QString sql = QStringLiteral("(");
    for (int i = 0; i < paramList_.size(); ++i) {
        // The first member's AND/OR flag is ignored; with a second member flagged OR the text is
        // "(", first, "OR ", second, ")".
        const XQueryParam& member = paramList_.at(i);
        if (i > 0)
            sql += member.GetAndOr() ? QStringLiteral("AND ") : QStringLiteral("OR ");
        sql += member.GetSql(withAlias);
    }
    return sql + QLatin1Char(')');
}

QVariant XQueryParam::GetValue() const
{
    return valueList_.isEmpty() ? QVariant() : valueList_.first();
}

void XQueryParam::SetValue(const QVariant& value)
{
    // The whole list is replaced, so a condition with three values is left with one; the operator
    // stays.
    valueList_ = {value};
}

bool XQueryParam::SetValue(const QString& name, const QVariant& value)
{
    if (name_ == name) {
        SetValue(value);
        return true;
    }
    // Depth first through nested groups, stopping at the first match, so at most one condition
    // changes.
    for (XQueryParam& member : paramList_) {
        if (member.SetValue(name, value))
            return true;
    }
    return false;
}

} // namespace qav::core
