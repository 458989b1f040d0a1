// Workspace view of the semi-finished goods of one engineering job and one semi-finished type.
#include "ui/view/produce/x_semi_finished_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

using qav::core::XBeanTool;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::entity::produce::XSemiFinishedEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// A row of the process drawing table is identified by drawing id and good id written together.
// Cutting it apart again relies on ids of exactly 36 characters: 0 to 35 are the drawing, 36 to 71
// the good.
const int ID_LENGTH = 36;
const QSize PICTURE_SIZE(340, 272);
// Integer division makes each half 167 wide. Two halves and the gap of 5 in SymmetricPicture take
// 339 of the 340 pixels; 268 of the 272 in height leaves 4 white rows at the bottom.
const QSize HALF_PICTURE_SIZE(335 / 2, 268);

// Amounts in this view share this one format with two decimals.
QString F(double value) { return XFormatTool::FormatDouble(value, 2); }

// Collects a model's goods of one type; a null model gives an empty list. The pointers lead to the
// model's own goods, so amounts and reduced models that Evaluate sets on them are found again by
// later calls.
QVector<XSemiFinishedEntity*> GoodsOf(XWindowTypeEntity* windowType, const QString& typeId)
{
    QVector<XSemiFinishedEntity*> goods;
    if (windowType)
        windowType->GetSemiFinishedListByRecursion(goods, typeId);
    return goods;
}

// Null when the drawing has no door/window or that one has no model. Load rejects such jobs, so
// the methods that run after it can rely on a model.
XWindowTypeEntity* WindowTypeOf(const XProcessDrawEntity* drawing)
{
    return drawing->GetDoorWindowEntity() ? drawing->GetDoorWindowEntity()->GetWindowTypeEntity() : nullptr;
}

// "入库" in "出库" out "库存" in − out.
QString StockText(int in, int out)
{
    // With 5 in and 2 out the three figures are 5, 2 and 3; the balance is not limited and turns
    // negative when more went out than came in.
    return XLanguage::Tr(1070) + F(in) + XLanguage::Tr(1072) + F(out) + XLanguage::Tr(1175) + F(in - out);
}

// A formula failure names the model and offers to open it in the window-type editor.
void FormulaFailed(XInfo& info, const XWindowTypeEntity* windowType)
{
    // The window type must not be null here; Load has made sure of that. The line break goes to
    // the front first, so that the model's name ends up before it and the original message after
    // it.
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(QStringLiteral("模型[") + windowType->GetName() + QStringLiteral("]在计算公式时出现异常："));
    info.SetError();
    info.SetIsFunResult(false);
    info.SetCommandType(306);
    info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
}

// Used for whatever the view cannot do without: job, enterprise, project, type or a model. The
// lowered flag and the false returned by the caller go together.
void NotFound(XInfo& info)
{
    info.Append(10064);
    info.SetError();
    info.SetIsFunResult(false);
}

} // namespace

// The view takes over the passed object. The cast yields null for anything but an engineering job,
// and Load then reports it as not found.
XSemiFinishedView::XSemiFinishedView(qav::core::XBaseEntity* engineering, const QString& semiFinishedTypeId,
                                     QWidget* parent)
    : XBaseView(502, parent), engineering_(qobject_cast<XEngineeringEntity*>(engineering)), typeId_(semiFinishedTypeId)
{
    if (engineering && !engineering_)
        delete engineering; // not a job: nothing to show, nothing kept
    // Job and type together form the identity, so the same job opened for two types gives two
    // different ids.
    SetEntityId((engineering_ ? engineering_->GetId() : QString()) + typeId_);
    projectService_ = &qav::service::customer::XProjectService::GetService();
    engineeringService_ = &qav::service::customer::XEngineeringService::GetService();
    SetHelpType(79);
    // The renderer has no parent, which leaves the unique_ptr as its sole owner.
    renderer_ = std::make_unique<qav::ui::custom::XOpenglEs20Image>(nullptr);
    if (uiConfigService)
        uiConfigService->InitOpenglParam(renderer_->GetOpenglParam());
    // Set after the configuration has filled the parameters, so that a configured value cannot
    // replace it.
    renderer_->GetOpenglParam()->showType = 0;
    // The label exists from here on, while its place in the layout is assigned in BuildUi.
    pictureLabel_ = new qav::ui::custom::XImageLabel(this);
}

