// The view of one door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/x_typed_sizes.h"
#include <QMap>

class QGridLayout;
class QLabel;
class QFormLayout;
class QGroupBox;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
class XSeriesEntity;
class XWindowTypeEntity;
class XWindowTypeParamEntity;
} // namespace qav::entity::doorwindow
namespace qav::service::customer {
class XEngineeringService;
class XProjectService;
} // namespace qav::service::customer
namespace qav::service::doorwindow {
class XDoorWindowImgService;
class XDoorWindowParamValueService;
class XDoorWindowProposeParamValueService;
class XDoorWindowService;
class XPolylineRegionTypeService;
class XSeriesService;
class XWindowTypeParamService;
class XWindowTypeService;
} // namespace qav::service::doorwindow
namespace qav::service::material {
class XMaterialParamService;
}
namespace qav::service::produce {
class XBatchService;
class XProjectParamService;
class XProcessDrawImgService;
class XProcessDrawParamValueService;
class XProcessDrawService;
} // namespace qav::service::produce
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XLineEdit;
class XOpenglImageWidget;
class XTextEdit;
} // namespace qav::ui::custom

namespace qav::ui::view {

// Shows and edits one door/window instance: its picture evaluated from its parameter values, its
// areas, own properties, parameter and proposed machining values, and its process drawings.
class XDoorWindowView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the instance: once the view linked it under its job it goes with projectEntity,
    // before that the view deletes it itself.
    XDoorWindowView(qav::entity::doorwindow::XDoorWindowEntity* instance, QWidget* parent);
    ~XDoorWindowView() override;

    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindow() const { return doorWindowEntity; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return projectEntity; }
    qav::ui::custom::XOpenglImageWidget* GetImageWidget() const { return imageWidget; }
    qav::ui::custom::XEnhanceTableWidget* GetProcessDrawTable() const { return processDrawTable; }
    QLabel* GetUnitAreaValueLabel() const { return unitAreaValueLabel; }
    QLabel* GetTotalAreaValueLabel() const { return totalAreaValueLabel; }
    // Shown above everything while the window type's formulas fail for the instance (null until
    // they first failed).
    QLabel* GetEvaluationErrorLabel() const { return evaluationErrorLabel; }
    const QMap<QString, qav::ui::custom::XLineEdit*>& GetParamEditMap() const { return paramEditMap; }
    // The editors of the recommended machining values, by parameter id.
    const QMap<QString, qav::ui::custom::XLineEdit*>& GetProposeEditMap() const { return proposeEditMap; }

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;
    // Rewrites the unit and total area texts from the instance's unit area and counts.
    void RefreshAreaText();

public slots:
    void Save() override;
    void Paging();
    void DoorWindowPropertyEdited(const QVariant& value);
    void DoorWindowParamEdited(const QVariant& value);
    void DoorWindowProposeParamEdited(const QVariant& value);
    void ProcessDrawOperationBtn(const QString& text, const QList<QVariant>& ids);
    void TableExtendBtnClicked(const QString& text, const QList<QVariant>& ids);
    void ImageParamEdited();
    void OnWtParamChanged(qav::core::XInfo& info);
    void SkipToWindowTypeEditClicked(bool checked);
    void SkipToWindowTypeEditClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool LoadModel(qav::core::XInfo& info);
    // Fits the picture's image region into its client size with the thumbnail's aspect ratio.
    void FitImageRegion();
    void BuildLayout(qav::entity::doorwindow::XSeriesEntity* series);
    QGroupBox* BuildInformationGroup();
    QGroupBox* BuildInstanceParamGroup();
    QGroupBox* BuildParamGroup(const QString& title, bool proposed);
    void BuildProcessDrawTable();
    void AddPropertyLine(QGridLayout* grid, const QString& property, int top, int row, int column, int span);
    void AddPropertyText(QGridLayout* grid, const QString& property, int row);
    // Evaluates the window type again and shows the outcome (ShowEvaluation).
    void Reevaluate();
    // Shows the outcome of the window type's evaluation: a success draws the picture again, sets
    // the unit area and totals and hides an earlier message; a failure's message stands in red
    // above the view and is sent as an error. A failure on opening shows the picture as the
    // evaluation left it and no area (0); a failure after an edit keeps the picture and the areas
    // of the last evaluation that succeeded, never drawn from a model that could not be computed.
    void ShowEvaluation(qav::core::XInfo& evaluation, bool afterEdit = false);
    // Sets every proposed editor to the instance's recommended machining value: those without a
    // proposed value of their own follow the instance's sizes.
    void RefreshProposedValues();
    // After a size of the instance changed: the recommended values, the drawings' 加工参数 column,
    // the picture and the areas follow, and the view is marked changed.
    void SizesChanged();
    // The instance's value of the parameter (its own list or the proposed list), null for none.
    template <typename List> static typename List::value_type FindValue(const List& list, const QString& paramId);

    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
    // The sizes as stored, asked by the save whether the typed ones may be stored.
    XTypedSizes typedSizes;
    qav::entity::customer::XProjectEntity* projectEntity = nullptr;
    qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr; // the instance's, not owned
    QMap<QString, qav::ui::custom::XLineEdit*> paramEditMap;
    QMap<QString, qav::ui::custom::XLineEdit*> proposeEditMap; // by parameter id
    bool isNameChanged = false;
    qav::ui::custom::XOpenglImageWidget* imageWidget = nullptr;
    qav::ui::custom::XEnhanceTableWidget* processDrawTable = nullptr;
    QLabel* unitAreaValueLabel = nullptr;
    QLabel* totalAreaValueLabel = nullptr;
    QLabel* evaluationErrorLabel = nullptr;
    QSize imageSize;

    qav::service::doorwindow::XDoorWindowService* doorWindowService;
    qav::service::customer::XEngineeringService* engineeringService;
    qav::service::doorwindow::XWindowTypeParamService* windowTypeParamService;
    qav::service::doorwindow::XWindowTypeService* windowTypeService;
    qav::service::doorwindow::XDoorWindowParamValueService* doorWindowParamValueService;
    qav::service::produce::XProcessDrawService* processDrawService;
    qav::service::produce::XProcessDrawImgService* processDrawImgService;
    qav::service::material::XMaterialParamService* materialParamService;
    qav::service::doorwindow::XDoorWindowProposeParamValueService* doorWindowProposeParamValueService;
    qav::service::produce::XProjectParamService* projectParamService;
    qav::service::customer::XProjectService* projectService;
    qav::service::doorwindow::XDoorWindowImgService* doorWindowImgService;
    qav::service::doorwindow::XSeriesService* seriesService;
    qav::service::produce::XBatchService* batchService;
    qav::service::produce::XProcessDrawParamValueService* processDrawParamValueService;
    qav::service::doorwindow::XPolylineRegionTypeService* polylineRegionTypeService;
};

} // namespace qav::ui::view
