// A modal choice of one of the enterprise's projects.
#pragma once
#include <QDialog>
#include <QString>

class QListWidget;

namespace qav::ui::dialog {

// Lists the current enterprise's projects, starting on the given one; confirming accepts with
// the current project.
class XSelectProjectDialog : public QDialog
{
    Q_OBJECT
public:
    XSelectProjectDialog(const QString& currentProjectId, QWidget* parent);
    ~XSelectProjectDialog() override;

    // The chosen project, empty before a choice.
    const QString& GetProjectId() const { return projectId; }
    const QString& GetProjectName() const { return projectName; }
    QListWidget* GetList() const { return list; }

private:
    void Confirm();

    QListWidget* list = nullptr;
    QString projectId;
    QString projectName;
};

} // namespace qav::ui::dialog
