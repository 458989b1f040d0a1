// The print template choices of a document kind, shared by the views that print through templates.
#pragma once
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::ui::view {

// Text 818 "默认" with an empty id, then every template of the enterprise of that type by name (a
// later template of the same name replaces an earlier one).
QMap<QString, QVariant> PrintTemplateChoices(const QString& enterpriseId, int templateType);

} // namespace qav::ui::view
