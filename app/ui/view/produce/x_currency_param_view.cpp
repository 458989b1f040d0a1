// The general parameters of the enterprise.
#include "ui/view/produce/x_currency_param_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <map>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XCurrencyParamEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// The new view has no rows and no widgets: only the service is looked up here, while the layout,
// the table and params_ are filled by InitUiAndData. From then on the slots edit params_, Paging
// redraws the table from it, and Save writes it.
XCurrencyParamView::XCurrencyParamView(QWidget* parent)
    : XBaseView(602, parent), service_(&qav::service::produce::XCurrencyParamService::GetService())
{
    SetHelpType(72);
    SetSavePrivilegesTypeList({611});
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XCurrencyParamView::~XCurrencyParamView()
{
    // Records marked by Del are still in the list, so they are freed here too. The layout and the
    // table belong to the widget tree and need no delete of their own.
    qDeleteAll(params_);
}

QString XCurrencyParamView::EnterpriseId() const
{
    // The application's enterprise comes first and the base view's id is the fallback. Loading,
    // the use query, new rows and the refreshed list in Save all ask here, so they work on the
    // same enterprise.
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : GetEnterpriseId();
}

bool XCurrencyParamView::InitUiAndData(XInfo& info)
{
    // This test stands before any widget is made: a refused view has no layout, no table and an
    // empty params_. No signed-in user counts the same as a missing privilege.
    if (!qav::X_APPLICATION.users || !qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(610)) {
        info.Append(507);
        return false;
    }
    SetTitle(XLanguage::Tr(779));
    // The key ties the report of 20 to the report of 100 at the end, which is sent whether or not
    // the load succeeded.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    layout_ = new QHBoxLayout(this);
    // The same range as a project's own value of a parameter.
    const double largest = 99999999.0;
    // The column order must match the order in which Paging appends its units. The two columns
    // without a property name are the use count and the use positions, whose units Paging creates
    // with false.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(779),
        {XTableColumn(XLanguage::Tr(54), QStringLiteral("name"), 1, 1, 50),
         XTableColumn(XLanguage::Tr(254), QStringLiteral("title"), 2, 1, 50),
         XTableColumn(XLanguage::Tr(52), QStringLiteral("value"), 1, QVariant(-largest), QVariant(largest)),
         XTableColumn(XLanguage::Tr(810), 1), XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 3, 1, 200),
         XTableColumn(XLanguage::Tr(249), 1, true)},
        true, true, true, QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(54), QStringLiteral("name"), QVariant::String, true),
         qav::ui::custom::XTableScreen(XLanguage::Tr(254), QStringLiteral("title"), QVariant::String, true)},
        true);
    layout_->addWidget(table_);
    // SendChange and SendEdit are both overloaded, so qOverload picks the form that carries the
    // record id, the property name and the value.
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XCurrencyParamView::PropertyChange);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendEdit), this,
            &XCurrencyParamView::EditEnded);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XCurrencyParamView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XCurrencyParamView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XCurrencyParamView::Del);
    const bool loaded = XCostViewPattern::Load(*service_, QStringLiteral("enterprise_id"), QVariant(EnterpriseId()),
                                               QString(), params_, info);
    if (loaded) {
        // QueryParam is handed the loaded list, so it has to run after Load and before Paging,
        // which shows the use count and positions.
        QMap<QString, QVariant> load;
        load.insert(QStringLiteral("use"), EnterpriseId());
        service_->QueryParam(params_, load);
        Paging();
        AppendViewExtendBtn(41);
    }
    emit SendInitProgress(key, GetTitle(), 100);
    return loaded;
}