XSemiFinishedView::~XSemiFinishedView()
{
    // The picture label may hold a reduced model's picture only; the models live in the project.
    delete project_;
    // Once Load has appended the job to the project, deleting the project takes care of it and a
    // second delete would free it twice. If opening failed before that point, the job still
    // belongs to the view.
    if (!engineeringHeld_)
        delete engineering_;
}

// Tests a single bit of the module flags: 0x30 contains 0x10 and gives true, 0x0F does not. It
// decides on the stock columns, their cells and the relations loaded for them, so these three have
// to agree.
bool XSemiFinishedView::HasStock() const { return (qav::X_APPLICATION.moduleFlags & 0x10) != 0; }

// Turns the amount a of a good per model and the piece counts into text. Example for a symmetric
// model with a = 2, n = 5, left = 3 and right = 2: good type 1 gives right 4 and left 6, type 2
// swaps them to right 6 and left 4, and another type gives the plain total 10.
QString XSemiFinishedView::AmountText(bool windowTypeSymmetric, int goodSymmetricType, double a, int n, int left,
                                      int right, const QString& leftTitle, const QString& rightTitle)
{
    // A model without two hands needs no split. A good that has a hand itself still gets its
    // title, in front of the full a * n.
    if (!windowTypeSymmetric) {
        if (goodSymmetricType == 1)
            return rightTitle + F(a * n);
        if (goodSymmetricType == 2)
            return leftTitle + F(a * n);
        return F(a * n);
    }
    if (goodSymmetricType == 1)
        return rightTitle + F(a * right) + QLatin1Char(',') + leftTitle + F(a * left);
    // This good sits on the opposite hand of its model, so the left count of the model supplies
    // the right goods and the other way round.
    if (goodSymmetricType == 2)
        return rightTitle + F(a * left) + QLatin1Char(',') + leftTitle + F(a * right);
    return F(a * n);
}

// The mirrored hand stands on the left and the plain one on the right.
QImage XSemiFinishedView::SymmetricPicture(const QImage& plain, const QImage& mirrored)
{
    QImage picture(PICTURE_SIZE, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, mirrored);
    // With a mirrored half of 167 pixels the plain one starts at x = 172 and ends at 338.
    painter.drawImage(mirrored.width() + 5, 0, plain);
    return picture;
}

