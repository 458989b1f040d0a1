// Workspace view of the sheet pieces of one sheet material used by a production batch (205) or an
// engineering job (216): merged pieces with size, count, area and position; prints the plan and
// labels and starts a sheet cutting job for them.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QMap>
#include <memory>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::jxc {
class XApplyCostItemEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
class XOptimizeSlabEntity;
} // namespace qav::entity::produce
namespace qav::ui::custom {
class XEnhanceTableWidget;
}
namespace qav::ui::dialog {
class XImageDialog;
}
class QLabel;

namespace qav::ui::view {

class XSheetPlanView : public XBaseView
{
    Q_OBJECT
public:
    XSheetPlanView(qav::entity::produce::XBatchEntity* batch, const QString& materialId, QWidget* parent = nullptr);
    XSheetPlanView(qav::entity::customer::XEngineeringEntity* engineering, const QString& materialId,
                   QWidget* parent = nullptr);
    ~XSheetPlanView() override;

    // Loads the project and the batch's (or job's) door/windows, evaluates each model and gathers
    // its pieces of the view's material, then shows them (ShowPieces).
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Merges the gathered pieces (taken over), flattens their positions and builds the table.
    // `project` becomes the view's (owned) project.
    void ShowPieces(qav::entity::customer::XProjectEntity* project,
                    QList<qav::entity::material::XMaterialEntity*> pieces);
    void ViewExtendBtn(const QString& caption) override;
    void Print() override;

    // The enterprise object of the signed-in user (materials, brands, types); set by the host, not owned.
    void SetCurrentEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    // Position of a gathered piece: door/window position "->" piece position, either alone when
    // the other is empty.
    static QString PositionText(const QString& doorWindowPosition, const QString& piecePosition);
    // The merged position entries of a piece as one text: the entries joined by ",", stored once.
    static QString FlattenedPosition(const QMap<QString, int>& positions);
    // The specification cell: the specification, followed by " " and the tempering label when the
    // piece's area (m²) is above the threshold.
    static QString SpecificationText(const QString& specification, double areaSquareMetre, double threshold,
                                     const QString& label);
    // The sheet cutting job "优化" saves: one demand per piece (length by width, right amount).
    qav::entity::produce::XOptimizeSlabEntity* NewOptimizeJob() const;

    // The cost application and stock figures of a piece over its material's cost application lines:
    // lines of submitted applications and of the piece's size only; a line's amount counts as
    // submitted until an approval step has added its flag, as reviewed after; receipts and issues
    // of those lines count while their document is in review (1) or passed (3).
    struct XPieceFigures
    {
        double submitted = 0;
        double reviewed = 0;
        double in = 0;
        double out = 0;
    };
    static XPieceFigures Figures(const qav::entity::material::XMaterialEntity* piece,
                                 const QList<qav::entity::jxc::XApplyCostItemEntity*>& lines);
    // The cost application line "申请费用" hands to the dispatcher for a piece (owned by the caller).
    qav::entity::jxc::XApplyCostItemEntity* NewCostLine(const qav::entity::material::XMaterialEntity* piece) const;

    const QList<qav::entity::material::XMaterialEntity*>& GetPieces() const { return pieces_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    qav::entity::customer::XProjectEntity* GetProject() const { return project_; }

public slots:
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    bool Gather(QList<qav::entity::material::XMaterialEntity*>& pieces, qav::core::XInfo& info);
    QMap<QString, QVariant> FormParams() const;
    qav::entity::material::XMaterialEntity* Piece(const QString& placementId) const;
    QString OwnerName() const;
    int Setting(int type, int fallback) const;
    // Whether the purchase-sale-inventory module is switched on for the signed-in user.
    static bool GetIsJxc();
    // Two sizes are the same when they differ by at most a 10^-12 part of the smaller.
    static bool SameSize(double a, double b);
    // Loads the pieces' cost application lines with their applications, receipts and issues; the
    // lines of the material, held by the pieces.
    QList<qav::entity::jxc::XApplyCostItemEntity*> LoadCostLines();
    // "申请费用" for one row: command 823 with a new cost line for the piece, and the "+1".
    void ApplyCost(const QString& placementId, const QString& caption);

    QString materialId_;
    qav::entity::produce::XBatchEntity* batch_ = nullptr;
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;
    qav::entity::customer::XProjectEntity* project_ = nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
    QList<qav::entity::material::XMaterialEntity*> pieces_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::ui::dialog::XImageDialog* imageDialog_ = nullptr;
    QLabel* header_ = nullptr;
    bool ownerHeld_ = false; // the project holds the batch or job and deletes it
};

} // namespace qav::ui::view
