// The editing and saving scheme shared by the cost, parameter and unit price views.
#include "ui/view/produce/x_cost_view_pattern.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QPushButton>

using qav::core::XLanguage;

namespace qav::ui::view {

// Supplies the unit labels for the cost tables, saves entities as one unit and guards against an
// unwanted negative clearance. The question spans several calls: Change notes where an edit began,
// End uses up that note and may ask, and RestoreUnchanged, called after a No, gives the record its
// earlier state back.
QMap<QVariant, QString> XCostViewPattern::GetPricingUnitMap()
{
    const QString slash = QStringLiteral("/");
    return {{QVariant(0), XLanguage::Tr(900) + slash + XLanguage::Tr(271)},
            {QVariant(1), XLanguage::Tr(900) + slash + XLanguage::Tr(5)},
            {QVariant(2), XLanguage::Tr(900) + slash + XLanguage::Tr(3)},
            {QVariant(3), XLanguage::Tr(925) + slash + XLanguage::Tr(897)}};
}

bool XCostViewPattern::SaveUnit(const QList<qav::core::XBaseEntity*>& entities, qav::core::XInfo& info)
{
    return SaveAsOneUnit(entities, nullptr, info, XSaveRecord{});
}

double XClearanceQuestion::End(XBaseView& view, qav::ui::custom::XEnhanceTableWidget& table,
                               const qav::entity::produce::XCurrencyParamEntity& param, const QString& id,
                               double value, double current)
{
    declined_.reset();
    // take() removes the note, so the next edit of the row starts a new one. Without a note
    // viewChanged is set to true, which makes RestoreUnchanged leave the record's state alone.
    const XStart begun = starts_.contains(id) ? starts_.take(id) : XStart{current, true, 1};
    const double start = begun.value;
    // For a clearance, going from 5 to -2 asks; ending at 3, or at the -2 it started from, does
    // not.
    if (!(value < 0) || value == start || !param.GetIsClearance())
        return value;
    const QString text =
        XLanguage::Tr(30400).arg(param.GetName(), param.GetTitle(), qav::core::XFormatTool::FormatDouble(value, 2));
    qav::ui::custom::XMessageBox box(XLanguage::Tr(18), text, QString(), false, &view);
    box.GetYesButton()->setText(XLanguage::Tr(15));
    box.GetNoButton()->setText(XLanguage::Tr(16));
    if (qav::ui::custom::XModalHook::Exec(&box) == QMessageBox::Yes)
        return value;
    declined_ = begun;
    // The unit too: a later refused text in the cell goes back to this value.
    const QString property = QStringLiteral("value");
    if (qav::ui::custom::XTableUnit* unit = table.GetTableWidget()->GetUnitByIdAndProperty(id, property))
        unit->SetValue(start);
    table.GetTableWidget()->SetUnitValue(id, property, start);
    return start;
}

bool XClearanceQuestion::RestoreUnchanged(qav::core::XBaseEntity& record)
{
    // Copied and cleared first, so one No restores at most one record. If the view already had
    // changes when the edit began, the state stays and the answer is false.
    const std::optional<XStart> declined = declined_;
    declined_.reset();
    if (!declined || declined->viewChanged)
        return false;
    record.SetEntityState(declined->state);
    return true;
}

} // namespace qav::ui::view