// The project of the job, the job in it and everything the tables need, one load per relation.
bool XSemiFinishedView::Load(XInfo& info)
{
    // The constructor may have left the job null, so this check comes before the first use of it.
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!engineering_ || !enterprise) {
        NotFound(info);
        return false;
    }
    // The loaded project belongs to this view and is freed in the destructor, also when a later
    // step of the opening fails.
    project_ = projectService_->Get(engineering_->GetProjectId());
    if (!project_) {
        NotFound(info);
        return false;
    }
    project_->SetEnterpriseEntity(enterprise);
    projectService_->QueryParam({project_}, XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
    project_->AppendEngineering(engineering_);
    // Set right with the append, because the project now owns the job; the returns below must
    // already find the destructor informed.
    engineeringHeld_ = true;

    // The type is looked up in the enterprise's catalogue and not read from storage, so a type
    // missing there cannot be opened.
    const auto* type =
        XBeanTool::GetEntityById<qav::entity::produce::XSemiFinishedTypeEntity>(enterprise->GetSemiFinishedTypeList(), typeId_);
    if (!type) {
        NotFound(info);
        return false;
    }
    SetTitle(XLanguage::Tr(791) + type->GetName() + QLatin1Char('[') + engineering_->GetName() + QLatin1Char(']'));

    QList<QString> keys{"epd", "pdb", "pdp", "dw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "sf", "pel", "subWt", "edw"};
    // The stock relations are loaded only if the module is present, since the tables read them
    // only then.
    if (HasStock())
        keys << QStringLiteral("pdsfisi") << QStringLiteral("is") << QStringLiteral("osi") << QStringLiteral("os");
    // The drawings and door/windows checked below are there only after this load.
    engineeringService_->QueryParam({engineering_}, XBeanTool::InitLoadMap(keys));
    // Every door/window and drawing needs its model; one missing means the job cannot be shown.
    for (const XDoorWindowEntity* doorWindow : engineering_->GetDoorWindowList()) {
        if (!doorWindow->GetWindowTypeEntity()) {
            NotFound(info);
            return false;
        }
    }
    for (const XProcessDrawEntity* drawing : engineering_->GetProcessDrawList()) {
        if (!WindowTypeOf(drawing)) {
            NotFound(info);
            return false;
        }
    }
    return true;
}

// Evaluates every model once; each drawing's goods get their reduced model and amount text.
bool XSemiFinishedView::Evaluate(XInfo& info)
{
    // One key ties all the progress steps of this method together.
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 10);
    const QList<XDoorWindowEntity*>& doorWindows = engineering_->GetDoorWindowList();
    for (int j = 0; j < doorWindows.size(); ++j) {
        XDoorWindowEntity* doorWindow = doorWindows.at(j);
        XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
        // The flag was raised in InitUiAndData, and the first failure ends the method. It is
        // therefore still true at the start of each model and need not be set again.
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            FormulaFailed(info, windowType);
            return false;
        }
        doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
        // The door/windows fill the range from 10 to below 60. With four of them the steps are 10,
        // 22, 35 and 47, the fraction being cut off.
        emit SendInitProgress(progress, GetTitle(), int(50.0 / doorWindows.size() * j + 10));
    }
    const QList<XProcessDrawEntity*>& drawings = engineering_->GetProcessDrawList();
    for (int k = 0; k < drawings.size(); ++k) {
        XProcessDrawEntity* drawing = drawings.at(k);
        XWindowTypeEntity* windowType = WindowTypeOf(drawing);
        // The number of pieces this drawing makes of its model, by which the amounts of its goods
        // are multiplied.
        const int n = drawing->GetAmoundByWindowType();
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            FormulaFailed(info, windowType);
            return false;
        }
        drawing->SetSpecsFormulaResult(info.GetParam(QStringLiteral("specs")).toString());
        for (XSemiFinishedEntity* good : GoodsOf(windowType, typeId_)) {
            // The reduced model shows one good by itself. It is cut from a clone, because the full
            // model is still needed for the other goods. A good that already has one keeps it,
            // which also prevents a second cut.
            if (!good->GetWindowTypeEntity()) {
                XWindowTypeEntity* reduced = windowType->Clone();
                reduced->DelSubByNotSemiFinished(good->GetId());
                good->SetWindowTypeEntity(reduced);
            }
            // The total is stored as a number and, below, as text split by hand.
            // InitProcessDrawTable shows this text as it is, so a drawing's amounts must be ready
            // before its rows are built.
            good->SetSumAmound(good->GetAmound() * n);
            // The left count is the drawing's own amount and the right one its symmetric amount;
            // swapping the two arguments would exchange the hands in the text.
            good->SetStrAmound(AmountText(windowType->GetIsSymmetric(), good->GetSymmetricType(), good->GetAmound(), n,
                                          drawing->GetAmound(), drawing->GetRightSymmetricAmound(),
                                          windowType->GetLeftSymmetricTitle(), windowType->GetRightSymmetricTitle()));
        }
        // The drawings continue from 60 to below 90: three of them report 60, 70 and 80.
        emit SendInitProgress(progress, GetTitle(), int(30.0 / drawings.size() * k + 60));
    }
    return true;
}

bool XSemiFinishedView::InitUiAndData(XInfo& info)
{
    X_LOG_DEBUG << QStringLiteral("视图初始化");
    // The angle is later passed to the material calculation in ShowMaterials. A configured text
    // that is not a whole number gives 45; without a configuration service the member keeps its
    // initial value.
    if (uiConfigService) {
        bool ok = false;
        const int angle = uiConfigService->GetStrVal(243).toInt(&ok);
        ignoreAngle_ = ok ? angle : 45;
    }
    // Evaluate looks at this flag after every model without raising it, so it has to start out
    // true.
    info.SetIsFunResult(true);
    // Evaluate runs only if Load succeeded, as it uses the models without testing them. No widget
    // of the layout is built before both have passed.
    if (!Load(info) || !Evaluate(info))
        return false;
    X_LOG_DEBUG << QStringLiteral("视图初始化完成");
    // The tables must exist before they are filled. The process drawing table stays empty until
    // the user picks a door/window.
    BuildUi();
    InitDoorWindowTable();
    // Two of these captions, 1317 and 1318, are answered in ViewExtendBtn.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{81, 1317, 1318});
    emit SendInitProgress(qav::core::XBaseEntity::GetNewId(), GetTitle(), 100);
    return true;
}

