// Base class of every workspace view.
#pragma once
#include "api_cpp/other/x_client_type.h"
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_expand_widget_struct.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_map.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/other/x_tree_refresh_type.h"
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QPushButton;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::jxc {
class XTaskFlowEntity;
}
namespace qav::service::ui {
class XLatelyService;
class XSystemLogService;
class XUiConfigService;
class XUsersLogService;
}

namespace qav::ui::view {

// Answer of SaveMessageBox: 0 nothing to save, 1 saved, 2 continue without saving, 3 cancelled or
// the save failed.
typedef qint32 XSaveState;

// Every view of the program derives from it; input fields find their view through it and file
// their input history under its class name. It carries the view's identity, the user context the
// host injects, the change state with one save cycle, the extend buttons the host builds under the
// view, four sliding panels and the signals through which a view talks to its host.
class QAV_CORE_API XBaseView : public QWidget
{
    Q_OBJECT
public:
    static int WIDGET_EXPAND_ANIMATION_SECONDS;

    XBaseView(int openViewCommandType, const QString& entityId, QWidget* parent);
    XBaseView(int openViewCommandType, QWidget* parent);
    ~XBaseView() override;

    // The command that opens this view; the host sends it again to reopen the view.
    int GetOpenViewCommandType() const { return openViewCommandType_; }
    // Whether the view holds edits it could still store: one whose record is gone holds none, so
    // closing it or ending the program asks nothing and its tab carries no unsaved mark.
    bool GetIsChanged() const { return isChanged_ && !GetIsRecordGone(); }
    // Whether the record the view shows no longer exists: a write of it was refused as gone (the
    // refusal said through SendCommandMsg marks it), or the view finds so itself.
    virtual bool GetIsRecordGone() const { return recordGone_; }
    bool GetIsModified() const { return isModified_; }
    // The entity the view works on, the null marker "Null|*&Null" when none.
    const QString& GetEntityId() const { return entityId_; }
    void SetEntityId(const QString& id) { entityId_ = id; }
    bool GetIsClose() const { return isClose_; }
    const QString& GetNotCloseInfo() const { return notCloseInfo_; }
    const QString& GetTitle() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    qav::core::XHelpType GetHelpType() const { return helpType_; }
    void SetHelpType(qav::core::XHelpType type) { helpType_ = type; }
    const QString& GetEnterpriseId() const { return enterpriseId_; }
    void SetEnterpriseId(const QString& id) { enterpriseId_ = id; }
    const QString& GetUsersId() const { return usersId_; }
    void SetUsersId(const QString& id) { usersId_ = id; }
    const QString& GetUsersName() const { return usersName_; }
    void SetUsersName(const QString& name) { usersName_ = name; }
    qav::core::XClientType GetClientType() const { return clientType_; }
    void SetClientType(qav::core::XClientType type) { clientType_ = type; }
    QWidget* GetViewDockwidget() const { return viewDockwidget_; }
    void SetViewDockwidget(QWidget* dock) { viewDockwidget_ = dock; }
    bool GetIsOneShow() const { return isOneShow_; }
    const qav::core::XMap<QString, QIcon>& GetViewExtendBtnMap() const { return viewExtendBtnMap_; }

    // Asks the host for the save privilege (when the view has a list), then saves with progress.
    // True only when Save left the view without unsaved changes.
    bool BeginSave();
    bool GetIsSavePrivileges();

    void SetParentViewClassName(const QString& name);
    void AppendParentViewClassName(const QString& name);
    QString GetParentViewClassName() const;
    QVector<QString>& GetParentViewClassNameVector() { return parentViewClassNameVector_; }

    void AppendViewExtendBtn(const QString& caption);
    void AppendViewExtendBtn(const QString& caption, const QIcon& icon);
    void AppendViewExtendBtn(qav::core::XLanguageContentType id);
    void AppendViewExtendBtn(qav::core::XLanguageContentType id, const QIcon& icon);
    void AppendViewExtendBtnList(const QList<QString>& captions);
    void AppendViewExtendBtnList(const QList<qav::core::XLanguageContentType>& ids);
    void AppendViewExtendBtnList(const QList<qav::core::XLanguageContentType>& ids, const QList<QIcon>& icons);
    void AppendViewExtendBtnPointer(const QString& caption, QPushButton* button);
    QPushButton* GetViewExtendBtn(const QString& caption) const;
    void DisabledViewExtendBtn(const QString& caption, bool disabled);

    virtual bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                 const QVector<QVariant>& values, qav::core::XInfo& info);
    virtual void PropertySelectedEntity(const QString& id);
    virtual void SubViewAskRefresh(const QMap<QString, QVariant>& params);
    virtual bool InitUiAndData(qav::core::XInfo& info);
    virtual void ViewExtendBtn(const QString& caption);
    virtual void Print();
    virtual void Close();
    virtual void AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& taskFlows);
    // A line typed in the command dock that names no command: a view whose tool waits for typed
    // values takes it and answers true; the base view takes nothing.
    virtual bool TypedInput(const QString& text);

    // The nearest view in the parent chain of `widget` (the widget itself included), or null.
    static XBaseView* FindView(QWidget* widget);
    // The meta-object class name of that view, empty when the widget is on no view.
    static QString FindViewClassName(QWidget* widget);

