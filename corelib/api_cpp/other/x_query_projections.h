// Joins, grouping, ordering and the row limit of a query.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>

namespace qav::core {

// Everything of a SELECT besides the column list and the WHERE conditions; setters chain.
class QAV_CORE_API XQueryProjections
{
public:
    XQueryProjections();
    XQueryProjections(const XQueryProjections&) = default;
    XQueryProjections& operator=(const XQueryProjections&) = default;
    virtual ~XQueryProjections();

    XQueryProjections& SetGroup(const QString& group);
    XQueryProjections& SetGroupList(const QList<QString>& groups);
    // Having and join texts are SQL, never user text. A repository accepts a having text only in the
    // form XBeanTool::GetHavingSql reads (aggregates of its columns compared with numbers) and a
    // join only in the form XBeanTool::GetIsJoinSql reads; callers build joins from checked
    // identifiers and put every value into a condition, where it goes through the literal function.
    void SetHaving(const QString& having) { having_ = having; }
    XQueryProjections& SetOrder(const QString& order);
    XQueryProjections& SetOrderList(const QList<QString>& orders);
    XQueryProjections& SetDesc(bool desc);
    XQueryProjections& SetDescList(const QList<bool>& descs);
    XQueryProjections& SetLimit(bool limit);
    XQueryProjections& SetLimitBegin(int begin);
    XQueryProjections& SetLimitCount(int count);
    void AppendJoin(const QString& join) { joinList_.append(join); }
    void RemoveAllJoin() { joinList_.clear(); }

    const QList<QString>& GetGroupList() const { return groupList_; }
    const QString& GetHaving() const { return having_; }
    const QList<QString>& GetOrderList() const { return orderList_; }
    const QList<bool>& GetDescList() const { return descList_; }
    bool GetLimit() const { return limit_; }
    int GetLimitBegin() const { return limitBegin_; }
    int GetLimitCount() const { return limitCount_; }
    const QList<QString>& GetJoinList() const { return joinList_; }

private:
    QList<QString> groupList_;
    QString having_;
    QList<QString> orderList_;
    QList<bool> descList_;
    bool limit_ = false;
    int limitBegin_ = 0;
    int limitCount_ = 1;
    QList<QString> joinList_;
};

} // namespace qav::core
