// The sheet labels of a batch or an engineering job.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
}

namespace qav::ui::print {

// Adhesive labels of sheet materials, rows × columns to a page without title, frame or page
// number: one label per piece of every material, or `printNum` labels of the first material.
class XSheetLabelPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // Nothing is owned; the batch or the job names the labels (the batch first, then the project).
    XSheetLabelPrint(qav::entity::customer::XProjectEntity* project,
                     qav::entity::customer::XEngineeringEntity* engineering,
                     qav::entity::produce::XBatchEntity* batch,
                     const QList<qav::entity::material::XMaterialEntity*>& materials, int printNum);
    ~XSheetLabelPrint() override;

    // The batch's name, else the job's, else the project's.
    QString GetOwnerName() const;
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    int GetPrintNum() const { return printNum_; }
    int GetLabelTotal() const { return labelTotal_; }
    int GetRows() const { return rows_; }
    int GetColumns() const { return columns_; }
    int GetLinesPerLabel() const { return linesPerLabel_; }
    // The text lines of label `index` (0-based across all pages); empty past the last label.
    QStringList LabelLines(int index) const;

    // Settings and page count. False with a message when the gap between labels leaves them no size.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    // The material label `index` shows, or null past the last label.
    const qav::entity::material::XMaterialEntity* MaterialOf(int index) const;
    // Label width and height on a page rectangle of `page` with body width `bodyWidth`; not
    // positive when the gaps take the page.
    QSizeF LabelSize(const QSizeF& page, double bodyWidth) const;

    int labelTotal_ = 0;
    int extraPageCount_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    int spacing_ = 0;
    int linesPerLabel_ = 0;
    bool printName_ = true;
    bool printBrand_ = true;
    bool printArea_ = true;
    qav::entity::customer::XProjectEntity* project_;
    qav::entity::produce::XBatchEntity* batch_;
    qav::entity::customer::XEngineeringEntity* engineering_;
    QList<qav::entity::material::XMaterialEntity*> materials_;
    int printNum_;
};

} // namespace qav::ui::print
