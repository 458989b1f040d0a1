// The semi-finished material details report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::doorwindow {
class XWindowTypeEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XProcessDrawEntity;
class XSemiFinishedEntity;
} // namespace qav::entity::produce
namespace qav::ui::custom {
class XOpenglEs20Image;
}

namespace qav::ui::print {

// The semi-finished goods of one type in the first engineering job of a project, each with its
// drawing, and the materials that make them up: merged (print type 0: twelve drawings a page,
// then one list of all materials, two to a line) or separate (print type 1: a page per good with
// its own list, overflow pages for long lists). Drawings are rendered once per good and reused.
class XSemiFinishedMaterialDetialsPrint : public qav::core::XBasePrint
{
public:
    // One good found in a process drawing: the good, its own window type and the drawing.
    struct XItem
    {
        qav::entity::produce::XSemiFinishedEntity* good = nullptr;          // not owned
        qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr;   // owned by the good
        qav::entity::produce::XProcessDrawEntity* processDraw = nullptr;    // not owned
    };

    // The project is not owned and must outlive the form.
    XSemiFinishedMaterialDetialsPrint(qav::entity::customer::XProjectEntity* project,
                                      const QString& semiFinishedTypeId, int printType);
    ~XSemiFinishedMaterialDetialsPrint() override;

    // Collects the goods and their materials and counts the pages. False with 10074 when the
    // project has no engineering job, with 10064 when the semi-finished type is unknown.
    bool InitData(qav::core::XInfo& info) override;
    // One page of the merged layout.
    virtual void DrawMerge(QPrinter* printer, QPainter& painter, int page);
    // Every page of the separate layout, starting the new pages on the printer itself.
    virtual void DrawSeparate(QPrinter* printer, QPainter& painter);

    int GetPrintType() const { return printType_; }
    int GetItemCount() const { return itemCount_; }
    const QList<XItem>& GetItems() const { return items_; }
    const QList<qav::entity::material::XMaterialEntity*>& GetMergedList() const { return merged_; }
    // How many drawings have been rendered so far.
    int GetRenderCount() const { return renderCount_; }
    // The drawing of item `index`, rendered on first use and kept: 340 × 272 pixels; a symmetric
    // good's mirrored (right-hand) copy on the left, 5 pixels before its left-hand copy. Null when
    // nothing could be drawn.
    QImage Drawing(int index);
    // The five cells of a material line: name, code, size, count, type title.
    static QStringList MaterialCells(const qav::entity::material::XMaterialEntity* material);
    // Sorts by kind of material type, type sort number and own sort number; unknown types last.
    static void SortMaterials(QList<qav::entity::material::XMaterialEntity*>& materials);

private:
    void DrawInfoRow(QPainter& painter, int page);
    void DrawListHeader(QPainter& painter, double x, double y);
    void DrawListColumnLines(QPainter& painter, double x, double from, double to);
    void DrawMaterial(QPainter& painter, const qav::entity::material::XMaterialEntity* material, double x, double y);
    void DrawItem(QPainter& painter, int index, const QRectF& cell);

    int extraPageCount_ = 0;
    int itemCount_ = 0;
    int drawingRows_ = 0;
    int drawingPages_ = 0;
    int drawnItems_ = 0;
    int pageCounter_ = 0;
    QString semiFinishedTypeId_;
    qav::entity::customer::XProjectEntity* project_;
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;
    QList<qav::entity::material::XMaterialEntity*> merged_; // owned
    int angle_ = 45;
    QList<XItem> items_;
    int printType_;
    qav::ui::custom::XOpenglEs20Image* renderer_ = nullptr; // owned
    QMap<int, QImage> drawings_;                            // by item index
    int renderCount_ = 0;
};

} // namespace qav::ui::print
