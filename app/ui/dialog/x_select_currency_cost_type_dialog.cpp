// The picker of a general cost item's pricing unit.
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

XSelectCurrencyCostTypeDialog::XSelectCurrencyCostTypeDialog(bool signalMode, QWidget* parent)
    : XBaseDialog(parent), signalMode_(signalMode)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(868));
    auto* layout = new QVBoxLayout(this);
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(868), {XTableColumn(XLanguage::Tr(254), 1)}, true, false,
                                     false, {XLanguage::Tr(23)}, {}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectCurrencyCostTypeDialog::OperationBtn);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(no, &QPushButton::clicked, this, &XSelectCurrencyCostTypeDialog::NoBtnClicked);
    buttons->addWidget(no);
    layout->addLayout(buttons);

    const QMap<QVariant, QString> labels = qav::ui::view::XCostViewPattern::GetPricingUnitMap();
    QList<XTableRow*> rows;
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        auto* row = new XTableRow(QString::number(it.key().toInt()), it.key().toInt() + 1);
        row->AppendUnit(new XTableUnit(it.value(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

XSelectCurrencyCostTypeDialog::~XSelectCurrencyCostTypeDialog() = default;

void XSelectCurrencyCostTypeDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    bool ok = false;
    const int type = strEntityIdList.first().toString().toInt(&ok);
    if (!ok || type < 0 || type > 3)
        return;
    type_ = type;
    if (signalMode_)
        emit SendSelectedType(qav::core::XCCE_TYPE(type_));
    else
        done(1);
}

void XSelectCurrencyCostTypeDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
