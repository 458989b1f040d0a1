// The view dock: the central widget of the main window, one tab per open workspace view.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

class QVBoxLayout;
class QWidget;

namespace qav::ui::custom {
class XTabWidget;
}
namespace qav::ui::view {
class XBaseView;
}

namespace qav::ui::dockwidget {

// Opens every view in a tab (wired, initialised, current), activates an open one instead of opening
// it twice, marks unsaved views with "*", saves and closes them after asking, reopens the current
// one on refresh and forwards the views' signals to the main window and the other docks.
//
// Views stay current: each view reads under a reader of its own (XTableChanges), the dock notes
// the serial of the last write when a view stops being the one in front, and a view that comes to
// the front after a write to a table it read is opened again in its place, as 刷新 does — unless it
// holds unsaved edits or a modal dialog runs; then it is opened again on a later raise, and a view
// kept for its unsaved edits shows on its tab that it is out of date. A view whose command brings no
// view back (its record was deleted or replaced) is kept as it is, said once, and not tried again by
// itself: nothing opens it over and over; a command that asks for it tries again. A view out of date
// runs none of its extend buttons (a save of the user's own edits excepted): it stores nothing it
// read before the write.
class XViewDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    // The parameter (true) of the command with which the dock opens a view again.
    static const QString REOPEN_PARAM;

    XViewDockwidget(const QString& enterpriseId, const QString& usersId, const QString& usersName, int clientType,
                    QWidget* parent);
    ~XViewDockwidget() override;

    bool IsOpenAndActivate(const QMetaObject& viewMetaObject, qav::core::XInfo& info, const QString& entityId,
                           bool isActivate);
    int GetCurrentIndex() const;
    qav::ui::view::XBaseView* GetCurrentView() const;
    qav::ui::view::XBaseView* GetView(int index) const;
    int GetViewIndex(qav::ui::view::XBaseView* view) const;
    bool GetIsAllSaved() const;
    void SaveCurrent();
    void SaveAll();
    // A window of its own that works over the dock (the till) takes the front while it is shown:
    // its reads are no view's and its writes are not the view's own, so the view in front is
    // current only up to the suspend. Resumed, that view is opened again if a table it read was
    // written meanwhile, as a raise does.
    void SuspendFront();
    void ResumeFront();
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabWidget; }
    const QList<qav::ui::view::XBaseView*>& GetViewList() const { return viewList; }

    bool PropertyChanged(const QVector<QString>& entityIds, const QVector<QString>& propertyNames,
                         const QVector<QVariant>& values, qav::core::XInfo& info) override;
    void PropertySelectedEntity(const QString& entityId) override;
    void Refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SendViewChanged(qav::ui::view::XBaseView* pView);
    void SendAddJy();

public slots:
    bool AddView(qav::ui::view::XBaseView* pView);
    bool TabClose(int index);
    void TabCloseAllExceptWelcome(const QMetaObject& welcomeViewMetaObject);
    void TabCloseAllExceptIndex(const QMetaObject& welcomeViewMetaObject, int index);
    void OnCurPropertyName(const QString& propertyName);

private slots:
    void ViewCancel(qav::ui::view::XBaseView* view);
    void ViewOk(qav::ui::view::XBaseView* view);
    void ViewMsg(qav::core::XInfo& info);
    void ViewChanged(qav::ui::view::XBaseView* view);
    void ViewSave();
    void ChangedTabTitle(const QString& title);
    void OnViewChanged(int index);
    void ViewCommand(qav::core::XCommandOrigin origin, qav::core::XCommandType type,
                     const QMap<QString, QVariant>& params);
    void ViewAddJy();
    void ViewAskParentViewRefresh(const QString& viewClassName, const QString& entityId,
                                  const QMap<QString, QVariant>& paramMap);
    void ViewInitProgress(const QString& taskId, const QString& title, int step);
    void OnIsOpenAndActivate(const QMetaObject& viewMetaObject, qav::core::XInfo& info, const QString& entityId,
                             bool isActivate, bool& outIsOpen);

