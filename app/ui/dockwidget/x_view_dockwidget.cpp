// The view dock: the central widget of the main window, one tab per open workspace view.
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XTableChanges;
using qav::ui::view::XBaseView;

namespace {
constexpr int SETTING_VIEW_DOCK_SHOWN = 16;
const QString MARK = QStringLiteral("*");
} // namespace

const QString XViewDockwidget::REOPEN_PARAM = QStringLiteral("reopenView");

XViewDockwidget::XViewDockwidget(const QString& enterpriseId, const QString& usersId, const QString& usersName,
                                 int clientType, QWidget* parent)
    : XBaseDockwidget(parent), enterpriseId(enterpriseId), usersId(usersId), usersName(usersName),
      clientType(clientType)
{
    setWindowTitle(XLanguage::Tr(7));
    layout = new QVBoxLayout(mainWidget);
    tabWidget = new qav::ui::custom::XTabWidget(mainWidget);
    layout->addWidget(tabWidget);
    tabWidget->setTabsClosable(true);
    tabWidget->setMovable(true);
    tabWidget->setTabBarAutoHide(true);
    connect(tabWidget, &QTabWidget::tabCloseRequested, this, &XViewDockwidget::TabClose);
    connect(tabWidget, &QTabWidget::currentChanged, this, &XViewDockwidget::OnViewChanged);
    tabWidget->tabBar()->installEventFilter(this);
    tabWidget->installEventFilter(this);
    if (!uiConfigService->GetBoolVal(SETTING_VIEW_DOCK_SHOWN))
        hide();
}

XViewDockwidget::~XViewDockwidget()
{
    // The views are deleted with the dock's children, after this part of the dock is gone: the
    // refresh requests their destructors send must not reach it any more.
    for (qav::ui::view::XBaseView* view : viewList)
        if (view)
            disconnect(view, nullptr, this, nullptr);
    if (takenOut.view)
        disconnect(takenOut.view, nullptr, this, nullptr);
    for (const XViewReads& viewReads : qAsConst(reads))
        XTableChanges::RemoveReader(viewReads.reader);
}

bool XViewDockwidget::IsClass(const XBaseView* view, const QMetaObject& metaObject)
{
    return view && qstrcmp(view->metaObject()->className(), metaObject.className()) == 0;
}

bool XViewDockwidget::AddView(XBaseView* pView)
{
    if (!pView) {
        SettleTakenOut(false);
        return false;
    }
    pView->SetEnterpriseId(enterpriseId);
    pView->SetUsersId(usersId);
    pView->SetClientType(clientType);
    pView->SetViewDockwidget(this);
    pView->SetUsersName(usersName);
    ConnectView(pView);
    WatchView(pView);
    XInfo info;
    if (!pView->InitUiAndData(info)) {
        emit SendCommandMsg(info);
        viewList.removeAll(pView);
        ForgetView(pView);
        delete pView;
        SettleTakenOut(false);
        BringToFront(GetCurrentView());
        return false;
    }
    auto* scrollArea = new QScrollArea(tabWidget);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* container = new QWidget(scrollArea);
    auto* containerLayout = new QVBoxLayout(container);
    pView->setParent(container);
    if (!viewList.contains(pView))
        viewList.append(pView);
    containerLayout->addWidget(pView);
    AddExtendButtons(pView, container, containerLayout);
    scrollArea->setWidget(container);
    // A view opened again takes the tab of the one it replaces; the old one goes first, so that the
    // tab change that shows the fresh view is a raise like any other.
    int index = -1;
    if (takenOut.view) {
        const int at = takenOut.index;
        SettleTakenOut(true);
        index = tabWidget->insertTab(qMin(at, tabWidget->count()), scrollArea, pView->GetTitle());
    } else {
        index = tabWidget->addTab(scrollArea, pView->GetTitle());
    }
    tabWidget->setCurrentIndex(index);
    BringToFront(pView);
    pView->show();
    activateWindow();
    return true;
}

