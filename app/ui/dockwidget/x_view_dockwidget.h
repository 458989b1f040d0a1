// The view dock: the central widget of the main window, one tab per open workspace view.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QList>
#include <QMetaObject>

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
class XViewDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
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

    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    QList<qav::ui::view::XBaseView*> viewList;
    QString enterpriseId;
    QString usersId;
    QString usersName;
    int clientType = 1;
};

} // namespace qav::ui::dockwidget
