// Picker of the cost-application line that a receipt line stocks in.
#include "ui/dialog/jxc/x_select_apply_cost_item_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

namespace {
// Shows the offered cost-application lines in a filterable table and hands back the id of the one
// picked. The constructor builds the table, wires its signals and fills it once through Paging,
// which also runs on each SendPaging signal. Paging reads the filter text from the table's query,
// looks up material and type through the application's enterprise, and turns the lines that pass
// into rows. Row ids are line ids, so OperationBtn can store the id it receives as the choice. The
// result code of done tells a choice (1) from a cancel (0).
const QString CONTENT = QStringLiteral("toString");

// Linear search by id; null when no enterprise is loaded or no material has the id, so callers
// must test the result.
XMaterialEntity* MaterialById(const QString& id)
{
    if (!qav::X_APPLICATION.enterprise)
        return nullptr;
    for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material->GetId() == id)
            return material;
    return nullptr;
}

// Accepts the null that MaterialById may return, so the two lookups chain without a check in
// between.
XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId());
}

// Bars give their length, sheets length*width; other kinds no size.
QString SizeText(const XApplyCostItemEntity* line, const XMaterialTypeEntity* type)
{
    // A line whose material or type was not found gets no size, only what the caller puts before
    // it.
    if (!type)
        return QString();
    if (type->GetType() == 0 && line->GetLength() > 0)
        return XFormatTool::FormatDouble(line->GetLength(), 2);
    // One positive side is enough: a sheet with length 2 and width 0 still shows both factors, the
    // second as zero, whereas a bar needs a positive length.
    if (type->GetType() == 1 && (line->GetLength() > 0 || line->GetWidth() > 0))
        return XFormatTool::FormatDouble(line->GetLength(), 2) + QStringLiteral("*")
            + XFormatTool::FormatDouble(line->GetWidth(), 2);
    return QString();
}

// ToString writes into the XInfo passed to it, and its text is what the content filter searches.
QString DescriptiveText(XApplyCostItemEntity* line)
{
    qav::core::XInfo info;
    line->ToString(info);
    return info.GetInfo();
}

void AppendText(XTableRow* row, const QString& text) { row->AppendUnit(new XTableUnit(text, false)); }
} // namespace

// Keeps the caller's pointers without copying the entities, so the lines and the record must
// outlive the dialog's use of them. selectedId_ starts as the null marker and changes only in
// OperationBtn.
XSelectApplyCostItemDialog::XSelectApplyCostItemDialog(qav::entity::jxc::XInStorageEntity* record,
                                                       const QList<XApplyCostItemEntity*>& lines, QWidget* parent)
    : XBaseDialog(parent), selectedId_(qav::core::NULL_STRING), lines_(lines), record_(record)
{
    resize(1000, 400);
    setWindowTitle(XLanguage::Tr({23, 1067}));
    auto* layout = new QVBoxLayout(this);
    // The order here fixes the order of the AppendText calls in Paging: seven columns, seven cells
    // per row. Adding or moving a column means changing both places.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(1078), 1.0),
                                      XTableColumn(XLanguage::Tr(827), 1.0),
                                      XTableColumn(XLanguage::Tr(104), 3.0),
                                      XTableColumn(XLanguage::Tr(1146), 1.0),
                                      XTableColumn(XLanguage::Tr(924), 1.0),
                                      XTableColumn(XLanguage::Tr({655, 1148}), 1.0),
                                      XTableColumn(XLanguage::Tr({360, 955, 1148}), 1.0)};
    table_ = new qav::ui::custom::XEnhanceTableWidget(
        this, XLanguage::Tr(1067), columns, true, false, false, QList<QString>{XLanguage::Tr(23)},
        QList<qav::ui::custom::XTableScreen>{
            qav::ui::custom::XTableScreen(XLanguage::Tr(405), CONTENT, QVariant::String, true)},
        true);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XSelectApplyCostItemDialog::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XSelectApplyCostItemDialog::OperationBtn);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    // NoBtnClicked is overloaded, so the bool version matching the clicked signal has to be named
    // explicitly.
    connect(cancel, &QPushButton::clicked, this, qOverload<bool>(&XSelectApplyCostItemDialog::NoBtnClicked));
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Comes last because Paging reads table_ and fills it; without this call the table would get
    // no rows from here until the first SendPaging.
    Paging();
}