void XViewDockwidget::ConnectView(XBaseView* view)
{
    connect(view, &XBaseView::OnCancel, this, &XViewDockwidget::ViewCancel);
    connect(view, &XBaseView::OnOk, this, &XViewDockwidget::ViewOk);
    connect(view, &XBaseView::SendCommandMsg, this, &XViewDockwidget::ViewMsg);
    connect(view, &XBaseView::SendCommandInfo, this, &XBaseDockwidget::SendCommandInfo);
    connect(view, &XBaseView::SendTreeRefresh, this, &XBaseDockwidget::SendTreeRefresh);
    connect(view, &XBaseView::OnChanged, this, &XViewDockwidget::ViewChanged);
    // The view is captured by each connection that needs to know which view sent the signal.
    const auto unmark = [this, view]() {
        const int index = GetViewIndex(view);
        if (index >= 0 && tabWidget->tabText(index).endsWith(MARK))
            tabWidget->setTabText(index, tabWidget->tabText(index).chopped(1));
    };
    connect(view, &XBaseView::SendSaved, this, unmark);
    connect(view, &XBaseView::SendUnchanged, this, unmark);
    connect(view, &XBaseView::OnEditTabTitle, this, [this, view](const QString& title) {
        const int index = GetViewIndex(view);
        if (index >= 0)
            tabWidget->setTabText(index, title);
    });
    connect(view, &XBaseView::SendCommand, this, &XViewDockwidget::ViewCommand);
    connect(view, &XBaseView::SendAddJy, this, &XViewDockwidget::ViewAddJy);
    connect(view, &XBaseView::SendInitProgress, this, &XViewDockwidget::ViewInitProgress);
    connect(view, &XBaseView::SendRefreshParentView, this, &XViewDockwidget::ViewAskParentViewRefresh);
    connect(view, &XBaseView::SendGetIsPrivileges, this, &XViewDockwidget::OnGetIsPrivileges);
    connect(view, &XBaseView::SendIsOpenAndActivate, this, &XViewDockwidget::OnIsOpenAndActivate);
}

void XViewDockwidget::AddExtendButtons(XBaseView* view, QWidget* container, QVBoxLayout* containerLayout)
{
    const auto& buttons = view->GetViewExtendBtnMap();
    if (buttons.GetKeys().isEmpty())
        return;
    auto* row = new QHBoxLayout();
    for (int i = 0; i < buttons.GetKeys().size(); ++i) {
        const QString caption = buttons.GetKeys().at(i);
        QIcon icon = buttons.GetValues().at(i);
        if (icon.isNull() && caption == XLanguage::Tr(41))
            icon = QIcon(QStringLiteral(":/menubar/save.png"));
        else if (icon.isNull() && caption == XLanguage::Tr(81))
            icon = QIcon(QStringLiteral(":/option/OptionPrinting.png"));
        auto* button = icon.isNull() ? new QPushButton(caption, container) : new QPushButton(icon, caption, container);
        view->AppendViewExtendBtnPointer(caption, button);
        connect(button, &QPushButton::clicked, view, [this, view, caption]() { RunExtendBtn(view, caption); });
        row->addWidget(button);
    }
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    containerLayout->addLayout(row);
}

bool XViewDockwidget::IsOpenAndActivate(const QMetaObject& viewMetaObject, XInfo& info, const QString& entityId,
                                        bool isActivate)
{
    for (XBaseView* view : qAsConst(viewList)) {
        if (!IsClass(view, viewMetaObject) || (!entityId.isEmpty() && view->GetEntityId() != entityId))
            continue;
        const int index = GetViewIndex(view);
        // A view that would come to the front with what was written since it last read, or one
        // kept as it was when its command brought no view, is not open for its command: the
        // command opens it afresh in the same tab.
        const bool stale = reads.value(view).stale || (view != frontView && GetIsStale(view));
        if (isActivate && index >= 0 && (stale || reads.value(view).gone) && GetCanReopen(view)
            && TakeOutForFresh(view)) {
            QTimer::singleShot(0, this, [this]() { SettleTakenOut(false); });
            return false;
        }
        // While another view is out of its tab for a fresh one, this command is that view's: no
        // other view comes to the front in its place.
        if (isActivate && index >= 0 && !takenOut.view) {
            tabWidget->setCurrentIndex(index);
            if (stale && view->GetIsChanged())
                SayStaleForEdits(view);
        }
        info.Append(489);
        return true;
    }
    return false;
}

void XViewDockwidget::OnIsOpenAndActivate(const QMetaObject& viewMetaObject, XInfo& info, const QString& entityId,
                                          bool isActivate, bool& outIsOpen)
{
    outIsOpen = IsOpenAndActivate(viewMetaObject, info, entityId, isActivate);
}

int XViewDockwidget::GetCurrentIndex() const
{
    return tabWidget->currentIndex();
}

XBaseView* XViewDockwidget::GetCurrentView() const
{
    return GetView(tabWidget->currentIndex());
}

