// The sheet plan report of a batch or an engineering job.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>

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
namespace qav::ui::custom {
class XOpenglEs20Image;
}

namespace qav::ui::print {

// The sheet materials of a batch (or, without one, of an engineering job) as a plan: a first page
// with the project, the totals and 20 sheets, list pages of 21 sheets, then drawing pages with six
// irregular sheets each. The drawings are rendered once and reused on every repaint.
class XSheetPlanPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // Nothing is owned; the batch or the job names the report (the batch first).
    XSheetPlanPrint(qav::entity::customer::XProjectEntity* project,
                    qav::entity::customer::XEngineeringEntity* engineering,
                    qav::entity::produce::XBatchEntity* batch,
                    const QList<qav::entity::material::XMaterialEntity*>& materials);
    ~XSheetPlanPrint() override;

    // The batch's name, else the job's, else the project's; empty with none of them.
    QString GetOwnerName() const;
    static QString OwnerName(const qav::entity::customer::XProjectEntity* project,
                             const qav::entity::customer::XEngineeringEntity* engineering,
                             const qav::entity::produce::XBatchEntity* batch);
    // The name of the material's brand in the current enterprise; empty when none matches.
    static QString BrandName(const qav::entity::material::XMaterialEntity* material);
    // "length*width" of the material with its type in the current enterprise; empty without one.
    static QString SizeText(const qav::entity::material::XMaterialEntity* material);

    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    int GetTotalCount() const { return totalCount_; }
    double GetTotalArea() const { return totalArea_; }
    int GetListPageCount() const { return listPageCount_; }
    const QList<qav::entity::material::XMaterialEntity*>& GetIrregularList() const { return irregulars_; }
    // How many drawings have been rendered so far (each irregular sheet once per cell size).
    int GetRenderCount() const { return renderCount_; }

    // Title, totals, irregular sheets and page count; always true.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    void DrawPageNumber(QPainter& painter, int page);
    void DrawHeader(QPainter& painter, double top);
    void DrawColumnLines(QPainter& painter, double top, double bottom);
    void DrawRow(QPainter& painter, int index, double top, bool firstPage);
    void DrawFirstPage(QPainter& painter);
    void DrawListPage(QPainter& painter, int page);
    void DrawDrawingPage(QPainter& painter, int page);
    // The drawing of irregular sheet `index` at `size`, rendered on first use.
    QImage Drawing(int index, const QSize& size);
    // Column widths left to right, in device pixels.
    QList<double> ColumnWidths() const;

    int totalCount_ = 0;
    double totalArea_ = 0.0;
    int listPageCount_ = 0;
    qav::ui::custom::XOpenglEs20Image* renderer_ = nullptr; // owned
    qav::entity::customer::XProjectEntity* project_;
    qav::entity::produce::XBatchEntity* batch_;
    qav::entity::customer::XEngineeringEntity* engineering_;
    QList<qav::entity::material::XMaterialEntity*> materials_;
    QList<qav::entity::material::XMaterialEntity*> irregulars_;
    QMap<int, QPair<QSize, QImage>> drawings_; // by irregular index: the size last asked for and its picture
    int renderCount_ = 0;
};

} // namespace qav::ui::print
