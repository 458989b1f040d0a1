// The view of one process drawing.
#include "ui/view/produce/x_process_draw_view.h"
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
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/doorwindow/x_thumbnail_region.h"
#include "ui/view/produce/x_batch_view.h"
#include "ui/view/produce/x_print_template_choices.h"
#include "x_application.h"
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowImgEntity;
using qav::entity::doorwindow::XWindowTypeParamEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::entity::produce::XProcessDrawImgEntity;
using qav::entity::produce::XProcessDrawParamValueEntity;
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

QString Tr(int id)
{
    return XLanguage::Tr(qav::core::XLanguageContentType(id));
}
// Joins caption and value with a bare colon: a caption "Name" and a value "A1" give "Name:A1". An
// empty value still leaves the caption with its colon.
QString Labelled(int id, const QString& value)
{
    return Tr(id) + QStringLiteral(":") + value;
}

// Linear search by parameter id over a list of value pointers. The first match wins and stays
// owned by its list; null means the list has no value for that parameter. It serves both the
// drawing's values and the instance's proposed ones.
template <typename List> typename List::value_type FindByParam(const List& list, const QString& paramId)
{
    for (auto* value : list) {
        if (value->GetWindowTypeParamId() == paramId)
            return value;
    }
    return nullptr;
}

// The property an editor of the view edits; empty for any other widget.
QString EditedProperty(QWidget* widget)
{
    if (auto* line = qobject_cast<XLineEdit*>(widget))
        return line->GetPropertyName();
    if (auto* text = qobject_cast<XTextEdit*>(widget))
        return text->GetPropertyName();
    return QString();
}

} // namespace

// Takes over the drawing, which the destructor frees directly or through its project. A null
// drawing is tolerated here with an empty id and is refused later by InitUiAndData, where the
// model is loaded and the widgets are built.
XProcessDrawView::XProcessDrawView(XProcessDrawEntity* drawing, QWidget* parent)
    : XBaseView(208, drawing ? drawing->GetId() : QString(), parent)
    , drawing(drawing)
    , processDrawService(&qav::service::produce::XProcessDrawService::GetService())
    , projectService(&qav::service::customer::XProjectService::GetService())
{
    SetHelpType(77);
    SetSavePrivilegesTypeList({206});
    printTemplateId = qav::service::ui::XUiConfigService::GetService().GetStrVal(257);
}

// doorWindow and windowType are borrowed pointers reached through the drawing, so they are not
// deleted here. The materials in materialList belong to the view, and the picture dialog was
// created without a parent, so both are freed by hand.
XProcessDrawView::~XProcessDrawView()
{
    // The picture refers to the instance's and the drawing's thumbnails: it goes before them.
    delete imageWidget;
    imageWidget = nullptr;
    delete imageDialog;
    qDeleteAll(materialList);
    // Exactly one branch frees the drawing. While projectEntity is null, as after a failed project
    // load, the drawing is still on its own; once LoadModel has appended it to the batch it goes
    // with the project, even if a later step of the load failed.
    if (projectEntity)
        delete projectEntity; // its batch holds the drawing
    else
        delete drawing;
}

// ---- loading

bool XProcessDrawView::LoadModel(XInfo& info)
{
    // The drawing's batch inside its project, with the project's materials and parameters: the
    // evaluation walks drawing -> batch -> project -> enterprise to reach them.
    projectEntity = projectService->QueryParamAndParent(
        drawing->GetBatchId(), QStringLiteral("b_p"),
        qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
    // The drawing is appended to the project's first batch below, so a project without a batch is
    // as unusable as none. Resetting the pointer to null keeps the destructor on the branch that
    // deletes the drawing itself.
    if (!projectEntity || projectEntity->GetBatchList().isEmpty()) {
        delete projectEntity;
        projectEntity = nullptr;
        info.Append(10055);
        info.SetError();
        return false;
    }
    projectEntity->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // From here on the project holds the drawing through its batch, and deleting both would free
    // it twice.
    projectEntity->GetBatchList().first()->AppendProcessDraw(drawing);

    // Fills the drawing in place. The instance and the window type fetched below come out of this
    // load, so they can still be null and are checked one after the other, each with its own text.
    processDrawService->QueryParam(
        {drawing}, qav::core::XBeanTool::InitLoadMap(
                       {QStringLiteral("dw"), QStringLiteral("dwe"), QStringLiteral("wt"), QStringLiteral("sf"),
                        QStringLiteral("wts"), QStringLiteral("wtp"), QStringLiteral("pel"), QStringLiteral("subWt"),
                        QStringLiteral("dwpv"), QStringLiteral("dwppv"), QStringLiteral("rms"), QStringLiteral("ams"),
                        QStringLiteral("dwi"), QStringLiteral("pdi"), QStringLiteral("pdp")}));
    doorWindow = drawing->GetDoorWindowEntity();
    if (!doorWindow) {
        info.Append(10169);
        info.SetError();
        return false;
    }
    windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType) {
        info.Append(10084);
        info.SetError();
        return false;
    }
    return true;
}

