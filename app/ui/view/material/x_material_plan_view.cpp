// The material plan of one engineering job or one production batch.
#include "ui/view/material/x_material_plan_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/material/x_plan_age_label.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableExtfun;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Plan lines carry only a material id, so the material is looked up in the enterprise's catalogue
// on each use. Null means that no enterprise is loaded or the material is not in its list; the
// table then shows the line without name and code.
XMaterialEntity* MaterialOf(const XMaterialPlanEntity* line)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise ? qav::core::XBeanTool::GetEntityById<XMaterialEntity>(enterprise->GetMaterialList(),
                                                                             line->GetMaterialId())
                      : nullptr;
}

// Accepts null, so the result of MaterialOf can be passed straight in without a check between the
// two calls.
XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && material ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
}

// The amount in the shortest form with at most 6 significant digits.
QString ShortAmount(double amount) { return QString::number(amount, 'g', 6); }

} // namespace

// Takes over the engineering job, which the destructor deletes. A view belongs either to a job or
// to a batch: the methods below tell the two cases apart by which pointer is set, so the other one
// must be null.
XMaterialPlanView::XMaterialPlanView(qav::entity::customer::XEngineeringEntity* engineering, QWidget* parent)
    : XBaseView(105, engineering ? engineering->GetId() : QString(), parent), engineering(engineering),
      materialPlanService(&qav::service::material::XMaterialPlanService::GetService())
{
    SetHelpType(67);
}

// The batch counterpart, with the same ownership: the batch is deleted together with the view.
XMaterialPlanView::XMaterialPlanView(qav::entity::produce::XBatchEntity* batch, QWidget* parent)
    : XBaseView(105, batch ? batch->GetId() : QString(), parent), batch(batch),
      materialPlanService(&qav::service::material::XMaterialPlanService::GetService())
{
    SetHelpType(67);
}

XMaterialPlanView::~XMaterialPlanView()
{
    // Deleting the pointer that was not set does nothing, so no test is needed.
    delete engineering;
    delete batch;
}

// Gives the rest of the view one way to reach the lines, whichever owner it has. It returns a
// reference into the owner's list, so don't hold it across SetMaterialPlanList or SetMpList. The
// static empty list exists because a reference needs something lasting to refer to when there is
// no owner.
const QList<XMaterialPlanEntity*>& XMaterialPlanView::Lines() const
{
    static const QList<XMaterialPlanEntity*> none;
    return batch ? batch->GetMaterialPlanList() : engineering ? engineering->GetMpList() : none;
}

