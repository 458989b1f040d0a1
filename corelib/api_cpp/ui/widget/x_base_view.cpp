// Base class of every workspace view.
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QEvent>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XExpandWidgetStruct;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
const QString NULL_MARKER = QStringLiteral("Null|*&Null");

// The service singletons hand out a pointer or a reference; the view keeps a pointer either way.
template <typename T>
T* AsPointer(T* service)
{
    return service;
}
template <typename T>
T* AsPointer(T& service)
{
    return &service;
}
} // namespace

int XBaseView::WIDGET_EXPAND_ANIMATION_SECONDS = 300;

XBaseView::XBaseView(int openViewCommandType, const QString& entityId, QWidget* parent)
    : QWidget(parent), openViewCommandType_(openViewCommandType), entityId_(entityId), enterpriseId_(NULL_MARKER),
      usersId_(NULL_MARKER)
{
    setAttribute(Qt::WA_DeleteOnClose);
    systemLogService = AsPointer(qav::service::ui::XSystemLogService::GetService());
    usersLogService = AsPointer(qav::service::ui::XUsersLogService::GetService());
    uiConfigService = AsPointer(qav::service::ui::XUiConfigService::GetService());
    latelyService = AsPointer(qav::service::ui::XLatelyService::GetService());
    for (qav::core::X_WIDGET_EXPAND_POSITION position = 0; position < 4; ++position)
        expandWidgetStructList_.append(new XExpandWidgetStruct(position, this));
    // A write refused because the view's record is gone (the owner of what it writes, or the
    // record a written row links to when the view shows that record) leaves nothing the view could
    // store: its unsaved mark goes, and no later edit brings it back. A row refused for a gone link
    // elsewhere keeps the view's edits, so that the row can be corrected or deleted.
    connect(this, &XBaseView::SendCommandMsg, this, [this](XInfo& info) {
        const QString goneLink = info.GetGoneLinkId();
        const bool gone = info.GetIsRecordGone() || (!goneLink.isEmpty() && goneLink == entityId_);
        if (!gone || recordGone_)
            return;
        recordGone_ = true;
        if (isChanged_)
            emit SendUnchanged();
    });
    // A step from 1 to 99 keeps a task running; any other value ends it (as the status bar reads it).
    connect(this, &XBaseView::SendInitProgress, this, [this](const QString& taskId, const QString& title, int percent) {
        if (percent >= 1 && percent <= 99)
            runningTasks_.insert(taskId, title);
        else
            runningTasks_.remove(taskId);
    });
}

XBaseView::XBaseView(int openViewCommandType, QWidget* parent) : XBaseView(openViewCommandType, NULL_MARKER, parent)
{
}

XBaseView::~XBaseView()
{
    // A child view that was modified asks each of its parents to refresh.
    if (isModified_) {
        const QMap<QString, QVariant> params{{QStringLiteral("entityId"), entityId_}};
        for (const QString& name : qAsConst(parentViewClassNameVector_))
            emit SendRefreshParentView(name, QString(), params);
    }
    const QMap<QString, QString> running = runningTasks_;
    for (auto it = running.cbegin(); it != running.cend(); ++it)
        emit SendInitProgress(it.key(), it.value(), 100);
    qDeleteAll(expandWidgetStructList_);
}

XBaseView* XBaseView::FindView(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<XBaseView*>(w))
            return view;
    }
    return nullptr;
}

QString XBaseView::FindViewClassName(QWidget* widget)
{
    XBaseView* view = FindView(widget);
    return view ? QString::fromLatin1(view->metaObject()->className()) : QString();
}

// --- change state and saving ------------------------------------------------------------------

void XBaseView::Changed()
{
    if (!isChanged_) {
        isChanged_ = true;
        if (!GetIsRecordGone())
            emit OnChanged(this);
    }
    isModified_ = true;
}

void XBaseView::Unchanged()
{
    if (!isChanged_)
        return;
    isChanged_ = false;
    emit SendUnchanged();
}

void XBaseView::Save()
{
    if (!isChanged_)
        return;
    isChanged_ = false;
    emit SendSaved();
    XInfo info(175);
    info.SetIInfo();
    emit SendCommandMsg(info);
    emit SendAddJy();
}

bool XBaseView::GetIsSavePrivileges()
{
    if (savePrivilegesTypeList_.isEmpty())
        return true;
    bool answer = false;
    emit SendGetIsPrivileges(savePrivilegesTypeList_, answer);
    return answer;
}