void XSemiFinishedView::BuildUi()
{
    // The columns set up here must match the cells appended per row: four or, with stock, five in
    // the upper table, three or four in the lower one.
    const bool stock = HasStock();
    auto* layout = new QVBoxLayout(this);
    QList<XTableColumn> doorWindowColumns{XTableColumn(XLanguage::Tr({791, 45}), 2.0), XTableColumn(XLanguage::Tr(300), 1.0),
                                          XTableColumn(XLanguage::Tr(73), 1.0), XTableColumn(XLanguage::Tr(273), 4.0)};
    QList<XTableColumn> drawingColumns{XTableColumn(XLanguage::Tr({791, 45}), 2.0), XTableColumn(XLanguage::Tr(300), 1.0),
                                       XTableColumn(XLanguage::Tr(73), 1.0)};
    if (stock) {
        doorWindowColumns << XTableColumn(QStringLiteral("出入库"), 1.0, true);
        drawingColumns << XTableColumn(QStringLiteral("出入库"), 1.0, true);
    }
    // OnOperationBtnClicked recognises the two row buttons by exactly these captions, so a change
    // here has to be repeated there. The same holds for the process drawing table below.
    doorWindowTable_ = new XEnhanceTableWidget(this, XLanguage::Tr({5, 791}), doorWindowColumns, true, false, false,
                                               {XLanguage::Tr({1313, 177}), XLanguage::Tr({79, 314, 7})},
                                               QList<qav::ui::custom::XTableScreen>(), true);
    doorWindowTable_->setMinimumHeight(250);
    processDrawTable_ = new XEnhanceTableWidget(this, XLanguage::Tr({177, 791}), drawingColumns, true, false, false,
                                                {XLanguage::Tr(104), XLanguage::Tr({79, 177})},
                                                QList<qav::ui::custom::XTableScreen>(), true);
    processDrawTable_->setMinimumHeight(250);
    layout->addWidget(doorWindowTable_);
    layout->addWidget(processDrawTable_);

    auto* lower = new QHBoxLayout;
    previewBox_ = new QGroupBox(XLanguage::Tr({791, 790}), this);
    previewLayout_ = new QHBoxLayout(previewBox_);
    pictureLabel_->setAlignment(Qt::AlignCenter);
    pictureLabel_->setMargin(20);
    pictureLabel_->setStyleSheet(QStringLiteral("background-color: white;"));
    previewLayout_->addWidget(pictureLabel_);
    materialTable_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(299),
        {XTableColumn(XLanguage::Tr(45), 2.0), XTableColumn(XLanguage::Tr(120), 0.8), XTableColumn(XLanguage::Tr(47), 1.0),
         XTableColumn(XLanguage::Tr(300) + QStringLiteral("(mm)"), 1.0), XTableColumn(XLanguage::Tr(73), 1.0)},
        true, false, false, QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    // The material table gets twice the width of the preview.
    lower->addWidget(previewBox_, 1);
    lower->addWidget(materialTable_, 2);
    layout->addLayout(lower);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Both tables report to the same slot, which can tell them apart because no caption occurs in
    // both.
    connect(doorWindowTable_, &XEnhanceTableWidget::OperationBtnClicked, this, &XSemiFinishedView::OnOperationBtnClicked);
    connect(processDrawTable_, &XEnhanceTableWidget::OperationBtnClicked, this, &XSemiFinishedView::OnOperationBtnClicked);
}

