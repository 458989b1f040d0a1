// The cost applications of the enterprise.
#include "ui/view/jxc/x_apply_cost_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cfloat>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
const double FLOAT_LIMIT = double(FLT_MAX);

bool DesignModule() { return (qav::X_APPLICATION.moduleFlags & 0x1) != 0; }

QString DateTimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
} // namespace

XApplyCostView::XApplyCostView(QWidget* parent) : XJxcDocumentView(800, parent)
{
    SetHelpType(135);
    SetSavePrivilegesTypeList({802});
}

XApplyCostView::~XApplyCostView()
{
    qDeleteAll(applications);
    qDeleteAll(waitItems);
    qDeleteAll(projects);
    qDeleteAll(engineerings);
}

bool XApplyCostView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1066));
    BeginProgress(20);
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("u"), QStringLiteral("aci"), QStringLiteral("pay"),
                                                 QStringLiteral("pc"), QStringLiteral("ex"), QStringLiteral("fs")});
    auto* layout = new QVBoxLayout(this);
    auto* merge = new qav::ui::custom::XTableExtfun(XLanguage::Tr({1159, 1199, 1066}));
    waitTable = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1066), WaitColumns(), true, false, true,
                                                         {merge}, QList<QString>(), {}, true);
    waitTable->SetIsShowCheckBox(true);
    layout->addWidget(waitTable);
    connect(waitTable, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XApplyCostView::DelWaitItem);
    connect(waitTable,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XApplyCostView::PropertyChangeItem);
    connect(waitTable, qOverload<const QString&, const QList<QVariant>&>(&qav::ui::custom::XEnhanceTableWidget::SendExtendBtn),
            this, &XApplyCostView::ApplyCostItemAdd);
    connect(waitTable, &qav::ui::custom::XEnhanceTableWidget::SendSelectBtnClicked, this,
            &XApplyCostView::WaitItemSelect);
    ReportProgress(40);

    const QList<qav::ui::custom::XTableScreen> screens{
        qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(827), QStringLiteral("number"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(1082), QStringLiteral("reason"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(46), QStringLiteral("remark"), QVariant::String, true)};
    table = CreatePagedTable(XLanguage::Tr(1066), Columns(), true, true,
                             {XLanguage::Tr(1091), XLanguage::Tr(655), XLanguage::Tr(1131)}, screens);
    layout->addWidget(table, 1);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XApplyCostView::Paging);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::AddBtnClick, this, &XApplyCostView::Add);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XApplyCostView::Del);
    connect(table,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XApplyCostView::PropertyChange);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this, &XApplyCostView::Operation);

    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    if (!(qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(803)))
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("apply_users_id"), qav::core::XQPO_EQUAL,
                                                 QVariant(GetUsersId()), true));
    projects = qav::service::customer::XProjectService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                            GetEnterpriseId());
    engineerings = qav::service::customer::XEngineeringService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                                    GetEnterpriseId());
    projectChoices = XNameLookup::ByName(qav::service::customer::XProjectService::GetService(), projects);
    projectChoices.Insert(qav::core::NULL_STRING, XLanguage::Tr(173));
    jobNames = XNameLookup::ByName(qav::service::customer::XEngineeringService::GetService(), engineerings);
    AppendViewExtendBtn(41);
    ReportProgress(80);
    Paging();
    WaitForPaging();
    ReportProgress(100);
    return true;
}

QList<XTableColumn> XApplyCostView::WaitColumns() const
{
    return {XTableColumn(XLanguage::Tr(104), 2.0),
            XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), -FLOAT_LIMIT, FLOAT_LIMIT),
            XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
            XTableColumn(XLanguage::Tr(867), QStringLiteral("money_int64"), -FLOAT_LIMIT, FLOAT_LIMIT),
            XTableColumn(XLanguage::Tr(632)),
            XTableColumn(XLanguage::Tr(9), QStringLiteral("material_param"), 5.0),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 0, 200)};
}

