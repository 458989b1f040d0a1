// One condition of a query, or a bracketed group of conditions.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// The comparison a condition applies; the SQL text of each is rendered by XBeanTool::GetOperatorValue.
enum XQueryParamOperator : int
{
    XQPO_EQUAL = 0,
    XQPO_NOT_EQUAL = 1,
    XQPO_GREATER_EQUAL = 2,
    XQPO_GREATER = 3,
    XQPO_LESS_EQUAL = 4,
    XQPO_LESS = 5,
    XQPO_LIKE = 6,
    XQPO_IS_NULL = 7,
    XQPO_IS_NOT_NULL = 8,
    XQPO_IN = 9,
    XQPO_NOT_IN = 10,
    XQPO_LIKE_START = 11,
    XQPO_BIT_SET = 12,
    XQPO_BIT_NOT_SET = 13
};

// A column, an operator and its values; a non-empty member list makes it a group instead.
class QAV_CORE_API XQueryParam
{
public:
    XQueryParam(const QString& name, XQueryParamOperator op, const QVariant& value, bool andOr = true);
    XQueryParam(const QString& name, XQueryParamOperator op, const QList<QVariant>& values, bool andOr = true);
    XQueryParam(const QString& name, XQueryParamOperator op, const QList<int>& values, bool andOr = true);
    XQueryParam(const QString& name, XQueryParamOperator op, const QList<QString>& values, bool andOr = true);
    XQueryParam(const QString& name, XQueryParamOperator op, const QVector<QString>& values, bool andOr = true);
    explicit XQueryParam(bool andOr = true);
    XQueryParam(const XQueryParam&) = default;
    XQueryParam& operator=(const XQueryParam&) = default;
    virtual ~XQueryParam();

    void AppendParam(const XQueryParam& param);
    // The condition's SQL text; `withAlias` puts "entity." before bare column names. Column names
    // are quoted (XBeanTool::QuoteColumnName) and values written by XBeanTool::VariantToSqlString;
    // repositories check the names and values (XBeanTool::GetIsSqlValue) before they render it.
    QString GetSql(bool withAlias) const;

    QString GetName() const { return name_; }
    XQueryParamOperator GetOperator() const { return operator_; }
    QVariant GetValue() const;
    const QList<QVariant>& GetValueList() const { return valueList_; }
    const QList<XQueryParam>& GetParam() const { return paramList_; }
    bool GetAndOr() const { return andOr_; }
    void SetAndOr(bool andOr) { andOr_ = andOr; }
    void SetValue(const QVariant& value);
    void SetValueList(const QList<QVariant>& values) { valueList_ = values; }
    bool SetValue(const QString& name, const QVariant& value);

private:
    QString name_;
    // A group leaves the operator unset; -1 renders no operator text.
    XQueryParamOperator operator_ = static_cast<XQueryParamOperator>(-1);
    QList<QVariant> valueList_;
    QList<XQueryParam> paramList_;
    bool andOr_ = true;
};

} // namespace qav::core
