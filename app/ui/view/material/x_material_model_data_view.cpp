// The 3-D model view of a line material's profile.
#include "ui/view/material/x_material_model_data_view.h"

namespace qav::ui::view {

XMaterialModelDataView::XMaterialModelDataView(const QString& id, QWidget* parent) : XBaseView(423, id, parent)
{
}

XMaterialModelDataView::~XMaterialModelDataView() = default;

} // namespace qav::ui::view