QList<XTableColumn> XApplyCostView::Columns() const
{
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(83)),
                                XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2, 0, 50),
                                XTableColumn(XLanguage::Tr(827), QStringLiteral("number"), 1, 20),
                                XTableColumn(XLanguage::Tr(1082), QStringLiteral("reason"), 2, 0, 200),
                                XTableColumn(XLanguage::Tr({1091, 73}), 0.8),
                                XTableColumn(XLanguage::Tr({1131, 73}), 0.8),
                                XTableColumn(XLanguage::Tr({924, 636}), 0.8),
                                XTableColumn(XLanguage::Tr(1149), QStringLiteral("is_petty_cash"), 0.5),
                                XTableColumn(XLanguage::Tr(1080), QStringLiteral("use_time"), 2.0),
                                XTableColumn(XLanguage::Tr(1444))};
    if (DesignModule()) {
        columns << XTableColumn(XLanguage::Tr(3), QStringLiteral("project_id"))
                << XTableColumn(XLanguage::Tr(5), QStringLiteral("engineering_id"));
    }
    columns << XTableColumn(XLanguage::Tr(1079), 1.0, true) << XTableColumn(XLanguage::Tr(42), 1.0, true)
            << XTableColumn(XLanguage::Tr({1174, 46}), QStringLiteral("remark"), 1, 0, 200, true)
            << XTableColumn(XLanguage::Tr(1078), 1.0, true) << XTableColumn(XLanguage::Tr(1076), 1.0, true)
            << XTableColumn(XLanguage::Tr({1065, 1079}), 1.0, true) << XTableColumn(XLanguage::Tr({1065, 46}), 1.0, true);
    return columns;
}

void XApplyCostView::FillRow(XApplyCostEntity* application, XTableRow* row)
{
    const bool createUser = qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
    const bool editable = application->GetProcessStatusToEnum(1) || application->GetProcessStatusToEnum(4) || createUser;
    const bool deletable = application->GetProcessStatusToEnum(1) || createUser;
    // Status block, with "已结算" on a closed row whose every line was paid in a sealed payment.
    const QPair<QString, QColor> status = application->GetProcessStatusTitleAndColor();
    QMap<QString, QString> blocks{{status.first, status.second.name().toUpper()}};
    if (!editable) {
        bool settled = !application->GetItemList().isEmpty();
        for (const XApplyCostItemEntity* item : application->GetItemList())
            settled = settled && item->GetPaymentEntity()
                && item->GetPaymentEntity()->GetSubmitTime() != qav::core::NULL_DATETIME;
        if (settled)
            blocks.insert(XLanguage::Tr(1105), QStringLiteral("#00ff00"));
    }
    row->AppendUnit(new XTableUnit(blocks));
    row->AppendUnit(new XTableUnit(application->GetName(), editable));
    row->AppendUnit(new XTableUnit(application->GetNumber(), editable));
    row->AppendUnit(new XTableUnit(application->GetReason(), editable));
    row->AppendUnit(new XTableUnit(QString::number(application->GetItemList().size()), false));
    row->AppendUnit(new XTableUnit(QString::number(application->GetVouchersNum()), false));
    row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(application->GetMoneyInt64()), false));
    if (application->GetProcessStatusToEnum(16)) {
        const QPair<QString, QString> petty = application->GetPettyCashTitleAndColor(qav::X_APPLICATION.moneyScale);
        row->AppendUnit(new XTableUnit(QMap<QString, QString>{{petty.first, petty.second}}));
    } else {
        row->AppendUnit(new XTableUnit());
    }
    row->AppendUnit(new XTableUnit(application->GetUseTime(), editable));
    qav::entity::basics::XUsersEntity* handler = application->GetWoUsersEntity();
    row->AppendUnit(new XTableUnit(handler ? handler->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    if (DesignModule()) {
        QMap<QVariant, QString> choices = projectChoices.GetNames();
        const QString none = editable ? XLanguage::Tr(173) : QString();
        choices.insert(qav::core::NULL_STRING, none);
        QMap<QVariant, QString> jobs{{qav::core::NULL_STRING, none}};
        for (const auto* job : engineerings)
            if (job->GetProjectId() == application->GetProjectId())
                jobs.insert(job->GetId(), job->GetName());
        row->AppendUnit(new XTableUnit(application->GetProjectId(), choices, editable, false));
        row->AppendUnit(new XTableUnit(application->GetEngineeringId(), jobNames.With(jobs, application->GetEngineeringId()),
                                       editable, false));
    }
    const bool submitted = application->GetSubmitTime() != qav::core::NULL_DATETIME;
    row->AppendUnit(new XTableUnit(submitted ? DateTimeText(application->GetSubmitTime()) : XLanguage::Tr(1083), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(application->GetRemark(), editable));
    qav::entity::basics::XUsersEntity* applicant = application->GetApplyUsersEntity();
    row->AppendUnit(new XTableUnit(
        applicant ? applicant->GetName() + QStringLiteral("(") + applicant->GetPhone() + QStringLiteral(")") : QString(),
        false));
    row->AppendUnit(new XTableUnit(application->GetExamineInfo(), false));
    const bool woSubmitted = application->GetWoSubmitTime() != qav::core::NULL_DATETIME;
    row->AppendUnit(new XTableUnit(woSubmitted ? DateTimeText(application->GetWoSubmitTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application->GetWoRemark(), false));
    if (!editable)
        row->SetIgnoreBtnNameList({XLanguage::Tr(655)});
    if (!deletable)
        row->SetIsIgnoreDelBtn(true);
}

void XApplyCostView::Paging()
{
    QList<XApplyCostEntity*> shown;
    if (!PageEntities(qav::service::jxc::XApplyCostService::GetService(),
                      qav::repository::jxc::XApplyCostRepository::GetRepository(), table, applications, loadMap, shown))
        return;
    XInfo info;
    if (DesignModule()
        && (!projectChoices.Learn(shown, &XApplyCostEntity::GetProjectId, info)
            || !jobNames.Learn(shown, &XApplyCostEntity::GetEngineeringId, info)))
        ShowInfo(info);
    QList<XTableRow*> rows = BuildRows<XApplyCostEntity>(
        table->GetPage(), shown, [this](XApplyCostEntity* application, XTableRow* row) { FillRow(application, row); });
    table->Refresh(rows);
}

void XApplyCostView::FillWaitRow(XApplyCostItemEntity* item, XTableRow* row)
{
    qav::entity::material::XMaterialEntity* material = FindMaterial(item->GetMaterialId());
    qav::entity::material::XMaterialTypeEntity* type = FindMaterialType(material);
    row->AppendUnit(new XTableUnit(MaterialTitle(material), false));
    row->AppendUnit(new XTableUnit(item->GetAmound(), true));
    const QMap<QVariant, QString> units = material ? material->GetMaterialExtendUnitSelectMap(type) : QMap<QVariant, QString>();
    if (!units.isEmpty())
        row->AppendUnit(new XTableUnit(item->GetUnitId(), units, true, false));
    else
        row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, item->GetUnitId()) : QString(), false));
    row->AppendUnit(new XTableUnit(MoneyShown(item->GetMoneyInt64()), true));
    row->AppendUnit(new XTableUnit(MoneyShown(item->GetMoneyInt64()) * item->GetAmound(), false));
    auto* param = new XTableUnit(material ? material->TransformParamGroup(type, item->GetMaterialParam()) : QString(), false);
    if (type && type->GetIsUnfixedParam())
        param->SetIsSelectBtn(true);
    row->AppendUnit(param);
    row->AppendUnit(new XTableUnit(item->GetRemark(), true));
}

