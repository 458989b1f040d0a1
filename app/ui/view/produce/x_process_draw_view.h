// The view of one process drawing.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows one process drawing of a batch. This form holds the drawing and names its tab; the
// drawing's pictures and values are built by the production views' work.
class XProcessDrawView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the drawing.
    XProcessDrawView(qav::core::XBaseEntity* processDraw, QWidget* parent);
    ~XProcessDrawView() override;

    qav::core::XBaseEntity* GetProcessDraw() const { return processDraw; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Collects the drawing's materials afresh (so a print after an edit lists what the drawing now
    // needs), gives them to the drawing and asks for the template print of the drawing (836).
    // A failing collection is reported and nothing is printed.
    void Print() override;

public slots:
    // A picture parameter of the drawing was edited: the view counts as changed.
    void ImageParamEdited();

private:
    qav::core::XBaseEntity* processDraw;
};

} // namespace qav::ui::view
