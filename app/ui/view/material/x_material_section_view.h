// The cross-section editor of a line material or material type.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The cross-section editor of a line material or material type.
// This form exists so that the ribbon can recognise it; the view itself is built by the material
// work.
class XMaterialSectionView : public XBaseView
{
    Q_OBJECT
public:
    XMaterialSectionView(const QString& ownerId, QWidget* parent);
    ~XMaterialSectionView() override;
};

} // namespace qav::ui::view
