// The view of one production batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows one production batch. This form holds the batch and names its tab; the batch's drawings
// and plans are built by the production views' work.
class XBatchView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the batch.
    XBatchView(qav::core::XBaseEntity* batch, QWidget* parent);
    ~XBatchView() override;

    qav::core::XBaseEntity* GetBatch() const { return batch; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* batch;
};

} // namespace qav::ui::view
