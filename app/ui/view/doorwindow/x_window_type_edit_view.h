// The window-type editor view.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/widget/x_an_button.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVector>
#include <QVector3D>
#include <memory>

class QColumnView;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
class XOpenglMaterialBaseEntity;
} // namespace qav::core
namespace qav::entity::produce {
class XSemiFinishedEntity;
}
namespace qav::entity::doorwindow {
class XSeriesEntity;
class XSubWindowTypeEntity;
class XWindowTypeEntity;
class XWindowTypeScriptEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::material {
class XMaterialTypeEntity;
}
namespace qav::ui::custom {
class XCodeEdit;
class XComboBox;
class XEnhanceTableWidget;
class XLineEdit;
class XOpenglEs20Widget;
class XStringEditWidget;
class XTabWidget;
class XTextEdit;
} // namespace qav::ui::custom

namespace qav::ui::dialog {
class XReplaceTextDialog;
}

namespace qav::ui::view {

// Designs one window type: the design widget on the left, a side panel with the basic data and
// parameters, the formulas with their help tree, the default material types and semi-finished
// products, the enterprise's scripts, and a catalogue of the other window types to drag in. Edits
// stay in the window type until Save writes it in one transaction; the thumbnail is written at each
// save and when the view closes with nothing unsaved.
class XWindowTypeEditView : public XBaseView
{
    Q_OBJECT
public:
    // A form without a window type; InitUiAndData refuses it.
    explicit XWindowTypeEditView(QWidget* parent);
    // Takes over the window type (loaded with everything it owns); it lives as long as the view.
    XWindowTypeEditView(qav::entity::doorwindow::XWindowTypeEntity* windowType, QWidget* parent);
    ~XWindowTypeEditView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void PropertySelectedEntity(const QString& id) override;
    bool TypedInput(const QString& text) override;
    void ViewExtendBtn(const QString& caption) override;
    // Writes the thumbnail when nothing is unsaved, then asks the series' window-type list to refresh.
    void Close() override;

    // Hands an editor operation code to the design widget.
    void StateSwitch(int code);
    bool GetIsEditMaterial() const;
    bool GetIsShowPelName() const;
    // The property being edited in the property dock.
    void SetCurPropertyName(const QString& name) { curPropertyName = name; }
    const QString& GetCurPropertyName() const { return curPropertyName; }
    // Rebuilds the help tree of the formula tab.
    void RefreshAuxiliaryFunction();