XBaseView* XViewDockwidget::GetView(int index) const
{
    auto* scrollArea = qobject_cast<QScrollArea*>(tabWidget->widget(index));
    if (!scrollArea || !scrollArea->widget() || !scrollArea->widget()->layout())
        return nullptr;
    QLayoutItem* item = scrollArea->widget()->layout()->itemAt(0);
    return item ? qobject_cast<XBaseView*>(item->widget()) : nullptr;
}

int XViewDockwidget::GetViewIndex(XBaseView* view) const
{
    if (!view)
        return -1;
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (GetView(i) == view)
            return i;
    }
    return -1;
}

bool XViewDockwidget::GetIsAllSaved() const
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (XBaseView* view = GetView(i); view && view->GetIsChanged())
            return false;
    }
    return true;
}

void XViewDockwidget::SaveView(XBaseView* view)
{
    if (!view || !view->GetIsChanged())
        return;
    if (view->GetIsSavePrivileges()) {
        view->BeginSave();
    } else {
        XInfo info(507);
        emit SendCommandMsg(info);
    }
}

void XViewDockwidget::SaveCurrent()
{
    SaveView(GetCurrentView());
}

void XViewDockwidget::SaveAll()
{
    const int count = tabWidget->count();
    for (int i = 0; i < count; ++i)
        SaveView(GetView(i));
}

bool XViewDockwidget::AskSave(XBaseView* view, const QString& saveText, const QString& discardText)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10002), QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(saveText, QMessageBox::YesRole);
    QPushButton* cancel = box.addButton(XLanguage::Tr(16), QMessageBox::NoRole);
    box.addButton(discardText, QMessageBox::DestructiveRole);
    box.setEscapeButton(cancel);
    qav::ui::custom::XModalHook::Exec(&box);
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked || clicked == cancel)
        return false;
    if (clicked == save) {
        SaveView(view);
        // A save that left changes behind (refused, failed, not permitted) must not lose them.
        if (view->GetIsChanged())
            return false;
    }
    return true;
}

void XViewDockwidget::RemoveTab(int index, bool callClose)
{
    XBaseView* view = GetView(index);
    if (view && callClose)
        view->Close();
    QWidget* page = tabWidget->widget(index);
    tabWidget->removeTab(index);
    viewList.removeAll(view);
    ForgetView(view);
    delete page;
}

void XViewDockwidget::LeaveFront()
{
    if (frontView) {
        auto it = reads.find(frontView.data());
        if (it != reads.end() && !it->stale) {
            it->mark = XTableChanges::GetSerial();
            it->marked = true;
        }
    }
    frontView = nullptr;
    XTableChanges::SetReader(0);
}

void XViewDockwidget::BringToFront(XBaseView* view)
{
    frontView = view;
    auto it = view ? reads.find(view) : reads.end();
    if (it == reads.end()) {
        XTableChanges::SetReader(0);
        return;
    }
    if (!it->stale && it->marked && XTableChanges::GetIsChangedSince(it->reader, it->mark)) {
        it->stale = true;
        it->changedTables = ChangedTables(*it);
    }
    XTableChanges::SetReader(it->reader);
}

void XViewDockwidget::WatchView(XBaseView* view)
{
    // A view opened again (刷新, a raise after a write, its command while it is out of date) shows
    // what the one it replaces showed, so it depends on every table that one read in its life (a
    // picked material, a save's checks), not only on what opening it reads now.
    const int predecessor = takenOut.view && takenOut.view != view ? reads.value(takenOut.view).reader : 0;
    LeaveFront();
    XViewReads& viewReads = reads[view];
    if (viewReads.reader != 0)
        XTableChanges::RemoveReader(viewReads.reader);
    viewReads = XViewReads();
    viewReads.reader = XTableChanges::NewReaderFrom(predecessor);
    XTableChanges::SetReader(viewReads.reader);
}

QStringList XViewDockwidget::ChangedTables(const XViewReads& viewReads)
{
    QStringList tables;
    for (const QString& table : XTableChanges::GetReadTables(viewReads.reader))
        if (XTableChanges::GetLastWrite(table) > viewReads.mark)
            tables << table;
    tables.sort();
    return tables;
}

