// The create/edit view of one project.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QDateTime>
#include <QList>
#include <QVariant>

class QLabel;
class QPushButton;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
}
namespace qav::ui::custom {
class XComboBox;
class XDateOrDatetimeEditWidget;
class XFlowChart;
class XLineEdit;
class XTextEdit;
}

namespace qav::ui::view {

// Shows and edits one project: its base data edited in place and saved under privilege 1, a flow
// chart from which the project's related views, jobs and batches are opened, and on request the
// statistics of its jobs, door/windows, batches, machining drawings and window types.
class XCreateProjectView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XCreateProjectView(qav::core::XBaseEntity* project, QWidget* parent);
    ~XCreateProjectView() override;

    qav::core::XBaseEntity* GetProject() const { return project; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::ui::custom::XFlowChart* GetFlowChart() const { return flowChart_; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit_; }
    qav::ui::custom::XTextEdit* GetRemarkEdit() const { return remarkEdit_; }
    qav::ui::custom::XTextEdit* GetMakeCraftEdit() const { return makeCraftEdit_; }
    qav::ui::custom::XTextEdit* GetInstallCraftEdit() const { return installCraftEdit_; }
    qav::ui::custom::XComboBox* GetCustomerComboBox() const { return customerBox_; }
    qav::ui::custom::XDateOrDatetimeEditWidget* GetDatetimeEdit() const { return datetimeEdit_; }
    QPushButton* GetStartButton() const { return startBtn_; }
    const QList<QLabel*>& GetStatisticsLabels() const { return statisticsLabels_; }

public slots:
    void Save() override;
    void CustomerChanged(int index);
    void ProjectNameEdited(const QVariant& value);
    void DatetimeChanged(const QDateTime& value);
    void RemarkEdited(const QVariant& value);
    // The manufacturing or installation process text (`propertyName` make_craft or install_craft).
    void TextChanged(const QString& propertyName, const QVariant& value);
    void FlowChartCommand(qav::core::XCommandType commandType);
    void BeginStatisticsBtnClicked(bool checked);
    void BeginStatisticsBtnClicked();

private:
    qav::entity::customer::XProjectEntity* Project() const;
    void BuildBaseData();
    void BuildStatistics();
    void FillCustomers();
    // The combo box row of the project's customer (-1 when it is not listed).
    int CustomerRow() const;
    // Sets a property of the project: 305 and modified on success, nothing on a refusal.
    bool ApplyField(const QString& propertyName, const QVariant& value);
    // The id of the record the user takes: none gives `emptyText`, one is taken, several are
    // offered in a menu at the cursor; empty when nothing was taken.
    QString Choose(const QList<QPair<QString, QString>>& records, int emptyText);
    // Evaluates the door/windows and drawings of the loaded clone; false after reporting a failure.
    bool CountAreas(qav::entity::customer::XProjectEntity& clone, int& doorWindows, int& drawings,
                    double& doorWindowArea, double& drawingArea);
    int Setting(int type, int fallback) const;

    qav::core::XBaseEntity* project; // owned
    QList<qav::entity::customer::XEngineeringEntity*> engineerings_; // owned, id and name only
    qav::ui::custom::XFlowChart* flowChart_ = nullptr;
    qav::ui::custom::XLineEdit* nameEdit_ = nullptr;
    qav::ui::custom::XTextEdit* remarkEdit_ = nullptr;
    qav::ui::custom::XTextEdit* makeCraftEdit_ = nullptr;
    qav::ui::custom::XTextEdit* installCraftEdit_ = nullptr;
    qav::ui::custom::XComboBox* customerBox_ = nullptr;
    qav::ui::custom::XDateOrDatetimeEditWidget* datetimeEdit_ = nullptr;
    QPushButton* startBtn_ = nullptr;
    QList<QLabel*> statisticsLabels_;
};

} // namespace qav::ui::view