void XSemiFinishedView::InitDoorWindowTable()
{
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 5);
    const bool stock = HasStock();
    QList<XTableRow*> rows;
    for (XDoorWindowEntity* doorWindow : engineering_->GetDoorWindowList()) {
        XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
        // Here the amounts come from the door/window's own counts, whereas Evaluate took them from
        // the drawings.
        const int n = doorWindow->GetAmoundByWindowType();
        for (XSemiFinishedEntity* good : GoodsOf(windowType, typeId_)) {
            good->SetSumAmound(good->GetAmound() * n);
            good->SetStrAmound(AmountText(windowType->GetIsSymmetric(), good->GetSymmetricType(), good->GetAmound(), n,
                                          doorWindow->GetAmound(), doorWindow->GetRightSymmetricAmound(),
                                          windowType->GetLeftSymmetricTitle(), windowType->GetRightSymmetricTitle()));
            // A door/window with several goods gets several rows with the same id, so the buttons
            // of any of them refer to the whole door/window. The number runs on across all
            // door/windows.
            auto* row = new XTableRow(doorWindow->GetId(), rows.size() + 1);
            row->AppendUnit(new XTableUnit(doorWindow->GetCode() + QLatin1Char('-') + good->GetNameByParent(), false));
            row->AppendUnit(new XTableUnit(good->GetSpecsFormulaResult(), false));
            row->AppendUnit(new XTableUnit(good->GetStrAmound(), false));
            row->AppendUnit(new XTableUnit(doorWindow->GetPosition(), false));
            if (stock) {
                // The stock is kept per drawing, so it is added up over the drawings of this
                // door/window. Two drawings with 3 and 4 in and 1 and 2 out give 7 in, 3 out and a
                // balance of 4.
                int in = 0;
                int out = 0;
                for (const XProcessDrawEntity* drawing : engineering_->GetProcessDrawList()) {
                    if (drawing->GetDoorWindowId() != doorWindow->GetId())
                        continue;
                    in += drawing->GetInStorageAmoundBySemiFinished(good->GetId());
                    out += drawing->GetOutStorageAmoundBySemiFinished(good->GetId());
                }
                row->AppendUnit(new XTableUnit(StockText(in, out), false));
            }
            rows << row;
        }
    }
    doorWindowTable_->Refresh(rows);
    emit SendInitProgress(progress, GetTitle(), 100);
}

void XSemiFinishedView::InitProcessDrawTable(const QString& doorWindowId)
{
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 5);
    const bool stock = HasStock();
    QList<XTableRow*> rows;
    for (XProcessDrawEntity* drawing : engineering_->GetProcessDrawList()) {
        // Rebuilds the table for one door/window; if none of the drawings belongs to it, the table
        // ends up empty.
        if (drawing->GetDoorWindowId() != doorWindowId)
            continue;
        // A drawing need not be in a batch; its name in the table then begins with the dash.
        const QString batch = drawing->GetBatchEntity() ? drawing->GetBatchEntity()->GetName() : QString();
        for (XSemiFinishedEntity* good : GoodsOf(WindowTypeOf(drawing), typeId_)) {
            // Both ids go into the row id, because ShowMaterials has to find the drawing and the
            // good from this string alone.
            auto* row = new XTableRow(drawing->GetId() + good->GetId(), rows.size() + 1);
            row->AppendUnit(new XTableUnit(batch + QLatin1Char('-') + drawing->GetName() + QLatin1Char('-') +
                                               good->GetNameByParent(),
                                           false));
            row->AppendUnit(new XTableUnit(good->GetSpecsFormulaResult(), false));
            row->AppendUnit(new XTableUnit(good->GetStrAmound(), false));
            // Unlike the upper table, the figures here are those of the single drawing and are not
            // summed.
            if (stock)
                row->AppendUnit(new XTableUnit(StockText(drawing->GetInStorageAmoundBySemiFinished(good->GetId()),
                                                         drawing->GetOutStorageAmoundBySemiFinished(good->GetId())),
                                               false));
            rows << row;
        }
    }
    processDrawTable_->Refresh(rows);
    emit SendInitProgress(progress, GetTitle(), 100);
}