private:
    // Asks about the view's unsaved changes; false when the operation must stop (Cancel, or a save
    // that left the view changed).
    bool AskSave(qav::ui::view::XBaseView* view, const QString& saveText, const QString& discardText);
    void SaveView(qav::ui::view::XBaseView* view);
    void ConnectView(qav::ui::view::XBaseView* view);
    void AddExtendButtons(qav::ui::view::XBaseView* view, QWidget* container, QVBoxLayout* layout);
    void RemoveTab(int index, bool callClose);
    void ShowTabMenu(int index, const QPoint& globalPos);
    static bool IsClass(const qav::ui::view::XBaseView* view, const QMetaObject& metaObject);

    // What the dock knows of a view's reads: its reader, the serial up to which what it shows is
    // current, and whether a write to its tables has come since.
    struct XViewReads
    {
        int reader = 0;
        quint64 mark = 0;
        bool marked = false;
        bool stale = false;
        // Its command brought no fresh view: it is not opened again by itself (刷新 still tries).
        bool gone = false;
        // The user was told that it is out of date (its tab carries the sign).
        bool staleSaid = false;
        // The tables it read that were written since, found when it became stale.
        QStringList changedTables;
    };
    static QStringList ChangedTables(const XViewReads& viewReads);
    // Gives a view the dock is about to show its reader and sets it for what the view reads while it
    // opens; a view made again in the tab of the one taken out for it takes over that one's reads.
    void WatchView(qav::ui::view::XBaseView* view);
    // Runs an extend button of the view; refused, with what changed and how to refresh, while the
    // view is out of date (a save of its own unsaved edits excepted).
    void RunExtendBtn(qav::ui::view::XBaseView* view, const QString& caption);
    // The view in front stops being it: what it shows is current up to now (a stale one keeps its mark).
    void LeaveFront();
    void BringToFront(qav::ui::view::XBaseView* view);
    void ForgetView(qav::ui::view::XBaseView* view);
    bool GetIsStale(qav::ui::view::XBaseView* view) const;
    // Whether a stale view may be opened again now: nothing unsaved, no modal dialog, not busy.
    static bool GetCanReopen(qav::ui::view::XBaseView* view);
    // Opens the view again in its tab through its own command; false (the view stays) when the
    // command brought no view.
    bool Reopen(qav::ui::view::XBaseView* view);
    void ReopenIfStale(qav::ui::view::XBaseView* view);
    // The view just came to the front: said or opened again (once the raise is done) when stale.
    void AfterRaise(qav::ui::view::XBaseView* view);
    // A view that came back to its tab because no fresh one came: current up to now, said once.
    void KeepAsItIs(qav::ui::view::XBaseView* view);
    // A stale view that its unsaved edits keep from being opened again: its tab shows it, said once.
    void SayStaleForEdits(qav::ui::view::XBaseView* view);
    // Marks the view's tab as out of date with `why`, or clears the mark (empty `why`).
    void SetTabOutOfDate(qav::ui::view::XBaseView* view, const QString& why);
    // Takes a view's page out of the tabs so that the next view added takes its place; false when it
    // has no tab or another view is out already (that one's command is running). What is read until
    // then (the fresh view's record, looked up before the dock gets it) is noted under its reader.
    bool TakeOutForFresh(qav::ui::view::XBaseView* view);
    // The view taken out goes for good once a fresh one took its place, or comes back to its tab.
    void SettleTakenOut(bool replaced);

    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    QList<qav::ui::view::XBaseView*> viewList;
    QHash<const qav::ui::view::XBaseView*, XViewReads> reads;
    QPointer<qav::ui::view::XBaseView> frontView;
    struct XTakenOut
    {
        QPointer<QWidget> page;
        qav::ui::view::XBaseView* view = nullptr;
        int index = -1;
        QString text;
    } takenOut;
    QString enterpriseId;
    QString usersId;
    QString usersName;
    int clientType = 1;
};

} // namespace qav::ui::dockwidget
