// Workspace view of the enterprise's semi-finished goods types: one editable table, add, delete, save.
#include "ui/view/produce/x_semi_finished_type_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XSemiFinishedEntity;
using qav::entity::produce::XSemiFinishedTypeEntity;
using qav::service::produce::XSemiFinishedService;
using qav::service::produce::XSemiFinishedTypeService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// The view opens without an entity id, since it covers the enterprise's whole list of types and
// not one object.
XSemiFinishedTypeView::XSemiFinishedTypeView(QWidget* parent) : XBaseView(501, parent)
{
    SetHelpType(23);
    SetSavePrivilegesTypeList({501});
}

// Types marked for deletion are not taken out of types_ by this class, so they are freed here
// together with the others.
XSemiFinishedTypeView::~XSemiFinishedTypeView() { qDeleteAll(types_); }

bool XSemiFinishedTypeView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({437, 140}));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    // The name and remark columns carry property names, which come back to PropertyChange with an
    // edit; the middle column has none, as its cells are read-only. The search field works on
    // "name" and feeds the query object that Paging reads.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(437),
        {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2, 1, 50), XTableColumn(XLanguage::Tr(42), 2),
         XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 1, 200)},
        true, true, true, QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XSemiFinishedTypeView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XSemiFinishedTypeView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XSemiFinishedTypeView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XSemiFinishedTypeView::Del);
    // The whole list is read once and owned by the view. Searching and paging then work on it in
    // memory, so unsaved edits survive a new search.
    types_ = XSemiFinishedTypeService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()));
    // The first fill needs both the table, for its query object, and the loaded types.
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(id, GetTitle(), 100);
    return true;
}

void XSemiFinishedTypeView::Paging()
{
    // The result holds the same pointers as types_, not copies, so it must not be deleted here.
    // Row numbers count the matches: if the second and fifth type match, they are shown as 1 and
    // 2.
    const QList<XSemiFinishedTypeEntity*> shown =
        qav::core::XBeanTool::QueryList<XSemiFinishedTypeEntity>(table_->GetQueryObject(), types_);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        const XSemiFinishedTypeEntity* type = shown.at(i);
        auto* row = new XTableRow(type->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(type->GetName(), true));
        row->AppendUnit(new XTableUnit(type->GetCreatetime(), false));
        row->AppendUnit(new XTableUnit(type->GetRemark(), true));
        rows << row;
    }
    table_->Refresh(rows);
}

void XSemiFinishedTypeView::PropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    for (XSemiFinishedTypeEntity* type : types_) {
        // An edit names its type by the row's id. An id that is not in the list changes nothing
        // and gives no message.
        if (type->GetId() != id)
            continue;
        XInfo info;
        // The entity decides whether it accepts the value. Only then is the view marked as
        // changed; a refusal is shown to the user with the reason in info.
        if (type->SetPropertyVal(propertyName, value, info))
            Changed();
        else
            emit SendCommandMsg(info);
        return;
    }
}

void XSemiFinishedTypeView::Add()
{
    // The new type starts with an empty name and remark, to be filled in through the table. Paging
    // applies the current search to it too, so with a name search active it need not show up.
    AddAndStore(types_, new XSemiFinishedTypeEntity(GetEnterpriseId(), QString(), QString()), true);
    Paging();
}

// Goods that still use the types: one line each, series -> window type -> good. A failed read of
// the goods is reported and ends the deletion (false); no goods, or a confirmed question, give true.
bool XSemiFinishedTypeView::ConfirmDeleteUsed(const QList<QVariant>& ids)
{
    // One query covers all the chosen types, so the user is asked once and not per type.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("type_id"), qav::core::XQPO_IN, ids, true));
    qav::core::XResult<XSemiFinishedEntity> goods;
    XSemiFinishedService::GetService().GetAll(query, goods);
    // An unreadable list must not pass for an empty one, since that would delete types without the
    // warning.
    if (!goods.isResult) {
        goods.info.SetError();
        goods.info.SetIsFunResult(false);
        emit SendCommandMsg(goods.info);
        return false;
    }
    if (goods.list.isEmpty())
        return true;
    // The goods come without their models; these two relations are loaded for the list in one go,
    // because the text below names the model and its series.
    QMap<QString, QVariant> load;
    load.insert(QStringLiteral("wt"), true);
    load.insert(QStringLiteral("wts"), true);
    XSemiFinishedService::GetService().QueryParam(goods.list, load);
    QString text = QStringLiteral("半成品类型正在使用，是否继续删除?\n");
    for (const XSemiFinishedEntity* good : goods.list) {
        // Model and series may both be missing and then leave their place empty: good G of model M
        // in series S gives "S->M->G", without a model it is "->->G".
        const auto* model = good->GetWindowTypeEntity();
        const QString series = model && model->GetSeriesEntity() ? model->GetSeriesEntity()->GetName() : QString();
        text += series + QStringLiteral("->") + (model ? model->GetName() : QString()) + QStringLiteral("->")
                + good->GetName() + QLatin1Char('\n');
    }
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(181), text);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // With no escape button set, Qt takes the one button that has the reject role. Pressing Esc or
    // closing the box thus counts as a refusal.
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    qav::ui::custom::XModalHook::Exec(&box);
    // The buttons are custom ones, so the answer is read from the clicked button and not from the
    // result of Exec.
    return box.clickedButton() == yes;
}

void XSemiFinishedTypeView::Del(const QList<QVariant>& ids)
{
    // Nothing is marked before the question is settled, so a refusal or a failed read leaves the
    // list as it was.
    if (ids.isEmpty() || !ConfirmDeleteUsed(ids))
        return;
    // The types are marked and stay in types_, because Save works through that list; until then
    // the deletion exists in this view alone.
    for (XSemiFinishedTypeEntity* type : types_) {
        if (ids.contains(QVariant(type->GetId())))
            type->SetEntityDel();
    }
    Changed();
    Paging();
}

void XSemiFinishedTypeView::Save()
{
    // When saving fails, the enterprise keeps its former catalogue and the base class's save is
    // skipped.
    if (!SaveEachLogged(*this, types_, usersLogService))
        return;
    if (enterprise_) {
        // The catalogue is read again instead of passing types_: the view deletes its own objects
        // on closing, and the enterprise would be left with dangling pointers. Without an
        // enterprise this step is left out and the save still completes.
        enterprise_->SetSemiFinishedTypeList(
            XSemiFinishedTypeService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId())));
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
