// The 3-D model view of a line material's profile.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The 3-D model view of a line material's profile.
// This form exists so that the ribbon can recognise it; the view itself is built by the material
// work.
class XMaterialModelDataView : public XBaseView
{
    Q_OBJECT
public:
    XMaterialModelDataView(const QString& id, QWidget* parent);
    ~XMaterialModelDataView() override;
};

} // namespace qav::ui::view