void XViewDockwidget::RunExtendBtn(XBaseView* view, const QString& caption)
{
    // What a view out of date shows was read before a write it has not read: none of its actions
    // may store it. Only the user's own unsaved edits may still be saved.
    const XViewReads state = reads.value(view);
    const bool savesEdits = caption == XLanguage::Tr(41) && view->GetIsChanged();
    if ((state.stale || state.gone) && !savesEdits) {
        XInfo info(XLanguage::Tr(30052).arg(view->GetTitle(), state.changedTables.join(QLatin1Char(',')), caption));
        info.SetWarning();
        emit SendCommandMsg(info);
        return;
    }
    view->ViewExtendBtn(caption);
}

void XViewDockwidget::ForgetView(XBaseView* view)
{
    if (!view)
        return;
    if (frontView == view) {
        frontView = nullptr;
        XTableChanges::SetReader(0);
    }
    const auto it = reads.find(view);
    if (it == reads.end())
        return;
    XTableChanges::RemoveReader(it->reader);
    reads.erase(it);
}

bool XViewDockwidget::GetIsStale(XBaseView* view) const
{
    const auto it = reads.constFind(view);
    return it != reads.constEnd()
           && (it->stale || (it->marked && XTableChanges::GetIsChangedSince(it->reader, it->mark)));
}

bool XViewDockwidget::GetCanReopen(XBaseView* view)
{
    return view && !view->GetIsChanged() && view->GetIsClose() && !QApplication::activeModalWidget();
}

bool XViewDockwidget::TakeOutForFresh(XBaseView* view)
{
    // One view at a time: the command that opens one afresh opens no other view afresh on the way.
    const int index = GetViewIndex(view);
    if (index < 0 || takenOut.view)
        return false;
    takenOut.page = tabWidget->widget(index);
    takenOut.view = view;
    takenOut.index = index;
    takenOut.text = tabWidget->tabText(index);
    XTableChanges::SetReader(reads.value(view).reader);
    viewList.removeAll(view);
    // The tab bar shows a neighbour meanwhile; OnViewChanged does not raise it.
    tabWidget->removeTab(index);
    return true;
}

void XViewDockwidget::SettleTakenOut(bool replaced)
{
    if (!takenOut.view)
        return;
    const XTakenOut out = takenOut;
    takenOut = XTakenOut();
    // No fresh view came: reads go to the view in front again.
    if (!replaced)
        XTableChanges::SetReader(frontView ? reads.value(frontView.data()).reader : 0);
    if (replaced || !out.page) {
        // Deleted once the events in hand are done: the old view may still be on the stack.
        disconnect(out.view, nullptr, this, nullptr);
        ForgetView(out.view);
        if (out.page) {
            out.page->hide();
            out.page->deleteLater();
        }
        // No view takes the tab back: the one the tab bar shows now comes to the front.
        if (!replaced)
            OnViewChanged(tabWidget->currentIndex());
        return;
    }
    viewList.append(out.view);
    const int index = tabWidget->insertTab(qMin(out.index, tabWidget->count()), out.page, out.text);
    // Before it is raised again: a raise must not find it stale and send its command once more.
    KeepAsItIs(out.view);
    tabWidget->setCurrentIndex(index);
}

void XViewDockwidget::KeepAsItIs(XBaseView* view)
{
    const auto it = reads.find(view);
    if (it == reads.end())
        return;
    it->stale = false;
    it->mark = XTableChanges::GetSerial();
    it->marked = true;
    const bool said = it->gone;
    it->gone = true;
    const QString why = XLanguage::Tr(30050).arg(view->GetTitle());
    SetTabOutOfDate(view, why);
    if (said)
        return;
    X_LOG_INFO << QStringLiteral("view %1 kept: its command brought no fresh view")
                      .arg(QString::fromLatin1(view->metaObject()->className()));
    XInfo info(why);
    info.SetWarning();
    emit SendCommandMsg(info);
}

void XViewDockwidget::SayStaleForEdits(XBaseView* view)
{
    const auto it = reads.find(view);
    if (it == reads.end() || it->staleSaid)
        return;
    it->staleSaid = true;
    const QString why = XLanguage::Tr(30051).arg(view->GetTitle());
    SetTabOutOfDate(view, why);
    XInfo info(why);
    info.SetWarning();
    emit SendCommandMsg(info);
}

void XViewDockwidget::SetTabOutOfDate(XBaseView* view, const QString& why)
{
    const int index = GetViewIndex(view);
    if (index < 0)
        return;
    tabWidget->setTabIcon(index, why.isEmpty() ? QIcon() : style()->standardIcon(QStyle::SP_MessageBoxWarning));
    tabWidget->setTabToolTip(index, why);
}

