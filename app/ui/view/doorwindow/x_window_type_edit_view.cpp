// The window-type editor view: construction, layout, events and the ribbon's questions.
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_ilim_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_replace_text_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/service/x_result.h"
#include "ui/dockwidget/x_base_dockwidget.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "x_application.h"
#include <QColumnView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>
#include <limits>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableScreen;

namespace {
// Builds the editor for one window type: a drawing widget on the left, and on the right tabs for
// basic data, formulas, materials, scripts and a catalogue of the other types. Construction just
// takes the window type; InitUiAndData places it in its series, loads the lists, creates the
// drawing widget and then the pages. Signals from the drawing, the tables and the fields lead to
// the view's slots, and messages leave through SendCommandMsg. The drawing widget, the lists and
// the window type are shared by nearly all methods, so the destructor takes them down in a set
// order.
constexpr int SETTING_PANEL_HIDDEN = 81;
QString Tr(int id)
{
    return XLanguage::Tr(id);
}
} // namespace

// Carries no window type; InitUiAndData refuses to open as long as windowType is null.
XWindowTypeEditView::XWindowTypeEditView(QWidget* parent) : XBaseView(306, parent)
{
    SetHelpType(59);
    SetSavePrivilegesTypeList({305});
}

// Takes ownership: ownWindowType holds the object until InitUiAndData may pass it to the series,
// while windowType remains the plain pointer the rest of the view works with. A null argument is
// accepted here and leaves the series id and entity id unset.
XWindowTypeEditView::XWindowTypeEditView(XWindowTypeEntity* windowType, QWidget* parent)
    : XBaseView(306, parent), ownWindowType(windowType), windowType(windowType)
{
    if (windowType) {
        seriesId = windowType->GetSeriesId();
        SetEntityId(windowType->GetId());
    }
    SetHelpType(59);
    SetSavePrivilegesTypeList({305});
}

XWindowTypeEditView::~XWindowTypeEditView()
{
    // The widget draws the window type: it goes before the window type does.
    delete designWidget;
    // Methods that test designWidget, such as the event filter and the state questions, see null
    // from here on. The lists are freed after the widget as well, because it was handed the window
    // types, the sub window types and a script from them.
    designWidget = nullptr;
    qDeleteAll(windowTypeList);
    windowTypeList.clear();
    qDeleteAll(subWindowTypeList);
    subWindowTypeList.clear();
    qDeleteAll(scriptList);
    scriptList.clear();
    replaceDialog.reset();
    // The series frees the window type it holds; a window type without a series is freed on its own.
    series.reset();
    ownWindowType.reset();
}

