// The print template designer.
#include "ui/view/print/x_print_template_item_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/ui/print/x_draggable_label.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <functional>

namespace qav::ui::view {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// The view dock is the host's: its signals are reached by name, and a dock without them is
// reported instead of failing silently.
template <typename T>
void EmitOnDock(QWidget* dock, const char* signal, const char* typeName, const T& argument)
{
    // invokeMethod looks the signal up by name and argument type, so typeName has to be spelled as
    // in the signal's signature; a mismatch returns false and is logged like a missing signal. A
    // null dock is skipped without a log line.
    if (dock && !QMetaObject::invokeMethod(dock, signal, QGenericArgument(typeName, &argument)))
        X_LOG_INFO << "EmitOnDock" << "视图停靠窗口没有信号" << signal;
}

// The document a template type prints: a fresh, empty entity of it gives the palette's fields
// and the default layout; its name shows where the preview prints the document's name.
struct XSampleKind
{
    // Compared with the template's GetType(). It is a key, not a position in the list: 1 and 9
    // have no entry.
    int type;
    std::function<XBaseEntity*()> make;
    QString name;
};

// The list is built on the first call and kept, so the translated names stay in the language that
// was active then.
const QList<XSampleKind>& SampleKinds()
{
    using namespace qav::entity;
    // Types 3, 4 and 5 make the same entity class. What tells them apart is the name here and the
    // type number that BuildPalette hands to GetPrintPropertyList.
    static const QList<XSampleKind> kinds{
        {0, [] { return new jxc::XProcurementInquiryEntity(); }, XLanguage::Tr(10440)},
        {2, [] { return new jxc::XApplyCostEntity(); }, XLanguage::Tr(1443)},
        {3, [] { return new customer::XEngineeringEntity(); }, XLanguage::Tr(314)},
        {4, [] { return new customer::XEngineeringEntity(); }, XLanguage::Tr(263)},
        {5, [] { return new customer::XEngineeringEntity(); }, XLanguage::Tr(604)},
        {6, [] { return new produce::XBatchEntity(); }, XLanguage::Tr(604)},
        {7, [] { return new produce::XProcessDrawEntity(); }, XLanguage::Tr(177)},
        {8, [] { return new doorwindow::XDoorWindowEntity(); }, XLanguage::Tr(927)},
        // The bar cutting job: its views print through type-10 templates, so they can be designed.
        {10, [] { return new produce::XOptimizeEntity(); }, XLanguage::Tr(155)},
        {11, [] { return new jxc::XJxcOrderEntity(); }, XLanguage::Tr(1451) + QStringLiteral("小票")},
        {12, [] { return new jxc::XWarehouseLocationEntity(); }, QStringLiteral("展示货架补货单")},
        // A line of a sample order, so the label's preview carries the order's QR code.
        {13, [] { return new jxc::XJxcOrderItemEntity(QString(), XBaseEntity::GetNewId(), QString()); },
         QStringLiteral("标签")}};
    return kinds;
}

} // namespace

// An entity that is not a print template casts to null, and InitUiAndData then refuses to open the
// view. Call SetEnterprise between construction and InitUiAndData, since the sibling templates are
// collected only there.
XPrintTemplateItemView::XPrintTemplateItemView(XBaseEntity* printTemplate, QWidget* parent)
    : XBaseView(612, printTemplate ? printTemplate->GetId() : QString(), parent),
      template_(qobject_cast<XPrintTemplateEntity*>(printTemplate)),
      printWidgetService_(qav::service::print::XPrintWidgetService::GetService()),
      printTemplateService_(qav::service::print::XPrintTemplateService::GetService())
{
    SetTitle(XLanguage::Tr(1400));
    // Qt clears QPointers before it emits destroyed, so GetTemplate() already returns null when
    // TemplateDestroyed runs.
    if (template_)
        connect(template_, &QObject::destroyed, this, &XPrintTemplateItemView::TemplateDestroyed);
}

XPrintTemplateItemView::~XPrintTemplateItemView()
{
    // The canvas keeps pointers to the palette entries: it goes before them.
    delete canvas_;
    canvas_ = nullptr;
    // The view owns the palette entries; the labels carry only their ids. sample_ is released
    // after this body, by its unique_ptr.
    qDeleteAll(palette_);
}

XPrintTemplateEntity* XPrintTemplateItemView::GetTemplate() const
{
    // The pointer is tested before the deleted mark is read, so a freed template is not touched.
    // Callers must cope with null and ask again after anything that may delete the template.
    return template_ && !template_->GetIsDelEntityState() ? template_.data() : nullptr;
}

