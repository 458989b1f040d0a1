// Mix-in that gives a widget a free parameter map for its owner.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::ui {

// Holds the owner's context of a widget (such as "id" and "propertyName"); copied with the object.
class QAV_CORE_API XUiBase
{
public:
    XUiBase() = default;
    XUiBase(const XUiBase&) = default;
    XUiBase& operator=(const XUiBase&) = default;
    virtual ~XUiBase();

    // Inserts the value under the key or replaces it.
    XUiBase& AppendParam(const QString& key, const QVariant& value);
    // The value under the key, or an invalid variant when the key is missing.
    QVariant GetParam(const QString& key) const;

private:
    QMap<QString, QVariant> params_;
};

} // namespace qav::ui
