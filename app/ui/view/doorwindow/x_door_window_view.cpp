// The view of one door/window instance.
#include "ui/view/doorwindow/x_door_window_view.h"
#include "ui/view/doorwindow/x_thumbnail_region.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "ui/dialog/material/x_set_formula_material_dialog.h"
#include "x_application.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XDoorWindowImgEntity;
using qav::entity::doorwindow::XDoorWindowParamValueEntity;
using qav::entity::doorwindow::XDoorWindowProposeParamValueEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeParamEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XOpenglImageWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;
using qav::ui::custom::XTextEdit;

namespace qav::ui::view {

namespace {

// The largest finite single-precision value: the range of a parameter editor.
constexpr double PARAM_LIMIT = double(std::numeric_limits<float>::max());

// Lets the code below use plain numbers, including those held in lists, where the language lookup
// wants its own enumeration type.
QString Tr(int id)
{
    return XLanguage::Tr(qav::core::XLanguageContentType(id));
}
QString Labelled(int id)
{
    return Tr(id) + QStringLiteral(":");
}
// Puts the text of id 365 in brackets behind a title. The quantity labels and the quantity column
// share it, so they read alike.
QString Frames(const QString& title)
{
    return title + QStringLiteral("(") + Tr(365) + QStringLiteral(")");
}

} // namespace

// A null instance is accepted and gives an empty entity id; InitUiAndData then refuses to start.
XDoorWindowView::XDoorWindowView(XDoorWindowEntity* instance, QWidget* parent)
    : XBaseView(112, instance ? instance->GetId() : QString(), parent)
    , doorWindowEntity(instance)
    , doorWindowService(&qav::service::doorwindow::XDoorWindowService::GetService())
    , engineeringService(&qav::service::customer::XEngineeringService::GetService())
    , windowTypeParamService(&qav::service::doorwindow::XWindowTypeParamService::GetService())
    , windowTypeService(&qav::service::doorwindow::XWindowTypeService::GetService())
    , doorWindowParamValueService(&qav::service::doorwindow::XDoorWindowParamValueService::GetService())
    , processDrawService(&qav::service::produce::XProcessDrawService::GetService())
    , processDrawImgService(&qav::service::produce::XProcessDrawImgService::GetService())
    , materialParamService(&qav::service::material::XMaterialParamService::GetService())
    , doorWindowProposeParamValueService(&qav::service::doorwindow::XDoorWindowProposeParamValueService::GetService())
    , projectParamService(&qav::service::produce::XProjectParamService::GetService())
    , projectService(&qav::service::customer::XProjectService::GetService())
    , doorWindowImgService(&qav::service::doorwindow::XDoorWindowImgService::GetService())
    , seriesService(&qav::service::doorwindow::XSeriesService::GetService())
    , batchService(&qav::service::produce::XBatchService::GetService())
    , processDrawParamValueService(&qav::service::produce::XProcessDrawParamValueService::GetService())
    , polylineRegionTypeService(&qav::service::doorwindow::XPolylineRegionTypeService::GetService())
{
    SetHelpType(61);
    SetSavePrivilegesTypeList({106});
}

XDoorWindowView::~XDoorWindowView()
{
    // The picture refers to the instance's images and window type: it goes before them.
    delete imageWidget;
    imageWidget = nullptr;
    // The project is set only if LoadModel found a job and attached the instance to it. In all
    // other cases the view is still the sole owner and deletes the instance itself.
    if (projectEntity)
        delete projectEntity; // the job inside holds the instance
    else
        delete doorWindowEntity;
}

// Works for both the instance's own sizes and its proposed ones, since both kinds carry a window
// type parameter id. It returns the stored object, not a copy, so calling SetValue on the result
// edits the instance. Null means that the instance has no value for that parameter yet.
template <typename List> typename List::value_type XDoorWindowView::FindValue(const List& list, const QString& paramId)
{
    for (auto* value : list) {
        if (value->GetWindowTypeParamId() == paramId)
            return value;
    }
    return nullptr;
}

bool XDoorWindowView::LoadModel(XInfo& info)
{
    // The project with the instance's job, its materials and parameters; the chain instance -> job
    // -> project -> enterprise is what the evaluation walks to reach the project's parameters.
    projectEntity = projectService->QueryParamAndParent(
        doorWindowEntity->GetEngineeringId(), QStringLiteral("e_p"),
        qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
    // Resetting the pointer matters as much as the delete: the instance is not attached yet, and
    // the destructor must see a null project to free it.
    if (!projectEntity || projectEntity->GetEngineeringList().isEmpty()) {
        delete projectEntity;
        projectEntity = nullptr;
        info.Append(10074);
        info.SetError();
        return false;
    }
    projectEntity->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // The job owns the instance from this line on. The attachment also has to come before the
    // evaluation in InitUiAndData, which climbs from the instance to the project's parameters.
    projectEntity->GetEngineeringList().first()->AppendDoorWindow(doorWindowEntity);

    X_LOG_DEBUG << QStringLiteral("填充实例模型数据--开始");
    doorWindowService->QueryParam(
        {doorWindowEntity},
        qav::core::XBeanTool::InitLoadMap({QStringLiteral("dwpd"), QStringLiteral("pdb"), QStringLiteral("pdp"),
                                           QStringLiteral("pdi"), QStringLiteral("dwi"), QStringLiteral("dwpv"),
                                           QStringLiteral("dwppv"), QStringLiteral("rms"), QStringLiteral("ams"),
                                           QStringLiteral("wt"), QStringLiteral("wts"), QStringLiteral("wtp"),
                                           QStringLiteral("pel"), QStringLiteral("subWt")}));
    X_LOG_DEBUG << QStringLiteral("填充实例模型数据--结束");
    // The window type is held by the loaded instance and only borrowed here. Nearly every other
    // method uses the pointer unchecked, which works because InitUiAndData stops when it is null.
    windowType = doorWindowEntity->GetWindowTypeEntity();
    if (!windowType) {
        info.Append(10084);
        info.SetError();
        return false;
    }
    return true;
}

// The order is load, evaluate, build the widgets, show the result, then store a new picture.
// Evaluation needs the loaded parents, and showing its result needs the labels and the picture
// that BuildLayout makes, so the outcome waits in a local variable in between.
bool XDoorWindowView::InitUiAndData(XInfo& info)
{
    if (!doorWindowEntity) {
        info.Append(10064);
        return false;
    }
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    // The instance's own title is not set until the model is loaded, so the first progress
    // messages carry a fixed text.
    emit SendInitProgress(taskId, QStringLiteral("实例视图"), 20);
    // Connected before LoadModel, so that messages the service sends while loading are shown.
    connect(doorWindowService, &qav::service::doorwindow::XDoorWindowService::SendCommandMsg, this,
            &XBaseView::SendCommandMsg);
    if (!LoadModel(info)) {
        emit SendInitProgress(taskId, QStringLiteral("实例视图"), 100);
        return false;
    }
    SetEntityId(doorWindowEntity->GetId());
    SetTitle(Tr(314) + QStringLiteral("[") + doorWindowEntity->GetName() + QStringLiteral("]"));
    emit SendInitProgress(taskId, GetTitle(), 60);

    // An instance without pictures gets one, because the picture widget is built from this list.
    // The instance takes the new object over; the pointer is kept only to save it further down.
    XDoorWindowImgEntity* newImage = nullptr;
    if (doorWindowEntity->GetDoorWindowImgList().isEmpty()) {
        newImage = new XDoorWindowImgEntity(doorWindowEntity->GetId(), Tr(425));
        doorWindowEntity->AppendDoorWindowImg(newImage);
    }
    // A window type whose formulas fail still opens its instances: the error is shown in the view
    // and sent as an error message, so that the user sees why and can go to the window type.
    XInfo evaluation;
    windowType->BeginProperty(evaluation);
    // The sizes as loaded become the baseline of what is stored. This has to happen before any
    // edit, as Save later asks typedSizes whether the current sizes may be stored.
    typedSizes.Stored(XTypedSizes::Of(doorWindowEntity->GetDoorWindowParamValueList()));

    // Stays null when the current enterprise does not list the window type's series; BuildLayout
    // then reads the name through the series service.
    XSeriesEntity* series = nullptr;
    if (qav::X_APPLICATION.enterprise) {
        for (XSeriesEntity* candidate : qav::X_APPLICATION.enterprise->GetSeriesList()) {
            if (candidate->GetId() == windowType->GetSeriesId())
                series = candidate;
        }
    }
    BuildLayout(series);
    // Called without the edit flag, so a failed first evaluation sets the area to zero and still
    // draws the picture.
    ShowEvaluation(evaluation);
    // Saved only now, after the picture has been updated with the evaluation's result. If this
    // save fails, the view does not open.
    if (newImage) {
        if (!newImage->Save(info)) {
            emit SendInitProgress(taskId, GetTitle(), 100);
            return false;
        }
    }
    emit SendInitProgress(taskId, GetTitle(), 80);
    // The first fill of the process drawing table, which BuildLayout created empty.
    Paging();
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 896});
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XDoorWindowView::BuildLayout(XSeriesEntity* series)
{
    // Installed as the view's own layout and needed later: ShowEvaluation finds it through
    // layout() and inserts the error label at its top.
    auto* mainLayout = new QVBoxLayout(this);
    auto* topLayout = new QHBoxLayout();
    mainLayout->addLayout(topLayout);

    // The series' name when the enterprise has it, else its stored name.
    const QString seriesName =
        series ? series->GetName()
               : seriesService->FindProperty(QStringLiteral("name"), windowType->GetSeriesId()).toString();
    auto* pictureGroup = new QGroupBox(Tr(263) + QStringLiteral(":[") + seriesName + QStringLiteral("]->[") +
                                           windowType->GetName() + QStringLiteral("]"),
                                       this);
    auto* pictureLayout = new QVBoxLayout(pictureGroup);
    auto& config = *uiConfigService;
    // The configured picture size is kept in a member because FitImageRegion needs the same size
    // once the view is shown.
    imageSize = QSize(config.GetIntVal(501), config.GetIntVal(502));
    imageWidget = new XOpenglImageWidget(doorWindowEntity->GetDoorWindowImgList(), windowType, imageSize, this);
    // The configuration is applied first and the clear colour after it, so the background is white
    // with zero alpha whatever the configuration says. Both, like the hand amounts, are set before
    // InitUi builds the widget's content.
    config.InitOpenglParam(imageWidget->GetOpenglParam());
    imageWidget->GetOpenglParam()->clearColor = QColor(255, 255, 255, 0);
    imageWidget->SetHandAmounts(doorWindowEntity->GetAmound(), doorWindowEntity->GetRightSymmetricAmound());
    imageWidget->InitUi();
    // Three different signals: messages are passed on, a picture property change only marks the
    // view as changed, and a dimension edited in the picture goes through OnWtParamChanged.
    connect(imageWidget, &XOpenglImageWidget::SendCommandMsg, this, &XBaseView::SendCommandMsg);
    connect(imageWidget, &XOpenglImageWidget::SendPropertyChanged, this, &XDoorWindowView::ImageParamEdited);
    connect(imageWidget, &XOpenglImageWidget::SendWtParamChanged, this, &XDoorWindowView::OnWtParamChanged);
    pictureLayout->addWidget(imageWidget);
    // With stretch 2 against 1 for the right-hand column, the picture gets about two thirds of the
    // width, roughly 800 of 1200 pixels.
    topLayout->addWidget(pictureGroup, 2);

    auto* rightLayout = new QVBoxLayout();
    topLayout->addLayout(rightLayout, 1);
    BuildProcessDrawTable();
    rightLayout->addWidget(BuildInformationGroup(), 1);
    rightLayout->addWidget(BuildInstanceParamGroup(), 1);
    // The group of actual sizes must be built before the proposed one: it writes the instance's
    // sizes into the parameter defaults, from which the proposed values start.
    rightLayout->addWidget(BuildParamGroup(Tr(51) + QStringLiteral("(mm)"), false));
    // The proposed values are read afresh: they replace what the model load brought.
    doorWindowEntity->SetDoorWindowProposeParamValueList(doorWindowProposeParamValueService->GetAll(
        QStringLiteral("door_window_id"), QVariant(doorWindowEntity->GetId())));
    rightLayout->addWidget(BuildParamGroup(Tr(601) + QStringLiteral("(mm)"), true));

    auto* bottomLayout = new QHBoxLayout();
    bottomLayout->addWidget(processDrawTable);
    processDrawTable->setMinimumHeight(250);
    mainLayout->addLayout(bottomLayout);
}

QGroupBox* XDoorWindowView::BuildInformationGroup()
{
    auto* group = new QGroupBox(Tr(302), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(5);
    // The job is there because LoadModel attached the instance to it before any widget was built.
    auto* job = doorWindowEntity->GetParentByEngineering();
    const QStringList values{projectService->FindProperty(QStringLiteral("name"), job->GetProjectId()).toString(),
                             job->GetName(),
                             seriesService->FindProperty(QStringLiteral("name"), windowType->GetSeriesId()).toString()};
    // Label ids and values are matched by position, so a new line needs an entry in both lists.
    // The window type's row is fixed at 3, directly below these three, and would have to move
    // down.
    const QList<int> labels{355, 176, 432};
    for (int row = 0; row < labels.size(); ++row) {
        grid->addWidget(new QLabel(Labelled(labels.at(row)), group), row, 0);
        grid->addWidget(new QLabel(values.at(row), group), row, 1, 1, 2);
    }
    grid->addWidget(new QLabel(Labelled(400), group), 3, 0);
    grid->addWidget(new QLabel(windowType->GetName(), group), 3, 1);
    auto* editButton = new QToolButton(group);
    editButton->setIcon(QIcon(QStringLiteral(":/createWindowType/DrawRedo.png")));
    editButton->setToolTip(XLanguage::Tr({20, 170}));
    // The slot has two overloads; the one taking a bool matches the button's clicked signal.
    connect(editButton, &QToolButton::clicked, this, qOverload<bool>(&XDoorWindowView::SkipToWindowTypeEditClicked));
    grid->addWidget(editButton, 3, 2);
    return group;
}

// The property name does three jobs: it reads the current value here, it is stored in the editor,
// and DoorWindowPropertyEdited takes it from there to write the new value back. A misspelt name
// would give an empty field.
void XDoorWindowView::AddPropertyLine(QGridLayout* grid, const QString& property, int top, int row, int column,
                                      int span)
{
    // property() wants a C string. The temporary byte array lives until the end of this statement,
    // so the pointer stays valid for the call.
    const QVariant value = doorWindowEntity->property(property.toUtf8().constData());
    auto* edit = new XLineEdit(grid->parentWidget(), value, property, 0, top);
    connect(edit, &XLineEdit::TextEdited, this, &XDoorWindowView::DoorWindowPropertyEdited);
    grid->addWidget(edit, row, column, 1, span);
}

void XDoorWindowView::AddPropertyText(QGridLayout* grid, const QString& property, int row)
{
    const QString text = doorWindowEntity->property(property.toUtf8().constData()).toString();
    auto* edit = new XTextEdit(grid->parentWidget(), text, property, 0, 200);
    connect(edit, &XTextEdit::TextEdited, this, &XDoorWindowView::DoorWindowPropertyEdited);
    // Starts beside the label in column 1 and spans the remaining five columns of the six-column
    // grid.
    grid->addWidget(edit, row, 1, 1, 5);
}

QGroupBox* XDoorWindowView::BuildInstanceParamGroup()
{
    auto* group = new QGroupBox(Tr(272), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Labelled(45), group), 0, 0);
    AddPropertyLine(grid, QStringLiteral("name"), 50, 0, 1, 3);
    auto* unitLabel = new QLabel(Tr(266) + QStringLiteral("(m²):"), group);
    // Both area labels must exist before RefreshAreaText runs below, since it writes to them
    // without a check.
    unitAreaValueLabel = new QLabel(group);
    // The formula behind the area is shown as a tooltip on both the caption and the value.
    unitLabel->setToolTip(windowType->GetAreaFormula());
    unitAreaValueLabel->setToolTip(windowType->GetAreaFormula());
    grid->addWidget(unitLabel, 0, 4);
    grid->addWidget(unitAreaValueLabel, 0, 5);

    grid->addWidget(new QLabel(Labelled(120), group), 1, 0);
    AddPropertyLine(grid, QStringLiteral("code"), 50, 1, 1, 3);
    grid->addWidget(new QLabel(Tr(267) + QStringLiteral("(m²):"), group), 1, 4);
    totalAreaValueLabel = new QLabel(group);
    grid->addWidget(totalAreaValueLabel, 1, 5);
    // The areas read the same when the view opens as after each recalculation: with their unit.
    RefreshAreaText();

    // A symmetric window type counts its left-hand and right-hand versions apart; any other keeps
    // its count in "right_symmetric_amound".
    if (windowType->GetIsSymmetric()) {
        grid->addWidget(new QLabel(Frames(windowType->GetLeftSymmetricTitle()) + QStringLiteral(":"), group), 2, 0);
        AddPropertyLine(grid, QStringLiteral("amound"), 99999, 2, 1, 1);
        grid->addWidget(new QLabel(Frames(windowType->GetRightSymmetricTitle()) + QStringLiteral(":"), group), 2, 2);
        AddPropertyLine(grid, QStringLiteral("right_symmetric_amound"), 99999, 2, 3, 1);
    } else {
        grid->addWidget(new QLabel(Frames(Tr(73)) + QStringLiteral(":"), group), 2, 0);
        // Here the single count takes the three columns that two counts and a label share in the
        // symmetric case. The property is the right-hand one on purpose: Paging also reads that
        // count for window types that are not symmetric.
        AddPropertyLine(grid, QStringLiteral("right_symmetric_amound"), 99999, 2, 1, 3);
    }
    grid->addWidget(new QLabel(Labelled(157), group), 2, 4);
    AddPropertyLine(grid, QStringLiteral("sort"), 99999, 2, 5, 1);
    grid->addWidget(new QLabel(Labelled(273), group), 3, 0);
    AddPropertyLine(grid, QStringLiteral("position"), 200, 3, 1, 5);
    // Each pair is a label id and the instance property it edits. They fill rows 4, 5 and 6, so
    // "install_craft" at index 2 lands in row 6.
    const QList<QPair<int, QString>> texts{
        {46, QStringLiteral("remark")}, {274, QStringLiteral("make_craft")}, {275, QStringLiteral("install_craft")}};
    for (int i = 0; i < texts.size(); ++i) {
        grid->addWidget(new QLabel(Labelled(texts.at(i).first), group), 4 + i, 0);
        AddPropertyText(grid, texts.at(i).second, 4 + i);
    }
    return group;
}

// Builds the editors of either the instance's sizes or its proposed sizes, one for each parameter
// of the window type. The flag decides where the value comes from, which slot receives edits and
// which map remembers the editor.
QGroupBox* XDoorWindowView::BuildParamGroup(const QString& title, bool proposed)
{
    auto* group = new QGroupBox(title, this);
    auto* columns = new QHBoxLayout(group);
    QFormLayout* forms[2] = {new QFormLayout(), new QFormLayout()};
    columns->addLayout(forms[0]);
    columns->addLayout(forms[1]);
    const QVector<XWindowTypeParamEntity*>& params = windowType->GetParamList();
    for (int i = 0; i < params.size(); ++i) {
        XWindowTypeParamEntity* param = params.at(i);
        // The parameter's default is the starting point. It is replaced by the proposed value in
        // the proposed group, or by the instance's own value where it has one; a parameter without
        // an own value shows the default.
        double value = param->GetDefVal();
        if (proposed) {
            value = doorWindowEntity->GetProposedParamValue(param);
        } else if (auto* own = FindValue(doorWindowEntity->GetDoorWindowParamValueList(), param->GetId())) {
            // The default takes the instance's value (in memory) so that the proposed group and a
            // dimension edit start from it.
            param->SetDefVal(own->GetValue());
            value = own->GetValue();
        }
        // The editor carries the parameter's name, not its id; the edit slots find the parameter
        // again through GetParamByName.
        auto* edit = new XLineEdit(group, QVariant(value), param->GetName(), -PARAM_LIMIT, PARAM_LIMIT);
        edit->setToolTip(param->GetRemark());
        connect(edit, &XLineEdit::TextEdited, this,
                proposed ? &XDoorWindowView::DoorWindowProposeParamEdited : &XDoorWindowView::DoorWindowParamEdited);
        // Keyed by parameter id, so that a size changed elsewhere, in the picture or through a
        // recalculated proposal, can be written into the matching editor.
        if (proposed)
            proposeEditMap.insert(param->GetId(), edit);
        else
            paramEditMap.insert(param->GetId(), edit);
        // Parameters alternate between the two forms: indexes 0, 2 and 4 go left, 1 and 3 go
        // right. Five parameters thus give three rows beside two.
        forms[i % 2]->addRow(param->GetRemark() + QStringLiteral("(") + param->GetName() + QStringLiteral(")"), edit);
    }
    return group;
}

// Asks the instance again for each proposed value and overwrites what the editor shows. It runs
// after a change of the actual sizes; a parameter without an editor is skipped.
void XDoorWindowView::RefreshProposedValues()
{
    for (XWindowTypeParamEntity* param : windowType->GetParamList()) {
        if (XLineEdit* edit = proposeEditMap.value(param->GetId()))
            edit->SetValue(QVariant(doorWindowEntity->GetProposedParamValue(param)));
    }
}

// The common end of every size edit, typed or made in the picture. The new values must already be
// in the instance's list: the proposals, the size text of the drawing rows and the evaluation are
// all worked out again from the instance.
void XDoorWindowView::SizesChanged()
{
    RefreshProposedValues();
    Paging();
    Reevaluate();
    Changed();
}

void XDoorWindowView::BuildProcessDrawTable()
{
    // TableExtendBtnClicked recognises these three buttons by the same text ids, so a button added
    // here needs a branch there.
    QList<qav::ui::custom::XTableExtfun*> extfuns{new qav::ui::custom::XTableExtfun(Tr(345)),
                                                  new qav::ui::custom::XTableExtfun(Tr(346)),
                                                  new qav::ui::custom::XTableExtfun(Tr(352))};
    processDrawTable = new XEnhanceTableWidget(this, Tr(177),
                                               {XTableColumn(Tr(287), 1.0), XTableColumn(Tr(177), 1.0),
                                                XTableColumn(Frames(Tr(73)), 1.0),
                                                XTableColumn(Tr(298) + QStringLiteral("(mm)"), 4.0)},
                                               true, false, false, extfuns, QList<QString>{Tr(79)}, {}, true);
    connect(processDrawTable, &XEnhanceTableWidget::SendPaging, this, &XDoorWindowView::Paging);
    connect(processDrawTable, &XEnhanceTableWidget::OperationBtnClicked, this,
            &XDoorWindowView::ProcessDrawOperationBtn);
    // The signal is overloaded; this picks the variant that carries the caption and the selected
    // ids.
    connect(processDrawTable, qOverload<const QString&, const QList<QVariant>&>(&XEnhanceTableWidget::SendExtendBtn),
            this, &XDoorWindowView::TableExtendBtnClicked);
}

// Rebuilds all rows from the drawings in memory. It serves the table's paging signal, the opening
// of the view and each size change, because the last column is computed from the instance.
void XDoorWindowView::Paging()
{
    const bool symmetric = windowType->GetIsSymmetric();
    QList<XTableRow*> rows;
    const QList<qav::entity::produce::XProcessDrawEntity*>& drawings = doorWindowEntity->GetProcessDrawList();
    for (int i = 0; i < drawings.size(); ++i) {
        qav::entity::produce::XProcessDrawEntity* drawing = drawings.at(i);
        auto* row = new XTableRow(drawing->GetId(), i + 1);
        // A drawing that is not in a batch shows the text of id 560 in place of a batch name.
        row->AppendUnit(
            new XTableUnit(drawing->GetBatchEntity() ? drawing->GetBatchEntity()->GetName() : Tr(560), false));
        row->AppendUnit(new XTableUnit(drawing->GetName(), false));
        // With amounts 2 and 3 a symmetric window type shows "2/3"; any other shows only the
        // right-hand amount, "3".
        row->AppendUnit(new XTableUnit(symmetric ? QString::number(drawing->GetAmound()) + QStringLiteral("/") +
                                                       QString::number(drawing->GetRightSymmetricAmound())
                                                 : QString::number(drawing->GetRightSymmetricAmound()),
                                       false));
        row->AppendUnit(new XTableUnit(drawing->GetParamValueByStr(doorWindowEntity), false));
        rows << row;
    }
    processDrawTable->Refresh(rows);
}

// Unit and total area have separate format settings, read anew at each call, so a changed setting
// takes effect at the next refresh.
void XDoorWindowView::RefreshAreaText()
{
    auto& config = *uiConfigService;
    unitAreaValueLabel->setText(
        qav::core::XFormatTool::FormatDouble(doorWindowEntity->GetUnitArea(), config.GetIntVal(64)) + Tr(271));
    totalAreaValueLabel->setText(
        qav::core::XFormatTool::FormatDouble(doorWindowEntity->GetTotalArea(), config.GetIntVal(77)) + Tr(271));
}

// One slot for all property editors. It finds out which one fired through sender(), so it works
// only as the target of a signal; called directly, it finds no name and does nothing.
void XDoorWindowView::DoorWindowPropertyEdited(const QVariant& value)
{
    QString name;
    if (auto* line = qobject_cast<XLineEdit*>(sender()))
        name = line->GetPropertyName();
    else if (auto* text = qobject_cast<XTextEdit*>(sender()))
        name = text->GetPropertyName();
    if (name.isEmpty())
        return;
    XInfo info;
    // A value the instance refuses is reported and the slot ends, so the view is not marked as
    // changed because of it.
    if (!doorWindowEntity->SetPropertyVal(name, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    if (name == QLatin1String("amound") || name == QLatin1String("right_symmetric_amound")) {
        // The total area depends on the number of pieces, while the model itself does not change,
        // so no evaluation is needed here.
        RefreshAreaText();
        // The pictures show the hands that have pieces: drawn again when that changes.
        if (imageWidget->SetHandAmounts(doorWindowEntity->GetAmound(), doorWindowEntity->GetRightSymmetricAmound()))
            imageWidget->Update(-1);
    } else if (name == QLatin1String("name"))
        isNameChanged = true;
    Changed();
}

// Evaluates with the sizes now in the instance and passes the edit flag, so that a failure keeps
// the last good area and picture on screen.
void XDoorWindowView::Reevaluate()
{
    XInfo info;
    windowType->BeginProperty(info);
    ShowEvaluation(info, true);
}

void XDoorWindowView::ShowEvaluation(XInfo& evaluation, bool afterEdit)
{
    // Read before anything else, because SetError further down changes the same object.
    const bool evaluated = evaluation.GetIsFunResult();
    // Told about every evaluation, good or bad, since Save relies on it to decide whether the
    // typed sizes may be stored.
    typedSizes.Evaluated(evaluation);
    if (evaluated || !afterEdit) {
        // A model that cannot be computed for the instance's sizes when the view opens has no area.
        doorWindowEntity->SetUnitArea(evaluated ? evaluation.GetParam(QStringLiteral("area")).toDouble() : 0.0);
        // Has to follow the new unit area, from which the labels are written.
        RefreshAreaText();
        imageWidget->Update(-1);
    }
    if (evaluated) {
        // The label is hidden, not deleted, so the next failure can use it again. It does not
        // exist at all until the first failure.
        if (evaluationErrorLabel)
            evaluationErrorLabel->hide();
        return;
    }
    evaluation.SetError();
    if (!evaluationErrorLabel) {
        evaluationErrorLabel = new QLabel(this);
        evaluationErrorLabel->setObjectName(QStringLiteral("evaluationErrorLabel"));
        evaluationErrorLabel->setWordWrap(true);
        // Lets the user select the error text with the mouse and copy it.
        evaluationErrorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        evaluationErrorLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
        // Position 0 puts the error above the picture and the parameter groups.
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, evaluationErrorLabel);
    }
    // The message's line-break marks become line breaks, as the command dock shows them.
    evaluationErrorLabel->setText(evaluation.GetInfo().split(XInfo::LINE_BREAK).join(QLatin1Char('\n')));
    evaluationErrorLabel->show();
    // The same text also goes out as a message; the label keeps it visible in the view until an
    // evaluation succeeds.
    emit SendCommandMsg(evaluation);
}

void XDoorWindowView::DoorWindowParamEdited(const QVariant& value)
{
    // The sender identifies the edited parameter. Without an editor as sender, or with a name the
    // window type does not know, nothing is changed.
    auto* edit = qobject_cast<XLineEdit*>(sender());
    XWindowTypeParamEntity* param = edit ? windowType->GetParamByName(edit->GetPropertyName()) : nullptr;
    if (!param)
        return;
    // A parameter the instance has no value for gets a new value object on its first edit; later
    // edits find that object and only change its number.
    if (auto* own = FindValue(doorWindowEntity->GetDoorWindowParamValueList(), param->GetId()))
        own->SetValue(value.toDouble());
    else
        doorWindowEntity->AppendDoorWindowParamValue(
            new XDoorWindowParamValueEntity(doorWindowEntity->GetId(), param->GetId(), value.toDouble()));
    // Follows the store, because everything SizesChanged refreshes is read from the instance.
    SizesChanged();
}

// Stores the value in the same way as DoorWindowParamEdited but then only marks the view as
// changed: the evaluation, the area and the drawing table are left alone.
void XDoorWindowView::DoorWindowProposeParamEdited(const QVariant& value)
{
    auto* edit = qobject_cast<XLineEdit*>(sender());
    XWindowTypeParamEntity* param = edit ? windowType->GetParamByName(edit->GetPropertyName()) : nullptr;
    if (!param)
        return;
    if (auto* own = FindValue(doorWindowEntity->GetDoorWindowProposeParamValueList(), param->GetId()))
        own->SetValue(value.toDouble());
    else
        doorWindowEntity->AppendDoorWindowProposeParamValue(
            new XDoorWindowProposeParamValueEntity(doorWindowEntity->GetId(), param->GetId(), value.toDouble()));
    Changed();
}

// Handles a dimension edited in the picture. The change is translated into parameter values,
// checked as a whole, and only then written to the instance and its editors, so a refused value
// never leaves half of a change behind.
void XDoorWindowView::OnWtParamChanged(XInfo& info)
{
    if (!info.GetIsFunResult()) {
        info.SetIInfo();
        emit SendCommandMsg(info);
        return;
    }
    // Nothing to do when the message carries no changed values.
    const QMap<QString, QVariant> changes = info.GetParam(QStringLiteral("valueMap")).toMap();
    if (changes.isEmpty())
        return;
    // Every new value passes its field's check before any is taken: a size the field would refuse
    // is refused in the field's words, and the instance keeps its values.
    bool refused = false;
    // The window type works out which parameters the changed dimensions stand for. It calls back
    // for a parameter's present value and for whether a new one is acceptable; the last argument
    // reports a refusal.
    const QList<QPair<XWindowTypeParamEntity*, double>> values = windowType->GetDimensionChanges(
        changes,
        [this](const XWindowTypeParamEntity* param) {
            // The present value is the instance's own where it has one, otherwise the parameter's
            // default, the same choice BuildParamGroup makes for the editor.
            auto* own = FindValue(doorWindowEntity->GetDoorWindowParamValueList(), param->GetId());
            return own ? own->GetValue() : param->GetDefVal();
        },
        [this](const XWindowTypeParamEntity* param, double value) {
            // The editor's own limits decide. A parameter without an editor has no limits to break
            // and is accepted.
            XLineEdit* edit = paramEditMap.value(param->GetId());
            return !edit || edit->Accepts(QVariant(value));
        },
        refused);
    if (refused)
        return;
    // The dimension was changed but no parameter answers to it, so there is nothing to store. The
    // user is told, with the first changed name as the hint.
    if (values.isEmpty()) {
        emit SendCommandInfo(QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：") +
                             changes.firstKey());
        return;
    }
    for (const auto& entry : qAsConst(values)) {
        // The same update-or-append as for a typed size, followed by the editor, so that the field
        // and the picture show the same number.
        const QString& paramId = entry.first->GetId();
        if (auto* own = FindValue(doorWindowEntity->GetDoorWindowParamValueList(), paramId))
            own->SetValue(entry.second);
        else
            doorWindowEntity->AppendDoorWindowParamValue(
                new XDoorWindowParamValueEntity(doorWindowEntity->GetId(), paramId, entry.second));
        if (XLineEdit* edit = paramEditMap.value(paramId))
            edit->SetValue(QVariant(entry.second));
    }
    // Called once after the loop, not for each value: a change that touches three parameters costs
    // one evaluation, and no half-applied mix of sizes is ever evaluated.
    SizesChanged();
}

void XDoorWindowView::ImageParamEdited()
{
    Changed();
}

void XDoorWindowView::ProcessDrawOperationBtn(const QString& text, const QList<QVariant>& ids)
{
    // Only the first selected drawing is used, and an empty selection sends nothing.
    if (text == Tr(79) && !ids.isEmpty())
        emit SendCommand(6, 208, {{QStringLiteral("curEntityId"), ids.first()}});
}

void XDoorWindowView::TableExtendBtnClicked(const QString& text, const QList<QVariant>& ids)
{
    Q_UNUSED(ids);
    // The dialogs get no parent widget, so this pointer is their only owner and frees them on
    // every way out, including the refusal below.
    std::unique_ptr<qav::ui::dialog::XBaseDialog> dialog;
    // The caption chooses the dialog, compared with the texts BuildProcessDrawTable gave its
    // buttons; an unknown caption ends here, before privileges are asked for. Only the first
    // dialog also needs the project.
    if (text == Tr(345))
        dialog = std::make_unique<qav::ui::dialog::XSetDefMaterialDialog>(projectEntity, doorWindowEntity, nullptr);
    else if (text == Tr(346))
        dialog = std::make_unique<qav::ui::dialog::XSetAloneMaterialDialog>(doorWindowEntity, nullptr);
    else if (text == Tr(352))
        dialog = std::make_unique<qav::ui::dialog::XSetFormulaMaterialDialog>(doorWindowEntity, nullptr);
    else
        return;
    // The dock answers the question with the current user's privileges (106, the save privilege).
    if (!GetIsSavePrivileges()) {
        // The dialog was created but not shown; the user gets message 507 instead.
        XInfo info(507);
        emit SendCommandMsg(info);
        return;
    }
    // The dialogs change the selections in memory only; the instance's save stores them.
    connect(dialog.get(), &qav::ui::dialog::XBaseDialog::SendChanged, this, &XBaseView::Changed);
    // Blocks until the dialog is closed. The change signal therefore had to be connected before
    // this line.
    qav::ui::custom::XModalHook::Exec(dialog.get());
}

// Exists only to match the button's clicked(bool) signal; the work is in the overload without an
// argument.
void XDoorWindowView::SkipToWindowTypeEditClicked(bool checked)
{
    Q_UNUSED(checked);
    SkipToWindowTypeEditClicked();
}

void XDoorWindowView::SkipToWindowTypeEditClicked()
{
    // The window type is opened through a command carrying its id, so this view does not need to
    // know the one that edits it.
    emit SendCommand(6, 306, {{QStringLiteral("curEntityId"), windowType->GetId()}});
}

// The base class sees every caption first; only the button with text 896, added in InitUiAndData,
// gets an extra command for this instance.
void XDoorWindowView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption == Tr(896))
        emit SendCommand(6, 11, {{QStringLiteral("curEntityId"), doorWindowEntity->GetId()}});
}