bool XMaterialPlanView::InitUiAndData(XInfo& info)
{
    // Both branches are cast to the common base because the conditional operator needs one type
    // for its result.
    const qav::core::XBaseEntity* owner = engineering ? static_cast<qav::core::XBaseEntity*>(engineering)
                                                      : static_cast<qav::core::XBaseEntity*>(batch);
    auto* enterprise = qav::X_APPLICATION.enterprise;
    // Checked before anything is built, since the code below uses the owner and the enterprise
    // without testing them again.
    if (!owner || !enterprise) {
        info.Append(10074);
        return false;
    }
    SetTitle(XLanguage::Tr(604) + QStringLiteral("[") + owner->GetName() + QStringLiteral("]"));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // Restores the choice that TemplateChosen stored under the same setting key, so it carries
    // over from one opening of the view to the next.
    templateId = config.GetStrVal(SettingType());
    // The same pair of numbers, 6 for a batch and 5 for a job, is sent by Print. Change both
    // places together, or the view offers templates of one type and prints with another.
    const int templateType = batch ? 6 : 5;
    // Maps the shown name to the template id, beginning with an entry whose id is empty. The name
    // is the key, so of two matching templates with the same name only the later one in the list
    // can be chosen.
    QMap<QString, QVariant> templates{{XLanguage::Tr(818), QString()}};
    for (const auto* printTemplate : enterprise->GetPrintTemplateList())
        if (printTemplate->GetType() == templateType)
            templates.insert(printTemplate->GetName(), printTemplate->GetId());
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);

    mainLayout = new QVBoxLayout(this);
    // A job's plan says when its instances were changed after it; a batch's plan comes from its drawings.
    XPlanAgeLabel* ageNotice = nullptr;
    if (engineering) {
        ageNotice = new XPlanAgeLabel(this);
        mainLayout->addWidget(ageNotice);
    }
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(381), 2.0), XTableColumn(XLanguage::Tr(120), 1.0),
                                      XTableColumn(XLanguage::Tr(73), 1.0),  XTableColumn(XLanguage::Tr(378), 1.0),
                                      XTableColumn(XLanguage::Tr(867), 1.0), XTableColumn(XLanguage::Tr(632), 1.0),
                                      XTableColumn(XLanguage::Tr(46), 2.0)};
    // These captions also identify the buttons: the rows hide them by caption, and
    // OnOperationBtnClicked compares the clicked caption with the same three language numbers.
    // Changing a number here without changing it there leaves a button without effect.
    const QString apply = XLanguage::Tr(1125), sheets = XLanguage::Tr(599), optimize = XLanguage::Tr(155);
    table = new XEnhanceTableWidget(this, XLanguage::Tr(604), columns, true, false, false,
                                    {new XTableExtfun(XLanguage::Tr(1385), templates, templateId)},
                                    {apply, sheets, optimize}, {}, true);
    table->SetIsCheckBox(false);
    mainLayout->addWidget(table);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XMaterialPlanView::OnOperationBtnClicked);
    connect(table, &XEnhanceTableWidget::SendExtendCBox, this, &XMaterialPlanView::TemplateChosen);
    emit SendInitProgress(progressId, GetTitle(), 40);

    // The id is read from the owner, but the project itself may not be in the enterprise's list.
    // project is then null, and the cost application falls back to the owner's project id.
    const QString projectId = batch ? batch->GetProjectId() : engineering->GetProjectId();
    project = qav::core::XBeanTool::GetEntityById<qav::entity::customer::XProjectEntity>(enterprise->GetProjectList(),
                                                                                        projectId);
    if (batch) {
        // The lines are read from the service at each opening and put into the owner, so Lines()
        // has nothing current to offer before this step. Print later passes on this same owner.
        batch->SetMaterialPlanList(materialPlanService->GetAll(QStringLiteral("batch_id"), QVariant(batch->GetId())));
        batch->SetParentProject(project);
    } else {
        engineering->SetMpList(
            materialPlanService->GetAll(QStringLiteral("engineering_id"), QVariant(engineering->GetId())));
        engineering->SetParentProject(project);
    }
    // Purchase, sale and inventory off: no cost application from here.
    const bool jxc = (qav::X_APPLICATION.moduleFlags & 0x10) != 0;
    QList<XTableRow*> rows;
    int number = 0;
    for (XMaterialPlanEntity* line : Lines()) {
        // Both parents are set on every line. The one that does not apply is null, which clears it
        // on the line.
        line->SetParentBatch(batch);
        line->SetParentEngineering(engineering);
        const XMaterialEntity* material = MaterialOf(line);
        const XMaterialTypeEntity* type = TypeOf(material);
        // A line whose material or type can't be found gets -1, which matches no case below. It is
        // still listed, but without a unit.
        const int kind = type ? int(type->GetTypeToEnum()) : -1;
        QString name = material ? material->GetName() : QString();
        QString unit;
        QString amount = ShortAmount(line->GetAmound());
        switch (kind) {
        case qav::entity::material::XMT_LINE:
            // A line material planned in fixed lengths shows the length after its name, for
            // example "name(6000)" for a length of 6000. Rows of one material in different lengths
            // can so be told apart. Without optimisation the amount is simply in metres.
            if (line->GetIsOptimizeLine()) {
                name += QStringLiteral("(") + QString::number(line->GetLength(), 'f', 0) + QStringLiteral(")");
                unit = XLanguage::Tr(605);
            } else {
                unit = QStringLiteral("M");
            }
            break;
        case qav::entity::material::XMT_SLAB:
            // Replaces the short form with exactly two decimals, so 3.5 is shown as "3.50".
            amount = QString::number(line->GetAmound(), 'f', 2);
            unit = XLanguage::Tr(271);
            break;
        case qav::entity::material::XMT_COUNT:
            unit = XLanguage::Tr(606);
            break;
        case qav::entity::material::XMT_LIQUID:
            unit = XLanguage::Tr(607);
            break;
        default:
            break;
        }
        const double subtotal = line->GetSubtotal();
        auto* row = new XTableRow(line->GetId(), ++number);
        row->AppendUnit(new XTableUnit(name, false));
        row->AppendUnit(new XTableUnit(material ? material->GetCode() : QString(), false));
        row->AppendUnit(new XTableUnit(amount, false));
        row->AppendUnit(new XTableUnit(unit, false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(line->GetUnitPrice(), 4), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoney(subtotal), false));
        row->AppendUnit(new XTableUnit(line->GetRemark(), false));
        // Collects the buttons this row must not show. With the inventory module on, a slab keeps
        // only the sheets button, an optimised line keeps apply and optimize, and a count or
        // liquid material keeps only apply. A line with an unknown material loses all three.
        QList<QString> hidden;
        // An application needs a material to refer to, and slabs are excluded.
        // OnOperationBtnClicked tests both conditions again before it creates anything.
        if (!jxc || kind == qav::entity::material::XMT_SLAB || !material)
            hidden << apply;
        if (kind != qav::entity::material::XMT_SLAB)
            hidden << sheets;
        if (!(kind == qav::entity::material::XMT_LINE && line->GetIsOptimizeLine()))
            hidden << optimize;
        row->SetIgnoreBtnNameList(hidden);
        rows.append(row);
    }
    // The total row has an empty id because it stands for no plan line, and its buttons are hidden
    // for the same reason. Its number continues after the last line: with three lines it is row 4.
    auto* totalRow = new XTableRow(QString(), ++number);
    totalRow->SetIsIgnoreDelBtn(true);
    totalRow->SetIgnoreBtnNameList({apply, sheets, optimize});
    totalRow->AppendUnit(new XTableUnit(XLanguage::Tr(636), false));
    // Four blanks after the caption put the sum into the sixth column, below the subtotals. If a
    // column is added or moved, this count has to follow.
    for (int i = 0; i < 4; ++i)
        totalRow->AppendUnit(new XTableUnit(QString(), false));
    // The sum of the 小计 shown above, the same total as the print's "mpTotalAmount".
    totalRow->AppendUnit(
        new XTableUnit(XFormatTool::FormatMoneyInt64(XMaterialPlanEntity::GetTotalHundredths(Lines())), false));
    totalRow->AppendUnit(new XTableUnit(QString(), false));
    rows.append(totalRow);
    table->Refresh(rows);
    if (ageNotice)
        ageNotice->ShowFor(engineering->GetId());
    AppendViewExtendBtn(81);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// Stores the choice at once, without waiting for a save. The value is the template's id from the
