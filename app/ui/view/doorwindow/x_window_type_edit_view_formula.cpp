// The window-type editor view: parameters, formulas, their test and results, dimension edits.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_string_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dialog/x_formula_add_dialog.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include <QVector4D>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::doorwindow::XWindowTypeParamEntity;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {
// Key of the integer setting that AreaSpecsFormulaTestClicked reads to learn how many decimals the
// area is shown with.
constexpr int SETTING_AREA_DECIMALS = 64;
} // namespace

// Rebuilds the parameter table from the window type, so callers change the window type first and
// page afterwards. Does nothing while the table is not built.
void XWindowTypeEditView::PagingParam()
{
    if (!paramTable)
        return;
    QList<XTableRow*> rows;
    const QVector<XWindowTypeParamEntity*>& params = windowType->GetParamList();
    for (int i = 0; i < params.size(); ++i) {
        XWindowTypeParamEntity* param = params.at(i);
        if (param->GetIsDelEntityState())
            continue;
        // The label is the position in the full list, deleted parameters included: with the second
        // of three deleted, the rows read 1 and 3. The row carries the parameter's id, by which
        // later edits and deletions find it.
        auto* row = new XTableRow(param->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(param->GetName(), true));
        row->AppendUnit(new XTableUnit(param->GetDefVal(), true));
        row->AppendUnit(new XTableUnit(param->GetRemark(), true));
        rows.append(row);
    }
    paramTable->Refresh(rows);
}

// Appends a nameless parameter with default 0 for the user to fill in. The table is rebuilt before
// scrolling, because the new row does not exist until then.
void XWindowTypeEditView::AddParam()
{
    windowType->AppendParam(new XWindowTypeParamEntity(windowType->GetId(), QString(), 0, QString()));
    Changed();
    PagingParam();
    paramTable->ScrollToBottom();
}

void XWindowTypeEditView::DelParam(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        // Each id gets its own info, so a refused deletion is reported by itself and the remaining
        // ids are still tried.
        XInfo info;
        if (!windowType->DelParam(id, info))
            Report(info);
    }
    PagingParam();
    Changed();
}

void XWindowTypeEditView::PropertyParam(const QString& id, const QString& propertyName, const QVariant& value)
{
    XWindowTypeParamEntity* param = windowType->GetParam(id);
    // Read before the value is set, since afterwards the parameter only knows its new name and the
    // formulas could not be searched for the old one.
    const QString oldName = param ? param->GetName() : QString();
    XInfo info;
    if (!windowType->SetParamPropertyValue(id, propertyName, value, info)) {
        // A refused name is said, and its cell shows the name the parameter kept.
        Report(info);
        PagingParam();
        Changed();
        return;
    }
    const bool isName = propertyName == QLatin1String("name");
    // Formulas refer to parameters by name, so a real rename offers to rewrite them. A parameter
    // that had no name yet, or one given the same name again, raises no question.
    if (isName && !oldName.isEmpty() && oldName != value.toString() && AskYes(XLanguage::Tr(10298))) {
        windowType->ReplaceFormulaByParamName(oldName, value.toString());
        PagingFormula();
        ShowAreaAndSpecsFormulas();
    }
    // Only the name and the default value reach the design widget's script; an edited remark just
    // marks the view changed.
    if (isName || propertyName == QLatin1String("def_val"))
        designWidget->RefreshScript();
    Changed();
}

// Shows one page of the formulas, narrowed by the table's own "formula" filter and by the names
// selected in the design. With neither, all formulas are kept.
void XWindowTypeEditView::PagingFormula()
{
    if (!formulaTable)
        return;
    QList<XTableRow*> rows;
    qav::core::XPage& page = formulaTable->GetPage();
    const QVector<XWindowTypeEntity::XWT_Formula>& all = windowType->GetFormulaVector();
    QStringList filters;
    if (QList<qav::ui::custom::XTableScreen>* screens = formulaTable->GetScreenByState(true)) {
        for (const auto& screen : *screens) {
            if (screen.GetPropertyName() == QLatin1String("formula")) {
                if (!screen.GetValue().toString().isEmpty())
                    filters << screen.GetValue().toString();
                break;
            }
        }
    }
    for (const QString& name : selectedNames)
        filters << name;
    // Points into the window type's formula vector, which must therefore not be changed until the
    // rows are built.
    QVector<const XWindowTypeEntity::XWT_Formula*> kept;
    for (const auto& formula : all) {
        if (filters.isEmpty()) {
            kept.append(&formula);
            continue;
        }
        for (const QString& filter : filters) {
            // One matching filter is enough, and the match is a plain substring: the name "A1"
            // also keeps formulas that mention "A10". The break keeps a formula that matches
            // several filters from being listed twice.
            if (formula.formula.contains(filter)) {
                kept.append(&formula);
                break;
            }
        }
    }
    // The total has to be set before the page count is read. A filter can leave fewer pages than
    // the one being shown, in which case the first page is taken.
    page.SetTotalCount(kept.size());
    if (!filters.isEmpty() && page.GetPageNum() > page.GetSumPageNum())
        page.SetPageNum(1);
    const int first = page.GetFirstResultNum();
    // Cuts the last page short: with 45 kept, 20 per page and a first index of 40, the smaller of
    // 44 and 59 is 44. With nothing kept, last is -1 and the loop does not run.
    const int last = qMin(kept.size() - 1, first + page.GetNumPerPage() - 1);
    for (int i = qMax(0, first); i <= last; ++i) {
        const XWindowTypeEntity::XWT_Formula& formula = *kept.at(i);
        // Numbers count through the filtered list across pages, so index 40 is labelled 41; script
        // formulas get a leading ">".
        const QString label = (formula.script ? QStringLiteral(">") : QString()) + QString::number(i + 1);
        auto* row = new XTableRow(formula.id, label);
        auto* text = new XTableUnit(formula.formula, true);
        // The input prompt serves the formula-text cells.
        text->SetIsInputPrompt(true);
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->AppendUnit(text);
        row->AppendUnit(new XTableUnit(formula.sort, true));
        row->AppendUnit(new XTableUnit(formula.remark, true));
        rows.append(row);
    }
    formulaTable->Refresh(rows);
}