// The steps depend on each other: the basic page reads the series, the script page needs the
// loaded scripts and the drawing widget, and the tables must exist before their first paging. The
// one false return comes before any widget is built, with the error left in info for the caller.
bool XWindowTypeEditView::InitUiAndData(XInfo& info)
{
    if (!windowType) {
        info.Append(10084);
        info.SetError();
        return false;
    }
    SetTitle(Tr(695) + QStringLiteral("[") + windowType->GetName() + QStringLiteral("]"));
    SetEntityId(windowType->GetId());
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    // The application's current enterprise decides which lists are loaded; without one, the view's
    // own enterprise id is used.
    const QString enterpriseId = enterprise ? enterprise->GetId() : GetEnterpriseId();

    // A series that is gone leaves the series label empty; the window type stays the view's own.
    series.reset(seriesId.isEmpty() ? nullptr : qav::service::doorwindow::XSeriesService::GetService().Get(seriesId));
    if (series) {
        series->SetEnterpriseEntity(enterprise);
        // release() gives up the view's ownership in the same step in which the series receives
        // the object, so there is one owner at any time. windowType still points to it and stays
        // valid as long as the series lives.
        series->AppendWindowType(ownWindowType.release());
    }
    // One id for all five reports (20, 40, 60, 80, 100), so that they count as the progress of a
    // single task.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);

    // The window type came loaded with its parameters, goods, elements and sub models.
    windowType->SetIsStartAnimation(true);
    connect(windowType, &XWindowTypeEntity::SendFormulaResult, this, &XWindowTypeEditView::OnFormulaResult);

    // Asks for three properties instead of whole window types: the id and name label the
    // catalogue's pictures, and the series id groups them.
    windowTypeList = qav::service::doorwindow::XWindowTypeService::GetService().GetAllByProperty(
        QStringLiteral("enterprise_id"), QVariant(enterpriseId),
        QList<QString>{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("series_id")});
    // The entry taken out is a separate object that came with the query, so deleting it does not
    // touch windowType. Since takeAt shifts the later entries, the loop ends right after it.
    for (int i = 0; i < windowTypeList.size(); ++i) {
        if (windowTypeList.at(i)->GetId() == windowType->GetId()) {
            delete windowTypeList.takeAt(i);
            break;
        }
    }
    subWindowTypeList = qav::service::doorwindow::XSubWindowTypeService::GetService().GetAllByEnterpriseId(enterpriseId);
    LoadScripts();

    mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    mainLayout->addWidget(splitter);

    designWidget = new qav::ui::custom::XOpenglEs20Widget(windowType, this);
    // Without this the view's eventFilter would not see the mouse entering the drawing, on which
    // OpenglEdit depends.
    designWidget->installEventFilter(this);
    using GL = qav::ui::custom::XOpenglEs20Widget;
    connect(designWidget, &GL::resized, this, &XWindowTypeEditView::OpenglWidgetResized);
    connect(designWidget, &GL::OnCurCoordinate, this, &XWindowTypeEditView::CurCoordinate);
    connect(designWidget, &GL::OnChanged, this, &XWindowTypeEditView::OpenglChanged);
    // Changes announce themselves before the evaluation moves what they bind: the panel follows the evaluation.
    connect(designWidget, &GL::SendEvaluated, this, &XWindowTypeEditView::RefreshPropertyDockAll);
    connect(designWidget, &GL::SendSelected, this, &XWindowTypeEditView::OpenglSelected);
    connect(designWidget, &GL::SendCommandMsg, this, &XBaseView::SendCommandMsg);
    connect(designWidget, &GL::SendInitProgress, this, &XBaseView::SendInitProgress);
    connect(designWidget, &GL::SendFormulaAndParamRefresh, this, &XWindowTypeEditView::OnFormulaAndParamRefresh);
    connect(designWidget, &GL::SendDelEntity, this, &XWindowTypeEditView::OnPelDelEntity);
    connect(designWidget, &GL::SendWtParamChanged, this, &XWindowTypeEditView::OnWtParamChanged);
    connect(designWidget, &GL::SendOpenSubWindowTypeView, this, &XWindowTypeEditView::OnOpenSubWindowTypeView);
    designWidget->BeginWindowTypeProperty();
    qav::ui::custom::XOpenglParam* param = designWidget->GetOpenglParam();
    qav::service::ui::XUiConfigService::GetService().InitOpenglParam(param);
    // Set after InitOpenglParam, so the window type's own show type replaces whatever the
    // configuration put there.
    param->showType = static_cast<int>(windowType->GetShowTypeToEnum());
    splitter->addWidget(designWidget);
    X_LOG_DEBUG << QStringLiteral("视图创建Opengl Widget 完成，已添加到布局中");

    const bool hidden = qav::service::ui::XUiConfigService::GetService().GetBoolVal(SETTING_PANEL_HIDDEN);
    const QColor clear = param->clearColor;
    // The button lies on the drawing as its child, so it takes the inverse of the background
    // colour to stand out: a background of (30, 40, 50) gives (225, 215, 205). The alpha is always
    // 255.
    panelButton = new qav::ui::custom::XAnButton(
        QColor(255 - clear.red(), 255 - clear.green(), 255 - clear.blue(), 255), designWidget);
    // The state is the reverse of the setting: 0 when the panel is hidden, 1 when it is shown.
    panelButton->SetAnState(hidden ? 0 : 1);
    panelButton->resize(20, 20);
    connect(panelButton, &qav::ui::custom::XAnButton::BeginAn, this, &XWindowTypeEditView::AnButtonState);

    tabWidget = new qav::ui::custom::XTabWidget(this);
    // Connected while there are no tabs yet. Adding the first one makes it current and emits
    // currentChanged, so the slot already runs during BuildBasicPage, before that page has its
    // fields and before the other pages exist.
    connect(tabWidget, &QTabWidget::currentChanged, this, &XWindowTypeEditView::OnAuxiliaryFunctionCurrentChanged);
    // The splitter's shares (setting 81) decide the widths, not the panel's contents.
    tabWidget->setMinimumWidth(1);
    designWidget->setMinimumWidth(1);
    // Second in the splitter, behind the drawing. SetSplitterSizes gives its sizes in this order.
    splitter->addWidget(tabWidget);

    BuildBasicPage();
    BuildFormulaPage();
    emit SendInitProgress(taskId, GetTitle(), 40);
    BuildMaterialPage();
    BuildScriptPage();
    subWindowTypePage = new QWidget(tabWidget);
    subWindowTypeLayout = new QVBoxLayout(subWindowTypePage);
    brandTabWidget = new qav::ui::custom::XTabWidget(subWindowTypePage);
    subWindowTypeLayout->addWidget(brandTabWidget);
    tabWidget->addTab(subWindowTypePage, Tr(567));
    emit SendInitProgress(taskId, GetTitle(), 60);

    ApplyDefaultMaterialTypes();
    designWidget->SetWindowTypeList(windowTypeList);
    designWidget->SetSubWindowTypeList(subWindowTypeList);
    emit SendInitProgress(taskId, GetTitle(), 80);
    // The picture catalogue is built when its tab is first shown: reading every thumbnail would
    // make the opening grow with the enterprise's window types.

    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 151});
    // First fill of the three tables; later the same methods run on each table's SendPaging.
    PagingParam();
    PagingFormula();
    PagingSemiFinished();
    SetSplitterSizes(hidden);
    // What was opened is the first save point, unless opening already changed something.
    isChangedBesidesHistory = GetIsChanged();
    savedOperationMark = seenOperationMark = designWidget->GetOperationMark();
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

