// Workspace view of the semi-finished goods of one engineering job and one semi-finished type:
// counts per door/window and per process drawing, stock, and the materials and picture of a good.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QImage>
#include <memory>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::produce {
class XSemiFinishedEntity;
}
namespace qav::service::customer {
class XEngineeringService;
class XProjectService;
} // namespace qav::service::customer
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XImageLabel;
class XOpenglEs20Image;
} // namespace qav::ui::custom
class QGroupBox;
class QHBoxLayout;

namespace qav::ui::view {

// Loads the job with its project, door/windows and process drawings, evaluates every window type
// once and shows the goods of the type; edits and saves nothing. The project (and with it the job
// and everything loaded) belongs to the view once loaded.
class XSemiFinishedView : public XBaseView
{
    Q_OBJECT
public:
    // The job is taken over (the project holds it once loaded).
    XSemiFinishedView(qav::core::XBaseEntity* engineering, const QString& semiFinishedTypeId, QWidget* parent = nullptr);
    ~XSemiFinishedView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;
    void Print() override;

    // The amount text of a good: `a` pieces per window, `n` real pieces, `left`/`right` the left
    // (amound) and right-hand pieces of a symmetric window type, with its two side titles.
    static QString AmountText(bool windowTypeSymmetric, int goodSymmetricType, double a, int n, int left, int right,
                              const QString& leftTitle, const QString& rightTitle);
    // The picture of a symmetric good: the mirrored render left, the plain one 5 px right of it, on white.
    static QImage SymmetricPicture(const QImage& plain, const QImage& mirrored);

    qav::ui::custom::XEnhanceTableWidget* GetDoorWindowTable() const { return doorWindowTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetProcessDrawTable() const { return processDrawTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetMaterialTable() const { return materialTable_; }
    qav::ui::custom::XImageLabel* GetPictureLabel() const { return pictureLabel_; }
    qav::entity::customer::XProjectEntity* GetProject() const { return project_; }

public slots:
    void OnOperationBtnClicked(const QString& caption, const QList<QVariant>& ids);

private:
    bool Load(qav::core::XInfo& info);
    bool Evaluate(qav::core::XInfo& info);
    void BuildUi();
    void InitDoorWindowTable();
    void InitProcessDrawTable(const QString& doorWindowId);
    void ShowMaterials(const QString& rowId);
    QImage Render(qav::entity::produce::XSemiFinishedEntity* good);
    QMap<QString, QVariant> PrintParams() const;
    bool HasStock() const;

    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr; // owned until the project holds it
    QString typeId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned
    bool engineeringHeld_ = false;                              // the project holds (and deletes) the job
    int ignoreAngle_ = 45;
    qav::service::customer::XProjectService* projectService_ = nullptr;
    qav::service::customer::XEngineeringService* engineeringService_ = nullptr;
    std::unique_ptr<qav::ui::custom::XOpenglEs20Image> renderer_;
    qav::ui::custom::XImageLabel* pictureLabel_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* doorWindowTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* processDrawTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* materialTable_ = nullptr;
    QGroupBox* previewBox_ = nullptr;
    QHBoxLayout* previewLayout_ = nullptr;
};

} // namespace qav::ui::view