    qav::entity::doorwindow::XWindowTypeEntity* GetWindowType() const { return windowType; }
    qav::entity::doorwindow::XSeriesEntity* GetSeries() const { return series.get(); }
    qav::ui::custom::XOpenglEs20Widget* GetDesignWidget() const { return designWidget; }
    QSplitter* GetSplitter() const { return splitter; }
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabWidget; }
    qav::ui::custom::XAnButton* GetPanelButton() const { return panelButton; }
    QLabel* GetSeriesLabel() const { return seriesLabel; }
    qav::ui::custom::XComboBox* GetShowTypeCombo() const { return showTypeCombo; }
    qav::ui::custom::XStringEditWidget* GetNameEdit() const { return nameEdit; }
    qav::ui::custom::XStringEditWidget* GetCodeEdit() const { return codeEdit; }
    QRadioButton* GetSymmetricRadio() const { return symmetricRadio; }
    QRadioButton* GetAsymmetricRadio() const { return asymmetricRadio; }
    qav::ui::custom::XStringEditWidget* GetLeftTitleEdit() const { return leftTitleEdit; }
    qav::ui::custom::XStringEditWidget* GetRightTitleEdit() const { return rightTitleEdit; }
    qav::ui::custom::XTextEdit* GetRemarkEdit() const { return remarkEdit; }
    qav::ui::custom::XEnhanceTableWidget* GetParamTable() const { return paramTable; }
    qav::ui::custom::XEnhanceTableWidget* GetFormulaTable() const { return formulaTable; }
    qav::ui::custom::XEnhanceTableWidget* GetSemiFinishedTable() const { return semiFinishedTable; }
    qav::ui::custom::XEnhanceTableWidget* GetSemiFinishedMaterialTable() const { return semiFinishedMaterialTable; }
    QWidget* GetFormulaPage() const { return formulaPage; }
    QColumnView* GetAuxiliaryView() const { return auxiliaryView; }
    qav::ui::custom::XLineEdit* GetAreaFormulaEdit() const { return areaFormulaEdit; }
    qav::ui::custom::XLineEdit* GetSpecsFormulaEdit() const { return specsFormulaEdit; }
    QPushButton* GetFormulaTestButton() const { return formulaTestButton; }
    QLabel* GetLineTypeLabel() const { return lineTypeLabel; }
    QLabel* GetSlabTypeLabel() const { return slabTypeLabel; }
    QLabel* GetPartsTypeLabel() const { return partsTypeLabel; }
    QLabel* GetGlueTypeLabel() const { return glueTypeLabel; }
    QPushButton* GetLineTypeButton() const { return lineTypeButton; }
    QPushButton* GetSlabTypeButton() const { return slabTypeButton; }
    QPushButton* GetPartsTypeButton() const { return partsTypeButton; }
    QPushButton* GetGlueTypeButton() const { return glueTypeButton; }
    qav::ui::custom::XComboBox* GetScriptCombo() const { return scriptCombo; }
    QPushButton* GetAddScriptButton() const { return addScriptButton; }
    QPushButton* GetDelScriptButton() const { return delScriptButton; }
    QPushButton* GetSaveScriptButton() const { return saveScriptButton; }
    QPushButton* GetRefreshScriptButton() const { return refreshScriptButton; }
    qav::ui::custom::XCodeEdit* GetScriptEdit() const { return scriptEdit; }
    qav::ui::custom::XTabWidget* GetBrandTabWidget() const { return brandTabWidget; }
    const QList<qav::entity::doorwindow::XWindowTypeEntity*>& GetWindowTypeList() const { return windowTypeList; }
    const QList<qav::entity::doorwindow::XWindowTypeScriptEntity*>& GetScriptList() const { return scriptList; }
    qav::entity::doorwindow::XWindowTypeScriptEntity* GetCurrentScript() const;
    const QVector<QString>& GetSelectedNames() const { return selectedNames; }

public slots:
    void Save() override;
    void Changed() override;

private slots:
    // drawing, basic data, saving
    void OpenglChanged();
    void OpenglEdit();
    void OpenglSelected(const QVector<qav::core::XBaseEntity*>& entities);
    void OpenglWidgetResized();
    void AnButtonState(qav::ui::custom::XAnButton::AnState state);
    void CurCoordinate(const QVector3D& point);
    void OnPelDelEntity(const QVector<qav::core::XBaseEntity*>& entities);
    void OnOpenSubWindowTypeView(const QString& id);
    // An edit of the basic data, named by the edited property.
    void OnStringEditTextEdited(const QString& property, const QVariant& value);
    // A toggle of one of the two symmetry buttons.
    void OnIsSymmetricToggled(bool symmetricButton, bool checked);
    void ShowTypeActivated(int index);
    // parameters and formulas
    void AddParam();
    void DelParam(const QList<QVariant>& ids);
    void PagingParam();
    void PropertyParam(const QString& id, const QString& propertyName, const QVariant& value);
    void AddFormula();
    void DelFormula(const QList<QVariant>& ids);
    void PagingFormula();
    void PropertyFormula(const QString& id, const QString& propertyName, const QVariant& value);
    void ExtendFormula(const QString& text);
    void AreaFormulaChanged(const QVariant& value);
    void SpecsFormulaChanged(const QVariant& value);
    // The area and specs formula boxes show what the type holds.
    void ShowAreaAndSpecsFormulas();
    void AreaSpecsFormulaTestClicked(bool checked = false);
    void FormulaSearch(const QString& id, qav::ui::custom::XLineEdit* editor, const QString& text);
    void FormulaSearchChanged(const QString& id, qav::ui::custom::XLineEdit* editor, const QString& text);
    void OnAuxiliaryFunctionCurrentChanged(int index);
    void OnFormulaAndParamRefresh();
    void OnFormulaResult(const QString& formula, int sort, const QVariant& value);
    void OnWtParamChanged(qav::core::XInfo& info);
    // scripts and default material types
    void OnDefScriptActivated(int index = 0);
    void OnDefScriptNameChanged(const QString& text);
    void OnAddScriptBtnClicked(bool checked = false);
    void OnDelScriptBtnClicked(bool checked = false);
    void OnSaveScriptBtnClicked(bool checked = false);
    void OnReplaceScriptBtnClicked(bool checked = false);
    void OnRefreshScriptBtnClicked(bool checked = false);
    void OnWindowTypeScriptContentEdited(const QVariant& value);
    void OnWindowTypeScriptFind(const QString& text);
    void OnWindowTypeScriptReplace(const QString& find, const QString& replacement);
    void OnDefMaterialGroupBtnClicked(int row);
    // semi-finished products
    void AddSemiFinished();
    void DelSemiFinished(const QList<QVariant>& ids);
    void PagingSemiFinished();
    void PropertySemiFinished(const QString& id, const QString& propertyName, const QVariant& value);
    void ExtendFormulaSemiFinished(const QString& text);
    void OnSemiFinishedOperation(const QString& text, const QList<QVariant>& ids);
    void PagingSemiFinishedMaterial(const QString& semiFinishedId);
    void DelSemiFinishedOfMaterial(const QList<QVariant>& ids);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Left for forms without a design widget (the ribbon's tests build such forms).
    bool isShowPelName = false;
    bool isEditMaterial = false;

private:
    void BuildBasicPage();
    void BuildFormulaPage();
    void BuildMaterialPage();
    void BuildScriptPage();
    // The other window types by brand and series; once, when its tab is first shown.
    void BuildCatalogue();
    void LoadScripts();
    void ApplyDefaultMaterialTypes();
    void SetSplitterSizes(bool hidden);
    void RefreshPropertyDockAll();
    // A question titled "提示" with "确定" and "取消"; true only for the first.
    bool AskYes(const QString& text);
    void ShowResult(const QString& title, const QString& text);
    void Report(qav::core::XInfo& info);
    void Report(const QString& text);
    void MarkScriptsUnsaved(bool unsaved);
    // Writes the enterprise's scripts; false (reported, the marker kept) when the database refused.
    bool SaveScripts();
    // Writes the design's picture as the type's thumbnail; false when it could not be written.
    bool WriteThumbnail();
    QLabel* DefaultTypeLabel(int row) const;
    qav::entity::produce::XSemiFinishedEntity* FindSemiFinished(const QString& id) const;
    // The window type's own placed materials that are not deleted, in element order.
    QList<qav::core::XOpenglMaterialBaseEntity*> DirectMaterials() const;
    QList<qav::core::XBaseEntity*> LiveElements() const;
    QString ParamLabel(int index) const;

    QHBoxLayout* mainLayout = nullptr;
    QSplitter* splitter = nullptr;
    qav::ui::custom::XOpenglEs20Widget* designWidget = nullptr;
    // The save point in the design view's undo history, and whether anything outside that history
    // changed since the save: undoing back to the save point unmarks the view only when nothing did.
    quint64 savedOperationMark = 0;
    quint64 seenOperationMark = 0;
    bool isChangedBesidesHistory = false;
    qav::ui::custom::XAnButton* panelButton = nullptr;
    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    QWidget* basicPage = nullptr;
    QGridLayout* basicLayout = nullptr;
    QLabel* seriesLabel = nullptr;
    QLabel* showTypeLabel = nullptr;
    qav::ui::custom::XComboBox* showTypeCombo = nullptr;
    qav::ui::custom::XStringEditWidget* nameEdit = nullptr;
    qav::ui::custom::XStringEditWidget* codeEdit = nullptr;
    QRadioButton* symmetricRadio = nullptr;
    QRadioButton* asymmetricRadio = nullptr;
    qav::ui::custom::XStringEditWidget* leftTitleEdit = nullptr;
    qav::ui::custom::XStringEditWidget* rightTitleEdit = nullptr;
    QLabel* remarkLabel = nullptr;
    qav::ui::custom::XTextEdit* remarkEdit = nullptr;
    qav::ui::custom::XEnhanceTableWidget* paramTable = nullptr;
    QWidget* formulaPage = nullptr;
    QVBoxLayout* formulaLayout = nullptr;
    QColumnView* auxiliaryView = nullptr;
    QHBoxLayout* areaSpecsLayout = nullptr;
    QLabel* areaFormulaLabel = nullptr;
    qav::ui::custom::XLineEdit* areaFormulaEdit = nullptr;
    QLabel* specsFormulaLabel = nullptr;
    qav::ui::custom::XLineEdit* specsFormulaEdit = nullptr;
    QPushButton* formulaTestButton = nullptr;
    qav::ui::custom::XEnhanceTableWidget* formulaTable = nullptr;
    QWidget* materialPage = nullptr;
    QVBoxLayout* materialLayout = nullptr;
    QGroupBox* defaultMaterialGroup = nullptr;
    QGridLayout* defaultMaterialLayout = nullptr;
    QLabel* lineTypeLabel = nullptr;
    QPushButton* lineTypeButton = nullptr;
    QLabel* slabTypeLabel = nullptr;
    QPushButton* slabTypeButton = nullptr;
    QLabel* partsTypeLabel = nullptr;
    QPushButton* partsTypeButton = nullptr;
    QLabel* glueTypeLabel = nullptr;
    QPushButton* glueTypeButton = nullptr;
    qav::ui::custom::XEnhanceTableWidget* semiFinishedTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* semiFinishedMaterialTable = nullptr;
    QWidget* scriptPage = nullptr;
    QVBoxLayout* scriptLayout = nullptr;
    QGroupBox* scriptGroup = nullptr;
    QGridLayout* scriptGridLayout = nullptr;
    qav::ui::custom::XComboBox* scriptCombo = nullptr;
    QPushButton* addScriptButton = nullptr;
    QPushButton* delScriptButton = nullptr;
    QPushButton* saveScriptButton = nullptr;
    QPushButton* replaceScriptButton = nullptr;
    QPushButton* refreshScriptButton = nullptr;
    qav::ui::custom::XCodeEdit* scriptEdit = nullptr;
    std::unique_ptr<qav::ui::dialog::XReplaceTextDialog> replaceDialog; // no parent: owned here
    QWidget* subWindowTypePage = nullptr;
    QVBoxLayout* subWindowTypeLayout = nullptr;
    qav::ui::custom::XTabWidget* brandTabWidget = nullptr;

    // The series owns the window type once it is linked; without a series the view owns it.
    std::unique_ptr<qav::entity::doorwindow::XSeriesEntity> series;
    std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> ownWindowType;
    qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr;
    QString seriesId;
    QVector<QString> selectedNames;
    QList<qav::entity::doorwindow::XWindowTypeEntity*> windowTypeList;       // owned
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> subWindowTypeList; // owned
    QList<qav::entity::doorwindow::XWindowTypeScriptEntity*> scriptList;     // owned
    QString formulaSearchText;
    int formulaSearchLength = 0;
    QString curPropertyName;
    bool scriptsUnsaved = false;
    bool isCatalogueBuilt = false;
};

} // namespace qav::ui::view
