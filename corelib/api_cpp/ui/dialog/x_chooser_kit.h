// The parts that the table choosers share: their caption-only columns, their table and bottom row.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include <QList>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::ui::dialog {

// Builds what every table chooser lays out the same way, so that each chooser only states its
// columns, screens, buttons and rows.
class QAV_CORE_API XChooserKit
{
public:
    // One caption-only column (empty property name, ratio 1.0) per text id.
    static QList<qav::ui::custom::XTableColumn> CaptionColumns(const QList<int>& textIds);
    // A text screen on a property, added to the query.
    static qav::ui::custom::XTableScreen TextScreen(int textId, const QString& propertyName);
    // The chooser's table: row numbers, no add or delete button, 5 page buttons with icons, in a
    // group box titled `title`; added to `layout`.
    static qav::ui::custom::XEnhanceTableWidget*
    CreateTable(QDialog* dialog, QVBoxLayout* layout, const QString& title,
                const QList<qav::ui::custom::XTableColumn>& columns, bool isPaging,
                const QList<QString>& operationBtnList, const QList<qav::ui::custom::XTableScreen>& screens,
                qav::ui::custom::PagingBtnStyle style = qav::ui::custom::PBS_Icon,
                qav::ui::custom::PagingBtnForm form = qav::ui::custom::PBF_Simple);
    // The bottom row added to `layout`: a 40 × 20 expanding spacer that pushes the buttons right.
    static QHBoxLayout* CreateBottomRow(QVBoxLayout* layout, QSpacerItem*& spacer);
    // A button with the text of `textId` appended to the bottom row.
    static QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, int textId);
};

} // namespace qav::ui::dialog
