// The view of one process drawing.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/x_typed_sizes.h"
#include <QList>
#include <QMap>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
class XWindowTypeEntity;
class XWindowTypeParamEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XProcessDrawEntity;
class XProcessDrawParamValueEntity;
} // namespace qav::entity::produce
namespace qav::service::customer {
class XProjectService;
}
namespace qav::service::produce {
class XProcessDrawService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XLineEdit;
class XOpenglImageWidget;
} // namespace qav::ui::custom
namespace qav::ui::dialog {
class XImageDialog;
}

namespace qav::ui::view {

// Shows and edits one process drawing of a batch: its thumbnails rendered from the window type
// with the drawing's parameter values, the instance's and the drawing's information, the drawing's
// parameter values and the materials its pieces consume.
class XProcessDrawView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the drawing: once the view linked it under its batch it goes with the project,
    // before that the view deletes it itself.
    XProcessDrawView(qav::entity::produce::XProcessDrawEntity* drawing, QWidget* parent);
    ~XProcessDrawView() override;

    qav::entity::produce::XProcessDrawEntity* GetProcessDraw() const { return drawing; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return projectEntity; }
    qav::ui::custom::XOpenglImageWidget* GetImageWidget() const { return imageWidget; }
    qav::ui::custom::XEnhanceTableWidget* GetMaterialTable() const { return materialTable; }
    qav::ui::dialog::XImageDialog* GetImageDialog() const { return imageDialog; }
    QLabel* GetProcessAreaLabel() const { return processAreaLabel; }
    QLabel* GetCountLabel() const { return countLabel; }
    // Window-type parameter id -> the editor of the drawing's value.
    const QMap<QString, qav::ui::custom::XLineEdit*>& GetParamEditMap() const { return paramEditMap; }
    const QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() const { return materialList; }

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Collects the drawing's materials afresh (so a print after an edit lists what the drawing now
    // needs), gives them to the drawing and asks for the template print of the drawing (836).
    // A failing collection is reported and nothing is printed.
    void Print() override;

public slots:
    // Stores the drawing, its parameter values and thumbnails in one transaction; a refusal is
    // shown and the view stays changed.
    void Save() override;
    // The editor with the focus edited a property of the drawing (the editors' own connections
    // name their property directly).
    void ProcessDrawPropertyEdited(const QVariant& value);
    // The editor with the focus edited a parameter value of the drawing.
    void ProcessDrawParamEdited(const QVariant& value);
    // "异型" on a material row opens the image dialog on that irregular sheet.
    void OperationBtn(const QString& name, const QList<QVariant>& data);
    // A picture parameter of the drawing was edited: the view counts as changed.
    void ImageParamEdited();
    // A dimension typed on a thumbnail: its changes go into the drawing's parameter values.
    void OnWtParamChanged(qav::core::XInfo& info);
    void SkipToDoorWindowViewClicked(bool checked);
    void SkipToDoorWindowViewClicked();
    void SkipToWindowTypeEditViewClicked(bool checked);
    void SkipToWindowTypeEditViewClicked();
    // The chosen print template becomes the one of every following process drawing view.
    void SendPrintTemplateSelected(const QString& title, const QVariant& value);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool LoadModel(qav::core::XInfo& info);
    // One drawing thumbnail per thumbnail group of the instance (`created` tells whether new ones
    // were made); false with the record's message when one cannot be stored or deleted.
    bool ReconcileThumbnails(bool& created, qav::core::XInfo& info);
    void CompleteParamValues();
    bool EvaluateAreas(qav::core::XInfo& info);
    void BuildLayout(bool thumbnailsCreated, const QString& taskId);
    QGroupBox* BuildDoorWindowGroup();
    QGroupBox* BuildProcessDrawGroup();
    QGroupBox* BuildParamGroup();
    void BuildMaterialTable();
    void AddLineEdit(QGridLayout* grid, const QString& property, int top, int row, int column, int span);
    void AddTextEdit(QGridLayout* grid, const QString& property, int row);
    // Fits the thumbnail region into the picture's client size, renders and writes the files.
    void FitImageRegion();

    // The edits, by the editor's property name.
    void EditProperty(const QString& property, const QVariant& value);
    void EditParam(const QString& paramName, const QVariant& value);
    // After an evaluation that succeeded: the thumbnails, the unit area, the processing area and
    // the material list follow it.
    void ApplyEvaluation(qav::core::XInfo& evaluation);

    bool RefreshMaterial(qav::core::XInfo& info);
    void RefreshProcessArea();
    // The pictures show the hands that have pieces, captioned with the drawing's amounts.
    void RefreshHands();
    // The instance's count with the stored sums of its drawings in every batch.
    void RefreshCountText();
    QString CountText() const;
    QString AmountText(const qav::entity::material::XMaterialEntity* material, int kind) const;

    qav::entity::produce::XProcessDrawParamValueEntity* FindDrawingValue(const QString& paramId) const;
    // The parameter's value from the instance's proposed value, its own value or the default.
    double InheritedValue(const qav::entity::doorwindow::XWindowTypeParamEntity* param) const;
    double ValueOf(const qav::entity::doorwindow::XWindowTypeParamEntity* param) const;

    qav::ui::custom::XOpenglImageWidget* imageWidget = nullptr;
    QLabel* processAreaLabel = nullptr;
    QLabel* countLabel = nullptr;
    qav::ui::custom::XEnhanceTableWidget* materialTable = nullptr;
    QString unitWord;
    qav::ui::dialog::XImageDialog* imageDialog = nullptr; // owned, no parent
    QList<qav::entity::material::XMaterialEntity*> materialList; // owned
    QMap<QString, qav::ui::custom::XLineEdit*> paramEditMap;
    qav::entity::customer::XProjectEntity* projectEntity = nullptr; // owns the batch and the drawing
    qav::entity::produce::XProcessDrawEntity* drawing;
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow = nullptr; // the drawing's
    qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr; // the instance's
    // The drawing's sizes as stored, asked by the save whether the typed ones may be stored.
    XTypedSizes typedSizes;
    QString printTemplateId;
    QSize imageSize;

    qav::service::produce::XProcessDrawService* processDrawService;
    qav::service::customer::XProjectService* projectService;
};

} // namespace qav::ui::view
