// The window-type editor view.
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include <memory>

namespace qav::ui::view {

XWindowTypeEditView::XWindowTypeEditView(QWidget* parent) : XBaseView(306, parent)
{
}

XWindowTypeEditView::XWindowTypeEditView(const QString& entityId, QWidget* parent) : XBaseView(306, entityId, parent)
{
    // The record alone: the editor's own work loads the design.
    const std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> windowType(
        qav::service::doorwindow::XWindowTypeService::GetService().Get(QStringLiteral("id"), QVariant(entityId)));
    if (windowType)
        seriesId = windowType->GetSeriesId();
}

XWindowTypeEditView::~XWindowTypeEditView() = default;

// The window-type list of the series shows what the editor changed (names, thumbnails). Asked while
// the dock closes the tab, not from the destructor, which also runs when the dock itself goes.
void XWindowTypeEditView::Close()
{
    if (!seriesId.isEmpty())
        emit SendRefreshParentView(QString::fromLatin1(XWindowTypeView::staticMetaObject.className()), seriesId,
                                   QMap<QString, QVariant>());
    XBaseView::Close();
}

} // namespace qav::ui::view