// Prefills the new formula from the selection: "A1" selected while property "w" is edited gives
// "A1.w=", without a property just "A1", and without a selection an empty text.
void XWindowTypeEditView::AddFormula()
{
    QString text;
    if (!selectedNames.isEmpty()) {
        text = selectedNames.first();
        if (!curPropertyName.isEmpty())
            text += QStringLiteral(".") + curPropertyName + QStringLiteral("=");
    }
    windowType->AppendFormula(text, false);
    Changed();
    PagingFormula();
    formulaTable->ScrollToBottom();
}

// Adds the formula entered in the dialog once for each selected name. Any command text other than
// the expected caption is ignored, and cancelling or leaving the formula empty adds nothing.
void XWindowTypeEditView::ExtendFormula(const QString& text)
{
    if (text != XLanguage::Tr({76, 490}))
        return;
    if (selectedNames.isEmpty()) {
        Report(XLanguage::Tr(10090));
        return;
    }
    qav::ui::dialog::XFormulaAddDialog dialog(selectedNames, this);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    if (dialog.GetFormula().isEmpty()) {
        Report(XLanguage::Tr(10028));
        return;
    }
    for (const QString& name : selectedNames) {
        XWindowTypeEntity::XWT_Formula formula;
        formula.id = qav::core::XBaseEntity::GetNewId();
        formula.formula = name + QStringLiteral(".") + dialog.GetFormula();
        // Asked anew for each name, after the previous append, so the new formulas run on in
        // selection order: from a highest sort of 7, three names get 8, 9 and 10.
        formula.sort = windowType->GetFormulaMaxSort() + 1;
        formula.remark = dialog.GetRemark();
        formula.script = false;
        windowType->AppendFormula(formula);
    }
    Changed();
    PagingFormula();
    formulaTable->ScrollToBottom();
    designWidget->BeginWindowTypeProperty();
    designWidget->UpdateBuffer();
}

void XWindowTypeEditView::DelFormula(const QList<QVariant>& ids)
{
    // An empty list returns early so that the view is not marked changed for nothing.
    if (ids.isEmpty())
        return;
    windowType->RemoveFormula(ids);
    PagingFormula();
    Changed();
}

void XWindowTypeEditView::PropertyFormula(const QString& id, const QString& propertyName, const QVariant& value)
{
    windowType->SetFormulaProperty(id, propertyName, value);
    // Formulas starting with "var_" bear on the help tree, so it is rebuilt once the new value is
    // stored.
    if (value.toString().startsWith(QLatin1String("var_")))
        RefreshAuxiliaryFunction();
    // Other properties leave the table's rows standing as edited; this one reloads them from the
    // window type.
    if (propertyName == QLatin1String("s"))
        PagingFormula();
    designWidget->BeginWindowTypeProperty();
    designWidget->UpdateBuffer();
    Changed();
}

void XWindowTypeEditView::AreaFormulaChanged(const QVariant& value)
{
    windowType->SetAreaFormula(value.toString());
    Changed();
}

void XWindowTypeEditView::SpecsFormulaChanged(const QVariant& value)
{
    windowType->SetSpecsFormula(value.toString());
    Changed();
}