bool XPrintTemplateItemView::GetIsRecordGone() const
{
    // The template's own state is asked first; the base class decides only while the template is
    // still there.
    return !GetTemplate() || XBaseView::GetIsRecordGone();
}

bool XPrintTemplateItemView::RefuseEditsIfGone()
{
    // False means the caller may go on, and that GetTemplate() is not null at this moment. True
    // has side effects: the unsaved mark is dropped and the controls are disabled, on each call.
    if (GetTemplate())
        return false;
    // Edits held when the template went cannot be stored: the tab drops its unsaved mark.
    emit SendUnchanged();
    for (QWidget* widget : {static_cast<QWidget*>(canvas_), static_cast<QWidget*>(restoreBtn_),
                            static_cast<QWidget*>(previewBtn_)}) {
        // The widgets are null before InitUiAndData has built them, and the canvas is null again
        // after TemplateDestroyed.
        if (widget)
            widget->setEnabled(false);
    }
    return true;
}

QString XPrintTemplateItemView::GoneText() const
{
    return XLanguage::Tr(30053).arg(GetTitle());
}

void XPrintTemplateItemView::TemplateDestroyed()
{
    // The template's items went before it, and the canvas dropped theirs; its paper still points
    // at the template.
    delete canvas_;
    // Must be nulled before RefuseEditsIfGone, which would otherwise call setEnabled on the canvas
    // just deleted.
    canvas_ = nullptr;
    RefuseEditsIfGone();
}

void XPrintTemplateItemView::BuildPalette()
{
    // This entry does not depend on the document type, so the palette has at least one field even
    // for a type that has no sample.
    palette_.append(new XPrintWidgetEntity(QStringLiteral("enterpriseName"), XLanguage::Tr(141), XLanguage::Tr(141), 1));
    // Relies on InitUiAndData having checked the template; a null one would be dereferenced here.
    const int type = GetTemplate()->GetType();
    if (type == 0)
        SetTitle(XLanguage::Tr(1398));
    else if (type == 1)
        SetTitle(XLanguage::Tr(1399));
    for (const XSampleKind& kind : SampleKinds()) {
        if (kind.type == type) {
            // Stays null when no kind matches. Type 1, for example, gets its title above, matches
            // nothing in the list, is logged below and ends with a one-entry palette and a
            // disabled restore button.
            sample_.reset(kind.make());
            sample_->SetName(kind.name);
            sample_->GetPrintPropertyList(type, palette_);
            return;
        }
    }
    X_LOG_INFO << "InitUiAndData" << "未处理的打印模板类型";
}

bool XPrintTemplateItemView::InitUiAndData(XInfo& info)
{
    XPrintTemplateEntity* printTemplate = GetTemplate();
    if (!printTemplate) {
        info.Append(QStringLiteral("未找到打印模板"));
        return false;
    }
    // Has to come before the widgets: the restore button depends on sample_, and the labels and
    // the canvas are built from palette_.
    BuildPalette();
    // The other templates of its type, for a table or image to page by; the canvas follows them.
    QList<XPrintTemplateEntity*> sameTypeTemplates;
    // Without an enterprise the list stays empty and the canvas is still built. The template
    // itself is left out, so it is not offered to page by itself.
    if (enterprise_) {
        for (XPrintTemplateEntity* other : enterprise_->GetPrintTemplateList()) {
            if (other && other != printTemplate && other->GetType() == printTemplate->GetType())
                sameTypeTemplates.append(other);
        }
    }

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout();
    previewBtn_ = new QPushButton(XLanguage::Tr({81, 790}), this);
    previewBtn_->setFixedWidth(80);
    restoreBtn_ = new QPushButton(QStringLiteral("恢复默认"), this);
    restoreBtn_->setFixedWidth(80);
    // Without a document entity there is no default layout to restore.
    restoreBtn_->setEnabled(sample_ != nullptr);
    buttons->addWidget(previewBtn_);
    buttons->addWidget(restoreBtn_);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);
    connect(previewBtn_, &QPushButton::clicked, this, &XPrintTemplateItemView::Preview);
    connect(restoreBtn_, &QPushButton::clicked, this, &XPrintTemplateItemView::RestoreDefault);

    auto* grid = new QGridLayout();
    auto* labels = new QVBoxLayout();
    for (XPrintWidgetEntity* entry : qAsConst(palette_)) {
        // An entry tied to an entity property gets the prefix text 1032 before its title; one
        // without a property name shows the bare title.
        const QString caption = entry->GetEntityPropertyName().isEmpty()
            ? entry->GetEntityPropertyTitle()
            : XLanguage::Tr(1032) + entry->GetEntityPropertyTitle();
        auto* label = new qav::ui::print::XDraggableLabel(entry->GetId(), caption, this);
        label->setFixedSize(100, 20);
        label->setStyleSheet(QStringLiteral("background-color: green"));
        labels->addWidget(label);
    }
    labels->addStretch();
    grid->addLayout(labels, 0, 0);
    // The canvas receives raw pointers to the template and the palette entries. That is why the
    // destructor deletes it before the palette, and TemplateDestroyed deletes it when the template
    // goes.
    canvas_ = new qav::ui::print::XGraphicsView(printTemplate, palette_, sameTypeTemplates, this);
    grid->addWidget(canvas_, 0, 1);
    layout->addLayout(grid);

    // Lets eventFilter see the mouse entering the canvas.
    canvas_->installEventFilter(this);
    connect(canvas_, &qav::ui::print::XGraphicsView::SendSelected, this, &XPrintTemplateItemView::GraphicsViewSelected);
    connect(canvas_, &qav::ui::print::XGraphicsView::OnChanged, this, &XPrintTemplateItemView::GraphiceViewChanged);
    connect(canvas_, &qav::ui::print::XGraphicsView::SendCurCoordinate, this, &XPrintTemplateItemView::CurCoordinate);
    connect(canvas_, &qav::ui::print::XGraphicsView::SendCommandMsg, this, &XPrintTemplateItemView::SendCommandMsg);
    return true;
}

