// Joins, grouping, ordering and the row limit of a query.
#include "api_cpp/other/x_query_projections.h"

namespace qav::core {

// Stores the grouping, order and limit settings of a query; nothing is checked or rendered here.
// Each setter replaces the earlier value or whole list and returns the object, so calls can be
// chained and the last one for a setting wins.
XQueryProjections::XQueryProjections() = default;
XQueryProjections::~XQueryProjections() = default;

XQueryProjections& XQueryProjections::SetGroup(const QString& group)
{
    // An empty name leaves the list empty, which removes the grouping instead of storing a blank
    // entry.
    groupList_.clear();
    if (!group.isEmpty())
        groupList_.append(group);
    return *this;
}

XQueryProjections& XQueryProjections::SetGroupList(const QList<QString>& groups)
{
    groupList_ = groups;
    return *this;
}

XQueryProjections& XQueryProjections::SetOrder(const QString& order)
{
    orderList_ = {order};
    return *this;
}

XQueryProjections& XQueryProjections::SetOrderList(const QList<QString>& orders)
{
    orderList_ = orders;
    return *this;
}

XQueryProjections& XQueryProjections::SetDesc(bool desc)
{
    // Only the direction list changes; the order columns are kept in a separate list.
    descList_ = {desc};
    return *this;
}

XQueryProjections& XQueryProjections::SetDescList(const QList<bool>& descs)
{
    descList_ = descs;
    return *this;
}

XQueryProjections& XQueryProjections::SetLimit(bool limit)
{
    limit_ = limit;
    return *this;
}

XQueryProjections& XQueryProjections::SetLimitBegin(int begin)
{
    limitBegin_ = begin;
    return *this;
}

XQueryProjections& XQueryProjections::SetLimitCount(int count)
{
    limitCount_ = count;
    return *this;
}

} // namespace qav::core