// Pairs the drawing's thumbnails with the instance's by group index. With instance groups 0, 1, 1,
// 2 and drawing groups 1, 1, 3, the first thumbnail of group 1 is kept, new ones are made for 0
// and 2, and the second 1 and the 3 are removed. "created" then tells BuildLayout that files must
// be rendered.
bool XProcessDrawView::ReconcileThumbnails(bool& created, XInfo& info)
{
    created = false;
    QList<XProcessDrawImgEntity*>& own = drawing->GetProcessDrawImgList();
    const QList<XDoorWindowImgEntity*>& groups = doorWindow->GetDoorWindowImgList();
    QList<int> met;
    QList<XProcessDrawImgEntity*> kept;
    for (XDoorWindowImgEntity* image : groups) {
        const int group = image->GetGroupIndex();
        // Several instance pictures may share a group; the first one met stands for it, and its
        // sort value goes into a new thumbnail.
        if (met.contains(group))
            continue;
        met << group;
        XProcessDrawImgEntity* match = nullptr;
        for (XProcessDrawImgEntity* candidate : own) {
            if (candidate->GetGroupIndex() == group) {
                match = candidate;
                break;
            }
        }
        if (match) {
            kept << match;
            continue;
        }
        // The last argument is true just for the instance's first picture. The thumbnail is stored
        // before it joins the drawing, so a failed save can delete it without leaving a dangling
        // pointer in the list.
        auto* fresh = new XProcessDrawImgEntity(drawing->GetId(), group, image->GetSort(), image == groups.first());
        if (!fresh->Save(info)) {
            delete fresh;
            return false;
        }
        drawing->AppendProcessDrawImg(fresh);
        kept << fresh;
        created = true;
    }
    // A thumbnail whose group the instance no longer has goes with its file; so does a second one
    // of a group.
    for (XProcessDrawImgEntity* image : QList<XProcessDrawImgEntity*>(own)) {
        // The loop walks a copy of the list because removeOne below changes the original.
        if (kept.contains(image))
            continue;
        image->SetEntityState(3);
        if (!image->Save(info))
            return false;
        // The thumbnail leaves the list and memory only after its removal was stored. When that
        // save fails it stays in the list, and InitUiAndData gives up opening the view.
        own.removeOne(image);
        delete image;
    }
    return true;
}

// Null means the drawing has no value of its own for the parameter. Callers differ in what they do
// then: CompleteParamValues stores one, ValueOf falls back to the instance, and the edit methods
// append one in memory.
XProcessDrawParamValueEntity* XProcessDrawView::FindDrawingValue(const QString& paramId) const
{
    return FindByParam(drawing->GetParamValueList(), paramId);
}

// The instance's value for the parameter, used as the seed for a missing drawing value and as the
// fallback while there is none.
double XProcessDrawView::InheritedValue(const XWindowTypeParamEntity* param) const
{
    return doorWindow->GetProposedParamValue(param);
}

// The drawing's value goes before the instance's: with 1200 on the instance and 1180 on the
// drawing the result is 1180, and without a drawing value it is 1200.
double XProcessDrawView::ValueOf(const XWindowTypeParamEntity* param) const
{
    if (auto* value = FindDrawingValue(param->GetId()))
        return value->GetValue();
    return InheritedValue(param);
}

// Gives the drawing a value for each window type parameter it lacks, copied from the instance. The
// values are stored at once, so opening a view can write data. It runs before EvaluateAreas, so
// the new values take part in the evaluation and in the stored sizes recorded there.
void XProcessDrawView::CompleteParamValues()
{
    for (XWindowTypeParamEntity* param : windowType->GetParamList()) {
        if (FindDrawingValue(param->GetId()))
            continue;
        auto* value = new XProcessDrawParamValueEntity(drawing->GetId(), param->GetId(), InheritedValue(param));
        XInfo saved;
        if (!value->Save(saved)) {
            // The parameter goes on without a value of the drawing: the form shows the inherited one.
            delete value;
            emit SendCommandMsg(saved);
            continue;
        }
        // Appended only after a successful save, so the list gains no value here that the store
        // does not have.
        drawing->AppendParamValue(value);
    }
}

bool XProcessDrawView::EvaluateAreas(XInfo& info)
{
    // The instance's own values first (its unit area), then the drawing's (the drawing's).
    info.AppendParam(QStringLiteral("ignorePd"), true);
    // The same info object serves both runs. The first run is made with "ignorePd" set, and its
    // "area" result must be read before the second run replaces it.
    windowType->BeginProperty(info);
    if (!info.GetIsFunResult())
        return false;
    doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    // Without this removal the second run would leave out the drawing's values as well, and the
    // drawing would get the instance's area.
    info.GetParamsMap().remove(QStringLiteral("ignorePd"));
    // The drawing's run comes last on purpose: it leaves the window type computed for the drawing,
    // which is the state the pictures and the material list read afterwards.
    windowType->BeginProperty(info);
    if (!info.GetIsFunResult())
        return false;
    drawing->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    // The drawing's own sizes as stored (with those completed just now): the model is computed
    // for them.
    typedSizes.Evaluated(info);
    typedSizes.Stored(XTypedSizes::Of(drawing->GetParamValueList()));
    return true;
}

