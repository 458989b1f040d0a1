// The semi-finished material details report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The semi-finished goods of one type in a project with the materials that make them up, merged
// page by page (print type 0) or on one sheet by category (print type 1). This form names the
// report and counts its pages; the drawings and tables are laid out by the report's own work.
class XSemiFinishedMaterialDetialsPrint : public qav::core::XBasePrint
{
public:
    // The project is not owned and must outlive the form.
    XSemiFinishedMaterialDetialsPrint(qav::entity::customer::XProjectEntity* project,
                                      const QString& semiFinishedTypeId, int printType);
    ~XSemiFinishedMaterialDetialsPrint() override;

    bool InitData(qav::core::XInfo& info) override;
    // One page of the merged print.
    virtual void DrawMerge(QPrinter* printer, QPainter& painter, int page);
    // The whole print by category, on one sheet.
    virtual void DrawSeparate(QPrinter* printer, QPainter& painter);

    int GetPrintType() const { return printType_; }

private:
    qav::entity::customer::XProjectEntity* project_;
    QString semiFinishedTypeId_;
    int printType_;
};

} // namespace qav::ui::print
