// The cross-section editor of a line material or material type.
#include "ui/view/material/x_material_section_view.h"

namespace qav::ui::view {

XMaterialSectionView::XMaterialSectionView(const QString& ownerId, QWidget* parent) : XBaseView(410, ownerId, parent)
{
}

XMaterialSectionView::~XMaterialSectionView() = default;

} // namespace qav::ui::view