// The steps depend on each other: load the model, pair the thumbnails, complete the values,
// evaluate, build the widgets, then list the materials. A failure up to the evaluation returns
// false. A failed material list is merely reported, and the view still opens.
bool XProcessDrawView::InitUiAndData(XInfo& info)
{
    if (!drawing) {
        info.Append(10064);
        return false;
    }
    // Set before the layout is built, since the count captions there contain it.
    unitWord = Tr(365);
    if (!LoadModel(info))
        return false;
    // Must come before ReconcileThumbnails: with no instance pictures that method would keep none
    // of the drawing's thumbnails and would remove them from the store.
    if (doorWindow->GetDoorWindowImgList().isEmpty()) {
        info.Append(10039);
        info.SetError();
        return false;
    }
    bool thumbnailsCreated = false;
    if (!ReconcileThumbnails(thumbnailsCreated, info)) {
        info.SetError();
        return false;
    }
    SetEntityId(drawing->GetId());
    SetTitle(Tr(177) + QStringLiteral("[") + drawing->GetName() + QStringLiteral("]"));
    // One id ties together the progress messages of this opening, which go from 20 through 40 and
    // 80 to 100.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);

    drawing->SetParentEngineering(doorWindow->GetEngineeringEntity());
    imageDialog = new qav::ui::dialog::XImageDialog(nullptr, true);
    connect(imageDialog, &qav::ui::dialog::XBaseDialog::SendCommandInfo, this, &XBaseView::SendCommandMsg);

    CompleteParamValues();
    if (!EvaluateAreas(info)) {
        emit SendCommandMsg(info);
        // The progress that was started at 20 is closed here too, as the normal end of the method
        // is not reached.
        emit SendInitProgress(taskId, GetTitle(), 100);
        return false;
    }
    // Has to be current before BuildLayout, because BuildMaterialTable passes it to the template
    // choice of the material table.
    printTemplateId = uiConfigService->GetStrVal(257);
    BuildLayout(thumbnailsCreated, taskId);
    emit SendInitProgress(taskId, GetTitle(), 80);
    // A separate info keeps a material error out of the result the caller gets for the opening
    // itself.
    XInfo materials;
    if (!RefreshMaterial(materials))
        emit SendCommandMsg(materials);
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 81});
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

// ---- layout

void XProcessDrawView::BuildLayout(bool thumbnailsCreated, const QString& taskId)
{
    // The picture and the right-hand column share the top row with stretch 3 to 1, so roughly
    // three quarters of the width go to the picture. The material table takes the full width below
    // them.
    auto* mainLayout = new QVBoxLayout(this);
    auto* topLayout = new QHBoxLayout();
    mainLayout->addLayout(topLayout);

    auto* leftLayout = new QVBoxLayout();
    auto* pictureGroup = new QGroupBox(Tr(263), this);
    auto* pictureLayout = new QHBoxLayout(pictureGroup);
    auto& config = *uiConfigService;
    // Kept as a member because FitImageRegion needs the same size again after the view is shown.
    imageSize = QSize(config.GetIntVal(501), config.GetIntVal(502));
    // Gets the instance's and the drawing's thumbnail lists, so the two must already be paired by
    // group. It keeps referring to those thumbnails, which is why the destructor deletes this
    // widget first.
    imageWidget = new XOpenglImageWidget(doorWindow->GetDoorWindowImgList(), drawing->GetProcessDrawImgList(),
                                         windowType, imageSize, this);
    imageWidget->SetDrawProcessDrawMaterialPelSort(true);
    config.InitOpenglParam(imageWidget->GetOpenglParam());
    // Set after InitOpenglParam so that a colour taken from the configuration cannot replace it.
    // The alpha of 0 makes this white fully transparent.
    imageWidget->GetOpenglParam()->clearColor = QColor(255, 255, 255, 0);
    // The hand counts are handed over before InitUi so that the first drawing already shows them.
    RefreshHands();
    imageWidget->InitUi();
    connect(imageWidget, &XOpenglImageWidget::SendCommandMsg, this, &XBaseView::SendCommandMsg);
    connect(imageWidget, &XOpenglImageWidget::SendWtParamChanged, this, &XProcessDrawView::OnWtParamChanged);
    connect(imageWidget, &XOpenglImageWidget::SendPropertyChanged, this, &XProcessDrawView::ImageParamEdited);
    pictureLayout->addWidget(imageWidget);
    leftLayout->addWidget(pictureGroup);
    topLayout->addLayout(leftLayout, 3);
    if (thumbnailsCreated) {
        // The new thumbnails get their files from the first render.
        imageWidget->Update(-1);
        // ReconcileThumbnails stored the new thumbnails before a picture widget existed, so they
        // are saved a second time now that one is rendered. The loop also covers the kept
        // thumbnails, and a failed save is reported without stopping the others.
        for (XProcessDrawImgEntity* image : drawing->GetProcessDrawImgList()) {
            XInfo saved;
            if (!image->Save(saved))
                emit SendCommandMsg(saved);
        }
    }

    auto* rightLayout = new QVBoxLayout();
    topLayout->addLayout(rightLayout, 1);
    rightLayout->addWidget(BuildDoorWindowGroup(), 1);
    rightLayout->addWidget(BuildProcessDrawGroup());
    emit SendInitProgress(taskId, GetTitle(), 40);
    rightLayout->addWidget(BuildParamGroup());

    // The table is created without rows. InitUiAndData fills it through RefreshMaterial once the
    // layout stands.
    BuildMaterialTable();
    mainLayout->addWidget(materialTable);
}

// Needs countLabel to exist. It runs once while the group is built and again after each successful
// save.
void XProcessDrawView::RefreshCountText()
{
    countLabel->setText(Tr(73) + QStringLiteral("(") + unitWord + QStringLiteral("):") + CountText());
}

// Shows the instance's count and, in brackets, what its drawings already take. With a count of 10
// and stored sums 3 and 4, a symmetric type with titles L and R gives "10(", text 308, then
// "L:3,R:4)". Any other type gives "10(", text 308, then ":4)", as its count is kept on the
// right-hand side.
QString XProcessDrawView::CountText() const
{
    QString text = QString::number(doorWindow->GetAmoundByWindowType());
    const QMap<QString, QList<int>> sums = processDrawService->GetAmoundByDoorWindowIdList({doorWindow->GetId()});
    const QList<int> sum = sums.value(doorWindow->GetId());
    // An instance missing from the result yields an empty list. Both sums are indexed below, so
    // fewer than two leaves the plain count.
    if (sum.size() < 2)
        return text;
    text += QStringLiteral("(") + Tr(308);
    if (windowType->GetIsSymmetric())
        text += windowType->GetLeftSymmetricTitle() + QStringLiteral(":") + QString::number(sum.at(0)) +
                QStringLiteral(",") + windowType->GetRightSymmetricTitle() + QStringLiteral(":") +
                QString::number(sum.at(1));
    else
        text += QStringLiteral(":") + QString::number(sum.at(1));
    return text + QStringLiteral(")");
}

