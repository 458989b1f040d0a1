// A modal choice of one door/window of a project.
#pragma once
#include <QDialog>
#include <QList>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;

namespace qav::ui::dialog {

// Lists the door/windows of a project under their engineering jobs; a double-click (or the
// confirm button on an instance row) chooses one and accepts.
class XSelectDoorWindowDialog : public QDialog
{
    Q_OBJECT
public:
    XSelectDoorWindowDialog(const QString& projectId, int flag, const QList<QVariant>& doorWindowIds, QWidget* parent);
    ~XSelectDoorWindowDialog() override;

    // The chosen door/window id, empty before a choice.
    const QString& GetSelectedId() const { return selectedId; }
    QTreeWidget* GetTree() const { return tree; }

private:
    void Choose(QTreeWidgetItem* item);

    QTreeWidget* tree = nullptr;
    QString selectedId;
};

} // namespace qav::ui::dialog