void XApplyCostView::WaitForPaging()
{
    if (waitItems.isEmpty()) {
        waitTable->hide();
        return;
    }
    waitTable->show();
    QList<XTableRow*> rows;
    for (int i = 0; i < waitItems.size(); ++i) {
        auto* row = new XTableRow(waitItems.at(i)->GetId(), i + 1);
        FillWaitRow(waitItems.at(i), row);
        rows << row;
    }
    waitTable->Refresh(rows);
}

void XApplyCostView::AppendWaitItemList(const QList<XApplyCostItemEntity*>& items)
{
    if (items.isEmpty())
        return;
    for (XApplyCostItemEntity* item : items)
        if (item && !waitItems.contains(item))
            waitItems << item;
    WaitForPaging();
}

QString XApplyCostView::NextNumber(const QDateTime& createtime, XInfo& info) const
{
    // Counted through the form that tells a failed read from none, so that a failure never
    // gives a second "…1".
    const QDateTime start(QDate(createtime.date().year(), createtime.date().month(), 1), QTime(0, 0));
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId()), true));
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_GREATER_EQUAL, QVariant(start), true));
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_LESS, QVariant(start.addMonths(1)), true));
    info.SetIsFunResult(true);
    const int count = qav::service::jxc::XApplyCostService::GetService().FindNum(query, QStringLiteral("id"), info);
    if (!info.GetIsFunResult())
        return QString();
    XApplyCostEntity numbered(GetEnterpriseId(), GetUsersId());
    numbered.SetCreatetime(createtime);
    numbered.SetNumber(count + 1);
    return numbered.GetNumber();
}