QGroupBox* XProcessDrawView::BuildDoorWindowGroup()
{
    auto* group = new QGroupBox(Tr(302), this);
    auto* grid = new QGridLayout(group);
    // The job may be null. Its name and its craft texts then count as empty in the labels below.
    auto* job = drawing->GetEngineeringEntity();
    // Places a label in the grid. One that spans several columns also wraps, so that long remarks
    // and craft texts do not widen the whole right-hand side.
    const auto label = [group, grid](const QString& text, int row, int column, int span = 1) {
        auto* shown = new QLabel(text, group);
        if (span > 1)
            shown->setWordWrap(true);
        grid->addWidget(shown, row, column, 1, span);
    };
    label(Labelled(355, projectEntity->GetName()), 0, 0);
    label(Labelled(176, job ? job->GetName() : QString()), 0, 1);
    label(Tr(314) + Labelled(45, doorWindow->GetName()), 1, 0);
    label(Labelled(368, doorWindow->GetCode()), 1, 1);
    // Adds a jump button in the third column of a row. The slot is passed as a member pointer with
    // a bool parameter to match the clicked signal, so callers must pick that overload with
    // qOverload.
    const auto skip = [this, group, grid](const QString& tip, int row, void (XProcessDrawView::*slot)(bool)) {
        auto* button = new QToolButton(group);
        button->setIcon(QIcon(QStringLiteral(":/createWindowType/DrawRedo.png")));
        button->setToolTip(tip);
        connect(button, &QToolButton::clicked, this, slot);
        grid->addWidget(button, row, 2);
    };
    skip(XLanguage::Tr({314, 7}), 1, qOverload<bool>(&XProcessDrawView::SkipToDoorWindowViewClicked));
    // Stays empty when there is no enterprise or when none of its series has the window type's
    // series id.
    QString seriesName;
    if (qav::X_APPLICATION.enterprise) {
        for (auto* series : qav::X_APPLICATION.enterprise->GetSeriesList()) {
            if (series->GetId() == windowType->GetSeriesId())
                seriesName = series->GetName();
        }
    }
    label(Labelled(432, seriesName), 2, 0);
    label(Labelled(400, windowType->GetName()), 2, 1);
    skip(Tr(807), 2, qOverload<bool>(&XProcessDrawView::SkipToWindowTypeEditViewClicked));
    // The label must be assigned before RefreshCountText, which writes straight into it.
    countLabel = new QLabel(group);
    grid->addWidget(countLabel, 3, 0);
    RefreshCountText();
    auto& config = *uiConfigService;
    // The decimals come from the configuration: setting 64 for the area of one unit, setting 77
    // for the total.
    label(Tr(266) + QStringLiteral("(m²):") +
              qav::core::XFormatTool::FormatDouble(doorWindow->GetUnitArea(), config.GetIntVal(64)),
          4, 0);
    label(Tr(267) + QStringLiteral("(m²):") +
              qav::core::XFormatTool::FormatDouble(doorWindow->GetTotalArea(), config.GetIntVal(77)),
          4, 1);
    label(Labelled(273, XBatchView::GetCardPosition(drawing)), 5, 0, 3);
    label(Labelled(46, doorWindow->GetRemark()), 6, 0, 3);
    // The crafts of project, job and instance are joined in this order without a separator: "A",
    // "B" and "C" read "ABC". The installation crafts below follow the same rule.
    const QString make = projectEntity->GetMakeCraft() + (job ? job->GetMakeCraft() : QString()) + doorWindow->GetMakeCraft();
    const QString install =
        projectEntity->GetInstallCraft() + (job ? job->GetInstallCraft() : QString()) + doorWindow->GetInstallCraft();
    label(Labelled(274, make), 7, 0, 3);
    label(Labelled(275, install), 8, 0, 3);
    return group;
}

// Binds a one-line editor to a property of the drawing. The name is used to read the start value
// through Qt's property system and again to write edits through EditProperty, so it must be
// spelled exactly as the entity declares it, "amound" included.
void XProcessDrawView::AddLineEdit(QGridLayout* grid, const QString& property, int top, int row, int column, int span)
{
    auto* edit = new XLineEdit(grid->parentWidget(), drawing->property(property.toUtf8().constData()), property, 0, top);
    // The property name is captured by value: the argument may be gone by the time the signal
    // arrives.
    connect(edit, &XLineEdit::TextEdited, this, [this, property](const QVariant& value) { EditProperty(property, value); });
    grid->addWidget(edit, row, column, 1, span);
}

// The multi-line counterpart of AddLineEdit, with the same binding by property name. It covers
// columns 1 to 5 and leaves column 0 for the caption the caller adds.
void XProcessDrawView::AddTextEdit(QGridLayout* grid, const QString& property, int row)
{
    auto* edit = new XTextEdit(grid->parentWidget(), drawing->property(property.toUtf8().constData()).toString(),
                               property, 0, 200);
    edit->setMaximumHeight(50);
    connect(edit, &XTextEdit::TextEdited, this, [this, property](const QVariant& value) { EditProperty(property, value); });
    grid->addWidget(edit, row, 1, 1, 5);
}

