// A modal choice of window types, grouped by series.
#pragma once
#include <QDialog>
#include <QList>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;

namespace qav::ui::dialog {

// Lists the current enterprise's window types under their series. In single-choice mode a
// double-click chooses the type and accepts; in multiple-choice mode the ticked types are chosen.
class XSelectSeriesWindowTypeDialog : public QDialog
{
    Q_OBJECT
public:
    XSelectSeriesWindowTypeDialog(bool multiSelect, const QList<QVariant>& preselectedIds, QWidget* parent);
    ~XSelectSeriesWindowTypeDialog() override;

    // The chosen window-type ids (single choice: the current or double-clicked one).
    QList<QVariant> GetSelectedIdList() const;
    QTreeWidget* GetTree() const { return tree; }

private:
    void Choose(QTreeWidgetItem* item);

    bool multiSelect;
    QTreeWidget* tree = nullptr;
    QList<QVariant> selected;
};

} // namespace qav::ui::dialog
