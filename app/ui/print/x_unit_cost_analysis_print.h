// The unit cost analysis report form of one door/window instance.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The cost analysis of one door/window instance of a project as a report. This form finds the
// instance in the project, names the report and counts its pages; the cost tables are laid out by
// the report's own work.
class XUnitCostAnalysisPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XUnitCostAnalysisPrint(const QString& doorWindowId, qav::entity::customer::XProjectEntity* project);
    ~XUnitCostAnalysisPrint() override;

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QString doorWindowId_;
    qav::entity::customer::XProjectEntity* project_;
};

} // namespace qav::ui::print
