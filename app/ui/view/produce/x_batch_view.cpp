// The view of one production batch.
#include "ui/view/produce/x_batch_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::entity::produce::XProcessDrawImgEntity;
using qav::ui::custom::XDateOrDatetimeEditWidget;
using qav::ui::custom::XImageLabel;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XTextEdit;

// Builds the page on which one batch is edited, printed and saved. InitUiAndData loads the project
// around the batch, evaluates the window type of each drawing for its unit area and then has
// BuildLayout fill the header fields and cards. Later edits go straight into the batch object
// through TextEdited and DatetimeChanged and are stored only by Save. The batch may be null or of
// another type here; InitUiAndData turns both away before loading anything.
XBatchView::XBatchView(qav::core::XBaseEntity* batch, QWidget* parent)
    : XBaseView(203, batch ? batch->GetId() : QString(), parent), batch(batch)
{
    SetHelpType(70);
    SetSavePrivilegesTypeList({201});
}

// Exactly one branch may run, or the batch would be freed twice. project_ stays null when the
// project query fails, which leaves the batch to the view; when a drawing fails later in
// InitUiAndData, the project already holds the batch.
XBatchView::~XBatchView()
{
    // The loaded project owns the batch; before loading the view does.
    if (project_)
        delete project_;
    else
        delete batch;
}