// Lays the fields out on a grid of four columns, with the parameter table across the full width at
// the bottom. The fields get their starting values before their signals are connected, so filling
// the page does not run the slots meant for the user's edits.
void XWindowTypeEditView::BuildBasicPage()
{
    basicPage = new QWidget(tabWidget);
    basicLayout = new QGridLayout(basicPage);
    tabWidget->addTab(basicPage, Tr(818));
    seriesLabel = new QLabel(Tr(557) + QStringLiteral(":") + (series ? series->GetName() : QString()), basicPage);
    basicLayout->addWidget(seriesLabel, 0, 0, 1, 2);
    showTypeLabel = new QLabel(Tr(168), basicPage);
    basicLayout->addWidget(showTypeLabel, 0, 2, 1, 1);
    showTypeCombo = new qav::ui::custom::XComboBox(basicPage);
    showTypeCombo->addItem(Tr(1032), 0);
    showTypeCombo->addItem(Tr(784), 1);
    showTypeCombo->addItem(Tr(727), 2);
    // findData gives -1 for a show type that is not in the list, and qMax turns that into the
    // first entry. A stored 2 selects the third entry, while a stored 7 would show the first and
    // leave the window type's value as it is.
    showTypeCombo->setCurrentIndex(qMax(0, showTypeCombo->findData(windowType->GetShowType())));
    connect(showTypeCombo, &qav::ui::custom::XComboBox::SendActivated, this, &XWindowTypeEditView::ShowTypeActivated);
    basicLayout->addWidget(showTypeCombo, 0, 3, 1, 1);

    using qav::ui::custom::XStringEditWidget;
    // Creates a captioned field two columns wide and sends its edits to OnStringEditTextEdited
    // under the property's name. The name is captured by copy because the local variable is gone
    // by the time the user types. Fields hold up to 50 characters unless the caller passes another
    // limit, as the name field does.
    auto titled = [this](int caption, const char* property, const QString& value, int row, int column,
                         int maxLength = 50) {
        const QString name = QString::fromLatin1(property);
        auto* edit = new XStringEditWidget(Tr(caption), name, value, 0, maxLength, basicPage);
        connect(edit, &XStringEditWidget::SendTextEdited, this,
                [this, name](const QVariant& text) { OnStringEditTextEdited(name, text); });
        basicLayout->addWidget(edit, row, column, 1, 2);
        return edit;
    };
    nameEdit = titled(45, "name", windowType->GetName(), 1, 0, XWindowTypeEntity::NAME_MAX_LENGTH);
    codeEdit = titled(120, "code", windowType->GetCode(), 1, 2);
    symmetricRadio = new QRadioButton(Tr(1035), basicPage);
    asymmetricRadio = new QRadioButton(Tr(990) + QStringLiteral(":默认右侧"), basicPage);
    (windowType->GetIsSymmetric() ? symmetricRadio : asymmetricRadio)->setChecked(true);
    basicLayout->addWidget(symmetricRadio, 2, 0, 1, 2);
    basicLayout->addWidget(asymmetricRadio, 2, 2, 1, 2);
    // Both buttons are connected because one click emits toggled twice: the button switched off
    // reports false and the one switched on reports true. Going from symmetric to asymmetric
    // therefore calls the slot with (true, false) and with (false, true), in whichever order Qt
    // emits them.
    connect(symmetricRadio, &QRadioButton::toggled, this, [this](bool on) { OnIsSymmetricToggled(true, on); });
    connect(asymmetricRadio, &QRadioButton::toggled, this, [this](bool on) { OnIsSymmetricToggled(false, on); });
    leftTitleEdit = titled(626, "left_symmetric_title", windowType->GetLeftSymmetricTitle(), 3, 0);
    rightTitleEdit = titled(627, "right_symmetric_title", windowType->GetRightSymmetricTitle(), 3, 2);
    // The left and right titles can be edited just for a symmetric type. This sets the state at
    // opening, from the stored value and not from the radio buttons' signals, which did not fire.
    leftTitleEdit->setEnabled(windowType->GetIsSymmetric());
    rightTitleEdit->setEnabled(windowType->GetIsSymmetric());
    remarkLabel = new QLabel(Tr(46), basicPage);
    basicLayout->addWidget(remarkLabel, 4, 0, 1, 4);
    remarkEdit = new qav::ui::custom::XTextEdit(basicPage, windowType->GetRemark(), QStringLiteral("remark"), 0, 200);
    remarkEdit->setMaximumHeight(100);
    connect(remarkEdit, &qav::ui::custom::XTextEdit::TextEdited, this,
            [this](const QVariant& text) { OnStringEditTextEdited(QStringLiteral("remark"), text); });
    basicLayout->addWidget(remarkEdit, 5, 0, 1, 4);

    // The property name of a column arrives in PropertyParam together with the new value. The
    // bounds of def_val are the ends of the float range, so they keep the value storable as a
    // float and put no narrower limit on it, negative numbers included.
    paramTable = new XEnhanceTableWidget(
        basicPage, Tr(149),
        {XTableColumn(Tr(45), QStringLiteral("name"), 1.0, 1, 50),
         XTableColumn(Tr(52) + QStringLiteral("(mm)"), QStringLiteral("def_val"), 1.0,
                      QVariant(static_cast<float>(-std::numeric_limits<float>::max())),
                      QVariant(std::numeric_limits<float>::max())),
         XTableColumn(Tr(46), QStringLiteral("remark"), 2.0, 0, 200)},
        true, true, true, true);
    connect(paramTable, &XEnhanceTableWidget::AddBtnClick, this, &XWindowTypeEditView::AddParam);
    connect(paramTable, &XEnhanceTableWidget::DelBtnClick, this, &XWindowTypeEditView::DelParam);
    connect(paramTable, &XEnhanceTableWidget::SendPaging, this, &XWindowTypeEditView::PagingParam);
    connect(paramTable, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendEdit),
            this, &XWindowTypeEditView::PropertyParam);
    // A refused cell (a formula such as "W/2" typed as a default, which is a number of mm) says why;
    // the stored value stays.
    connect(paramTable, &XEnhanceTableWidget::SendRefusal, this, &XBaseView::SendCommandMsg);
    basicLayout->addWidget(paramTable, 6, 0, 1, 4);
}

