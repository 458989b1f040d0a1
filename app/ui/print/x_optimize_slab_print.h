// Report form of the sheet optimiser's last run: four layouts a page under a head band.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"

namespace qav::core::optimize {
class XSlabOptimize;
}

namespace qav::ui::print {

// Prints the layouts of the optimiser the sheet optimisation editor lends it (not owned): a head
// band with the job name, rate, sheet count and (on page 1) the demanded sizes, then a 2 x 2 grid
// of layout pictures with their sizes and counts.
class XOptimizeSlabPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    XOptimizeSlabPrint();
    ~XOptimizeSlabPrint() override;

    void SetSlabOptimize(qav::core::optimize::XSlabOptimize* optimize) { optimize_ = optimize; }
    const QString& GetDemandText() const { return demandText_; }

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    void DrawHead(QPainter& painter, int page);
    void DrawLayouts(QPainter& painter, int page);

    qav::core::optimize::XSlabOptimize* optimize_ = nullptr;
    QString demandText_;
};

} // namespace qav::ui::print
