// A modal choice of one of the enterprise's projects.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::ui::custom {
class XComboBox;
}

namespace qav::ui::dialog {

// The current enterprise's projects in a drop-down list, starting on the given project (or the
// first one). Confirming accepts with the chosen project (never with none); cancelling gives 0.
class XSelectProjectDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectProjectDialog(const QString& currentProjectId, QWidget* parent);
    ~XSelectProjectDialog() override;

    // The chosen project: the null marker and an empty name while there is none.
    const QString& GetSelectedProjectId() const { return selectedProjectId; }
    const QString& GetSelectedProjectName() const { return selectedProjectName; }
    qav::ui::custom::XComboBox* GetComboBox() const { return comboBox; }

public slots:
    // Closes with 1 when a project is chosen; otherwise the dialog stays open.
    void YesBtnClicked(bool checked);
    void YesBtnClicked();
    void NoBtnClicked(bool checked);
    void NoBtnClicked();
    // The user chose the item at the index.
    void SeriesChanged(int index);

private:
    QString selectedProjectId;
    QString selectedProjectName;
    QString currentProjectId;
    QList<qav::entity::customer::XProjectEntity*> projects;
    qav::ui::custom::XComboBox* comboBox = nullptr;
};

} // namespace qav::ui::dialog
