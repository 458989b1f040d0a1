// The property dock: the properties of the selected entities, edited in a table.
#include "ui/dockwidget/x_property_dockwidget.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::dockwidget {

XPropertyDockwidget::XPropertyDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(9));
    SetHelpType(9);
}

XPropertyDockwidget::~XPropertyDockwidget() = default;

void XPropertyDockwidget::PropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>&)
{
}

void XPropertyDockwidget::PropertyRefreshEntity(qav::core::XBaseEntity*)
{
}

void XPropertyDockwidget::PropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>&)
{
}

} // namespace qav::ui::dockwidget
