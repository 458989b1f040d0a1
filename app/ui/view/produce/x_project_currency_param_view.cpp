// The general parameters with one project's own values.
#include "ui/view/produce/x_project_currency_param_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XCurrencyParamEntity;
using qav::entity::produce::XProjectParamEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// As a null project is accepted here, the check is left to InitUiAndData, which must succeed
// before the table and the parameters can be used.
XProjectCurrencyParamView::XProjectCurrencyParamView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(5, project ? project->GetId() : QString(), parent), project_(project)
{
    SetHelpType(81);
    SetSavePrivilegesTypeList({9});
}

// The project's own values are not deleted one by one: they belong to the project and go with it.
// Only the parameter copies are the view's to free.
XProjectCurrencyParamView::~XProjectCurrencyParamView()
{
    qDeleteAll(params_);
    delete project_;
}

// Loads the project's data, copies the general parameters, counts their use, sorts them and fills
// the table, in that order. A null project ends it before the layout or table exists. Without a
// current enterprise it still succeeds, with a table that has no rows.
bool XProjectCurrencyParamView::InitUiAndData(XInfo& info)
{
    if (!project_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(779) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    // This query on the project comes first because the use count and the project's parameter list
    // are read from the same object further down.
    qav::service::customer::XProjectService::GetService().QueryParam(
        {project_}, qav::core::XBeanTool::InitLoadMap({"e", "edw", "wt", "pp"}));
    emit SendInitProgress(key, GetTitle(), 20);
    layout_ = new QHBoxLayout(this);
    // The seven columns match the seven units appended to each row below, in the same order. Only
    // the fourth carries a property name, and it is the one PropertyChange and EditEnded test for.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(779),
        {XTableColumn(XLanguage::Tr(54), 1), XTableColumn(XLanguage::Tr(254), 2), XTableColumn(XLanguage::Tr(52), 1),
         XTableColumn(XLanguage::Tr({3, 239}), QStringLiteral("value"), 1, -99999999.0, 99999999.0),
         XTableColumn(XLanguage::Tr(1283), 1), XTableColumn(XLanguage::Tr(46), 4), XTableColumn(XLanguage::Tr(249), 1, true)},
        true, false, false, true);
    layout_->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XProjectCurrencyParamView::PropertyChange);
    // SendEdit has the same signature as SendChange but marks the end of an edit, so a negative
    // clearance can be asked about once and not while the value is still changing.
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendEdit), this,
            &XProjectCurrencyParamView::EditEnded);

    // Copies: a save of the general parameters deletes the enterprise's objects under an open view.
    if (qav::X_APPLICATION.enterprise) {
        for (const XCurrencyParamEntity* param : qav::X_APPLICATION.enterprise->GetCurrencyParamList())
            params_ << new XCurrencyParamEntity(*param);
    }
    // The use counts must be set before the sort and the rows, as both read them.
    project_->InitCurrencyParamUse(params_);
    // Parameters used most come first, and the stable sort keeps the enterprise's order among
    // equals. Counts of 0, 2, 0, 5 for a, b, c, d give the order d, b, a, c.
    std::stable_sort(params_.begin(), params_.end(), [](const XCurrencyParamEntity* a, const XCurrencyParamEntity* b) {
        return a->GetUseCount() > b->GetUseCount();
    });
    QList<XTableRow*> rows;
    for (int i = 0; i < params_.size(); ++i) {
        const XCurrencyParamEntity* param = params_.at(i);
        // This is a lookup without OwnValue, so opening the view makes no values and leaves
        // nothing new to save.
        const XProjectParamEntity* own = qav::core::XBeanTool::GetEntityByProperty(
            project_->GetProjectParamList(), QStringLiteral("currency_param_id"), QVariant(param->GetId()));
        // The row carries the id of the general parameter, because the project may have no value
        // of its own yet. The slots turn it into the id of that value through OwnValue.
        auto* row = new XTableRow(param->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(param->GetName(), false));
        row->AppendUnit(new XTableUnit(param->GetTitle(), false));
        row->AppendUnit(new XTableUnit(param->GetValue(), false));
        // Until the project has its own value, the default is shown in the editable cell as well.
        row->AppendUnit(new XTableUnit(own ? own->GetValue() : param->GetValue(), true));
        row->AppendUnit(new XTableUnit(param->GetUseCount() > 0 ? QStringLiteral("√") : QString(), false));
        row->AppendUnit(new XTableUnit(param->GetRemark(), false));
        row->AppendUnit(new XTableUnit(param->GetUsePosition(), false));
        rows << row;
    }
    table_->Refresh(rows);
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// The parameter is checked first, so an unknown id gives null even when make is set. With make
// unset, a known parameter without an own value gives null too.
XProjectParamEntity* XProjectCurrencyParamView::OwnValue(const QString& entityId, bool make)
{
    const XCurrencyParamEntity* param = qav::core::XBeanTool::GetEntityById(params_, QVariant(entityId));
    if (!param)
        return nullptr;
    XProjectParamEntity* own = qav::core::XBeanTool::GetEntityByProperty(
        project_->GetProjectParamList(), QStringLiteral("currency_param_id"), QVariant(entityId));
    if (!own && make) {
        // The new value starts as the default, so the first change is compared with what the cell
        // showed before. Appending it hands it to the project, where the next lookup finds it.
        own = new XProjectParamEntity(entityId, project_->GetId(), param->GetValue());
        project_->AppendProjectParam(own);
    }
    return own;
}

void XProjectCurrencyParamView::PropertyChange(const QString& entityId, const QString& property, const QVariant& value)
{
    XProjectParamEntity* own = OwnValue(entityId, true);
    if (!own)
        return;
    // A value goes through the clearance check before it is stored, and a refusal leaves the
    // stored value as it was. The old value is read from own, so this has to come before the
    // change below.
    if (property == QLatin1String("value") && !clearance_.Change(entityId, own->GetValue(), value.toDouble(), *this, *own))
        return;
    XCostViewPattern::PropertyChange(*this, project_->GetProjectParamList(), own->GetId(), property, value);
}

void XProjectCurrencyParamView::EditEnded(const QString& entityId, const QString& property, const QVariant& value)
{
    const XCurrencyParamEntity* param = qav::core::XBeanTool::GetEntityById(params_, QVariant(entityId));
    // Once the parameter is known to exist, OwnValue cannot return null below, since it looks up
    // the same id in the same list and may make the value.
    if (!param || property != QLatin1String("value"))
        return;
    // An edit from the text dialog ends before its change: it starts from the value as it is now.
    XProjectParamEntity* own = OwnValue(entityId, true);
    clearance_.Change(entityId, own->GetValue(), value.toDouble(), *this, *own);
    // End returns the value to keep. If own holds -2 and End returns 3, then 3 is stored; if it
    // returns -2, nothing more happens. The store bypasses this view's PropertyChange, so the
    // decided value does not enter the clearance check again.
    const double kept = clearance_.End(*this, *table_, *param, entityId, value.toDouble(), own->GetValue());
    if (kept != own->GetValue())
        XCostViewPattern::PropertyChange(*this, project_->GetProjectParamList(), own->GetId(), property, kept);
}

// The list holds only values the project has of its own; parameters that were never edited have no
// entry and are not written.
void XProjectCurrencyParamView::Save()
{
    if (XCostViewPattern::SaveList(*this, usersLogService, project_->GetProjectParamList()))
        XBaseView::Save();
}

} // namespace qav::ui::view