void XCurrencyParamView::Paging()
{
    const QList<XCurrencyParamEntity*> shown =
        qav::core::XBeanTool::QueryList<XCurrencyParamEntity>(table_->GetQueryObject(), params_);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        const XCurrencyParamEntity* param = shown.at(i);
        // The row carries the record's id, by which the edit slots find it again. The number
        // counts the rows shown, so a search that leaves three parameters numbers them 1 to 3.
        auto* row = new XTableRow(param->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(param->GetName(), true));
        row->AppendUnit(new XTableUnit(param->GetTitle(), true));
        row->AppendUnit(new XTableUnit(param->GetValue(), true));
        row->AppendUnit(new XTableUnit(param->GetUseCount(), false));
        row->AppendUnit(new XTableUnit(param->GetRemark(), true));
        row->AppendUnit(new XTableUnit(param->GetUsePosition(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

void XCurrencyParamView::PropertyChange(const QString& entityId, const QString& property, const QVariant& value)
{
    // Only the value passes through the clearance question, and a false answer from it ends the
    // change before anything is stored. A name, title or remark goes straight on.
    if (property == QLatin1String("value"))
        if (const XCurrencyParamEntity* param = qav::core::XBeanTool::GetEntityById(params_, QVariant(entityId)))
            if (!clearance_.Change(entityId, param->GetValue(), value.toDouble(), *this, *param))
                return;
    XCostViewPattern::PropertyChange(*this, params_, entityId, property, value);
}

void XCurrencyParamView::EditEnded(const QString& entityId, const QString& property, const QVariant& value)
{
    XCurrencyParamEntity* param = qav::core::XBeanTool::GetEntityById<XCurrencyParamEntity>(params_, QVariant(entityId));
    if (!param || property != QLatin1String("value"))
        return;
    // An edit from the text dialog ends before its change: it starts from the record as it is now.
    clearance_.Change(entityId, param->GetValue(), value.toDouble(), *this, *param);
    // End gives the value to keep, and it is written only if it differs from the stored one: with
    // 5 stored and 5 kept nothing happens, with 3 kept the 3 is stored. The write bypasses this
    // class's PropertyChange, so the clearance is not consulted again.
    const double kept = clearance_.End(*this, *table_, *param, entityId, value.toDouble(), param->GetValue());
    if (kept != param->GetValue())
        XCostViewPattern::PropertyChange(*this, params_, entityId, property, kept);
    // Declined on a view that had nothing unsaved: the view is as stored again, not changed.
    if (clearance_.RestoreUnchanged(*param))
        Unchanged();
}

void XCurrencyParamView::Add()
{
    // A new row takes the captions of its own two columns as name and title. Two rows added
    // without renaming therefore share a name, which ReportDuplicateNames tells at the next save.
    AddAndStore(params_, new XCurrencyParamEntity(EnterpriseId(), XLanguage::Tr(54), XLanguage::Tr(254), QString(), 0),
                true);
    Paging();
}

void XCurrencyParamView::Del(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        // The record is only marked and stays in params_, so that Save can still store the
        // deletion. An id that is not in the list is passed over.
        if (XCurrencyParamEntity* param = qav::core::XBeanTool::GetEntityById<XCurrencyParamEntity>(params_, id))
            param->SetEntityDel();
    }
    Changed();
    Paging();
}

void XCurrencyParamView::ReportDuplicateNames()
{
    // Without a config service names are compared exactly. With the setting off, "W" and "w" fall
    // into one group and are reported as repeated.
    const bool caseSensitive = uiConfigService ? uiConfigService->GetBoolVal(83) : true;
    std::map<QString, QList<XCurrencyParamEntity*>> groups; // ordered by Qt's text ordering of the key
    for (XCurrencyParamEntity* param : params_) {
        if (!param->GetIsDelEntityState())
            groups[caseSensitive ? param->GetName() : param->GetName().toLower()] << param;
    }
    QList<XCurrencyParamEntity*> repeated;
    // Whole groups are appended, so each bearer of a repeated name is listed and not just the
    // later ones. Names a, b, a give the groups a with two records and b with one, and both a
    // records are reported.
    for (const auto& group : groups) {
        if (group.second.size() > 1)
            repeated << group.second;
    }
    if (repeated.isEmpty())
        return;
    XInfo error;
    error.Append(10343);
    error.Append(QStringLiteral(":"));
    error.Append(54);
    error.SetError();
    emit SendCommandMsg(error);
    for (const XCurrencyParamEntity* param : repeated) {
        XInfo line(param->GetTitle() + QStringLiteral("(") + param->GetName() + QStringLiteral(")"));
        line.SetInfo();
        emit SendCommandMsg(line);
    }
}

void XCurrencyParamView::Save()
{
    // If storing fails, the view stays unsaved and neither the name report nor the hand-over below
    // takes place. Repeated names are reported after storing, so they do not stop a save.
    if (!XCostViewPattern::SaveList(*this, usersLogService, params_))
        return;
    ReportDuplicateNames();
    // The enterprise gets a list read anew from the service, not params_, because this view frees
    // those records when it closes.
    if (qav::X_APPLICATION.enterprise)
        qav::X_APPLICATION.enterprise->SetCurrencyParamList(
            service_->GetAll(QStringLiteral("enterprise_id"), QVariant(EnterpriseId())));
    XBaseView::Save();
}

} // namespace qav::ui::view