XApplyCostEntity* XApplyCostView::NewApplication()
{
    auto application = std::make_unique<XApplyCostEntity>(GetEnterpriseId(), GetUsersId(), XLanguage::Tr(10371),
                                                          XLanguage::Tr(10372), QString());
    XInfo info;
    const QString number = NextNumber(application->GetCreatetime(), info);
    if (number.isEmpty()) {
        ShowInfo(info);
        return nullptr;
    }
    application->SetNumber(number);
    return application.release();
}

void XApplyCostView::Add()
{
    XApplyCostEntity* application = NewApplication();
    if (!application)
        return;
    if (qav::X_APPLICATION.users)
        application->SetApplyUsersEntity(qav::X_APPLICATION.users->Clone());
    AddAndStore(applications, application);
    Paging();
}

void XApplyCostView::ApplyCostItemAdd(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    Q_UNUSED(btnName);
    if (strEntityIdList.isEmpty())
        return;
    // Merging stores a new application: it needs the same privilege as adding one.
    if (!GetIsSavePrivileges()) {
        XInfo refused(507);
        ShowInfo(refused, true);
        return;
    }
    QList<XApplyCostItemEntity*> taken;
    for (const QVariant& id : strEntityIdList)
        if (XApplyCostItemEntity* item = FindIn(waitItems, id.toString()))
            if (!taken.contains(item))
                taken << item;
    if (taken.isEmpty())
        return;
    std::unique_ptr<XApplyCostEntity> application(NewApplication());
    if (!application)
        return;
    for (XApplyCostItemEntity* item : taken) {
        if (application->GetProjectEntity() == nullptr)
            for (auto* project : projects)
                if (project->GetId() == item->GetProjectId()) {
                    application->SetProjectEntity(project->Clone());
                    break;
                }
        if (application->GetEngineeringEntity() == nullptr)
            for (auto* job : engineerings)
                if (job->GetId() == item->GetEngineeringId()) {
                    application->SetEngineeringEntity(job->Clone());
                    break;
                }
    }
    // What each line had before, given back when the application cannot be stored.
    struct Before {
        QString number;
        QString applyCostId;
        QDateTime createtime;
    };
    QList<Before> before;
    for (int k = 0; k < taken.size(); ++k) {
        XApplyCostItemEntity* item = taken.at(k);
        before << Before{item->GetNumber(), item->GetApplyCostId(), item->GetCreatetime()};
        item->SetNumber(QString::number(k + 1));
        item->SetApplyCostId(application->GetId());
        item->SetCreatetime(application->GetCreatetime().addSecs(k));
        application->AppendItem(item);
    }
    XInfo info;
    if (application->Save(info)) {
        for (XApplyCostItemEntity* item : taken)
            waitItems.removeOne(item);
        qav::service::jxc::XApplyCostService::GetService().QueryParam(
            {application.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("u")}));
        applications << application.release();
    } else {
        application->GetItemList().clear();
        for (int k = 0; k < taken.size(); ++k) {
            taken.at(k)->SetNumber(before.at(k).number);
            taken.at(k)->SetApplyCostId(before.at(k).applyCostId);
            taken.at(k)->SetCreatetime(before.at(k).createtime);
        }
        ShowInfo(info);
    }
    Paging();
    WaitForPaging();
}

void XApplyCostView::Del(const QList<QVariant>& entityIdList)
{
    for (XApplyCostEntity* application : applications)
        if (entityIdList.contains(QVariant(application->GetId()))
            && application->GetSubmitTime() == qav::core::NULL_DATETIME)
            application->SetEntityDel();
    Changed();
    Paging();
}

void XApplyCostView::DelWaitItem(const QList<QVariant>& entityIdList)
{
    for (int i = waitItems.size() - 1; i >= 0; --i)
        if (entityIdList.contains(QVariant(waitItems.at(i)->GetId())))
            delete waitItems.takeAt(i);
    Changed();
    WaitForPaging();
}

void XApplyCostView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    if (ApplyPropertyChange(FindIn(applications, entityId), propertyName, value)
        && propertyName == QStringLiteral("project_id"))
        Paging();
}