// The steps run from check to log, store and follow-up. Each failure returns before the base
// class's Save, so the view keeps its unsaved state and the user can correct the values and save
// again.
void XDoorWindowView::Save()
{
    XInfo info;
    // Sizes typed since the last save that the model cannot be computed for are not stored: the
    // view stays changed with the edit, to be corrected or closed without saving.
    const XTypedSizes::Values sizes = XTypedSizes::Of(doorWindowEntity->GetDoorWindowParamValueList());
    // Gets the sizes collected just above. A refusal leaves the whole instance unsaved, not just
    // its sizes, so edits to the name or the remark wait as well.
    if (!typedSizes.MayStore(windowType, sizes, info)) {
        emit SendCommandMsg(info);
        return;
    }
    // The log service is handed the instance while its edits are still pending, before Save writes
    // them.
    usersLogService->Info(doorWindowEntity);
    if (!doorWindowEntity->Save(info)) {
        emit SendCommandMsg(info);
        return;
    }
    // The new baseline is the very set of sizes that was checked and written. It moves only after
    // a successful save; after a failed one the old baseline still holds.
    typedSizes.Stored(sizes);
    // Tree and tab title follow the name only once it is stored. The flag survives a failed save,
    // so the next successful one still refreshes them.
    if (isNameChanged) {
        isNameChanged = false;
        emit SendTreeRefresh(0);
        emit OnEditTabTitle(Tr(314) + QStringLiteral("[") + doorWindowEntity->GetName() + QStringLiteral("]"));
    }
    XBaseView::Save();
}

void XDoorWindowView::showEvent(QShowEvent* event)
{
    // The picture's client size is known once the layout placed it: the fit waits one turn.
    if (GetIsOneShow() && imageWidget)
        QTimer::singleShot(0, this, &XDoorWindowView::FitImageRegion);
    // The base class gets the event after the one-time check above, which therefore sees the state
    // from before this show was handled.
    XBaseView::showEvent(event);
}

// Runs from a zero timer with the view as its context, so Qt drops the call if the view is
// destroyed first. The region is fitted to the size that BuildLayout read from the configuration.
void XDoorWindowView::FitImageRegion() { FitThumbnailRegion(imageWidget, imageSize); }

} // namespace qav::ui::view
