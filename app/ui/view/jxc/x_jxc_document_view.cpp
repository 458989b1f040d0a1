// The frame shared by the purchase-sale-inventory document views.
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/x_entity_list_edit.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QDropEvent>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XEnhanceTableWidget;

namespace qav::ui::view {

// Supplies the helpers that stock document views build on: money conversion, material lookup,
// paged tables, cell edits, refusals and confirmations. Money is held in hundredths; MoneyShown
// scales it for a cell and MoneyTyped reverses that for an edit, which ApplyPropertyChange passes
// to the entity. Materials come from the current enterprise's in-memory list, so lookups give null
// without an enterprise. Messages leave through the SendCommandMsg signal, while questions to the
// user run through the modal hook and block until answered. The only state kept here is the
// progress id, which BeginProgress sets for the reports that follow.
XJxcDocumentView::XJxcDocumentView(int viewType, QWidget* parent) : XBaseView(viewType, parent) {}

XJxcDocumentView::XJxcDocumentView(int viewType, const QString& entityId, QWidget* parent)
    : XBaseView(viewType, entityId, parent)
{
}

XJxcDocumentView::~XJxcDocumentView() = default;

// The fallback stands in for a missing service only; with a service, its value is returned as it
// is.
int XJxcDocumentView::Setting(int type, int fallback) const
{
    return uiConfigService ? uiConfigService->GetIntVal(type) : fallback;
}

// With a moneyScale of 0.01, 12345 hundredths give 123.45. MoneyTyped has to stay the exact
// inverse, or an edit would store another amount than the cell shows.
double XJxcDocumentView::MoneyShown(qint64 hundredths)
{
    return double(hundredths) * qav::X_APPLICATION.moneyScale;
}

// With a moneyScale of 0.01, a typed 123.45 gives about 12345. The result is still a double, so
// the rounding is left to whoever takes the value.
QVariant XJxcDocumentView::MoneyTyped(const QVariant& amount)
{
    return QVariant(amount.toDouble() / qav::X_APPLICATION.moneyScale);
}

// Accepts the id only as a JSON string: {"materialId": 5} gives an empty text, just like a missing
// key, a null event or a drop without mime data.
QString XJxcDocumentView::DroppedMaterialId(const QDropEvent* event)
{
    if (!event || !event->mimeData())
        return QString();
    const QJsonObject object = qav::core::XJsonTool::StringToJsonObject(event->mimeData()->text());
    const QJsonValue id = object.value(QStringLiteral("materialId"));
    return id.isString() ? id.toString() : QString();
}

// Looks the id up with FindLiveRecord instead of FindMaterial, because a new line must not start
// from a deleted material.
qav::entity::material::XMaterialEntity* XJxcDocumentView::DroppedMaterial(const QDropEvent* event)
{
    return qav::X_APPLICATION.enterprise
               ? FindLiveRecord(qav::X_APPLICATION.enterprise->GetMaterialList(), DroppedMaterialId(event))
               : nullptr;
}

// Compares ids only and does not look at deletion, so an existing line still finds a material
// marked as deleted while it is in the list. Empty ids and NULL_STRING both mean no material and
// end the search early.
qav::entity::material::XMaterialEntity* XJxcDocumentView::FindMaterial(const QString& id)
{
    if (!qav::X_APPLICATION.enterprise || id.isEmpty() || id == qav::core::NULL_STRING)
        return nullptr;
    for (qav::entity::material::XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material && material->GetId() == id)
            return material;
    return nullptr;
}

qav::entity::material::XMaterialTypeEntity* XJxcDocumentView::FindMaterialType(
    const qav::entity::material::XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId());
}

// The row is registered even when no material is found, so a refusal can still point to it by
// number; the material itself is registered only when it exists.
void XJxcDocumentView::ShowLine(qav::core::XShownNames& shown, const qav::core::XBaseEntity* line,
                                const QString& materialId, int number)
{
    const qav::entity::material::XMaterialEntity* material = FindMaterial(materialId);
    shown.SetRow(line, number, material ? material->GetName() : QString());
    if (material)
        shown.SetRecord(material->GetId(), material->GetName());
}

QString XJxcDocumentView::MaterialTitle(qav::entity::material::XMaterialEntity* material)
{
    if (!material)
        return QString();
    XInfo title;
    material->ToTitle(title);
    return title.GetInfo();
}

// Converts the parameter group to a map for the dialog and back to text on acceptance. On cancel,
// chosen is left untouched, so the caller may keep its old value in it.
bool XJxcDocumentView::AskMaterialParam(qav::entity::material::XMaterialEntity* material,
                                        qav::entity::material::XMaterialTypeEntity* type, const QString& current,
                                        QString& chosen)
{
    using qav::entity::material::XMaterialParamEntity;
    qav::ui::dialog::XSelectMaterialParamDialog dialog(material, type,
                                                       XMaterialParamEntity::GetMaterialParamValueMap(current));
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return false;
    chosen = XMaterialParamEntity::GetMaterialParamValueStr(dialog.GetMaterialParamMap());
    return true;
}

// Has to run before ReportProgress, which reuses the id made here. The title is read at each
// report, so set it before the first one.
void XJxcDocumentView::BeginProgress(int percent)
{
    progressId_ = qav::core::XBaseEntity::GetNewId();
    ReportProgress(percent);
}

void XJxcDocumentView::ReportProgress(int percent)
{
    emit SendInitProgress(progressId_, GetTitle(), percent);
}