// Stacks the column view, the row with the area and specs formulas, and the formula table. The
// stretch factors 1, 0 and 3 leave the middle row at its natural height and share out the rest: of
// 400 spare pixels the column view gets about 100 and the table about 300.
void XWindowTypeEditView::BuildFormulaPage()
{
    formulaPage = new QWidget(tabWidget);
    formulaLayout = new QVBoxLayout(formulaPage);
    tabWidget->addTab(formulaPage, Tr(53));
    auxiliaryView = new QColumnView(formulaPage);
    auxiliaryView->setColumnWidths({100, 100, 100});
    formulaLayout->addWidget(auxiliaryView, 1);
    areaSpecsLayout = new QHBoxLayout();
    areaFormulaLabel = new QLabel(Tr(268) + QStringLiteral("(m²)"), formulaPage);
    areaFormulaEdit = new qav::ui::custom::XLineEdit(formulaPage, windowType->GetAreaFormula(),
                                                     QStringLiteral("area_formula"), 0, 200, false);
    specsFormulaLabel = new QLabel(Tr(595) + QStringLiteral("(mm)"), formulaPage);
    specsFormulaEdit = new qav::ui::custom::XLineEdit(formulaPage, windowType->GetSpecsFormula(),
                                                      QStringLiteral("specs_formula"), 0, 200, false);
    formulaTestButton = new QPushButton(Tr(269), formulaPage);
    // The factors 1, 3, 1, 3 and 2 add up to 10, so in a row 500 pixels wide each label gets about
    // 50, each edit about 150 and the button about 100, as far as their minimum sizes allow.
    areaSpecsLayout->addWidget(areaFormulaLabel, 1);
    areaSpecsLayout->addWidget(areaFormulaEdit, 3);
    areaSpecsLayout->addWidget(specsFormulaLabel, 1);
    areaSpecsLayout->addWidget(specsFormulaEdit, 3);
    areaSpecsLayout->addWidget(formulaTestButton, 2);
    // The row was created without a parent; adding it here hands it to formulaLayout, which frees
    // it with the page.
    formulaLayout->addLayout(areaSpecsLayout, 0);
    // These two formulas belong to the window type itself and have a slot each, whereas the
    // table's edits share PropertyFormula, which is told the row and the property.
    connect(areaFormulaEdit, &qav::ui::custom::XLineEdit::TextEdited, this, &XWindowTypeEditView::AreaFormulaChanged);
    connect(specsFormulaEdit, &qav::ui::custom::XLineEdit::TextEdited, this, &XWindowTypeEditView::SpecsFormulaChanged);
    connect(formulaTestButton, &QPushButton::clicked, this, &XWindowTypeEditView::AreaSpecsFormulaTestClicked);

    formulaTable = new XEnhanceTableWidget(
        formulaPage, Tr(150),
        {XTableColumn(Tr(53), QStringLiteral("c"), 2.0, 1, 200),
         XTableColumn(Tr(154), QStringLiteral("s"), 0.5, 0, 100000),
         XTableColumn(Tr(46), QStringLiteral("b"), 1.0, 0, 200)},
        true, true, true, true, 5, qav::ui::custom::PagingBtnStyle(1), qav::ui::custom::PagingBtnForm(2),
        QList<qav::ui::custom::XTableExtfun*>{new qav::ui::custom::XTableExtfun(XLanguage::Tr({76, 490}))}, QList<QString>(),
        QList<XTableScreen>{XTableScreen(Tr(105), QStringLiteral("formula"), QVariant::String, true)}, true);
    using E = XEnhanceTableWidget;
    connect(formulaTable, &E::AddBtnClick, this, &XWindowTypeEditView::AddFormula);
    connect(formulaTable, &E::DelBtnClick, this, &XWindowTypeEditView::DelFormula);
    connect(formulaTable, &E::SendPaging, this, &XWindowTypeEditView::PagingFormula);
    // The signal is overloaded, so qOverload has to name the variant with id, property and value;
    // the same goes for the other tables' edit and extend signals.
    connect(formulaTable, qOverload<const QString&, const QString&, const QVariant&>(&E::SendEdit), this,
            &XWindowTypeEditView::PropertyFormula);
    connect(formulaTable, &E::SendInputPrompt, this, &XWindowTypeEditView::FormulaSearch);
    connect(formulaTable, &E::SendPromptChanged, this, &XWindowTypeEditView::FormulaSearchChanged);
    connect(formulaTable, qOverload<const QString&>(&E::SendExtendBtn), this, &XWindowTypeEditView::ExtendFormula);
    formulaLayout->addWidget(formulaTable, 3);
}