bool XViewDockwidget::Reopen(XBaseView* view)
{
    const QString entityId = view->GetEntityId();
    const int commandType = view->GetOpenViewCommandType();
    if (!TakeOutForFresh(view))
        return false;
    emit SendCommand(4, commandType, {{QStringLiteral("curEntityId"), entityId}, {REOPEN_PARAM, true}});
    // AddView settled it when the command brought the view again.
    const bool replaced = !takenOut.view;
    SettleTakenOut(false);
    return replaced;
}

void XViewDockwidget::ReopenIfStale(XBaseView* view)
{
    if (!GetIsStale(view) || reads.value(view).gone || !GetCanReopen(view))
        return;
    X_LOG_INFO << QStringLiteral("view %1 opened again: a table it reads was written since")
                      .arg(QString::fromLatin1(view->metaObject()->className()));
    Reopen(view);
}

bool XViewDockwidget::TabClose(int index)
{
    if (!tabWidget->widget(index))
        return true;
    XBaseView* view = GetView(index);
    if (view && !view->GetIsClose()) {
        XInfo info(view->GetNotCloseInfo());
        info.SetIInfo();
        emit SendCommandMsg(info);
        return false;
    }
    if (view && view->GetIsChanged() && !AskSave(view, XLanguage::Tr(41), XLanguage::Tr(782)))
        return false;
    RemoveTab(index, true);
    return true;
}

void XViewDockwidget::TabCloseAllExceptWelcome(const QMetaObject& welcomeViewMetaObject)
{
    int i = 0;
    while (tabWidget->widget(i)) {
        if (IsClass(GetView(i), welcomeViewMetaObject) || !TabClose(i))
            ++i;
    }
}

void XViewDockwidget::TabCloseAllExceptIndex(const QMetaObject& welcomeViewMetaObject, int index)
{
    if (tabWidget->count() == 0)
        return;
    QWidget* keep = tabWidget->widget(index);
    int i = 0;
    while (QWidget* page = tabWidget->widget(i)) {
        if (page == keep || IsClass(GetView(i), welcomeViewMetaObject) || !TabClose(i))
            ++i;
    }
}

void XViewDockwidget::Refresh()
{
    XBaseView* view = GetCurrentView();
    if (!view)
        return;
    const QString suffix = QStringLiteral("(") + XLanguage::Tr({71, 666}) + QStringLiteral(")");
    if (view->GetIsChanged() && !AskSave(view, XLanguage::Tr(41) + suffix, XLanguage::Tr(782) + suffix))
        return;
    Reopen(view);
}

void XViewDockwidget::ViewChanged(XBaseView* view)
{
    const int index = GetViewIndex(view);
    if (index < 0) {
        if (!view->GetTitle().endsWith(MARK))
            view->SetTitle(view->GetTitle() + MARK);
    } else if (!tabWidget->tabText(index).endsWith(MARK)) {
        tabWidget->setTabText(index, tabWidget->tabText(index) + MARK);
    }
}

void XViewDockwidget::ViewSave()
{
    // Views reach their own tab through the connection made in AddView; called directly, the
    // current tab loses its mark.
    const int index = tabWidget->currentIndex();
    if (index >= 0 && tabWidget->tabText(index).endsWith(MARK))
        tabWidget->setTabText(index, tabWidget->tabText(index).chopped(1));
}

void XViewDockwidget::ChangedTabTitle(const QString& title)
{
    const int index = tabWidget->currentIndex();
    if (index >= 0)
        tabWidget->setTabText(index, title);
}

void XViewDockwidget::ViewAskParentViewRefresh(const QString& viewClassName, const QString& entityId,
                                               const QMap<QString, QVariant>& paramMap)
{
    for (XBaseView* view : qAsConst(viewList)) {
        if (QString::fromLatin1(view->metaObject()->className()) != viewClassName
            || (!entityId.isEmpty() && view->GetEntityId() != entityId))
            continue;
        view->SubViewAskRefresh(paramMap);
        // The view read again what it shows: it is current up to now.
        if (auto it = reads.find(view); it != reads.end()) {
            it->stale = false;
            it->mark = XTableChanges::GetSerial();
            it->marked = true;
            it->staleSaid = false;
            SetTabOutOfDate(view, QString());
        }
        const int index = GetViewIndex(view);
        if (index >= 0)
            tabWidget->setCurrentIndex(index);
        return;
    }
}

