// The returns and exchanges of the enterprise.
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XReturnsExchangesEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Shows records as table rows that are rebuilt from the cached entities in records_. Paging asks
// the service for the ids of the current page, loads those the cache lacks and creates the rows
// again; adding, deleting, sealing and a refresh request from the lines view all end there. Del
// only marks the cached entity and leaves the writing to Save, while Add and Seal store at once.
// The load map below goes with both the first read and the later page reads, so records are
// completed alike whichever way they arrive.
QMap<QString, QVariant> LineKeys()
{
    return qav::core::XBeanTool::InitLoadMap({QStringLiteral("rei")});
}
} // namespace

XReturnsExchangesView::XReturnsExchangesView(QWidget* parent)
    : XJxcDocumentView(834, parent)
    , service_(&qav::service::jxc::XReturnsExchangesService::GetService())
    , itemService_(&qav::service::jxc::XReturnsExchangesItemService::GetService())
    , usersService_(&qav::service::basics::XUsersService::GetService())
{
}

// Frees the cached records only. The services are shared objects reached through GetService, and
// the table is a child widget that QWidget's destructor deletes after this body has run.
XReturnsExchangesView::~XReturnsExchangesView() { qDeleteAll(records_); }

// Takes the info by value, so setting the type here leaves the caller's object as it was.
void XReturnsExchangesView::Message(XInfo info, qav::core::XInfoType type)
{
    info.SetType(type);
    emit SendCommandMsg(info);
}

// Order matters: the table's query must carry its conditions, and the applicant names and type
// titles must be filled, before Paging runs at the end, because Paging uses all of them to build
// rows.
bool XReturnsExchangesView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1382));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    // Paging appends one unit per column in exactly this order, so a column added, removed or
    // moved here needs the same change there.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(1078)),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 3, 0, 200),
                                      XTableColumn(XLanguage::Tr(47), QStringLiteral("type")),
                                      XTableColumn(XLanguage::Tr(42), QStringLiteral("createtime")),
                                      XTableColumn(XLanguage::Tr(1079), QStringLiteral("submit_time")),
                                      XTableColumn(XLanguage::Tr({1195, 73}))};
    // Without a configuration service the buttons fall back to style 1 and form 0.
    const int style = uiConfigService ? uiConfigService->GetIntVal(79) : 1;
    const int form = uiConfigService ? uiConfigService->GetIntVal(80) : 0;
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(1382), columns, true, true, true, true, 5,
                                     qav::ui::custom::PagingBtnStyle(style), qav::ui::custom::PagingBtnForm(form),
                                     QList<QString>{XLanguage::Tr(1091), XLanguage::Tr(1305)},
                                     QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XReturnsExchangesView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XReturnsExchangesView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XReturnsExchangesView::Del);
    // qOverload names the signal signature that matches the parameters of PropertyChange.
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XReturnsExchangesView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XReturnsExchangesView::Operation);

    qav::core::XQueryObject& query = table_->GetQueryObject();
    // Set on the table's own query object, which Paging hands to FindId, so every page stays
    // within this enterprise and lists the newest records first.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId()), true));
    query.GetQueryProjections().SetOrderList({QStringLiteral("createtime")}).SetDescList({true});
    // The first records are read ahead; later pages read only what this read left out.
    qav::core::XQueryObject first(query);
    // The limit goes on the separate query object, not on the table's, which Paging goes on using
    // for its pages. The count comes from the configuration, or is 60 without it.
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(
        uiConfigService ? uiConfigService->GetIntVal(500) : 60);
    records_ = service_->GetAll(first);
    service_->QueryParam(records_, LineKeys());

    const QList<qav::entity::basics::XUsersEntity*> users = usersService_->GetAllByProperty(
        QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), {QStringLiteral("id"), QStringLiteral("name")});
    for (const auto* user : users)
        applicants_.Insert(user->GetId(), user->GetName());
    // The user entities were read only for their ids and names and belong to this method, so they
    // are freed once the lookup is filled.
    qDeleteAll(users);
    // The keys are the values of the record's type; an unsealed row offers these two titles as its
    // choices.
    types_.insert(0, XLanguage::Tr(1383));
    types_.insert(1, XLanguage::Tr(1384));

    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Also returns records marked as deleted. Paging depends on this: until the deletion is saved the
