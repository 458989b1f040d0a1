// The unit cost analysis report form of one door/window instance.
#pragma once
#include "api_cpp/other/x_unit_cost_analysis_material_table_row.h"
#include "api_cpp/ui/print/x_base_print.h"
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::entity::produce {
class XProjectCostEntity;
}

namespace qav::ui::print {

// The cost analysis of one door/window of a project, as its analysis left it: on page 1 the
// picture, caption and master data on the left, the cost box and its pie chart top right, the
// material table below them; further pages continue the material table over the full width.
class XUnitCostAnalysisPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XUnitCostAnalysisPrint(const QString& doorWindowId, qav::entity::customer::XProjectEntity* project);
    ~XUnitCostAnalysisPrint() override;

    // False with 10169 when the door/window is not in the project.
    bool InitData(qav::core::XInfo& info) override;
    void InitPageParam(QPrinter* printer) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    const QString& GetCaption() const { return caption_; }
    int GetCostBoxRows() const { return costBoxRows_; }
    int GetFirstPageRows() const { return firstPageRows_; }
    const QList<qav::core::XUnitCostAnalysisMaterialTableRow>& GetMaterialRows() const { return rows_; }

private:
    void DrawFirstPage(QPainter& painter);
    void DrawMaterialRows(QPainter& painter, double left, double top, double cellWidth, int first, int last,
                          int amountDecimals);
    void DrawHeadings(QPainter& painter, double left, double top, double cellWidth);
    // A share of the price of one unit, "12.5%"; empty when that price is 0.
    QString Share(double value) const;

    double leftWidth_ = 0.0;
    double rowHeight_ = 0.0;
    double boxHeight_ = 0.0;
    double halfRightWidth_ = 0.0;
    QRectF pictureRect_;
    int costBoxRows_ = 4;
    int firstPageRows_ = 18;
    int rowsPerPage_ = 22;
    QImage picture_;
    QString caption_;
    QList<QColor> colors_;
    QString doorWindowId_;
    qav::entity::customer::XProjectEntity* project_;
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow_ = nullptr;      // in the project
    QList<qav::entity::produce::XProjectCostEntity*> costs_;                // the analysis's entries with a cost item
    QList<qav::core::XUnitCostAnalysisMaterialTableRow> rows_;
};

} // namespace qav::ui::print
