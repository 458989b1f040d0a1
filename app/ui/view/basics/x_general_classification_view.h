// The classifications of one kind: customers, departments or warehouses.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The classifications of one kind (0 warehouses, 1 customers, 2 departments); the kind is the
// view's entity id, so each kind opens once. This form opens the tab and names it; the tree and
// its operations are built by the view's own work.
class XGeneralClassificationView : public XBaseView
{
    Q_OBJECT
public:
    XGeneralClassificationView(int classifyType, QWidget* parent);
    ~XGeneralClassificationView() override;

    int GetClassifyType() const { return classifyType; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    int classifyType;
};

} // namespace qav::ui::view