// service may still list the id, and a null here would make Paging load a second copy of the
// record.
XReturnsExchangesEntity* XReturnsExchangesView::Find(const QString& id) const
{
    for (XReturnsExchangesEntity* record : records_)
        if (record->GetId() == id)
            return record;
    return nullptr;
}

void XReturnsExchangesView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    const QList<QVariant> ids = service_->FindId(table_->GetQueryObject(), page);
    QList<QVariant> missing;
    // If the page holds a, b and c and only b is cached, a and c are collected and read in one
    // call.
    for (const QVariant& id : ids)
        if (!Find(id.toString()))
            missing << id;
    if (!missing.isEmpty()) {
        const QList<XReturnsExchangesEntity*> fetched = service_->GetAll(missing);
        service_->QueryParam(fetched, LineKeys());
        records_ << fetched;
    }
    // Collects the applicants of this page so that names not yet known to the lookup can be
    // learned. A failure is reported, but the rows are built all the same.
    QList<QVariant> applicants;
    for (const QVariant& id : ids)
        if (const XReturnsExchangesEntity* record = Find(id.toString()))
            applicants << record->GetApplyUsersId();
    XInfo info;
    if (!applicants_.Learn(applicants, info))
        emit SendCommandMsg(info);
    QList<XTableRow*> rows;
    // Walks the ids rather than records_, because the ids carry the sort order of the query while
    // the cache is in order of loading.
    for (int i = 0; i < ids.size(); ++i) {
        XReturnsExchangesEntity* record = Find(ids.at(i).toString());
        // Skips an id whose record could not be loaded, for instance because it was removed
        // between the two reads, and one marked as deleted but not yet saved.
        if (!record || record->GetIsDelEntityState())
            continue;
        // The number counts on across pages: with a first result number of 20, the first row gets
        // 0 + 1 + 20 = 21. A skipped record leaves a gap, so hiding the second row gives 21, 23.
        auto* row = new XTableRow(record->GetId(), i + 1 + page.GetFirstResultNum());
        const bool sealed = record->GetIsSealed();
        row->AppendUnit(new XTableUnit(record->GetApplyUsersId(), applicants_.GetNames(), false, false));
        row->AppendUnit(new XTableUnit(record->GetRemark(), !sealed));
        // Both branches append exactly one unit, which keeps the later units under their columns.
        // A sealed record shows its type as plain text, an unsealed one as a choice from types_.
        if (sealed)
            row->AppendUnit(new XTableUnit(record->GetStrType(), false));
        else
            row->AppendUnit(new XTableUnit(record->GetType(), types_, true, false));
        row->AppendUnit(new XTableUnit(record->GetCreatetime(), false));
        if (sealed)
            row->AppendUnit(new XTableUnit(record->GetSubmitTime(), false));
        else
            row->AppendUnit(new XTableUnit(XLanguage::Tr(1083), false));
        row->AppendUnit(new XTableUnit(QString::number(record->GetItemSize()), false));
        // Takes the seal and delete buttons off a sealed row; the button that opens the lines
        // stays.
        if (sealed) {
            row->SetIgnoreBtnNameList({XLanguage::Tr(1305)});
            row->SetIsIgnoreDelBtn(true);
        }
        rows << row;
    }
    table_->Refresh(rows);
}

void XReturnsExchangesView::Add()
{
    // The new record has to be stored before Paging, since a row appears only for an id that
    // FindId returns.
    AddAndStore(records_, new XReturnsExchangesEntity(GetEnterpriseId(), GetUsersId(), QString()));
    Paging();
}

