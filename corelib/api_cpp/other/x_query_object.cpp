// A query described as data: conditions plus projections.
#include "api_cpp/other/x_query_object.h"

namespace qav::core {

// Finds conditions by name in list order: the first match is read, changed or removed, and later
// ones of the same name stay as they are.
XQueryObject::XQueryObject() = default;
XQueryObject::~XQueryObject() = default;

QVariant XQueryObject::GetParamValue(const QString& name) const
{
    for (const XQueryParam& param : paramList_) {
        if (param.GetName() == name)
            return param.GetValue();
    }
    return QVariant();
}

void XQueryObject::SetParamValue(const QString& name, const QVariant& value)
{
    // SetValue also searches the members of groups; when no name matches, a new equality condition
    // joined by AND is appended.
    for (XQueryParam& param : paramList_) {
        if (param.SetValue(name, value))
            return;
    }
    paramList_.append(XQueryParam(name, XQPO_EQUAL, value, true));
}

void XQueryObject::RemoveParam(const QString& name)
{
    for (int i = 0; i < paramList_.size(); ++i) {
        if (paramList_.at(i).GetName() == name) {
            paramList_.removeAt(i);
            return;
        }
    }
}

} // namespace qav::core