QGroupBox* XProcessDrawView::BuildProcessDrawGroup()
{
    auto* group = new QGroupBox(Tr(303), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Tr(296), group), 0, 0);
    AddLineEdit(grid, QStringLiteral("name"), 50, 0, 1, 3);
    // Created before RefreshProcessArea, which sets its text without a null check.
    processAreaLabel = new QLabel(group);
    grid->addWidget(processAreaLabel, 0, 4, 1, 2);
    RefreshProcessArea();
    const QString frames = QStringLiteral("(") + unitWord + QStringLiteral(")");
    // A symmetric window type counts its left-hand and right-hand pieces apart; any other keeps its
    // count in "right_symmetric_amound".
    if (windowType->GetIsSymmetric()) {
        grid->addWidget(new QLabel(windowType->GetLeftSymmetricTitle() + frames, group), 1, 0);
        AddLineEdit(grid, QStringLiteral("amound"), 999999, 1, 1, 1);
        grid->addWidget(new QLabel(windowType->GetRightSymmetricTitle() + frames, group), 1, 2);
        AddLineEdit(grid, QStringLiteral("right_symmetric_amound"), 999999, 1, 3, 1);
    } else {
        grid->addWidget(new QLabel(Tr(73) + frames, group), 1, 0);
        AddLineEdit(grid, QStringLiteral("right_symmetric_amound"), 99999, 1, 1, 3);
    }
    grid->addWidget(new QLabel(Tr(157), group), 1, 4);
    AddLineEdit(grid, QStringLiteral("sort"), 99999, 1, 5, 1);
    grid->addWidget(new QLabel(Tr(274), group), 2, 0);
    AddTextEdit(grid, QStringLiteral("make_craft"), 2);
    grid->addWidget(new QLabel(Tr(275), group), 3, 0);
    AddTextEdit(grid, QStringLiteral("install_craft"), 3);
    return group;
}

// One row for each window type parameter. The caption carries the instance's proposed value while
// the editor holds the drawing's: a parameter W with the remark "Width", proposed 1200 and drawn
// at 1180, reads "Width(W=1200)" beside an editor with 1180. Without a proposed value the caption
// is "Width(W)".
QGroupBox* XProcessDrawView::BuildParamGroup()
{
    auto* group = new QGroupBox(Tr(298) + QStringLiteral("(mm)"), this);
    auto* form = new QFormLayout(group);
    for (XWindowTypeParamEntity* param : windowType->GetParamList()) {
        QString suffix;
        // Six significant digits: 1200.5 is shown in full, while 1234567 would appear as
        // 1.23457e+06.
        if (auto* proposed = FindByParam(doorWindow->GetDoorWindowProposeParamValueList(), param->GetId()))
            suffix = QStringLiteral("=") + QString::number(proposed->GetValue(), 'g', 6);
        auto* edit = new XLineEdit(group, QVariant(ValueOf(param)), param->GetName(), -PARAM_LIMIT, PARAM_LIMIT);
        edit->setToolTip(param->GetRemark());
        const QString name = param->GetName();
        connect(edit, &XLineEdit::TextEdited, this, [this, name](const QVariant& value) { EditParam(name, value); });
        // Keyed by parameter id, so that OnWtParamChanged can ask this editor whether it accepts a
        // size and can show the new value in it.
        paramEditMap.insert(param->GetId(), edit);
        form->addRow(param->GetRemark() + QStringLiteral("(") + name + suffix + QStringLiteral(")"), edit);
    }
    return group;
}

void XProcessDrawView::BuildMaterialTable()
{
    const QString params = Tr(239) + QStringLiteral("\n(") + Tr(46) + QStringLiteral(":[") + Tr(45) +
                           QStringLiteral(":") + Tr(820) + QStringLiteral(":") + Tr(52) + QStringLiteral("])");
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    // The eight columns are matched by position with the eight units RefreshMaterial appends to
    // each row. A column added, removed or moved here needs the same change there.
    materialTable = new XEnhanceTableWidget(
        this, Tr(299),
        {XTableColumn(Tr(45), 2.0), XTableColumn(Tr(120), 1.0), XTableColumn(Tr(47), 1.0),
         XTableColumn(params, 1.0, true), XTableColumn(Tr(300) + QStringLiteral("(mm)"), 2.5),
         XTableColumn(Tr(791), 1.0), XTableColumn(Tr(73), 1.0), XTableColumn(Tr(249), 1.0)},
        true, false, false,
        QList<qav::ui::custom::XTableExtfun*>{
            new qav::ui::custom::XTableExtfun(Tr(1385), PrintTemplateChoices(enterpriseId, 7), printTemplateId)},
        QList<QString>{}, {}, true);
    materialTable->setFixedHeight(500);
    // Carries the clicks on the buttons that RefreshMaterial puts in the rows of irregular
    // materials.
    connect(materialTable, &XEnhanceTableWidget::OperationBtnClicked, this, &XProcessDrawView::OperationBtn);
    connect(materialTable, &XEnhanceTableWidget::SendExtendCBox, this, &XProcessDrawView::SendPrintTemplateSelected);
}

// ---- refreshes

void XProcessDrawView::RefreshHands()
{
    // The composite a print and the stored thumbnail files take is the one drawn here: drawn again
    // whenever the hands or their captions change (before InitUi there is nothing to draw yet).
    if (imageWidget->SetHandAmounts(drawing->GetAmound(), drawing->GetRightSymmetricAmound()))
        imageWidget->Update(-1);
}

