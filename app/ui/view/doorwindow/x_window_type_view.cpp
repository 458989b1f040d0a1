// The window types of one series.
#include "ui/view/doorwindow/x_window_type_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_ilim_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_name_length.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/service/x_result.h"
#include "ui/dialog/x_select_series_dialog.h"
#include "x_application.h"
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace qav::ui::view {

namespace {

// The distinct values of a property, in the order met, without the null marker.
template <typename E, typename Getter>
QList<QVariant> DistinctIds(const QList<E*>& entities, Getter get)
{
    // For the ids A, B, A and the null marker the result is A, B. The list keeps the order, while
    // the set makes the test for a repeated id cheap.
    QList<QVariant> ids;
    QSet<QString> seen;
    for (const E* entity : entities) {
        // The getter is passed as a member pointer, so the same code collects window type ids, job
        // ids from instances and project ids from jobs.
        const QString id = (entity->*get)();
        if (id == qav::core::NULL_STRING || id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        ids << QVariant(id);
    }
    return ids;
}

// Asks a yes/cancel question titled "提示"; true only for the first button.
bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    // The clicked button is compared, not the result of Exec, so leaving the box in any other way
    // counts as no. The button belongs to the box and is still alive here because the box is
    // destroyed on return.
    return box.clickedButton() == yes;
}

} // namespace

// The view takes ownership of the series. The cast gives null for a null pointer as well as for
// another class, and InitUiAndData later refuses to build the view in both cases.
XWindowTypeView::XWindowTypeView(qav::core::XBaseEntity* series, QWidget* parent)
    : XBaseView(305, series ? series->GetId() : QString(), parent),
      seriesEntity(qobject_cast<XSeriesEntity*>(series)),
      seriesService(&qav::service::doorwindow::XSeriesService::GetService()),
      windowTypeService(&qav::service::doorwindow::XWindowTypeService::GetService()),
      doorWindowService(&qav::service::doorwindow::XDoorWindowService::GetService()),
      engineeringService(&qav::service::customer::XEngineeringService::GetService()),
      projectService(&qav::service::customer::XProjectService::GetService())
{
    // Anything else than a series is not kept, but it was handed over, so it goes.
    if (series && !seriesEntity)
        delete series;
    SetHelpType(63);
    SetSavePrivilegesTypeList({305});
    connect(windowTypeService, &qav::core::XObjectService::SendInitProgress, this, &XBaseView::SendInitProgress);
}

// The request goes out while the view dock closes the tab, not from the destructor: a view is also
// destroyed with the whole dock, when no dock is left to answer it.
void XWindowTypeView::Close()
{
    emit SendRefreshParentView(QStringLiteral("qav::ui::view::XSeriesView"), QString(), QMap<QString, QVariant>());
    XBaseView::Close();
}

// The view owns the series and the entities in all four lists. Whatever leaves a list earlier, as
// in Move, must be removed from it before it is deleted, or it would be deleted twice. Deleting a
// null series does nothing.
XWindowTypeView::~XWindowTypeView()
{
    delete seriesEntity;
    qDeleteAll(windowTypeList);
    qDeleteAll(doorWindowList);
    qDeleteAll(engineeringList);
    qDeleteAll(projectList);
}

bool XWindowTypeView::InitUiAndData(XInfo& info)
{
    // Must come first: the title and LoadWindowTypes both use the series without a check.
    if (!seriesEntity) {
        info.Append(10238);
        return false;
    }
    SetTitle(XLanguage::Tr(807) + QStringLiteral("[") + seriesEntity->GetName() + QStringLiteral("]"));
    // The one id ties the progress steps 20, 40 and 100 together as a single task.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);
    mainLayout = new QVBoxLayout(this);
    imageListWidget = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr(136), true, true, true, false,
                                                                   true, true);
    mainLayout->addWidget(imageListWidget);
    qav::ui::custom::XImageListView* list = imageListWidget->GetImageListView();
    // MenuClicked compares against these same two captions, including the three dots of the first;
    // change them in both places.
    list->AppendMenu({XLanguage::Tr(568) + QStringLiteral("..."), XLanguage::Tr(391)});
    // The label is the window type's name and is edited in the list, so it gets the limit of the
    // name.
    list->SetLabelMaxLength(XWindowTypeEntity::NAME_MAX_LENGTH);
    connect(imageListWidget, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this, &XWindowTypeView::Add);
    connect(list, &qav::ui::custom::XImageListView::DelBtnClicked, this, &XWindowTypeView::Del);
    connect(list, &qav::ui::custom::XImageListView::DoubleEntityClicked, this, &XWindowTypeView::Open);
    connect(list, &qav::ui::custom::XImageListView::SendMenuClicked, this, &XWindowTypeView::MenuClicked);
    connect(list, &qav::ui::custom::XImageListView::SendSort, this, &XWindowTypeView::Sort);
    connect(list, &qav::ui::custom::XImageListView::SendItemLabelChanged, this, &XWindowTypeView::NameChanged);
    emit SendInitProgress(taskId, GetTitle(), 40);
    // The order matters: LoadUsers searches by the ids of the loaded window types, and RefreshList
    // needs both for the tooltips.
    LoadWindowTypes();
    LoadUsers();
    RefreshList();
    AppendViewExtendBtn(41);
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XWindowTypeView::LoadWindowTypes()
{
    // The result replaces the pointers in the list without freeing what they point to, so a caller
    // that reloads has to delete the old entities first, as SubViewAskRefresh does.
    windowTypeList = windowTypeService->GetAll(QStringLiteral("series_id"), QVariant(seriesEntity->GetId()),
                                               QStringLiteral("sort"), false);
}

// The instances that use the listed window types, their jobs and the jobs' projects: one statement
// each, none where there is nothing to look for.
void XWindowTypeView::LoadUsers()
{
    const QList<QVariant> windowTypeIds = DistinctIds(windowTypeList, &XWindowTypeEntity::GetId);
    // Each stage takes its ids from the one before, so an empty stage ends the chain and the lists
    // after it stay empty.
    if (windowTypeIds.isEmpty())
        return;
    doorWindowList = doorWindowService->GetAll(QStringLiteral("window_type_id"), windowTypeIds);
    const QList<QVariant> engineeringIds = DistinctIds(doorWindowList, &XDoorWindowEntity::GetEngineeringId);
    if (engineeringIds.isEmpty())
        return;
    engineeringList = engineeringService->GetAll(engineeringIds);
    const QList<QVariant> projectIds = DistinctIds(engineeringList, &XEngineeringEntity::GetProjectId);
    if (!projectIds.isEmpty())
        projectList = projectService->GetAll(projectIds);
}

// The remark, then one line per instance using the window type: project -> job -> instance, with
// "已删除" for a job or project that is gone.
QString XWindowTypeView::ToolTip(const XWindowTypeEntity* windowType, const XUsers& users) const
{
    QString text;
    if (!windowType->GetRemark().isEmpty())
        text += XLanguage::Tr(46) + QStringLiteral("\n") + windowType->GetRemark() + QStringLiteral("\n");
    // A window type without instances yields an empty list here, so the heading and the lines are
    // both left out.
    const QList<const XDoorWindowEntity*> instances = users.instances.value(windowType->GetId());
    if (!instances.isEmpty())
        text += XLanguage::Tr(1308) + QStringLiteral("\n");
    for (const XDoorWindowEntity* instance : instances) {
        const XEngineeringEntity* job = users.jobs.value(instance->GetEngineeringId());
        // The project is reachable through the job alone. If the job is gone, the project cannot
        // be looked up either, and the line shows the deleted text for both.
        const XProjectEntity* project = job ? users.projects.value(job->GetProjectId()) : nullptr;
        text += XLanguage::Tr(3) + QStringLiteral(":") + (project ? project->GetName() : XLanguage::Tr(560))
                + QStringLiteral("->") + XLanguage::Tr(5) + QStringLiteral(":")
                + (job ? job->GetName() : XLanguage::Tr(560)) + QStringLiteral("->") + XLanguage::Tr(314)
                + QStringLiteral(":") + instance->GetName() + QStringLiteral("\n");
    }
    return text;
}

// Built once per refresh so that a tooltip takes its users by id instead of searching the lists.
// With 200 window types and 1000 instances that is one pass over 1000 instances rather than 200.
// The index holds borrowed pointers and must not outlive the lists.
XWindowTypeView::XUsers XWindowTypeView::IndexUsers() const
{
    XUsers users;
    // The first instance of a window type creates its list through the index operator; later ones
    // are appended to it.
    for (const XDoorWindowEntity* instance : doorWindowList)
        users.instances[instance->GetWindowTypeId()].append(instance);
    // The first held one of an id wins, as a search in list order would find it.
    for (const XEngineeringEntity* job : engineeringList)
        if (!users.jobs.contains(job->GetId()))
            users.jobs.insert(job->GetId(), job);
    for (const XProjectEntity* project : projectList)
        if (!users.projects.contains(project->GetId()))
            users.projects.insert(project->GetId(), project);
    return users;
}

void XWindowTypeView::RefreshList()
{
    qav::ui::custom::XImageListView* list = imageListWidget->GetImageListView();
    const QSize size = list->GetImageSize();
    const XUsers users = IndexUsers();
    QVector<qav::core::XILIM_Data> items;
    for (const XWindowTypeEntity* windowType : windowTypeList) {
        // A deleted window type is hidden but stays in the list, because Save still has to carry
        // out the deletion.
        if (windowType->GetIsDelEntityState())
            continue;
        qav::core::XILIM_Data item;
        item.id = windowType->GetId();
        item.text = windowType->GetName();
        QPixmap pixmap;
        // The default picture stands in both when there is no image and when the image exists but
        // cannot be loaded.
        if (!windowType->GetExists() || !pixmap.load(windowType->GetPath()))
            pixmap = XWindowTypeEntity::GetDefPixmap();
        // Scaling keeps the proportions: a 400 x 200 picture in a 100 x 100 cell becomes 100 x 50.
        item.pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        item.toolTip = ToolTip(windowType, users);
        items << item;
    }
    list->UpdateAll(items);
}

// Goes by id alone, so a window type marked deleted but not yet saved is found as well.
XWindowTypeEntity* XWindowTypeView::FindWindowType(const QString& id) const
{
    for (XWindowTypeEntity* windowType : windowTypeList)
        if (windowType->GetId() == id)
            return windowType;
    return nullptr;
}

// Answers from the instances loaded with the view, without a new query.
bool XWindowTypeView::GetIsUsed(const QString& windowTypeId) const
{
    for (const XDoorWindowEntity* instance : doorWindowList)
        if (instance->GetWindowTypeId() == windowTypeId)
            return true;
    return false;
}

void XWindowTypeView::Add()
{
    // The view's own enterprise id is the fallback when the application holds no enterprise.
    const QString enterpriseId =
        qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : GetEnterpriseId();
    // Counts all entries of the list, those marked deleted included. With 4 entries the new name
    // ends in 5 and the sort value is 4, which places it after entries sorted 0 to 3.
    const int count = windowTypeList.size();
    auto* windowType = new XWindowTypeEntity(enterpriseId, seriesEntity->GetId(),
                                             XLanguage::Tr(1033) + QString::number(count + 1), QStringLiteral("NEW_CODE"));
    windowType->SetLeftSymmetricTitle(XLanguage::Tr(984));
    windowType->SetRightSymmetricTitle(XLanguage::Tr(983));
    windowType->SetSort(count);
    AddAndStore(windowTypeList, windowType, true);
    RefreshList();
}

void XWindowTypeView::NameChanged(const QString& id, const QString& name)
{
    XWindowTypeEntity* windowType = FindWindowType(id);
    if (!windowType)
        return;
    XInfo info;
    // The entity decides whether it accepts the name. A refusal is sent on as a message and does
    // not mark the view as changed.
    if (windowType->SetPropertyVal(QStringLiteral("name"), name, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

void XWindowTypeView::Del(const QString& id)
{
    XWindowTypeEntity* windowType = FindWindowType(id);
    if (!windowType)
        return;
    // The question is asked only for a window type that has instances; one without instances is
    // marked deleted straight away.
    if (GetIsUsed(id) && !AskYes(this, XLanguage::Tr(10420)))
        return;
    // This sets a mark in memory. The stored window type goes when Save runs.
    windowType->SetEntityDel();
    Changed();
    RefreshList();
}

void XWindowTypeView::Open(const QString& id)
{
    XWindowTypeEntity* windowType = FindWindowType(id);
    // An id that is not found and a window type in any state other than 2 both end in the same
    // error message below.
    if (windowType && windowType->GetEntityState() == 2) {
        emit SendCommand(6, 306, {{QStringLiteral("curEntityId"), id}});
        return;
    }
    XInfo info(10310);
    info.SetError();
    emit SendCommandMsg(info);
}

void XWindowTypeView::MenuClicked(const QString& text, const QString& id)
{
    XWindowTypeEntity* windowType = FindWindowType(id);
    if (!windowType)
        return;
    // The caption has to be put together exactly as in InitUiAndData, or the entry would not be
    // recognised.
    const bool move = text == XLanguage::Tr(568) + QStringLiteral("...");
    if (!move && text != XLanguage::Tr(391))
        return;
    // Both write at once, so both need the save privilege that opening the list does not.
    if (!GetIsSavePrivileges()) {
        XInfo info(507);
        emit SendCommandMsg(info);
        return;
    }
    if (move)
        Move(windowType);
    else
        Copy(windowType);
}

void XWindowTypeView::Move(XWindowTypeEntity* windowType)
{
    qav::ui::dialog::XSelectSeriesDialog dialog(XLanguage::Tr(10237), windowType->GetSeriesId(), nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    const QString target = dialog.GetSeriesId();
    // Choosing the series it is already in is answered with a message, and nothing is written.
    if (target == windowType->GetSeriesId()) {
        XInfo info(10237);
        emit SendCommandMsg(info);
        return;
    }
    // Kept so that a failed save can put the old series back; otherwise the entity would name a
    // series it was not stored under, and a later Save would write it.
    const QString old = windowType->GetSeriesId();
    windowType->SetSeriesId(target);
    XInfo info;
    if (!windowType->Save(info)) {
        windowType->SetSeriesId(old);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Taken out of the list before it is deleted, so that neither RefreshList nor the destructor
    // meets a dangling pointer. The window type now belongs to another series, which this view
    // does not show.
    windowTypeList.removeOne(windowType);
    delete windowType;
    RefreshList();
}

void XWindowTypeView::Copy(XWindowTypeEntity* windowType)
{
    if (!AskYes(this, XLanguage::Tr(10017) + QStringLiteral(":") + windowType->GetName()))
        return;
    XInfo info;
    // The service makes the copy from the id and returns the id of the new window type; an empty
    // one means failure. The copy is then read back to get an entity for the list.
    const QString copyId = windowTypeService->CloneEntity(windowType->GetId(), info);
    if (copyId.isEmpty()) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    qav::core::XResult<XWindowTypeEntity> loaded;
    windowTypeService->Get(copyId, loaded);
    // Both tests are needed: takeFirst below must not be called on an empty list, even after a
    // read that reports success.
    if (!loaded.isResult || loaded.list.isEmpty()) {
        loaded.info.SetError();
        emit SendCommandMsg(loaded.info);
        return;
    }
    // Taking the entity out of the result leaves this view to own it, which it does through the
    // list below.
    XWindowTypeEntity* copy = loaded.list.takeFirst();
    XInfo cut;
    // The copy's name is kept within the maximum length. What CopyName has to say about it arrives
    // in a separate info and is sent when there is something in it.
    copy->SetName(qav::core::XNameLength::CopyName(copy->GetName(), XWindowTypeEntity::NAME_MAX_LENGTH, cut));
    if (!cut.GetIsEmpty())
        emit SendCommandMsg(cut);
    windowTypeList.append(copy);
    Changed();
    // Save goes through the whole list, so pending renames, deletions and a new order are stored
    // along with the copy.
    Save();
    RefreshList();
}

void XWindowTypeView::Sort(const QMap<QString, int>& sortMap)
{
    // Ids without a window type are skipped, and a window type missing from the map keeps its sort
    // value. With A = 2, B = 0 and C = 1 the list becomes B, C, A.
    for (auto it = sortMap.constBegin(); it != sortMap.constEnd(); ++it)
        if (XWindowTypeEntity* windowType = FindWindowType(it.key()))
            windowType->SetSort(it.value());
    // Stable, so that window types with equal values keep the order they were shown in.
    std::stable_sort(windowTypeList.begin(), windowTypeList.end(),
                     [](const XWindowTypeEntity* a, const XWindowTypeEntity* b) { return a->GetSort() < b->GetSort(); });
    Changed();
    RefreshList();
}

bool XWindowTypeView::LoadForDeletion(XWindowTypeEntity* windowType, XInfo& info)
{
    // State 3 marks a window type for deletion; others need no parts loaded and go straight on to
    // their save.
    if (windowType->GetEntityState() != 3)
        return true;
    // The loader tells a failed read only as a message; then nothing is deleted, so that no part
    // of the window type is left behind without it.
    XInfo loaded;
    windowTypeService->QueryParam({windowType},
                                  {{QStringLiteral("pel"), true}, {QStringLiteral("wtp"), true}, {QStringLiteral("sf"), true}},
                                  loaded);
    if (!loaded.GetInfo().isEmpty()) {
        info.Append(loaded);
        info.SetIsFunResult(false);
        return false;
    }
    // Set again now that the parts are loaded, since Del set the mark before they were there.
    windowType->SetEntityDel();
    return true;
}

void XWindowTypeView::Save()
{
    // The log service may be absent; saving then goes on without a log entry.
    if (usersLogService) {
        QList<qav::core::XBaseEntity*> logged;
        for (XWindowTypeEntity* windowType : windowTypeList)
            logged << windowType;
        usersLogService->Info(logged);
    }
    XInfo info;
    for (XWindowTypeEntity* windowType : windowTypeList) {
        // The order of the two calls counts: if the parts could not be loaded, the window type is
        // not saved. The first failure ends the loop, so window types before it are already
        // stored, those after it are not, and the base class's Save is not reached.
        if (!LoadForDeletion(windowType, info) || !windowType->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
    }
    XBaseView::Save();
}

void XWindowTypeView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    Q_UNUSED(params);
    // Unsaved renames, deletions and a new order are asked about, not silently dropped.
    if (SaveMessageBox() == 3)
        return;
    // Closing is blocked, with text 1003 as the reason, while the list is emptied and read again;
    // the last line allows it again, so a return added in between would have to do the same.
    SetIsClose(false);
    SetNotCloseInfo(XLanguage::Tr(1003));
    // The old entities are freed and the list cleared before loading, because LoadWindowTypes
    // overwrites the pointers.
    qDeleteAll(windowTypeList);
    windowTypeList.clear();
    LoadWindowTypes();
    RefreshList();
    SetIsClose(true);
}

} // namespace qav::ui::view