bool XBaseView::BeginSave()
{
    if (!GetIsSavePrivileges()) {
        XInfo info(507);
        emit SendCommandMsg(info);
        return false;
    }
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    const QString title = XLanguage::Tr(41);
    emit SendInitProgress(taskId, title, 5);
    // The timer only fires while Save runs a local event loop (a network request).
    QTimer timer;
    int step = 10;
    connect(&timer, &QTimer::timeout, this, [this, &step, taskId, title]() {
        if (step < 100) {
            emit SendInitProgress(taskId, title, step);
            step += 10;
        }
    });
    timer.start(1000);
    Save();
    timer.stop();
    X_LOG_DEBUG << "结束进度";
    emit SendInitProgress(taskId, title, 100);
    // A Save that failed leaves the view changed: the caller must not drop or refresh the edits.
    return !isChanged_;
}

bool XBaseView::StoreAdded(const qav::core::XBaseEntity& added)
{
    const bool wasChanged = isChanged_;
    // A view whose add says 保存成功 is marked changed first (a save of a view without changes does
    // nothing and counts as done); a quiet one says it only when other edits were pending. Either
    // way the save stores the new record with whatever else is pending; without the privilege it
    // says so.
    if (addSaysSaved_)
        Changed();
    BeginSave();
    // A stored record is no longer new; a rolled-back save puts its state back to new.
    if (added.GetEntityState() != 0)
        return true;
    // A failed save may have marked the view, but nothing of the add is left to save: a tab marked
    // "*" would offer a save that stores nothing.
    if (!wasChanged)
        Unchanged();
    return false;
}

XSaveState XBaseView::SaveMessageBox()
{
    if (!GetIsChanged())
        return 0;
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10310));
    QPushButton* save = box.addButton(XLanguage::Tr(41), QMessageBox::AcceptRole);
    QPushButton* next = box.addButton(XLanguage::Tr(947), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    qav::ui::custom::XModalHook::Exec(&box);
    if (box.clickedButton() == save)
        return BeginSave() ? 1 : 3;
    if (box.clickedButton() == next)
        return 2;
    return 3;
}

// --- virtual operations with default bodies ---------------------------------------------------

bool XBaseView::PropertyChanged(const QVector<QString>&, const QVector<QString>& names,
                                const QVector<QVariant>& values, XInfo& info)
{
    info.Append(QStringLiteral("[") + title_ + QStringLiteral("]"));
    info.Append(7);
    info.Append(10093);
    info.Append(QStringLiteral(":"));
    for (int i = 0; i < names.size(); ++i)
        info.Append(qav::core::XFormatTool::QuoteValue(names[i] + QStringLiteral("=") + values.value(i).toString()));
    info.SetWarning();
    emit SendCommandMsg(info);
    return false;
}

void XBaseView::PropertySelectedEntity(const QString&) {}

void XBaseView::SubViewAskRefresh(const QMap<QString, QVariant>&) {}

bool XBaseView::InitUiAndData(XInfo&)
{
    return true;
}

bool XBaseView::TypedInput(const QString& text)
{
    Q_UNUSED(text);
    return false;
}

void XBaseView::ViewExtendBtn(const QString& caption)
{
    if (caption == XLanguage::Tr(41))
        BeginSave();
    else if (caption == XLanguage::Tr(81))
        Print();
}

void XBaseView::Print() {}

void XBaseView::Close() {}

void XBaseView::AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>&) {}

// --- parent views -------------------------------------------------------------------------------

void XBaseView::SetParentViewClassName(const QString& name)
{
    parentViewClassNameVector_ = {name};
}

void XBaseView::AppendParentViewClassName(const QString& name)
{
    parentViewClassNameVector_.append(name);
}

QString XBaseView::GetParentViewClassName() const
{
    return parentViewClassNameVector_.isEmpty() ? QString() : parentViewClassNameVector_.first();
}

// --- extend buttons -----------------------------------------------------------------------------

void XBaseView::AppendViewExtendBtn(const QString& caption)
{
    AppendViewExtendBtn(caption, QIcon());
}

void XBaseView::AppendViewExtendBtn(const QString& caption, const QIcon& icon)
{
    if (caption.isEmpty()) {
        X_LOG_INFO << "按钮标题为空";
        return;
    }
    viewExtendBtnMap_.Append(caption, icon);
}

void XBaseView::AppendViewExtendBtn(qav::core::XLanguageContentType id)
{
    AppendViewExtendBtn(XLanguage::Tr(id), QIcon());
}

void XBaseView::AppendViewExtendBtn(qav::core::XLanguageContentType id, const QIcon& icon)
{
    AppendViewExtendBtn(XLanguage::Tr(id), icon);
}

void XBaseView::AppendViewExtendBtnList(const QList<QString>& captions)
{
    for (const QString& caption : captions)
        AppendViewExtendBtn(caption, QIcon());
}

