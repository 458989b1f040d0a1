// The project material detail report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The materials of one project as a report. This form names the report and counts its pages; the
// tables are laid out by the report's own work.
class XProjectMaterialDetailedPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    explicit XProjectMaterialDetailedPrint(qav::entity::customer::XProjectEntity* project);
    ~XProjectMaterialDetailedPrint() override;

    // True when the project can be printed.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    qav::entity::customer::XProjectEntity* project_;
};

} // namespace qav::ui::print