public slots:
    virtual void Save();
    virtual void Changed();

signals:
    void OnCancel(qav::ui::view::XBaseView* view);
    void OnOk(qav::ui::view::XBaseView* view);
    void SendCommandMsg(qav::core::XInfo& info);
    void SendCommandInfo(const QString& text);
    void SendTreeRefresh(qav::core::XTreeRefreshType type);
    void OnChanged(qav::ui::view::XBaseView* view);
    void SendSaved();
    // The view's edits were taken back to what is stored (undo to the save point): not saved, unmarked.
    void SendUnchanged();
    void OnEditTabTitle(const QString& title);
    void SendCommand(qav::core::XCommandOrigin origin, qav::core::XCommandType type,
                     const QMap<QString, QVariant>& params);
    void SendAddJy();
    void SendRefreshParentView(const QString& parentViewClassName, const QString& entityId = QString(),
                               const QMap<QString, QVariant>& params = QMap<QString, QVariant>());
    void SendInitProgress(const QString& taskId, const QString& title, int percent);
    void SendGetIsPrivileges(const QList<qav::core::XPT_TYPE>& list, bool& result);
    void SendStartPlusOneAnimation();
    void SendIsOpenAndActivate(const QMetaObject& viewClass, qav::core::XInfo& info, const QString& entityId,
                               bool activate, bool& isOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void SetIsClose(bool value) { isClose_ = value; }
    void SetNotCloseInfo(const QString& text) { notCloseInfo_ = text; }
    void SetSavePrivilegesTypeList(const QList<qav::core::XPT_TYPE>& list) { savePrivilegesTypeList_ = list; }
    QList<qav::core::XExpandWidgetStruct*>& GetExpandWidgetStructList() { return expandWidgetStructList_; }
    // Asks about unsaved changes (save, continue, cancel) through the modal hook.
    XSaveState SaveMessageBox();
    // The edits are back at the stored state: the view counts as unchanged again.
    void Unchanged();
    // 添加 of a list view: the new `added` goes into `list` (first or last; the list owns it from
    // now on) and is stored at once with the view's save, pending edits included. When it is not
    // stored (no save privilege, a refused write, a full disk) the refusal has been said, the record
    // leaves the list again and is deleted, and the view's change mark is as it was before the add.
    // True when it was stored; the caller refreshes its list either way.
    template <typename T>
    bool AddAndStore(QList<T*>& list, T* added, bool first = false)
    {
        first ? list.prepend(added) : list.append(added);
        if (StoreAdded(*added))
            return true;
        list.removeOne(added);
        delete added;
        return false;
    }
    // The save of an add whose new record `added` the view already lists: true when the save stored
    // it. Otherwise the refusal has been said and the view's change mark is as it was; taking the
    // record out of its list again is the caller's.
    bool StoreAdded(const qav::core::XBaseEntity& added);
    // Whether a stored add says 保存成功 on its own (the default), or only with other pending edits.
    void SetAddSaysSaved(bool value) { addSaysSaved_ = value; }
    // The same for a list that an owner record keeps: `added` is already in the owner's `list`; when
    // it is not stored, `keep` hands the owner its list without it (the owner deletes what it no
    // longer holds). True when it was stored.
    template <typename T, typename Keep>
    bool StoreAdded(const QList<T*>& list, T* added, Keep keep)
    {
        if (StoreAdded(*added))
            return true;
        QList<T*> kept = list;
        kept.removeOne(added);
        keep(kept);
        return false;
    }
    void SetExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position, QWidget* widget);
    void ShowExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position, int size, int hideDelay);
    void HideExpandWidget(qav::core::X_WIDGET_EXPAND_POSITION position);

    qav::service::ui::XSystemLogService* systemLogService = nullptr;
    qav::service::ui::XUsersLogService* usersLogService = nullptr;
    qav::service::ui::XUiConfigService* uiConfigService = nullptr;
    qav::service::ui::XLatelyService* latelyService = nullptr;

private:
    qav::core::XExpandWidgetStruct* GetExpandWidgetStruct(qav::core::X_WIDGET_EXPAND_POSITION position);

    int openViewCommandType_;
    bool isChanged_ = false;
    bool isModified_ = false;
    bool recordGone_ = false;
    QString entityId_;
    bool isClose_ = true;
    bool addSaysSaved_ = true;
    QString notCloseInfo_;
    QString title_;
    qav::core::XHelpType helpType_ = 1;
    qav::core::XMap<QString, QIcon> viewExtendBtnMap_;
    QMap<QString, QPushButton*> viewExtendBtnPointerMap_;
    QList<qav::core::XPT_TYPE> savePrivilegesTypeList_;
    QString enterpriseId_;
    QString usersId_;
    QString usersName_;
    QWidget* viewDockwidget_ = nullptr;
    QVector<QString> parentViewClassNameVector_;
    qav::core::XClientType clientType_ = 1;
    bool isOneShow_ = true;
    QList<qav::core::XExpandWidgetStruct*> expandWidgetStructList_;
    // The tasks whose progress the view reported and did not end, by id, with their titles: a view
    // that goes (an open that failed, a closed tab) ends them, so no bar of it stays in the status bar.
    QMap<QString, QString> runningTasks_;
};

} // namespace qav::ui::view