// The view becomes the table's parent, but the table is not put into a layout here; that is left
// to the caller. Without a settings service the paging styles fall back to 1 and 0.
XEnhanceTableWidget* XJxcDocumentView::CreatePagedTable(const QString& title,
                                                        const QList<qav::ui::custom::XTableColumn>& columns,
                                                        bool isAdd, bool isDel, const QList<QString>& operationButtons,
                                                        const QList<qav::ui::custom::XTableScreen>& screens,
                                                        const QList<qav::ui::custom::XTableExtfun*>& extfuns)
{
    return new XEnhanceTableWidget(this, title, columns, true, isAdd, isDel, true, 5,
                                   qav::ui::custom::PagingBtnStyle(Setting(79, 1)),
                                   qav::ui::custom::PagingBtnForm(Setting(80, 0)), extfuns, operationButtons, screens,
                                   true);
}

// Adds the enterprise condition to the caller's query object in place and sets its order, so call
// it before the query is run.
void XJxcDocumentView::EnterpriseQuery(qav::core::XQueryObject& query) const
{
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, QVariant(GetEnterpriseId()), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
}

// Only the property named exactly "money_int64" is converted; other money properties arrive
// unscaled and need their own handling. With a moneyScale of 0.01, a typed 12.5 is passed on as
// 1250. Changed() is called only after the entity accepts the value, so a refused edit does not
// mark the view. A null entity gives false without a message.
bool XJxcDocumentView::ApplyPropertyChange(qav::core::XBaseEntity* entity, const QString& propertyName,
                                           const QVariant& value)
{
    if (!entity)
        return false;
    XInfo info;
    const QVariant typed = propertyName == QStringLiteral("money_int64") ? MoneyTyped(value) : value;
    if (!entity->SetPropertyVal(propertyName, typed, info)) {
        emit SendCommandMsg(info);
        return false;
    }
    Changed();
    return true;
}

// True means the caller must stop: the entity is null or its state is not 2, and the warning has
// been sent. False lets the operation go on.
bool XJxcDocumentView::RefuseUnsaved(const qav::core::XBaseEntity* entity)
{
    if (entity && entity->GetEntityState() == 2)
        return false;
    XInfo info(10310);
    info.SetWarning();
    emit SendCommandMsg(info);
    return true;
}

// Sends one signal per parent class name, each with the same map from key to this view's entity
// id, so the key must be one the parents look for.
void XJxcDocumentView::AskParentsRefresh(const QString& key)
{
    const QMap<QString, QVariant> params{{key, GetEntityId()}};
    for (const QString& parent : GetParentViewClassNameVector())
        emit SendRefreshParentView(parent, QString(), params);
}

void XJxcDocumentView::ShowInfo(XInfo& info, bool warning)
{
    if (warning)
        info.SetWarning();
    emit SendCommandMsg(info);
}

void XJxcDocumentView::RefuseMoneyOutOfRange(XEnhanceTableWidget* table, const QString& entityId,
                                             const QString& propertyName, const QVariant& kept, const QString& reason)
{
    RefuseMoneyOutOfRange(this, table, entityId, propertyName, kept, reason);
}

// Sends the error, then writes the kept value back into the cell, which would otherwise go on
// showing the refused figure. The record is not touched, so kept has to be the value it still
// holds.
void XJxcDocumentView::RefuseMoneyOutOfRange(XBaseView* view, XEnhanceTableWidget* table, const QString& entityId,
                                             const QString& propertyName, const QVariant& kept, const QString& reason)
{
    XInfo info(reason.isEmpty() ? XLanguage::Tr({924, 785}) : reason);
    info.SetError();
    emit view->SendCommandMsg(info);
    table->SetUnitValue(entityId, propertyName, kept);
}

// The upper limit is formatted from LINE_MONEY_TOP_HUNDREDTHS, so the message follows that
// constant when it changes.
QString XJxcDocumentView::MoneyRangeRefusal(const QString& title)
{
    using qav::ui::custom::XTableWidget;
    return XTableWidget::RefusalText(
        title, XTableWidget::OutOfRangeReason(QStringLiteral("0"), qav::core::XFormatTool::FormatMoneyInt64(
                                                                       qav::core::XFormatTool::LINE_MONEY_TOP_HUNDREDTHS)));
}

bool XJxcDocumentView::TypedMoney(const QVariant& value, qint64& hundredths)
{
    if (value.type() == QVariant::String)
        return qav::core::XFormatTool::ParseMoneyInt64(value.toString(), hundredths);
    bool number = false;
    const double typed = value.toDouble(&number);
    return number && qav::core::XFormatTool::MoneyInt64FromDouble(typed, hundredths);
}

void XJxcDocumentView::PlusOneAtButton(XEnhanceTableWidget* table, const QString& entityId, const QString& caption)
{
    qav::ui::XMainWindow::PlusOneAtTableButton(table, entityId, caption);
}

QString XJxcDocumentView::LineCountTitle() { return XLanguage::Tr(1091) + QStringLiteral("条数"); }

// Enter confirms, since the accept button is the default.
bool XJxcDocumentView::AskConfirm(const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    // Compares the clicked button, because with custom buttons the result of running a QMessageBox
    // does not identify a standard button. The pointer belongs to the box, which lives until the
    // return.
    return box.clickedButton() == yes;
}

} // namespace qav::ui::view