void XBaseView::AppendViewExtendBtnList(const QList<qav::core::XLanguageContentType>& ids)
{
    for (qav::core::XLanguageContentType id : ids)
        AppendViewExtendBtn(XLanguage::Tr(id), QIcon());
}

void XBaseView::AppendViewExtendBtnList(const QList<qav::core::XLanguageContentType>& ids, const QList<QIcon>& icons)
{
    for (int i = 0; i < ids.size(); ++i)
        AppendViewExtendBtn(XLanguage::Tr(ids[i]), icons.value(i));
}

void XBaseView::AppendViewExtendBtnPointer(const QString& caption, QPushButton* button)
{
    viewExtendBtnPointerMap_.insert(caption, button);
}

QPushButton* XBaseView::GetViewExtendBtn(const QString& caption) const
{
    return viewExtendBtnPointerMap_.value(caption, nullptr);
}

void XBaseView::DisabledViewExtendBtn(const QString& caption, bool disabled)
{
    QPushButton* button = GetViewExtendBtn(caption);
    if (!button) {
        X_LOG_INFO << "XBaseView::DisabledViewExtendBtn视图在禁用或启用扩展按钮时未查找到按钮，按钮标题：" + caption;
        return;
    }
    button->setDisabled(disabled);
}

// --- sliding panels ---------------------------------------------------------------------------

XExpandWidgetStruct* XBaseView::GetExpandWidgetStruct(qav::core::X_WIDGET_EXPAND_POSITION position)
{
    for (XExpandWidgetStruct* record : qAsConst(expandWidgetStructList_)) {
        if (record->position == position)
            return record;
    }
    X_LOG_INFO << "未处理的扩展视图窗口类型";
    return nullptr;
}

void XBaseView::SetExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position, QWidget* widget)
{
    XExpandWidgetStruct* record = GetExpandWidgetStruct(position);
    if (!record)
        return;
    auto* container = new QWidget();
    auto* layout = new QVBoxLayout(container);
    layout->addWidget(widget);
    record->area->setWidget(container);
}

void XBaseView::ShowExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position, int size, int hideDelay)
{
    if (size <= 0) {
        X_LOG_INFO << "窗口尺寸太小";
        return;
    }
    XExpandWidgetStruct* record = GetExpandWidgetStruct(position);
    if (!record)
        return;
    record->displayTime = hideDelay;
    const int w = width();
    const int h = height();
    QRect start;
    QRect end;
    switch (position) {
    case 0:
        start = QRect(0, -size, w, size);
        end = QRect(0, 0, w, size);
        break;
    case 1:
        start = QRect(0, h, w, size);
        end = QRect(0, h - size, w, size);
        break;
    case 2:
        start = QRect(-size, 0, size, h);
        end = QRect(0, 0, size, h);
        break;
    default:
        start = QRect(w, 0, size, h);
        end = QRect(w - size, 0, size, h);
        break;
    }
    record->area->show();
    record->area->raise();
    record->animation->stop();
    record->animation->setStartValue(start);
    record->animation->setEndValue(end);
    record->animation->disconnect();
    if (hideDelay > 0) {
        record->timer->disconnect();
        connect(record->timer, &QTimer::timeout, this, [this, position]() { HideExpandWidget(position); });
        connect(record->animation, &QPropertyAnimation::finished, record->timer,
                [record, hideDelay]() { record->timer->start(hideDelay); });
    }
    record->animation->start();
}

void XBaseView::HideExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position)
{
    XExpandWidgetStruct* record = GetExpandWidgetStruct(position);
    if (!record || !record->area->isVisible())
        return;
    const QRect g = record->area->geometry();
    QPoint target;
    switch (position) {
    case 0:
        target = QPoint(0, -g.height());
        break;
    case 1:
        target = QPoint(0, height());
        break;
    case 2:
        target = QPoint(-g.width(), 0);
        break;
    default:
        target = QPoint(width(), 0);
        break;
    }
    record->timer->stop();
    record->animation->stop();
    record->animation->disconnect();
    record->animation->setStartValue(g);
    record->animation->setEndValue(QRect(target, g.size()));
    connect(record->animation, &QPropertyAnimation::finished, record->area, &QWidget::hide);
    record->animation->start();
}

bool XBaseView::eventFilter(QObject* watched, QEvent* event)
{
    for (XExpandWidgetStruct* record : qAsConst(expandWidgetStructList_)) {
        if (record->area != watched)
            continue;
        if (event->type() == QEvent::Enter)
            record->timer->stop();
        else if (event->type() == QEvent::Leave)
            HideExpandWidget(record->position);
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void XBaseView::showEvent(QShowEvent* event)
{
    isOneShow_ = false;
    QWidget::showEvent(event);
}

} // namespace qav::ui::view