// Runs the window type's calculation and shows its outcome. BeginProperty leaves "area" and
// "specs" as parameters of the info on success; on failure the info's own text is shown instead.
// The view is not marked changed.
void XWindowTypeEditView::AreaSpecsFormulaTestClicked(bool)
{
    const int decimals = qav::service::ui::XUiConfigService::GetService().GetIntVal(SETTING_AREA_DECIMALS);
    XInfo info;
    windowType->BeginProperty(info);
    QString text;
    if (info.GetIsFunResult()) {
        text = XLanguage::Tr(268) + QStringLiteral(":")
               + qav::core::XFormatTool::FormatDouble(info.GetParam(QStringLiteral("area")).toDouble(), decimals)
               + XLanguage::Tr(271) + QStringLiteral("\n") + XLanguage::Tr(595) + QStringLiteral(":")
               + info.GetParam(QStringLiteral("specs")).toString();
    } else {
        text = info.GetInfo();
    }
    ShowResult(XLanguage::Tr(270), text);
}

void XWindowTypeEditView::OnFormulaResult(const QString& formula, int sort, const QVariant& value)
{
    if (formula.isEmpty())
        return;
    QString valueText;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // The point list is tested first because it converts neither to a number nor to a plain string
    // and would otherwise show as empty text.
    if (value.userType() == qMetaTypeId<QVector<QVector4D>>())
        valueText = qav::core::XStringTool::Concatenation(value.value<QVector<QVector4D>>(), QStringLiteral(","));
    else if (isNumber && number != 0)
        valueText = qav::core::XFormatTool::FormatDouble(number, 2);
    else
        valueText = value.toString();
    XInfo info;
    info.Append(53);
    // Sort 3 with the formula "a=b" gives "3:a=b,", followed by the result's caption and the
    // value.
    info.Append(QString::number(sort) + QStringLiteral(":") + formula + QStringLiteral(","));
    info.Append(681);
    info.Append(QStringLiteral(":") + valueText);
    Report(info);
}

// Reloads the parameter, formula and semi-finished tables and the two formula boxes from the
// window type, without marking the view changed.
void XWindowTypeEditView::OnFormulaAndParamRefresh()
{
    PagingParam();
    PagingFormula();
    PagingSemiFinished();
    ShowAreaAndSpecsFormulas();
}

void XWindowTypeEditView::ShowAreaAndSpecsFormulas()
{
    if (areaFormulaEdit)
        areaFormulaEdit->SetValue(windowType->GetAreaFormula());
    if (specsFormulaEdit)
        specsFormulaEdit->SetValue(windowType->GetSpecsFormula());
}

// Turns dimensions edited in the design, passed as "valueMap", into new parameter defaults. It
// works in two passes, checking everything before storing anything.
void XWindowTypeEditView::OnWtParamChanged(XInfo& info)
{
    if (!info.GetIsFunResult()) {
        Report(info);
        return;
    }
    const QMap<QString, QVariant> values = info.GetParam(QStringLiteral("valueMap")).toMap();
    // Every new default passes the check of its cell in the parameter table before any is taken:
    // a size the cell would refuse is refused in the cell's words, and the defaults stay.
    bool refused = false;
    // The first callback supplies the value a parameter holds now, the second accepts or refuses
    // the new one; a refusal comes back through refused.
    const QList<QPair<XWindowTypeParamEntity*, double>> changes = windowType->GetDimensionChanges(
        values, [](const XWindowTypeParamEntity* param) { return param->GetDefVal(); },
        [this](const XWindowTypeParamEntity* param, double value) {
            // An empty text means the cell accepts the value. Without a parameter table there is
            // no cell to ask, and every value passes.
            const QString why =
                paramTable ? paramTable->GetTableWidget()->GetNumberRefusal(param->GetId(), QStringLiteral("def_val"), value)
                           : QString();
            if (why.isEmpty())
                return true;
            XInfo said(why);
            said.SetError();
            Report(said);
            return false;
        },
        refused);
    // One refusal drops the whole edit, including sizes that passed, so related dimensions are not
    // left half changed.
    if (refused)
        return;
    for (const auto& change : qAsConst(changes))
        change.first->SetDefVal(change.second);
    if (!changes.isEmpty()) {
        designWidget->BeginWindowTypeProperty();
        designWidget->UpdateBuffer();
        Changed();
        PagingParam();
        return;
    }
    // No parameter accounts for the edited dimension, so the message names the first key in sorted
    // order. The map is tested first because firstKey must not be called on an empty one.
    emit SendCommandInfo(QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：")
                         + (values.isEmpty() ? QString() : values.firstKey()));
}

void XWindowTypeEditView::OnAuxiliaryFunctionCurrentChanged(int index)
{
    // The page pointer is tested too, since an index without a page yields null and would
    // otherwise equal a page not yet built.
    if (tabWidget && subWindowTypePage && tabWidget->widget(index) == subWindowTypePage)
        BuildCatalogue();
    if (!tabWidget || !formulaPage || tabWidget->widget(index) != formulaPage)
        return;
    // Entering the formula tab rebuilds the help tree, then passes the design's current selection
    // through OpenglSelected as if it had just been made.
    RefreshAuxiliaryFunction();
    QVector<qav::core::XBaseEntity*> selected;
    designWidget->GetSelectedEntity(selected);
    OpenglSelected(selected);
}

} // namespace qav::ui::view