// Shows the default material types on top, then the semi-finished goods and below them a table of
// materials. Both tables are created empty; PagingSemiFinished runs at the end of InitUiAndData.
void XWindowTypeEditView::BuildMaterialPage()
{
    materialPage = new QWidget(tabWidget);
    materialLayout = new QVBoxLayout(materialPage);
    tabWidget->addTab(materialPage, Tr(104));
    defaultMaterialGroup = new QGroupBox(Tr(347), materialPage);
    defaultMaterialLayout = new QGridLayout(defaultMaterialGroup);
    // label and button are references to the view's own pointer members, so the loop below stores
    // the created widgets in the members and not in copies.
    struct Row
    {
        int caption;
        QLabel*& label;
        QPushButton*& button;
        int row, column;
    };
    // The order of the entries matters beyond the layout: an entry's position is the number
    // OnDefMaterialGroupBtnClicked receives, 0 for line, 1 for slab, 2 for parts and 3 for glue.
    // Moving an entry changes which material type its button stands for.
    const Row rows[] = {{121, lineTypeLabel, lineTypeButton, 0, 0},
                        {122, slabTypeLabel, slabTypeButton, 0, 2},
                        {1161, partsTypeLabel, partsTypeButton, 1, 0},
                        {124, glueTypeLabel, glueTypeButton, 1, 2}};
    int index = 0;
    for (const Row& row : rows) {
        // Starts with the caption Tr(301) for every type; ApplyDefaultMaterialTypes runs later in
        // InitUiAndData, once all pages exist.
        row.label = new QLabel(Tr(row.caption) + QStringLiteral(":") + Tr(301), defaultMaterialGroup);
        row.button = new QPushButton(Tr(23), defaultMaterialGroup);
        row.button->setMaximumWidth(60);
        defaultMaterialLayout->addWidget(row.label, row.row, row.column);
        defaultMaterialLayout->addWidget(row.button, row.row, row.column + 1);
        // index is captured by value, so each button keeps its own number; a reference would point
        // to a local variable that no longer exists when the button is clicked.
        connect(row.button, &QPushButton::clicked, this, [this, index] { OnDefMaterialGroupBtnClicked(index); });
        ++index;
    }
    materialLayout->addWidget(defaultMaterialGroup);

    // The first column has no property name; the other four name the property that
    // PropertySemiFinished gets with an edit. The three texts in the list are the captions of the
    // row buttons, whose clicks go to OnSemiFinishedOperation.
    semiFinishedTable = new XEnhanceTableWidget(
        materialPage, Tr(791),
        {XTableColumn(Tr(47), 1.0), XTableColumn(Tr(45), QStringLiteral("name"), 1.0, 0, 50),
         XTableColumn(Tr(595), QStringLiteral("specs_formula"), 2.0, 0, 200),
         XTableColumn(XLanguage::Tr({1035, 47}), QStringLiteral("symmetric_type"), 1.0),
         XTableColumn(XLanguage::Tr({104, 588}), QStringLiteral("is_material_locking"), 1.0)},
        true, true, true, QList<qav::ui::custom::XTableExtfun*>{new qav::ui::custom::XTableExtfun(Tr(152))},
        QList<QString>{Tr(1289), Tr(473), Tr(1290)}, QList<XTableScreen>(), true);
    using E = XEnhanceTableWidget;
    connect(semiFinishedTable, &E::AddBtnClick, this, &XWindowTypeEditView::AddSemiFinished);
    connect(semiFinishedTable, &E::DelBtnClick, this, &XWindowTypeEditView::DelSemiFinished);
    connect(semiFinishedTable, &E::SendPaging, this, &XWindowTypeEditView::PagingSemiFinished);
    connect(semiFinishedTable, qOverload<const QString&, const QString&, const QVariant&>(&E::SendChange), this,
            &XWindowTypeEditView::PropertySemiFinished);
    connect(semiFinishedTable, qOverload<const QString&>(&E::SendExtendBtn), this,
            &XWindowTypeEditView::ExtendFormulaSemiFinished);
    connect(semiFinishedTable, &E::OperationBtnClicked, this, &XWindowTypeEditView::OnSemiFinishedOperation);
    materialLayout->addWidget(semiFinishedTable);
    semiFinishedMaterialTable = new XEnhanceTableWidget(
        materialPage, Tr(1291), {XTableColumn(Tr(237), 1.5), XTableColumn(Tr(561), 0.8), XTableColumn(Tr(381), 0.8)},
        true, false, true, true);
    connect(semiFinishedMaterialTable, &E::DelBtnClick, this, &XWindowTypeEditView::DelSemiFinishedOfMaterial);
    materialLayout->addWidget(semiFinishedMaterialTable);
    // The expanding spacer takes up spare height, so the group and the tables are not pulled apart
    // on a tall panel.
    materialLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Fills the script list, picks the script to start with, shows its text and hands it to the
// drawing widget. It therefore needs LoadScripts and the creation of designWidget to have run
// before. With no scripts at all the editor opens empty and the drawing widget is given none.
void XWindowTypeEditView::BuildScriptPage()
{
    scriptPage = new QWidget(tabWidget);
    scriptLayout = new QVBoxLayout(scriptPage);
    tabWidget->addTab(scriptPage, Tr(1251));
    scriptGroup = new QGroupBox(Tr(1250), scriptPage);
    scriptGridLayout = new QGridLayout(scriptGroup);
    scriptLayout->addWidget(scriptGroup);
    scriptCombo = new qav::ui::custom::XComboBox(scriptGroup);
    scriptCombo->setEditable(true);
    qav::entity::doorwindow::XWindowTypeScriptEntity* current = nullptr;
    // The configured default wins if it is among the loaded scripts; otherwise the first script is
    // taken. With scripts A, B and C and a default of B, B opens; if the default names a script
    // that is gone, A opens.
    const QString defaultId = qav::service::ui::XUiConfigService::GetService().GetStrVal(344);
    for (auto* script : scriptList) {
        scriptCombo->addItem(script->GetName(), script->GetId());
        if (!current && script->GetId() == defaultId)
            current = script;
    }
    if (!current && !scriptList.isEmpty())
        current = scriptList.first();
    scriptGridLayout->addWidget(scriptCombo, 0, 0);
    // Holds the addresses of the view's button members, so the loop can create each button and
    // store it in its member. The order here is the order on screen.
    const std::pair<int, QPushButton**> buttons[] = {{76, &addScriptButton},
                                                      {77, &delScriptButton},
                                                      {41, &saveScriptButton},
                                                      {420, &replaceScriptButton},
                                                      {666, &refreshScriptButton}};
    // Column 0 belongs to the combo box, so the five buttons take columns 1 to 5.
    int column = 1;
    for (const auto& button : buttons) {
        *button.second = new QPushButton(Tr(button.first), scriptGroup);
        (*button.second)->setMaximumWidth(60);
        scriptGridLayout->addWidget(*button.second, 0, column++);
    }
    scriptEdit = new qav::ui::custom::XCodeEdit(scriptGroup, current ? current->GetContent() : QString(),
                                                QStringLiteral("content"), 0, 999999);
    scriptEdit->setTabStopDistance(20);
    scriptEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Six columns wide to match the row above, one combo box and five buttons; another button
    // there needs a wider span here.
    scriptGridLayout->addWidget(scriptEdit, 1, 0, 1, 6);
    if (current) {
        designWidget->SetWindowTypeScript(current);
        scriptCombo->setCurrentIndex(scriptCombo->findData(current->GetId()));
    }
    // Created without a parent widget, so the view's owning pointer frees it. It is not modal and
    // stays on top, which lets the user go on working in the script while the dialog is open.
    replaceDialog = std::make_unique<qav::ui::dialog::XReplaceTextDialog>();
    replaceDialog->setModal(false);
    replaceDialog->setWindowFlags(replaceDialog->windowFlags() | Qt::WindowStaysOnTopHint);

    using C = qav::ui::custom::XComboBox;
    // Connected after the combo box has been filled and set. In an editable box, filling and
    // selecting change the edit text, and editTextChanged would otherwise run
    // OnDefScriptNameChanged without the user having renamed anything.
    connect(scriptCombo, &C::SendActivated, this, &XWindowTypeEditView::OnDefScriptActivated);
    connect(scriptCombo, &QComboBox::editTextChanged, this, &XWindowTypeEditView::OnDefScriptNameChanged);
    connect(addScriptButton, &QPushButton::clicked, this, &XWindowTypeEditView::OnAddScriptBtnClicked);
    connect(delScriptButton, &QPushButton::clicked, this, &XWindowTypeEditView::OnDelScriptBtnClicked);
    connect(saveScriptButton, &QPushButton::clicked, this, &XWindowTypeEditView::OnSaveScriptBtnClicked);
    connect(replaceScriptButton, &QPushButton::clicked, this, &XWindowTypeEditView::OnReplaceScriptBtnClicked);
    connect(refreshScriptButton, &QPushButton::clicked, this, &XWindowTypeEditView::OnRefreshScriptBtnClicked);
    connect(scriptEdit, &qav::ui::custom::XCodeEdit::TextUserEdited, this,
            &XWindowTypeEditView::OnWindowTypeScriptContentEdited);
    connect(replaceDialog.get(), &qav::ui::dialog::XReplaceTextDialog::SendFind, this,
            &XWindowTypeEditView::OnWindowTypeScriptFind);
    connect(replaceDialog.get(), &qav::ui::dialog::XReplaceTextDialog::SendReplace, this,
            &XWindowTypeEditView::OnWindowTypeScriptReplace);
}

// The other window types by brand and series, brandless series under "其它" last; the edited type
// is not among them (it was taken out of the list).
void XWindowTypeEditView::BuildCatalogue()
{
    if (isCatalogueBuilt)
        return;
    // Set before the checks below, so the work is attempted once per view, even if there turns out
    // to be nothing to show.
    isCatalogueBuilt = true;
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise || enterprise->GetSeriesList().isEmpty())
        return;
    QMultiHash<QString, XWindowTypeEntity*> typesBySeries;
    // Walking backwards cancels out the hash's order: for types A, B and C of one series the
    // inserts run C, B, A, and values() then gives A, B, C as in the list.
    for (auto it = windowTypeList.crbegin(); it != windowTypeList.crend(); ++it)
        typesBySeries.insert((*it)->GetSeriesId(), *it); // values() of a key come last-inserted first
    qav::core::XResult<qav::entity::doorwindow::XDoorWindowBrandEntity> brands;
    qav::service::doorwindow::XDoorWindowBrandService::GetService().GetAll(
        QStringLiteral("enterprise_id"), QVariant(enterprise->GetId()), brands);
    // Adds one tab for a brand and inside it a page for each series that has window types. The
    // brand's tab is created with the first such series, so a brand whose series are all empty
    // gets no tab. With two series holding 3 and 0 types, the brand shows a single page with 3
    // pictures.
    auto addBrand = [&](const QString& brandId, const QString& title) {
        qav::ui::custom::XTabWidget* brandTab = nullptr;
        for (auto* one : enterprise->GetSeriesList()) {
            if (one->GetBrandId() != brandId)
                continue;
            const QList<XWindowTypeEntity*> types = typesBySeries.values(one->GetId());
            if (types.isEmpty())
                continue;
            if (!brandTab) {
                brandTab = new qav::ui::custom::XTabWidget(brandTabWidget);
                brandTabWidget->addTab(brandTab, title);
            }
            auto* page = new QWidget(brandTab);
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* images = new qav::ui::custom::XImageListView(false, false, false, false, page);
            // Items can be dragged out of the list, with windowTypeId as the key of the drag data;
            // the item's id is the window type's id.
            images->SetIsDrag(true);
            images->SetDragKey(QStringLiteral("windowTypeId"));
            images->SetImageSize(QSize(100, 80));
            QVector<qav::core::XILIM_Data> items;
            for (XWindowTypeEntity* type : types) {
                qav::core::XILIM_Data item;
                item.id = type->GetId();
                item.text = type->GetName();
                // Loads the picture file if the window type has one and falls back to the shared
                // default picture otherwise. This file access for each type is what makes the
                // catalogue costly to build.
                item.pixmap = type->GetExists() ? QPixmap(type->GetPath()) : XWindowTypeEntity::GetDefPixmap();
                items.append(item);
            }
            images->UpdateAll(items);
            layout->addWidget(images);
            brandTab->addTab(page, one->GetName());
        }
    };
    // A series is matched by its exact brand id, so it appears under a brand loaded here or, if it
    // holds NULL_STRING, under the last tab.
    for (auto* brand : brands.list)
        addBrand(brand->GetId(), brand->GetName());
    addBrand(qav::core::NULL_STRING, Tr(515));
}