// The order is fixed: project and relations, then window types, then widgets, as each step reads
// what the one before left in the batch. Failures after the first progress signal send 100
// themselves; a new early return has to do the same, or the progress stays at 20.
bool XBatchView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<XBatchEntity*>(batch);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetEntityId(entity->GetId());
    SetTitle(XLanguage::Tr(287) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);

    if (!project_) {
        project_ = qav::service::customer::XProjectService::GetService().QueryParamAndParent(
            entity->GetId(), QStringLiteral("b_p"),
            qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
        if (!project_) {
            info.Append(10073);
            info.SetError();
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        // Nothing may return between the null test and this line: once project_ is set the
        // destructor deletes only the project, and a batch not yet in its list would leak.
        project_->SetBatchList({entity});
        project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        // One load per relation for the whole batch, whatever the number of its drawings.
        qav::service::produce::XBatchService::GetService().QueryParam(
            {entity}, qav::core::XBeanTool::InitLoadMap(
                          {QStringLiteral("pd"), QStringLiteral("dw"), QStringLiteral("dwe"), QStringLiteral("wt"),
                           QStringLiteral("sf"), QStringLiteral("wts"), QStringLiteral("wtp"), QStringLiteral("pel"),
                           QStringLiteral("subWt"), QStringLiteral("dwpv"), QStringLiteral("dwppv"), QStringLiteral("rms"),
                           QStringLiteral("ams"), QStringLiteral("dwi"), QStringLiteral("pdi"), QStringLiteral("pdp"),
                           QStringLiteral("mp"), QStringLiteral("mpo")}));
    }
    for (XProcessDrawEntity* drawing : entity->GetProcessDrawList()) {
        auto* doorWindow = drawing->GetDoorWindowEntity();
        auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
        if (!windowType) {
            info.Append(10084);
            info.SetError();
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        // The evaluation leaves its area in the shared info, so it is read before the next drawing
        // is evaluated with the same object. BuildLayout later multiplies it by the card's count.
        drawing->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    }
    BuildLayout();
    // "打印" as well as "保存": without it the batch print (212) could not be asked for from the view.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 81});
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// A drawing without a door/window or window type falls to the right count, like a type that is not
// symmetric. With 2 left and 3 right, a symmetric type counts 5 and another type 3.
int XBatchView::GetCardCount(const XProcessDrawEntity* drawing)
{
    auto* doorWindow = drawing->GetDoorWindowEntity();
    auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
    if (windowType && windowType->GetIsSymmetric())
        return drawing->GetAmoundByWindowType();
    return drawing->GetRightSymmetricAmound();
}

// Adds the counts per side only for a symmetric type. Position A with 2 left and 0 right gives A,
// a comma, the left title, 2 and text 365; the right side is left out because its count is 0.
QString XBatchView::GetCardPosition(const XProcessDrawEntity* drawing)
{
    auto* doorWindow = drawing->GetDoorWindowEntity();
    if (!doorWindow)
        return QString();
    QString text = doorWindow->GetPosition();
    auto* windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType || !windowType->GetIsSymmetric())
        return text;
    if (doorWindow->GetAmound() > 0)
        text += QStringLiteral(",") + windowType->GetLeftSymmetricTitle() + QString::number(doorWindow->GetAmound())
            + XLanguage::Tr(365);
    if (doorWindow->GetRightSymmetricAmound() > 0)
        text += QStringLiteral(",") + windowType->GetRightSymmetricTitle()
            + QString::number(doorWindow->GetRightSymmetricAmound()) + XLanguage::Tr(365);
    return text;
}

// Uses project_ and the cast batch without a test, so it may run only after InitUiAndData has
// checked both.
void XBatchView::BuildLayout()
{
    auto* entity = qobject_cast<XBatchEntity*>(batch);
    // Has no parent yet; setWidget below hands it to the scroll area, which then deletes it
    // together with the fields and cards on it.
    auto* content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->addWidget(new QLabel(XLanguage::Tr(355) + QStringLiteral(":") + project_->GetName(), content));

    auto* grid = new QGridLayout;
    // Puts a caption in the given column and its field in the next one. The property name travels
    // in the field: TextEdited reads it back from the sender and passes it to SetPropertyVal, so
    // it must be a name the batch knows.
    const auto addLine = [&](int row, int column, int caption, const QVariant& value, const QString& property,
                             const QVariant& bottom, const QVariant& top) {
        grid->addWidget(new QLabel(XLanguage::Tr(caption), content), row, column);
        auto* edit = new XLineEdit(content, value, property, bottom, top);
        connect(edit, &XLineEdit::TextEdited, this, &XBatchView::TextEdited);
        grid->addWidget(edit, row, column + 1);
    };
    addLine(0, 0, 556, entity->GetName(), QStringLiteral("name"), 0, 50);
    addLine(1, 0, 157, entity->GetSort(), QStringLiteral("sort"), 0, 99999);
    grid->addWidget(new QLabel(XLanguage::Tr(288), content), 2, 0);
    beginEdit_ = new XDateOrDatetimeEditWidget(false, content);
    beginEdit_->SetCurrentDateTime(entity->GetBeginDatetime());
    grid->addWidget(beginEdit_, 2, 1);
    grid->addWidget(new QLabel(XLanguage::Tr(289), content), 3, 0);
    endEdit_ = new XDateOrDatetimeEditWidget(false, content);
    endEdit_->SetCurrentDateTime(entity->GetEndDatetime());
    grid->addWidget(endEdit_, 3, 1);
    // Connected after both fields have their stored times, so that filling them cannot run
    // DatetimeChanged and mark the view changed.
    connect(beginEdit_, &XDateOrDatetimeEditWidget::SendDateTimeChanged, this, &XBatchView::DatetimeChanged);
    connect(endEdit_, &XDateOrDatetimeEditWidget::SendDateTimeChanged, this, &XBatchView::DatetimeChanged);
    addLine(0, 2, 361, entity->GetDesigner(), QStringLiteral("designer"), 0, 20);
    addLine(1, 2, 362, entity->GetDrafting(), QStringLiteral("drafting"), 0, 20);
    addLine(2, 2, 360, entity->GetProofreader(), QStringLiteral("proofreader"), 0, 20);
    addLine(3, 2, 358, entity->GetApprover(), QStringLiteral("approver"), 0, 20);
    grid->addWidget(new QLabel(XLanguage::Tr(46), content), 0, 4);
    auto* remark = new XTextEdit(content, entity->GetRemark(), QStringLiteral("remark"), 0, 200);
    connect(remark, &XTextEdit::TextEdited, this, &XBatchView::TextEdited);
    grid->addWidget(remark, 0, 5, 4, 1);
    box->addLayout(grid);

    box->addWidget(new QLabel(XLanguage::Tr(790), content));
    const QList<XProcessDrawEntity*>& drawings = entity->GetProcessDrawList();
    int totalCount = 0;
    double totalArea = 0;
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < drawings.size(); ++i) {
        XProcessDrawEntity* drawing = drawings.at(i);
        // True for i = 0, 4, 8 and so on, so row is set before the first card goes into it. Six
        // drawings make two rows, of four and two cards.
        if (i % 4 == 0) {
            row = new QHBoxLayout;
            cardRows_.append(row);
            box->addLayout(row);
        }
        auto* card = new QVBoxLayout;
        QImage image;
        const QList<XProcessDrawImgEntity*>& imgs = drawing->GetProcessDrawImgList();
        // Only the first image is tried. With no image, a missing file or one that cannot be
        // decoded, the QImage stays null and the default picture takes its place.
        if (!imgs.isEmpty() && imgs.first()->GetExists())
            image.load(imgs.first()->GetPath());
        if (image.isNull())
            image = XProcessDrawImgEntity::GetDefImage();
        auto* picture = new XImageLabel(image, 300, 240, content);
        cards_.append(picture);
        card->addWidget(picture);
        auto* doorWindow = drawing->GetDoorWindowEntity();
        auto* engineering = doorWindow ? doorWindow->GetEngineeringEntity() : nullptr;
        const int count = GetCardCount(drawing);
        // A unit area of 1.5 with a count of 4 gives 6. The total adds this value itself, not the
        // text formatted for the card.
        const double area = drawing->GetUnitArea() * count;
        totalCount += count;
        totalArea += area;
        const QString gap = QStringLiteral("  ");
        const QString text = XLanguage::Tr(5) + QStringLiteral(":") + (engineering ? engineering->GetName() : QString()) + gap
            + XLanguage::Tr(45) + QStringLiteral(":") + (doorWindow ? doorWindow->GetName() : QString()) + gap
            + XLanguage::Tr(120) + QStringLiteral(":") + (doorWindow ? doorWindow->GetCode() : QString()) + gap
            + XLanguage::Tr(73) + QStringLiteral(":") + QString::number(count) + gap + XLanguage::Tr(353)
            + QStringLiteral(":") + XFormatTool::FormatDouble(area, 2) + gap;
        auto* label = new QLabel(text, content);
        // The three card lists grow once per drawing in this loop, so one index means the same
        // drawing in each of them.
        cardTexts_.append(label);
        card->addWidget(label);
        auto* position = new QLabel(XLanguage::Tr(249) + QStringLiteral(":") + GetCardPosition(drawing), content);
        cardPositions_.append(position);
        card->addWidget(position);
        row->addLayout(card);
        // Keeps the cards of a short last row to the left. With 6 drawings the last i is 5 and 5 %
        // 4 is 1, so the spacer is added; with 8 it is 7 and 7 % 4 is 3, a full row.
        if (i == drawings.size() - 1 && i % 4 != 3)
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Built once from the loop's totals. The fields on this page change no count or area, so
    // nothing has to refresh it.
    summary_ = new QLabel(XLanguage::Tr(636) + QStringLiteral(":") + XLanguage::Tr({177, 314, 267})
                              + QStringLiteral(":") + XFormatTool::FormatDouble(totalArea, 2) + QStringLiteral("(")
                              + XLanguage::Tr(271) + QStringLiteral("),") + XLanguage::Tr({177, 314, 382}) + QStringLiteral(":") + QString::number(totalCount) + QStringLiteral("(")
                              + XLanguage::Tr(365) + QStringLiteral(")"),
                          content);
    box->addWidget(summary_);

    auto* scroll = new QScrollArea(this);
    // Lets the content follow the size of the viewport, which gives the expanding spacers room to
    // fill.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

QString XBatchView::GetSummaryText() const { return summary_ ? summary_->text() : QString(); }

// value() gives null for an index outside the list, so at() is reached only for a card that
// exists.
QString XBatchView::GetCardText(int index) const { return cardTexts_.value(index) ? cardTexts_.at(index)->text() : QString(); }

QString XBatchView::GetCardPositionText(int index) const
{
    return cardPositions_.value(index) ? cardPositions_.at(index)->text() : QString();
}

// The project goes out as a plain QObject pointer to the view's own object, so the receiver must
// cast it back and must not delete it. Its batch is the one edited here, unsaved edits included.
void XBatchView::Print()
{
    emit SendCommand(6, 212,
                     {{QStringLiteral("curEntityId"), batch ? batch->GetId() : QString()},
                      {QStringLiteral("project"), QVariant::fromValue<QObject*>(project_)}});
}

// Finds the property through sender(), so it works only as a slot of a line or text edit; called
// directly it finds no name and returns. A value the batch refuses sends the message and does not
// mark the view changed.
void XBatchView::TextEdited(const QVariant& value)
{
    QString property;
    if (auto* line = qobject_cast<XLineEdit*>(sender()))
        property = line->GetPropertyName();
    else if (auto* text = qobject_cast<XTextEdit*>(sender()))
        property = text->GetPropertyName();
    if (property.isEmpty() || !batch)
        return;
    qav::core::XInfo info;
    if (batch->SetPropertyVal(property, value, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

// Two editors are connected, so a sender that is not the begin field is taken for the end field. A
// third date field would need its own test here.
void XBatchView::DatetimeChanged(const QDateTime& value)
{
    auto* entity = qobject_cast<XBatchEntity*>(batch);
    if (!entity)
        return;
    if (sender() == beginEdit_)
        entity->SetBeginDatetime(value);
    else
        entity->SetEndDatetime(value);
    Changed();
}

// The log gets the batch before it is written. A failed write returns early, so the tree, the tab
// title and the base class's Save are reached only after a successful one.
void XBatchView::Save()
{
    if (!batch)
        return;
    if (usersLogService)
        usersLogService->Info(batch);
    qav::core::XInfo info;
    if (!batch->Save(info)) {
        emit SendCommandMsg(info);
        return;
    }
    emit SendTreeRefresh(0);
    // The name may have been edited since the view opened, so the tab title is built again in the
    // form InitUiAndData gave it.
    emit OnEditTabTitle(XLanguage::Tr(287) + QStringLiteral("[") + batch->GetName() + QStringLiteral("]"));
    XBaseView::Save();
}

} // namespace qav::ui::view
