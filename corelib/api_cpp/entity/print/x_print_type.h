// Numeric kinds of print templates and of the items placed on them.
#pragma once
#include <QtGlobal>

namespace qav::core {
// Which document a template prints; defined by the entity types and views that print, stored as int.
typedef qint32 XPrintTemplateType;
// Item kinds: 0 line, 1 text box, 2 table, 3 image table, 4 rectangle, 5 pie chart, 6 image.
typedef qint32 XPrintWidgetType;
} // namespace qav::core