// Sets the widths of the drawing and the panel. QSplitter treats the numbers as shares of the
// space it has, so {1, 0} gives the drawing everything and collapses the panel. Shown, a view 1000
// pixels wide is split into 600 and 400. Does nothing before InitUiAndData has made the splitter.
void XWindowTypeEditView::SetSplitterSizes(bool hidden)
{
    if (!splitter)
        return;
    if (hidden)
        splitter->setSizes({1, 0});
    else
        splitter->setSizes({static_cast<int>(width() * 0.6), static_cast<int>(width() * 0.4)});
}

// Reads the setting again and applies the shares on each resize, so a splitter position the user
// dragged lasts until the view next changes size.
void XWindowTypeEditView::resizeEvent(QResizeEvent*)
{
    SetSplitterSizes(qav::service::ui::XUiConfigService::GetService().GetBoolVal(SETTING_PANEL_HIDDEN));
}

// Passes the drawing widget's texture limit to the application each time the view is shown, so the
// value there comes from the editor shown last. Before the widget exists there is nothing to pass
// on.
void XWindowTypeEditView::showEvent(QShowEvent* event)
{
    XBaseView::showEvent(event);
    if (designWidget)
        qav::X_APPLICATION.SetMaxTextureSize(designWidget->GetMaxTextureSize());
}