void XApplyCostView::PropertyChangeItem(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XApplyCostItemEntity* item = FindIn(waitItems, entityId);
    if (!item)
        return;
    XInfo info;
    const bool money = propertyName == QStringLiteral("money_int64");
    const QVariant typed = money ? MoneyTyped(value) : value;
    // A keystroke that takes the line's money out of 64 bits is refused.
    qint64 lineMoney = 0;
    if ((money || propertyName == QStringLiteral("amound"))
        && !qav::core::XFormatTool::MultiplyMoneyCount(money ? item->GetAmound() : typed.toInt(),
                                                        money ? typed.toLongLong() : item->GetMoneyInt64(), lineMoney)) {
        RefuseMoneyOutOfRange(waitTable, entityId, propertyName,
                              money ? QVariant(MoneyShown(item->GetMoneyInt64())) : QVariant(item->GetAmound()));
        return;
    }
    if (!item->SetPropertyVal(propertyName, typed, info))
        ShowInfo(info);
}

void XApplyCostView::WaitItemSelect(const QString& entityId, const QString& propertyName, bool& isSelect,
                                    QString& title)
{
    XApplyCostItemEntity* item = FindIn(waitItems, entityId);
    qav::entity::material::XMaterialEntity* material = item ? FindMaterial(item->GetMaterialId()) : nullptr;
    if (!material || propertyName != QStringLiteral("material_param"))
        return;
    qav::entity::material::XMaterialTypeEntity* type = FindMaterialType(material);
    qav::ui::dialog::XSelectMaterialParamDialog dialog(
        material, type, qav::entity::material::XMaterialParamEntity::GetMaterialParamValueMap(item->GetMaterialParam()));
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    const QString text = qav::entity::material::XMaterialParamEntity::GetMaterialParamValueStr(dialog.GetMaterialParamMap());
    XInfo info;
    if (!item->SetPropertyVal(QStringLiteral("material_param"), text, info)) {
        ShowInfo(info);
        return;
    }
    isSelect = true;
    title = material->TransformParamGroup(type, text);
}

bool XApplyCostView::SaveApplications()
{
    return SaveEachLogged(*this, applications, usersLogService);
}

void XApplyCostView::Save()
{
    if (!SaveApplications())
        return;
    Paging();
    XBaseView::Save();
}

void XApplyCostView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (XApplyCostEntity* application = FindLiveRecord(applications, params.value(QStringLiteral("applyCostId")).toString()))
        qav::service::jxc::XApplyCostService::GetService().QueryParam({application}, loadMap);
    Paging();
}

void XApplyCostView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    // Pending edits are stored first, under the save privilege; a refusal stops the operation.
    if (GetIsChanged() && !BeginSave())
        return;
    const QString id = strEntityIdList.first().toString();
    if (btnName == XLanguage::Tr(1091)) {
        emit SendCommand(6, 802, {{QStringLiteral("curEntityId"), id}});
    } else if (btnName == XLanguage::Tr(655)) {
        if (!AskConfirm(XLanguage::Tr(10325)))
            return;
        for (const QVariant& each : strEntityIdList)
            if (XApplyCostEntity* application = FindIn(applications, each.toString()))
                Submit(application);
        Paging();
    } else if (btnName == XLanguage::Tr(1131)) {
        XApplyCostEntity* application = FindIn(applications, id);
        if (!application)
            return;
        qav::ui::dialog::XJxcFileDialog::Exec(this, application->GetEnterpriseId(), {0}, {id},
                                              application->GetSubmitTime() == qav::core::NULL_DATETIME);
        SubViewAskRefresh({{QStringLiteral("applyCostId"), id}});
    }
}

void XApplyCostView::Submit(XApplyCostEntity* application)
{
    if (!application)
        return;
    XInfo info;
    bool open = false;
    emit SendIsOpenAndActivate(XApplyCostItemView::staticMetaObject, info, application->GetId(), true, open);
    if (open) {
        XInfo warning(10322);
        warning.Append(QStringLiteral(":"));
        warning.Append(1067);
        ShowInfo(warning, true);
        return;
    }
    XInfo check;
    if (!application->GetIsSubmit(check)) {
        ShowInfo(check, true);
        return;
    }
    const QString creator = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetUsersId() : QString();
    XApprovalWorkflow workflow(GetEnterpriseId(), qav::X_APPLICATION.users, GetClientType(), creator);
    XInfo outcome;
    if (!workflow.SubmitApplyCost(application, outcome)) {
        ShowInfo(outcome);
        return;
    }
    // The handler is shown from its loaded user.
    qav::service::jxc::XApplyCostService::GetService().QueryParam(
        {application}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("u")}));
    ShowInfo(outcome);
}

} // namespace qav::ui::view
