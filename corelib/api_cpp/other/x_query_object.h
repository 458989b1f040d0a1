// A query described as data: conditions plus projections.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/other/x_query_projections.h"

namespace qav::core {

// What a caller wants from one table; the repository turns it into SQL text.
class QAV_CORE_API XQueryObject
{
public:
    XQueryObject();
    XQueryObject(const XQueryObject&) = default;
    XQueryObject& operator=(const XQueryObject&) = default;
    virtual ~XQueryObject();

    void AppendParam(const XQueryParam& param) { paramList_.append(param); }
    QList<XQueryParam>& GetParam() { return paramList_; }
    const QList<XQueryParam>& GetParam() const { return paramList_; }
    XQueryProjections& GetQueryProjections() { return projections_; }
    const XQueryProjections& GetQueryProjections() const { return projections_; }
    QVariant GetParamValue(const QString& name) const;
    void SetParamValue(const QString& name, const QVariant& value);
    void RemoveParam(const QString& name);
    void RemoveAllParam() { paramList_.clear(); }

private:
    QList<XQueryParam> paramList_;
    XQueryProjections projections_;
};

} // namespace qav::core