bool XPrintTemplateItemView::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                             const QVector<QVariant>& values, XInfo& info)
{
    // The refusal goes into info rather than through SendCommandMsg, so here it is the caller who
    // gets to report it.
    if (RefuseEditsIfGone()) {
        info.Append(GoneText());
        info.SetError();
        return false;
    }
    // The canvas applies the values and fills info when it refuses. Only an accepted edit reaches
    // Changed, so a rejected value does not mark the tab unsaved.
    if (!canvas_ || !canvas_->PropertyChanged(ids, names, values, info))
        return false;
    Changed();
    return true;
}

void XPrintTemplateItemView::PropertySelectedEntity(const QString& id)
{
    if (canvas_)
        canvas_->SelectedEntity(id);
}

void XPrintTemplateItemView::Save()
{
    // Fetched before the check but used only after it: RefuseEditsIfGone returns false only when
    // GetTemplate() is not null.
    XPrintTemplateEntity* printTemplate = GetTemplate();
    if (RefuseEditsIfGone()) {
        // Its items would be stored under a template that is no more: nothing is saved.
        XInfo info(GoneText());
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Runs before the items are logged and stored, so that both work on entities that already
    // carry the canvas's current state.
    if (canvas_)
        canvas_->UpdateGraphicsItemPropertyToJsonData();
    QList<XBaseEntity*> items;
    for (XPrintWidgetEntity* item : printTemplate->GetItemList())
        items.append(item);
    // Logged before the save, so the log entry is made even when the save then fails.
    usersLogService->Info(items);
    XInfo info;
    // The base class's save step runs only after the template was stored; on failure the user gets
    // the message instead.
    if (printTemplate->Save(info))
        XBaseView::Save();
    else
        emit SendCommandMsg(info);
}

void XPrintTemplateItemView::UpdateEntity(const QList<XPrintWidgetEntity*>& entityList)
{
    // Only marks the entities; nothing is stored until Save.
    for (XPrintWidgetEntity* entity : entityList)
        entity->SetEntityUpdate();
    Changed();
}

void XPrintTemplateItemView::DelEntity(const QList<XPrintWidgetEntity*>& entityList)
{
    // The entities are marked, not freed, so pointers to them stay valid and Save can still store
    // the deletion.
    for (XPrintWidgetEntity* entity : entityList)
        entity->SetEntityDel();
    Changed();
}

void XPrintTemplateItemView::GraphicsViewSelected(const QVector<XBaseEntity*>& entityVector)
{
    // An empty selection is not passed on, so the dock gets no call to clear what it shows.
    if (entityVector.isEmpty() || !GetViewDockwidget())
        return;
    EmitOnDock(GetViewDockwidget(), "SendPropertyRefreshEntity", "QVector<qav::core::XBaseEntity*>", entityVector);
}

void XPrintTemplateItemView::GraphiceViewChanged()
{
    // Comes before the dock check: an edit counts as unsaved even when the view sits in no dock.
    Changed();
    XPrintTemplateEntity* printTemplate = GetTemplate();
    if (!GetViewDockwidget() || !printTemplate)
        return;
    QList<XBaseEntity*> entities;
    for (XBaseEntity* entity : printTemplate->GetSubList(false, false))
        entities.append(entity);
    // The template goes last, after its items, so its own properties are offered along with
    // theirs.
    entities.append(printTemplate);
    EmitOnDock(GetViewDockwidget(), "OnPropertyRefreshAllEntity", "QList<qav::core::XBaseEntity*>", entities);
}

void XPrintTemplateItemView::CurCoordinate(const QVector3D& point)
{
    if (!GetViewDockwidget())
        return;
    // Six significant digits, not six decimals: 123.456789 shows as 123.457, and 1234567 as
    // 1.23457e+06. The z value is ignored.
    const QString text = QStringLiteral("x:") + QString::number(point.x(), 'g', 6) + QStringLiteral(",y:")
        + QString::number(point.y(), 'g', 6);
    EmitOnDock(GetViewDockwidget(), "OnStatusInfo", "QString", text);
}

bool XPrintTemplateItemView::eventFilter(QObject* watched, QEvent* event)
{
    // Each time the mouse enters the canvas the dock's entity list is sent again, taken from what
    // the scene holds rather than from the template's sub list as in GraphiceViewChanged.
    if (watched == canvas_ && event->type() == QEvent::Enter && GetViewDockwidget()) {
        QList<XBaseEntity*> entities;
        for (QGraphicsItem* item : canvas_->GetScene()->items(Qt::AscendingOrder)) {
            // Scene items that are not an XBasePel cast to null and are skipped.
            auto* pel = dynamic_cast<qav::ui::print::XBasePel*>(item);
            XBaseEntity* entity = pel ? pel->GetBaseEntity() : nullptr;
            // Several scene items may stand for one entity; contains keeps it in the list once, at
            // the place of its lowest item in the stacking order.
            if (entity && !entity->GetIsDelEntityState() && !entities.contains(entity))
                entities.append(entity);
        }
        EmitOnDock(GetViewDockwidget(), "OnPropertyRefreshAllEntity", "QList<qav::core::XBaseEntity*>", entities);
    }
    // The event is only observed: the base class decides whether it is consumed, so the canvas's
    // own handling of it is not cut off here.
    return XBaseView::eventFilter(watched, event);
}

void XPrintTemplateItemView::showEvent(QShowEvent* event)
{
    // Deleted in the list while the designer was behind it: it comes to the front switched off, and
    // says why the first time.
    if (RefuseEditsIfGone() && !isGoneSaid_) {
        // The refusal is tested before this flag, so the controls are switched off on each show
        // while the message is sent once.
        isGoneSaid_ = true;
        XInfo info(GoneText());
        info.SetWarning();
        emit SendCommandMsg(info);
    }
    XBaseView::showEvent(event);
}

void XPrintTemplateItemView::Preview()
{
    XPrintTemplateEntity* printTemplate = GetTemplate();
    if (RefuseEditsIfGone())
        return;
    // The sample stays owned by this view and is passed as a bare pointer; it is null for a type
    // without a sample kind. The receiver finds the template by its id.
    emit SendCommand(6, 836, {{QStringLiteral("isPreview"), true},
                              {QStringLiteral("baseEntity"), QVariant::fromValue<XBaseEntity*>(sample_.get())},
                              {QStringLiteral("curEntityId"), printTemplate->GetId()},
                              {QStringLiteral("XPrintTemplateType"), printTemplate->GetType()}});
}

void XPrintTemplateItemView::RestoreDefault()
{
    XPrintTemplateEntity* printTemplate = GetTemplate();
    // RefuseEditsIfGone stands last because it has side effects; a type without a sample returns
    // before it.
    if (!sample_ || !canvas_ || RefuseEditsIfGone())
        return;
    // The order matters: the canvas lets go of the old items first, then the sample writes its
    // default layout into the template, then the canvas builds its items from the result.
    canvas_->ClearItem();
    sample_->GetDefPrintPropertyList(printTemplate, 0);
    canvas_->AddItem();
    // The template's items were replaced: they must be saved (and offered for saving) like any edit.
    Changed();
}

} // namespace qav::ui::view