// Reacts to the mouse entering the drawing but does not consume the event: the base class decides,
// and the widget still gets its own Enter event.
bool XWindowTypeEditView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == designWidget && event->type() == QEvent::Enter)
        OpenglEdit();
    return XBaseView::eventFilter(watched, event);
}

// The index passed by the signal is not used; the value comes from the selected entry's data. The
// window type is set first because the drawing parameter is derived from it, and the buffer is
// updated last so that it is rebuilt with the new show type.
void XWindowTypeEditView::ShowTypeActivated(int)
{
    windowType->SetShowType(showTypeCombo->currentData().toInt());
    designWidget->GetOpenglParam()->showType = static_cast<int>(windowType->GetShowTypeToEnum());
    Changed();
    designWidget->UpdateBuffer();
}

// The code is the number of an XOpenGLState value and is cast without a range check, so callers
// must pass a value of that enumeration. Without a drawing widget the call is ignored.
void XWindowTypeEditView::StateSwitch(int code)
{
    if (designWidget)
        designWidget->StateSwitch(static_cast<qav::core::XOpenGLState>(code));
}

// The drawing widget holds the current state; the view's own member answers just while there is no
// widget. GetIsShowPelName follows the same rule.
bool XWindowTypeEditView::GetIsEditMaterial() const
{
    return designWidget ? designWidget->GetIsEditMaterial() : isEditMaterial;
}

bool XWindowTypeEditView::GetIsShowPelName() const
{
    return designWidget ? designWidget->GetIsShowPelName() : isShowPelName;
}

// Sends the message on as it stands, including an error mark the caller has set.
void XWindowTypeEditView::Report(XInfo& info)
{
    emit SendCommandMsg(info);
}

// Wraps plain text in a message without marking it as an error; callers with a failure to report
// use the overload that takes an XInfo.
void XWindowTypeEditView::Report(const QString& text)
{
    XInfo info(text);
    emit SendCommandMsg(info);
}

} // namespace qav::ui::view
