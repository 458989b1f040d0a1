// The report of one process drawing.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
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
class XProcessDrawEntity;
class XProcessDrawImgEntity;
} // namespace qav::entity::produce

namespace qav::ui::print {

// One process drawing of a project's first batch as the workshop's drawing: a title page with the
// title block, the first open thumbnail, the crafts and the material list; further pages with the
// materials that do not fit, two columns each; then pages with the other open thumbnails, two each.
class XProcessDrawPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XProcessDrawPrint(const QString& processDrawId, qav::entity::customer::XProjectEntity* project);
    ~XProcessDrawPrint() override;

    // Collects the drawing's materials (freshly evaluated on every call) and thumbnails and sets the
    // page count; false with the evaluation's reasons when the materials cannot be collected.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    int GetSumAmound() const { return sumAmound_; }
    double GetSumArea() const { return sumArea_; }
    int GetMaterialPages() const { return materialPages_; }
    int GetImgPages() const { return imgPages_; }
    const QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() const { return materials_; }
    // Slots the materials take on the title page list: one per material and one blank row between
    // neighbours of different material kinds.
    int GetMaterialSlots() const;
    // How many materials the title page holds (those whose slot is below the title page's rows).
    int GetFirstPageMaterialCount() const;

private:
    void DrawFooter(QPainter& painter, int page);
    void DrawTitlePage(QPainter& painter);
    void DrawHeaderRow(QPainter& painter, const QString& caption);
    void DrawMaterialPage(QPainter& painter, int page);
    void DrawImgPage(QPainter& painter, int page);
    void DrawThumbnail(QPainter& painter, const QRectF& area, const qav::entity::produce::XProcessDrawImgEntity* img);
    QString GetThumbnailCaption(const qav::entity::produce::XProcessDrawImgEntity* img) const;
    // The material kind (bar, sheet, part, glue) of a material's type; -1 when the type is unknown.
    int GetMaterialKind(const qav::entity::material::XMaterialEntity* material) const;
    QString GetSpecText(const qav::entity::material::XMaterialEntity* material) const;
    void ClearMaterials();

    double unitArea_ = 0;
    double sumArea_ = 0;
    int sumAmound_ = 0;
    int firstPageRows_ = 27;
    int pageRows_ = 52;
    int materialPages_ = 0;
    int imgPages_ = 0;
    QString processDrawId_;
    qav::entity::customer::XProjectEntity* project_;          // not owned
    QList<qav::entity::material::XMaterialEntity*> materials_; // owned
    QList<qav::entity::produce::XProcessDrawImgEntity*> imgs_; // not owned
    QList<int> kinds_;                                          // the material kind of each material
    int angle_ = 45;
    qav::entity::produce::XProcessDrawEntity* drawing_ = nullptr; // not owned
    qav::entity::produce::XBatchEntity* batch_ = nullptr;         // not owned
};

} // namespace qav::ui::print