void XReturnsExchangesView::Del(const QList<QVariant>& entityIdList)
{
    // A marked record stays in records_ so that Save can still reach it; Paging merely leaves out
    // its row. Ids not in the cache are ignored.
    for (const QVariant& id : entityIdList)
        if (XReturnsExchangesEntity* record = Find(id.toString()))
            record->SetEntityDel();
    Changed();
    Paging();
}

void XReturnsExchangesView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyRowEdit(*this, records_, entityId, propertyName, value);
}

// Acts on the first id only. Buttons are told apart by their translated titles, so these must be
// the same language entries that were given to the table.
void XReturnsExchangesView::Operation(const QString& btnName, const QList<QVariant>& entityIdList)
{
    if (entityIdList.isEmpty())
        return;
    XReturnsExchangesEntity* record = Find(entityIdList.first().toString());
    if (!record)
        return;
    // Both operations need state 2, the state Seal also restores after a failed store; in any
    // other state the user gets a message and nothing happens.
    if (record->GetEntityState() != 2) {
        Message(XInfo(10310), 3);
        return;
    }
    if (btnName == XLanguage::Tr(1091)) {
        // The parent view's name is a plain string that the compiler doesn't check, so renaming
        // this class means changing it here too.
        emit SendCommand(6, 835,
                         {{QStringLiteral("curEntityId"), record->GetId()},
                          {QStringLiteral("parentViewClassName"), QStringLiteral("qav::ui::view::XReturnsExchangesView")}});
        return;
    }
    if (btnName == XLanguage::Tr(1305))
        Seal(record);
}

// Sealing stamps the submit time and stores the record at once; a store that fails is shown and
// the record is unsealed again, as the database still holds it.
void XReturnsExchangesView::Seal(XReturnsExchangesEntity* record)
{
    XInfo openInfo;
    // The receiver of the signal answers through isOpen. It starts as false, so sealing goes on if
    // nobody answers. An open lines view for this record stops it.
    bool isOpen = false;
    emit SendIsOpenAndActivate(XReturnsExchangesItemView::staticMetaObject, openInfo, record->GetId(), true, isOpen);
    if (isOpen) {
        XInfo info(10322);
        info.Append(QStringLiteral(":"));
        info.Append(1382);
        Message(info, 3);
        return;
    }
    XInfo check;
    // The record itself decides whether it can be submitted and puts the reason for a refusal into
    // check.
    if (!record->GetIsSubmit(check)) {
        Message(check, 3);
        return;
    }
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10395), QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    qav::ui::custom::XModalHook::Exec(&box);
    // Only a click on the yes button goes on; choosing no, or ending the box without a clicked
    // button, leaves the record unsealed.
    if (box.clickedButton() != yes)
        return;
    // Kept so that a failed store can put back exactly the earlier value.
    const QDateTime before = record->GetSubmitTime();
    record->SetSubmitTime(QDateTime::currentDateTime());
    XInfo info;
    if (!record->Save(info)) {
        record->SetSubmitTime(before);
        // Operation let the record in with state 2, so setting it again allows another attempt at
        // sealing.
        record->SetEntityState(2);
        Message(info, 1);
    }
    // Runs after success and failure alike, so the row always matches the record's present state.
    Paging();
}

void XReturnsExchangesView::Save()
{
    // If the records can't all be saved, the base class's Save is not reached.
    if (!SaveEachLogged(*this, records_, usersLogService))
        return;
    XBaseView::Save();
}

// Reads the lines of the named record again after its lines view asked for it, then rebuilds the
// table because a column shows the number of lines. A record that is not found among the live ones
// is ignored.
void XReturnsExchangesView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    XReturnsExchangesEntity* record = FindLiveRecord(records_, params.value(QStringLiteral("returnsExchangesId")).toString());
    if (!record)
        return;
    const QList<qav::entity::jxc::XReturnsExchangesItemEntity*> lines
        = itemService_->GetAll(QStringLiteral("returns_exchanges_id"), QVariant(record->GetId()));
    record->SetItemList(lines);
    itemService_->QueryParam(lines, qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi")}));
    Paging();
}

} // namespace qav::ui::view
