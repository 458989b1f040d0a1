// The cross-section editor of a line material or material type.
#include "ui/view/material/x_material_section_view.h"

namespace qav::ui::view {

XMaterialSectionView::XMaterialSectionView(QWidget* parent) : XBaseView(410, parent)
{
}

XMaterialSectionView::XMaterialSectionView(const QString& entityId, QWidget* parent) : XBaseView(410, entityId, parent)
{
}

XMaterialSectionView::~XMaterialSectionView() = default;

} // namespace qav::ui::view