// Area of one unit times the drawing's piece count: 2.5 with 4 pieces gives 10. It reads both from
// the drawing, so they must be updated before the call.
void XProcessDrawView::RefreshProcessArea()
{
    processAreaLabel->setText(Labelled(304, qav::core::XFormatTool::FormatDouble(
                                                drawing->GetUnitArea() * drawing->GetAmoundByWindowType(),
                                                uiConfigService->GetIntVal(77))) +
                              Tr(271));
}

// Writes a material's amount with the unit word of its kind. With a left amount of 2 and a right
// amount of 3, a symmetric material of kind 2 names both hands with their titles; otherwise just
// the right amount, 3, is shown.
QString XProcessDrawView::AmountText(const XMaterialEntity* material, int kind) const
{
    const QString right = QString::number(material->GetRightAmound());
    switch (kind) {
    case 0: return right + Tr(605);
    case 1: return right + Tr(610);
    case 2:
        if (material->GetIsSymmetric())
            return windowType->GetLeftSymmetricTitle() + QString::number(material->GetLeftAmound()) + Tr(606) +
                   windowType->GetRightSymmetricTitle() + right + Tr(606);
        return right + Tr(606);
    case 3: return right + QStringLiteral("mL");
    // Also reached with kind -1, which RefreshMaterial passes when the material's type is unknown:
    // the number then stands without a unit.
    default: return right;
    }
}

// Rebuilds the material list from the window type as it was last evaluated, so BeginProperty must
// have succeeded for the current values before. On failure the method returns before the table is
// refreshed, and its former rows stay visible.
bool XProcessDrawView::RefreshMaterial(XInfo& info)
{
    // The previous materials are owned by the view and are freed before the list is filled anew.
    // Pointers taken from materialList do not survive a call of this method.
    qDeleteAll(materialList);
    materialList.clear();
    windowType->GetMaterial(materialList, info, uiConfigService->GetIntVal(243), {}, {}, true);
    if (!info.GetIsFunResult())
        return false;
    // Merging comes before the rows are built, so each row stands for a merged entry rather than a
    // single piece.
    XProcessDrawEntity::MergeMaterial(materialList, true);

    QVector<qav::entity::produce::XSemiFinishedEntity*> goods;
    windowType->GetSemiFinishedListByRecursion(goods, QString());
    auto* enterprise = qav::X_APPLICATION.enterprise;
    const QList<qav::entity::produce::XSemiFinishedTypeEntity*> goodTypes =
        enterprise ? enterprise->GetSemiFinishedTypeList() : QList<qav::entity::produce::XSemiFinishedTypeEntity*>();
    QList<XTableRow*> rows;
    for (int i = 0; i < materialList.size(); ++i) {
        const XMaterialEntity* material = materialList.at(i);
        const XMaterialTypeEntity* type = enterprise ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
        // The id given to the row is the window type material id, the same one OperationBtn
        // searches for. The visible numbering starts at 1.
        auto* row = new XTableRow(material->GetWindowTypeMaterialId(), i + 1);
        row->AppendUnit(new XTableUnit(material->GetNameAndProcessDrawMaterialPelSort(), false));
        row->AppendUnit(new XTableUnit(material->GetCode(), false));
        row->AppendUnit(new XTableUnit(type ? type->GetTitle() : QString(), false));
        row->AppendUnit(new XTableUnit(material->TransformParamGroup(type, QString()), false));
        // An irregular piece gets a button in the specification column instead of the text. Its
        // caption, text 829, is what OperationBtn recognises.
        if (material->GetIsIrregular())
            row->AppendUnit(new XTableUnit(qav::ui::custom::XTUS_Button, Tr(829), false));
        else
            row->AppendUnit(new XTableUnit(material->GetStrSpecifications(), false));
        QString good;
        // The first semi-finished product with the material's id gives "type:name". With an
        // unknown type the cell reads ":name", and without a match it stays empty.
        for (const auto* candidate : goods) {
            if (candidate->GetId() != material->GetSemiFinishedId())
                continue;
            const auto* goodType =
                qav::core::XBeanTool::GetEntityById<qav::entity::produce::XSemiFinishedTypeEntity>(goodTypes, candidate->GetTypeId());
            good = (goodType ? goodType->GetName() : QString()) + QStringLiteral(":") + candidate->GetName();
            break;
        }
        row->AppendUnit(new XTableUnit(good, false));
        row->AppendUnit(new XTableUnit(AmountText(material, type ? int(type->GetTypeToEnum()) : -1), false));
        row->AppendUnit(new XTableUnit(material->GetPosition(), false));
        rows << row;
    }
    materialTable->Refresh(rows);
    return true;
}

// ---- editing

void XProcessDrawView::ApplyEvaluation(XInfo& evaluation)
{
    // Expects the result of a BeginProperty run that succeeded, since the picture and the
    // materials are drawn from the window type that run has computed.
    imageWidget->Update(-1);
    // The area has to be set before RefreshProcessArea multiplies it by the piece count.
    drawing->SetUnitArea(evaluation.GetParam(QStringLiteral("area")).toDouble());
    RefreshProcessArea();
    XInfo materials;
    if (!RefreshMaterial(materials))
        emit SendCommandMsg(materials);
}

// Finds the property from the focused widget, then continues as the direct connections of the
// editors do. Nothing happens when the focus is nowhere or on a widget that is neither kind of
// editor.
void XProcessDrawView::ProcessDrawPropertyEdited(const QVariant& value)
{
    const QString property = EditedProperty(QApplication::focusWidget());
    if (!property.isEmpty())
        EditProperty(property, value);
}

