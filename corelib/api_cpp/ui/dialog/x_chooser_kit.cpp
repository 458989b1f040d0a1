// The parts that the table choosers share.
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/other/x_language.h"
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XLanguage;

QList<XTableColumn> XChooserKit::CaptionColumns(const QList<int>& textIds)
{
    QList<XTableColumn> columns;
    // Column order follows the order of the ids, and a repeated id gives a repeated column.
    for (int id : textIds)
        columns << XTableColumn(XLanguage::Tr(id));
    return columns;
}

XTableScreen XChooserKit::TextScreen(int textId, const QString& propertyName)
{
    return XTableScreen(XLanguage::Tr(textId), propertyName, QVariant::String, true);
}

XEnhanceTableWidget* XChooserKit::CreateTable(QDialog* dialog, QVBoxLayout* layout, const QString& title,
                                              const QList<XTableColumn>& columns, bool isPaging,
                                              const QList<QString>& operationBtnList,
                                              const QList<XTableScreen>& screens, PagingBtnStyle style,
                                              PagingBtnForm form)
{
    // The flags are positional and several are plain bools, so two swapped ones still compile. In
    // order, the first four are row numbers, add button, delete button and paging.
    auto* table = new XEnhanceTableWidget(dialog, title, columns, true, false, false, isPaging, 5, style, form,
                                          operationBtnList, screens, true);
    layout->addWidget(table);
    return table;
}

QHBoxLayout* XChooserKit::CreateBottomRow(QVBoxLayout* layout, QSpacerItem*& spacer)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // The row's layout owns the spacer once it is added; the pointer handed back through the
    // reference is for access and must not be deleted by the caller.
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(spacer);
    return row;
}

QPushButton* XChooserKit::AddButton(QDialog* dialog, QHBoxLayout* row, int textId)
{
    // The dialog owns the button. No click handler is attached here, so the chooser connects the
    // returned pointer itself.
    auto* button = new QPushButton(XLanguage::Tr(textId), dialog);
    // Buttons stand left to right in call order, after the spacer.
    row->addWidget(button);
    return button;
}

} // namespace qav::ui::dialog
