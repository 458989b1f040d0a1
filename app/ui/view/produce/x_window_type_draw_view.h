// The window-type drawings of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// Shows the window-type drawings of an engineering job. This form finds the job and names its
// tab; the drawings are built by the production views' work.
class XWindowTypeDrawView : public XBaseView
{
    Q_OBJECT
public:
    XWindowTypeDrawView(const QString& engineeringId, QWidget* parent);
    ~XWindowTypeDrawView() override;

    // Loads the job: its id becomes the view's entity id; no job: false with 10074.
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    QString engineeringId;
};

} // namespace qav::ui::view