XSelectApplyCostItemDialog::~XSelectApplyCostItemDialog() = default;

// Rebuilds all rows from lines_ on each call and passes them to the table together; no page is cut
// out here.
void XSelectApplyCostItemDialog::Paging()
{
    // The filter's text as the filter bar put it into the query (absent while the bar is off).
    QString content;
    for (const qav::core::XQueryParam& param : table_->GetQueryObject().GetParam())
        if (param.GetName() == CONTENT)
            content = param.GetValue().toString();
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    const QList<qav::entity::jxc::XInStorageItemEntity*> edited
        = record_ ? record_->GetItemList() : QList<qav::entity::jxc::XInStorageItemEntity*>();
    QList<XTableRow*> rows;
    for (int i = 0; i < lines_.size(); ++i) {
        XApplyCostItemEntity* line = lines_.at(i);
        // An empty filter keeps all lines and skips building their text. Otherwise the match is a
        // case-sensitive substring, so "ab" does not find "AB".
        if (!content.isEmpty() && !DescriptiveText(line).contains(content, Qt::CaseSensitive))
            continue;
        XMaterialEntity* material = MaterialById(line->GetMaterialId());
        XMaterialTypeEntity* type = TypeOf(material);
        // The extension units let quantities booked in different units be converted to the base
        // unit; without a material the list is empty.
        const QList<qav::entity::material::XMaterialExtendUnitEntity*> units
            = material ? material->GetMaterialExtendUnitList() : QList<qav::entity::material::XMaterialExtendUnitEntity*>();
        const QString base = type ? type->GetBaseUnit() : QString();
        // What the receipt being edited receives for this line, each in base units by its own unit.
        double editing = 0.0;
        // Lines marked deleted no longer count, and lines for another application line are
        // skipped. Two live items worth 3 and 2 base units give 5, which is added to the in-review
        // cell below.
        for (const auto* item : edited)
            if (item && !item->GetIsDelEntityState() && item->GetApplyCostItemId() == line->GetId())
                editing += item->GetAmoundByUnit(units);
        // The number is the position in lines_, not among the shown rows: if a filter keeps only
        // the second and fifth lines, they carry 2 and 5.
        auto* row = new XTableRow(line->GetId(), i + 1);
        auto* applicant = line->GetApplyCostEntity() ? line->GetApplyCostEntity()->GetApplyUsersEntity() : nullptr;
        AppendText(row, applicant ? applicant->GetNameAndPhone(enterpriseId) : QString());
        AppendText(row, line->GetNumberByAc());
        AppendText(row, (material ? material->GetName() + QStringLiteral("(") + material->GetCode() + QStringLiteral(")")
                                  : QString())
                       + SizeText(line, type));
        // The requested quantity is shown in the line's own unit, unlike the two received
        // quantities below, which carry the base unit.
        AppendText(row, XFormatTool::FormatDouble(line->GetAmound(), 2)
                       + (material ? material->GetUnitName(type, line->GetUnitId()) : QString()));
        // Both factors become double before multiplying, so the product is not formed in integers.
        // With a scale of 0.01, 3 pieces at a stored 1250 give 37.5.
        AppendText(row, XFormatTool::FormatMoney(double(line->GetAmound()) * double(line->GetMoneyInt64())
                                                 * qav::X_APPLICATION.moneyScale));
        // State 1 plus the edited receipt's share: 10 in review and 5 being edited show as 15. The
        // passed quantity in the next cell leaves the edited share out.
        AppendText(row, QString::number(line->GetInStorageAmound({1}, units) + editing, 'g', 6) + base);
        AppendText(row, QString::number(line->GetInStorageAmound({3}, units), 'g', 6) + base);
        rows << row;
    }
    table_->Refresh(rows);
}

void XSelectApplyCostItemDialog::OperationBtn(const QString& caption, const QList<QVariant>& ids)
{
    // The caption is compared with the same translated text the button was created with, so both
    // must use entry 23. The empty check protects the first() call below.
    if (ids.isEmpty() || caption != XLanguage::Tr(23))
        return;
    // Stored before done closes the dialog, so the id is in place when the caller sees result 1.
    selectedId_ = ids.first().toString();
    done(1);
}

void XSelectApplyCostItemDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

// Leaves selectedId_ untouched; callers tell a cancel by the result 0.
void XSelectApplyCostItemDialog::NoBtnClicked() { done(0); }

} // namespace qav::ui::dialog