void XViewDockwidget::ViewCommand(qav::core::XCommandOrigin origin, qav::core::XCommandType type,
                                  const QMap<QString, QVariant>& params)
{
    emit SendCommand(origin, type, params);
}

void XViewDockwidget::ViewMsg(XInfo& info)
{
    emit SendCommandMsg(info);
}

void XViewDockwidget::ViewInitProgress(const QString& taskId, const QString& title, int step)
{
    emit SendProgress(taskId, title, step);
}

void XViewDockwidget::ViewAddJy()
{
    emit SendAddJy();
}

void XViewDockwidget::ViewCancel(XBaseView* view)
{
    const int index = GetViewIndex(view);
    if (index >= 0)
        TabClose(index);
}

void XViewDockwidget::ViewOk(XBaseView* view)
{
    ViewCancel(view);
}

void XViewDockwidget::OnViewChanged(int index)
{
    // A view is out of its tab while its command opens it afresh: the tab bar's passing current
    // tab is none of the user's choosing, and nothing is raised until a view takes the tab again.
    if (takenOut.view)
        return;
    XBaseView* view = GetView(index);
    if (view != frontView) {
        LeaveFront();
        BringToFront(view);
    }
    if (!view)
        return;
    AfterRaise(view);
    emit SendViewChanged(view);
}

void XViewDockwidget::AfterRaise(XBaseView* view)
{
    // Opened again once the tab change is done, so that nothing that raised it still holds the old one.
    const XViewReads state = reads.value(view);
    if (!state.stale || state.gone)
        return;
    if (view->GetIsChanged())
        SayStaleForEdits(view);
    QTimer::singleShot(0, this, [this, guard = QPointer<XBaseView>(view)]() {
        if (guard && GetCurrentView() == guard)
            ReopenIfStale(guard);
    });
}

void XViewDockwidget::SuspendFront()
{
    LeaveFront();
}

void XViewDockwidget::ResumeFront()
{
    XBaseView* view = GetCurrentView();
    if (view == frontView)
        return;
    BringToFront(view);
    if (view)
        AfterRaise(view);
}

void XViewDockwidget::OnCurPropertyName(const QString& propertyName)
{
    if (auto* editor = qobject_cast<qav::ui::view::XWindowTypeEditView*>(GetCurrentView()))
        editor->SetCurPropertyName(propertyName);
}

bool XViewDockwidget::PropertyChanged(const QVector<QString>& entityIds, const QVector<QString>& propertyNames,
                                      const QVector<QVariant>& values, XInfo& info)
{
    XBaseView* view = GetCurrentView();
    if (!view) {
        info.Append(247);
        info.Append(7);
        return false;
    }
    return view->PropertyChanged(entityIds, propertyNames, values, info);
}

void XViewDockwidget::PropertySelectedEntity(const QString& entityId)
{
    if (XBaseView* view = GetCurrentView())
        view->PropertySelectedEntity(entityId);
}

void XViewDockwidget::ShowTabMenu(int index, const QPoint& globalPos)
{
    QMenu menu(this);
    auto* closeAll = new qav::ui::custom::XAction(XLanguage::Tr(840), 2, 10005, &menu);
    auto* closeOthers = new qav::ui::custom::XAction(XLanguage::Tr(841), 2, 10006, &menu);
    closeOthers->AddNeed(1);
    closeOthers->AddParam(QStringLiteral("tabIndex"), index);
    auto* closeThis = new qav::ui::custom::XAction(XLanguage::Tr(842), 2, 10007, &menu);
    closeThis->AddNeed(1);
    closeThis->AddParam(QStringLiteral("tabIndex"), index);
    menu.addAction(closeAll);
    menu.addAction(closeOthers);
    menu.addAction(closeThis);
    connect(&menu, &QMenu::triggered, this, &XViewDockwidget::OnTrigerMenu);
    // The chosen entry reaches OnTrigerMenu through the menu's triggered signal.
    qav::ui::custom::XModalHook::ExecMenu(&menu, globalPos);
}

bool XViewDockwidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabWidget->tabBar() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = tabWidget->tabBar()->tabAt(mouse->pos());
        if (mouse->button() == Qt::RightButton && index >= 0)
            ShowTabMenu(index, mouse->globalPos());
    } else if (watched == tabWidget && event->type() == QEvent::Enter) {
        if (XBaseView* view = GetCurrentView())
            emit SendSetHelpType(view->GetHelpType());
    }
    return XBaseDockwidget::eventFilter(watched, event);
}

} // namespace qav::ui::dockwidget