// The four row captions differ between the two tables, so the caption alone tells which table
// and which row kind sent it.
void XSemiFinishedView::OnOperationBtnClicked(const QString& caption, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    // Only the first id counts, as a row button acts on one row. In the upper table it is a
    // door/window id, in the lower one the joined id of drawing and good.
    const QString id = ids.first().toString();
    if (caption == XLanguage::Tr({79, 314, 7}))
        emit SendCommand(6, 112, {{QStringLiteral("curEntityId"), id}});
    else if (caption == XLanguage::Tr({1313, 177}))
        InitProcessDrawTable(id);
    else if (caption == XLanguage::Tr(104))
        ShowMaterials(id);
    else if (caption == XLanguage::Tr({79, 177}))
        emit SendCommand(6, 208, {{QStringLiteral("curEntityId"), id.left(ID_LENGTH)}});
}

// The materials of one good of one drawing, and the good's picture.
void XSemiFinishedView::ShowMaterials(const QString& rowId)
{
    // Takes apart what InitProcessDrawTable has joined.
    const QString drawingId = rowId.left(ID_LENGTH);
    const QString goodId = rowId.mid(ID_LENGTH, ID_LENGTH);
    // The old picture goes first, so that none of the early returns leaves the picture of another
    // good on display.
    pictureLabel_->clear();
    const XProcessDrawEntity* drawing =
        XBeanTool::GetEntityById<XProcessDrawEntity>(engineering_->GetProcessDrawList(), drawingId);
    if (!drawing)
        return; // the drawing is gone: nothing to show
    XSemiFinishedEntity* good = nullptr;
    // The search uses the same type filter as the table, so it reaches the very goods the rows
    // were made from, with the reduced models Evaluate gave them.
    for (XSemiFinishedEntity* candidate : GoodsOf(WindowTypeOf(drawing), typeId_)) {
        if (candidate->GetId() == goodId) {
            good = candidate;
            break;
        }
    }
    XWindowTypeEntity* reduced = good ? good->GetWindowTypeEntity() : nullptr;
    if (!reduced)
        return;
    XInfo info;
    QList<XMaterialEntity*> materials;
    // The materials are taken from the reduced model and so cover this good instead of the whole
    // window. The list belongs to this method and is freed on the failure path as well as after
    // the rows are built.
    reduced->GetMaterial(materials, info, ignoreAngle_, {}, {}, true);
    if (!info.GetIsFunResult()) {
        qDeleteAll(materials);
        return;
    }
    const qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    QList<XTableRow*> rows;
    for (const XMaterialEntity* material : qAsConst(materials)) {
        // The type may be unknown. Its title then stays empty and the amount below falls to the
        // default branch.
        const XMaterialTypeEntity* type = enterprise ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
        auto* row = new XTableRow(material->GetWindowTypeMaterialId(), rows.size() + 1);
        row->AppendUnit(new XTableUnit(material->GetName(), false));
        row->AppendUnit(new XTableUnit(material->GetCode(), false));
        row->AppendUnit(new XTableUnit(type ? type->GetTitle() : QString(), false));
        // An irregular material gets a button in the size column where the others show their size
        // text.
        if (material->GetIsIrregular())
            row->AppendUnit(new XTableUnit(qav::ui::custom::XTUS_Button, XLanguage::Tr(829), false));
        else
            row->AppendUnit(new XTableUnit(material->GetStrSpecifications(), false));
        // For materials without two hands this count serves as the whole amount; the left count is
        // used only in the symmetric case below.
        const QString right = QString::number(material->GetRightAmound());
        QString amount;
        // The kind of material selects the unit: kind 3 with a count of 250 gives "250mL". A
        // missing type counts as -1 and, like an unlisted kind, leaves the cell empty.
        switch (type ? type->GetType() : -1) {
        case 0: amount = right + XLanguage::Tr(605); break;
        case 1: amount = right + XLanguage::Tr(610); break;
        case 2:
            // A symmetric material of this kind lists the left hand with its count first and then
            // the right, both under the titles of the reduced model.
            amount = material->GetIsSymmetric()
                         ? reduced->GetLeftSymmetricTitle() + QString::number(material->GetLeftAmound()) + XLanguage::Tr(606) +
                               reduced->GetRightSymmetricTitle() + right + XLanguage::Tr(606)
                         : right + XLanguage::Tr(606);
            break;
        case 3: amount = right + QStringLiteral("mL"); break;
        default: break;
        }
        row->AppendUnit(new XTableUnit(amount, false));
        rows << row;
    }
    const bool none = materials.isEmpty();
    // The rows hold texts taken from the materials, so the objects can go before the table is
    // refreshed.
    qDeleteAll(materials);
    materialTable_->Refresh(rows);
    // An empty result still clears the table above; the user gets a message, and no picture is
    // rendered.
    if (none) {
        XInfo message(10389);
        emit SendCommandMsg(message);
        return;
    }
    const QImage picture = Render(good);
    // Scaling without regard to the aspect ratio brings the picture to exactly 340 by 272,
    // whatever size the render delivered.
    pictureLabel_->SetImage(
        QPixmap::fromImage(picture).scaled(PICTURE_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
    pictureLabel_->setAlignment(Qt::AlignCenter);
}

// One render of the reduced model, or for a symmetric one both hands side by side; a failed
// render leaves its part white (no message).
QImage XSemiFinishedView::Render(XSemiFinishedEntity* good)
{
    XWindowTypeEntity* reduced = good->GetWindowTypeEntity();
    // The renderer works directly on the good's model and not on a copy, so whatever is changed on
    // it below has to be put back.
    renderer_->SetWindowTypeEntity(reduced);
    XInfo info;
    QImage picture;
    if (!reduced->GetIsSymmetric()) {
        renderer_->GetImage(picture, PICTURE_SIZE, info);
    } else {
        qav::ui::custom::XOpenglParam* param = renderer_->GetOpenglParam();
        // Hand, angle and shift are remembered because renderer and model outlive this call;
        // without putting them back, the next picture would start from the mirrored view.
        const bool hand = reduced->GetCurIsLeftOrRight();
        const double yAngle = param->yAngle;
        const double xTranslation = param->xTranslation;
        QImage plain;
        QImage mirrored;
        reduced->SetCurIsLeftOrRight(false);
        renderer_->GetImage(plain, HALF_PICTURE_SIZE, info);
        // The second hand is seen from the opposite side: an angle of 30 becomes -30, and the
        // sideways shift changes its sign as well.
        param->yAngle = -yAngle;
        param->xTranslation = -xTranslation;
        reduced->SetCurIsLeftOrRight(true);
        renderer_->GetImage(mirrored, HALF_PICTURE_SIZE, info);
        param->yAngle = yAngle;
        param->xTranslation = xTranslation;
        reduced->SetCurIsLeftOrRight(hand);
        picture = SymmetricPicture(plain, mirrored);
    }
    // The renderer lets go of the model, which is freed with the project while the renderer lives
    // on until the members are destroyed.
    renderer_->SetWindowTypeEntity(nullptr);
    // Only the single render can arrive here as a null image; SymmetricPicture returns a full-size
    // picture on a white ground even if both halves failed.
    if (picture.isNull()) {
        picture = QImage(PICTURE_SIZE, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return picture;
}

QMap<QString, QVariant> XSemiFinishedView::PrintParams() const
{
    // The project goes along as a bare pointer and still belongs to this view, so the receiver can
    // use it only while the view exists.
    return {{QStringLiteral("project"), QVariant::fromValue(project_)},
            {QStringLiteral("semiFinishedTypeId"), typeId_}};
}

void XSemiFinishedView::Print()
{
    // Job and type are sent as separate ids, not as the joined entity id of the view. The job may
    // be null if opening failed, hence the empty id.
    emit SendCommand(6, 503,
                     {{QStringLiteral("curEntityId"), engineering_ ? engineering_->GetId() : QString()},
                      {QStringLiteral("type_id"), typeId_},
                      {QStringLiteral("project"), QVariant::fromValue(project_)}});
}

void XSemiFinishedView::ViewExtendBtn(const QString& caption)
{
    // The base class sees every caption first; this method then adds the two prints of its own and
    // ignores the rest.
    XBaseView::ViewExtendBtn(caption);
    const bool merged = caption == XLanguage::Tr(1317);
    if (!merged && caption != XLanguage::Tr(1318))
        return;
    QMap<QString, QVariant> params = PrintParams();
    // Caption 1317 gives print type 0 and 1318 gives 1; otherwise both send the same command with
    // the same parameters.
    params.insert(QStringLiteral("printType"), merged ? 0 : 1);
    emit SendCommand(6, 504, params);
}

} // namespace qav::ui::view
