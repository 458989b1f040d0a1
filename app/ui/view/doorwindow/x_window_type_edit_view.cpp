// The window-type editor view.
#include "ui/view/doorwindow/x_window_type_edit_view.h"

namespace qav::ui::view {

XWindowTypeEditView::XWindowTypeEditView(QWidget* parent) : XBaseView(306, parent)
{
}

XWindowTypeEditView::XWindowTypeEditView(const QString& entityId, QWidget* parent) : XBaseView(306, entityId, parent)
{
}

XWindowTypeEditView::~XWindowTypeEditView() = default;

} // namespace qav::ui::view