// Takes one edit into the drawing and evaluates the model again. A value the drawing refuses is
// reported and leaves the view unchanged.
void XProcessDrawView::EditProperty(const QString& property, const QVariant& value)
{
    XInfo info;
    if (!drawing->SetPropertyVal(property, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    // Called before the evaluation: the drawing already holds the new value, so the view counts as
    // changed even if the model then fails.
    Changed();
    windowType->BeginProperty(info);
    if (!info.GetIsFunResult()) {
        emit SendCommandMsg(info);
        return;
    }
    drawing->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    // Only the piece counts change the processing area, the material amounts and the hands the
    // pictures show with their captions.
    if (property == QLatin1String("amound") || property == QLatin1String("right_symmetric_amound")) {
        // The counts feed three displays: the hands in the picture, the processing area and the
        // material amounts. An edit of the name or of a craft text skips this work.
        RefreshHands();
        RefreshProcessArea();
        XInfo materials;
        if (!RefreshMaterial(materials))
            emit SendCommandMsg(materials);
    }
}

// The parameter counterpart of ProcessDrawPropertyEdited: the focused editor's property name is
// taken as the parameter name.
void XProcessDrawView::ProcessDrawParamEdited(const QVariant& value)
{
    const QString name = EditedProperty(QApplication::focusWidget());
    if (!name.isEmpty())
        EditParam(name, value);
}

// Stores a parameter value in the drawing, evaluates and refreshes the displays. A name the window
// type does not know is ignored. If the evaluation fails, the value stays in the drawing and the
// picture and the table are not redrawn; Save later decides whether such sizes may be stored.
void XProcessDrawView::EditParam(const QString& paramName, const QVariant& value)
{
    XWindowTypeParamEntity* param = windowType->GetParamByName(paramName);
    if (!param)
        return;
    if (auto* own = FindDrawingValue(param->GetId())) {
        own->SetValue(value.toDouble());
    } else {
        // Its completion failed when the view opened: the edit gives the drawing its value now.
        drawing->AppendParamValue(new XProcessDrawParamValueEntity(drawing->GetId(), param->GetId(), value.toDouble()));
    }
    Changed();
    XInfo info;
    windowType->BeginProperty(info);
    if (!info.GetIsFunResult()) {
        emit SendCommandMsg(info);
        return;
    }
    ApplyEvaluation(info);
}

void XProcessDrawView::OnWtParamChanged(XInfo& info)
{
    if (!info.GetIsFunResult()) {
        info.SetIInfo();
        emit SendCommandMsg(info);
        return;
    }
    // Sizes changed in the picture arrive as a map under "valueMap". They are first translated
    // into parameter values, then checked, and only then applied together.
    const QMap<QString, QVariant> changes = info.GetParam(QStringLiteral("valueMap")).toMap();
    if (changes.isEmpty())
        return;
    // Every new value passes its field's check before any is taken: a size the field would refuse
    // is refused in the field's words, and the drawing keeps its values.
    bool refused = false;
    const QList<QPair<XWindowTypeParamEntity*, double>> values = windowType->GetDimensionChanges(
        changes,
        [this](const XWindowTypeParamEntity* param) {
            auto* own = FindDrawingValue(param->GetId());
            return own ? own->GetValue() : InheritedValue(param);
        },
        [this](const XWindowTypeParamEntity* param, double value) {
            // A parameter without an editor has no check to fail and is accepted.
            XLineEdit* edit = paramEditMap.value(param->GetId());
            return !edit || edit->Accepts(QVariant(value));
        },
        refused);
    if (refused)
        return;
    // None of the changed sizes leads to a parameter that can be set. The map was found non-empty
    // above, so firstKey is valid for the message.
    if (values.isEmpty()) {
        emit SendCommandInfo(QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：") +
                             changes.firstKey());
        return;
    }
    // The values are set directly rather than through EditParam, so that two sizes changed at once
    // lead to one evaluation below and not to an intermediate one with half of the change.
    for (const auto& entry : qAsConst(values)) {
        const QString& paramId = entry.first->GetId();
        if (auto* own = FindDrawingValue(paramId))
            own->SetValue(entry.second);
        else
            drawing->AppendParamValue(new XProcessDrawParamValueEntity(drawing->GetId(), paramId, entry.second));
        // The editor has to follow, as the change came from the picture and not from typing.
        if (XLineEdit* edit = paramEditMap.value(paramId))
            edit->SetValue(QVariant(entry.second));
    }
    XInfo evaluation;
    windowType->BeginProperty(evaluation);
    if (evaluation.GetIsFunResult())
        ApplyEvaluation(evaluation);
    else
        emit SendCommandMsg(evaluation);
    // Reached whether or not the evaluation succeeded, since the drawing has taken the new values
    // either way.
    Changed();
}

// Opens the picture of an irregular piece. Other button captions, a click without data or a
// missing dialog are ignored.
void XProcessDrawView::OperationBtn(const QString& name, const QList<QVariant>& data)
{
    if (name != Tr(829) || data.isEmpty() || !imageDialog)
        return;
    for (XMaterialEntity* material : qAsConst(materialList)) {
        // The first element of the row data is compared with the id given to the row in
        // RefreshMaterial. The search ends at the first match, even if that material has no slab
        // picture to show.
        if (material->property("m_windowTypeMaterialId") != data.first())
            continue;
        if (material->GetIsIrregular() && material->GetSlabMaterialEntity()) {
            imageDialog->Update(material->GetSlabMaterialEntity());
            imageDialog->show();
            // The dialog may still be open behind other windows from an earlier click; show alone
            // would not bring it to the front.
            imageDialog->raise();
            imageDialog->activateWindow();
        }
        return;
    }
}

// Marks the view as changed without evaluating or refreshing anything here.
void XProcessDrawView::ImageParamEdited()
{
    Changed();
}

// Exists to match the bool of the button's clicked signal; the overload without a parameter does
// the work.
void XProcessDrawView::SkipToDoorWindowViewClicked(bool checked)
{
    Q_UNUSED(checked);
    SkipToDoorWindowViewClicked();
}

void XProcessDrawView::SkipToDoorWindowViewClicked()
{
    emit SendCommand(6, 112, {{QStringLiteral("curEntityId"), drawing->GetDoorWindowId()}});
}

void XProcessDrawView::SkipToWindowTypeEditViewClicked(bool checked)
{
    Q_UNUSED(checked);
    SkipToWindowTypeEditViewClicked();
}

void XProcessDrawView::SkipToWindowTypeEditViewClicked()
{
    // The instance is known only after LoadModel has run, hence the check.
    if (doorWindow)
        emit SendCommand(6, 306, {{QStringLiteral("curEntityId"), doorWindow->GetWindowTypeId()}});
}

// The choice is kept twice: in the member for the next Print of this view, and in setting 257,
// from which views opened later take their start value.
void XProcessDrawView::SendPrintTemplateSelected(const QString& title, const QVariant& value)
{
    Q_UNUSED(title);
    printTemplateId = value.toString();
    uiConfigService->SetVal(257, printTemplateId);
}

// ---- storing and printing

void XProcessDrawView::Save()
{
    XInfo info;
    // Sizes typed since the last save that the model cannot be computed for are not stored: the
    // view stays changed with the edit, to be corrected or closed without saving.
    const XTypedSizes::Values sizes = XTypedSizes::Of(drawing->GetParamValueList());
    // Must precede the entity's save: a refusal returns with nothing written and with the edit
    // still in the drawing.
    if (!typedSizes.MayStore(windowType, sizes, info)) {
        emit SendCommandMsg(info);
        return;
    }
    usersLogService->Info(drawing);
    if (!drawing->Save(info)) {
        emit SendCommandMsg(info);
        return;
    }
    // The reference for "typed since the last save" moves on only after the drawing was really
    // stored. After a failed save the next attempt still compares with the older sizes.
    typedSizes.Stored(sizes);
    // The drawings' sums in the count text are the stored ones: they follow what was just stored.
    RefreshCountText();
    emit SendTreeRefresh(0);
    // The name can be edited in this view, so the tab title is built again from the stored one.
    emit OnEditTabTitle(Tr(177) + QStringLiteral("[") + drawing->GetName() + QStringLiteral("]"));
    // Left to the end, so the base class learns of a save only when the drawing was stored.
    XBaseView::Save();
}

void XProcessDrawView::Print()
{
    // The model is looked up again with null checks at each step, so a call without a loaded
    // drawing ends in a message.
    auto* doorWindowEntity = drawing ? drawing->GetDoorWindowEntity() : nullptr;
    auto* type = doorWindowEntity ? doorWindowEntity->GetWindowTypeEntity() : nullptr;
    if (!type) {
        XInfo info(10064);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    auto& settings = *uiConfigService;
    XInfo info;
    // The flag is the inverse of setting 250: with the setting on, "isPm" is false.
    info.AppendParam(QStringLiteral("isPm"), !settings.GetBoolVal(250));
    QList<XMaterialEntity*> materials;
    // Print builds its own list instead of using materialList, because the "isPm" flag applies to
    // it and because the result is handed to the drawing.
    type->GetMaterial(materials, info, settings.GetIntVal(243), {}, {}, true);
    if (!info.GetIsFunResult()) {
        // On this path the list has not been handed over yet, so its entries are freed here.
        qDeleteAll(materials);
        emit SendCommandMsg(info);
        return;
    }
    XProcessDrawEntity::MergeMaterial(materials, true);
    // After this call the list is left to the drawing and is not freed here.
    drawing->SetMaterialList(materials);
    // The drawing travels as a QObject pointer, not as a copy. The template id is empty when the
    // default choice is selected. Type 7 must agree with the type BuildMaterialTable asks the
    // template choices for.
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(drawing)},
                      {QStringLiteral("curEntityId"), printTemplateId},
                      {QStringLiteral("XPrintTemplateType"), 7}});
}

// ---- events

void XProcessDrawView::showEvent(QShowEvent* event)
{
    // The picture's client size is known once the layout placed it: the fit waits one turn.
    if (GetIsOneShow() && imageWidget)
        QTimer::singleShot(0, this, &XProcessDrawView::FitImageRegion);
    XBaseView::showEvent(event);
}

void XProcessDrawView::FitImageRegion()
{
    // A false result ends the method here, and the thumbnail files are left as they are.
    if (!FitThumbnailRegion(imageWidget, imageSize))
        return;
    // After the fit the thumbnail files are written again from the current pictures. Each one has
    // its own info, so one failure is reported without affecting the next.
    for (XProcessDrawImgEntity* image : drawing->GetProcessDrawImgList()) {
        XInfo written;
        image->SaveImg(written);
        if (!written.GetIsFunResult())
            emit SendCommandMsg(written);
    }
}

void XProcessDrawView::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys would scroll the view away from the drawing.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // Accepting the event stops Qt from passing it on to the parent widget. Left, Right and
        // the remaining keys still reach the base class.
        event->accept();
        return;
    }
    XBaseView::keyPressEvent(event);
}

} // namespace qav::ui::view
