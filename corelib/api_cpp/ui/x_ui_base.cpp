// Mix-in that gives a widget a free parameter map for its owner.
#include "api_cpp/ui/x_ui_base.h"

namespace qav::ui {

XUiBase::~XUiBase() = default;

XUiBase& XUiBase::AppendParam(const QString& key, const QVariant& value)
{
    params_.insert(key, value);
    return *this;
}

QVariant XUiBase::GetParam(const QString& key) const
{
    return params_.value(key);
}

} // namespace qav::ui
