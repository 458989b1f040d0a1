// A modal choice of one semi-finished type.
#include "ui/dialog/x_select_semi_finished_type_dialog.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::entity::produce::XSemiFinishedTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

// Shows the caller's semi-finished types in a table and returns the id of the one picked. The
// constructor builds the table, connects its signals and calls Paging for the first rows; after
// that the table asks for new rows through SendPaging. Paging filters the list in memory with the
// table's own query, without a service call. Since the entities are only borrowed, the caller must
// keep them alive as long as the table can refresh.
XSelectSemiFinishedTypeDialog::XSelectSemiFinishedTypeDialog(const QList<XSemiFinishedTypeEntity*>& types,
                                                             QWidget* parent)
    : XBaseDialog(parent), types_(types), selectedId_(qav::core::NULL_STRING)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(437));
    auto* layout = new QVBoxLayout(this);
    // The two columns correspond to the two units Paging appends to each row, name and then
    // remark. The button caption given here is the text OperationBtn compares with, so both must
    // use the same language entry.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(437), {XTableColumn(XLanguage::Tr(45), 2), XTableColumn(XLanguage::Tr(46), 2)}, true, false,
        false, {XLanguage::Tr(23)},
        {qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XSelectSemiFinishedTypeDialog::Paging);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectSemiFinishedTypeDialog::OperationBtn);
    auto* bottom = new QHBoxLayout();
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(no, &QPushButton::clicked, this, &XSelectSemiFinishedTypeDialog::NoBtnClicked);
    bottom->addWidget(no);
    layout->addLayout(bottom);
    Paging();
}

XSelectSemiFinishedTypeDialog::~XSelectSemiFinishedTypeDialog() = default;

// Rebuilds all the rows on each call. Row numbers start from 1 within the shown list: with three
// matches the rows are 1, 2 and 3, wherever those types stand in types_.
void XSelectSemiFinishedTypeDialog::Paging()
{
    const QList<XSemiFinishedTypeEntity*> shown =
        qav::core::XBeanTool::QueryList<XSemiFinishedTypeEntity>(table_->GetQueryObject(), types_);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        auto* row = new XTableRow(shown.at(i)->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(shown.at(i)->GetName(), false));
        row->AppendUnit(new XTableUnit(shown.at(i)->GetRemark(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

// An empty id list or another caption is ignored and the dialog stays open. If several ids arrive,
// only the first is taken, as the dialog returns a single type.
void XSelectSemiFinishedTypeDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    selectedId_ = strEntityIdList.first().toString();
    done(1);
}

// A choice closes the dialog at once, so on cancelling selectedId_ still holds the null marker it
// was constructed with.
void XSelectSemiFinishedTypeDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