// map built in InitUiAndData, or an empty text for its first entry, and Print uses it from then
// on.
void XMaterialPlanView::TemplateChosen(const QString& title, const QVariant& value)
{
    Q_UNUSED(title);
    templateId = value.toString();
    qav::service::ui::XUiConfigService::GetService().SetVal(SettingType(), templateId);
}

// Handles one line per click: only the first id counts. The line is searched for again by id, and
// an id that matches none, such as the total row's, ends the call.
void XMaterialPlanView::OnOperationBtnClicked(const QString& btnName, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    XMaterialPlanEntity* line = qav::core::XBeanTool::GetEntityById<XMaterialPlanEntity>(Lines(), ids.first());
    if (!line)
        return;
    XMaterialEntity* material = MaterialOf(line);
    const XMaterialTypeEntity* type = TypeOf(material);
    if (btnName == XLanguage::Tr(1125)) {
        // A missing type does not stop the application; only a missing material or a known slab
        // does.
        if (!material || (type && type->GetTypeToEnum() == qav::entity::material::XMT_SLAB))
            return;
        // The item carries money as an integer, while the line holds its unit price as a double. A
        // price that can't be converted is shown in an error message, and the method leaves before
        // the item is allocated, so there is nothing to clean up.
        qint64 money = 0;
        if (!XFormatTool::MoneyInt64FromDouble(line->GetUnitPrice(), money)) {
            XInfo info(XLanguage::Tr(867) + QStringLiteral(":") + QString::number(line->GetUnitPrice()));
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
        // The item is not freed here. It travels as a QObject pointer in the command's arguments,
        // so whoever handles the command has to take it over.
        auto* item = new qav::entity::jxc::XApplyCostItemEntity(GetEnterpriseId(), qav::core::NULL_STRING);
        item->SetMaterialId(material->GetId());
        item->SetProjectId(project ? project->GetId() : (batch ? batch->GetProjectId() : engineering->GetProjectId()));
        item->SetEngineeringId(line->GetEngineeringId());
        item->SetBatchId(line->GetBatchId());
        item->SetLength(line->GetLength());
        item->SetWidth(line->GetWidth());
        item->SetAmound(int(line->GetAmound()));
        // This is the unit price of the line, not its subtotal; the amount is passed separately.
        item->SetMoneyInt64(money);
        item->SetRemark(line->GetRemark());
        emit SendCommand(0, 823, {{QStringLiteral("pEntity"), QVariant::fromValue<QObject*>(item)}});
        // Reached only after the item has been sent; the early returns above leave the button's
        // count as it was.
        qav::ui::XMainWindow::PlusOneAtTableButton(table, line->GetId(), btnName);
    } else if (btnName == XLanguage::Tr(599)) {
        // Falls back to the id kept in the line when the material is no longer in the catalogue,
        // so the command still receives an id.
        const QString materialId = material ? material->GetId() : line->GetMaterialId();
        // Batches and jobs open through different commands but with the same two argument names;
        // curEntityId is the id of the owner, not of the plan line.
        if (batch)
            emit SendCommand(6, 205, {{QStringLiteral("curEntityId"), batch->GetId()}, {QStringLiteral("materialId"), materialId}});
        else
            emit SendCommand(6, 216,
                             {{QStringLiteral("curEntityId"), engineering->GetId()}, {QStringLiteral("materialId"), materialId}});
    } else if (btnName == XLanguage::Tr(155)) {
        emit SendCommand(6, 214, {{QStringLiteral("materialPlanId"), line->GetId()}});
    }
}

// Hands over the owner itself, together with the lines loaded into it by InitUiAndData. Without an
// owner nothing is sent. The template id may be empty if the first entry was chosen.
void XMaterialPlanView::Print()
{
    QObject* record = batch ? static_cast<QObject*>(batch) : static_cast<QObject*>(engineering);
    if (!record)
        return;
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(record)},
                      {QStringLiteral("curEntityId"), templateId},
                      {QStringLiteral("XPrintTemplateType"), batch ? 6 : 5}});
}

} // namespace qav::ui::view
