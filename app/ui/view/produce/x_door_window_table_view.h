// The door/window table of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The door/window instances of one engineering job, one row each with name, code, size text,
// count, unit and total area, drawings made and position, closed by a total row. Name, code and
// position are edited in place and saved; "打开" opens an instance; "打印" prints the table
// through the chosen print template (door/window table kind).
class XDoorWindowTableView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the job; after InitUiAndData the loaded project owns it and the view owns the project.
    XDoorWindowTableView(qav::core::XBaseEntity* engineering, QWidget* parent);
    ~XDoorWindowTableView() override;

    qav::core::XBaseEntity* GetEngineering() const { return engineering; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QString& GetPrintTemplateId() const { return printTemplateId_; }
    // Loads the project and the job's instances (one load per relation), evaluates every window type
    // and fills the table; false with a message naming project, job, instance and window type (and
    // a link to the window-type editor) when a formula fails.
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;
    // "打印实例表" (text 524) prints the built-in door/window table form (command 109) of the job as
    // the view shows it; the other buttons as the base view handles them.
    void ViewExtendBtn(const QString& caption) override;
    // The built-in form: command 109 with the job's id and, when the view's project holds the job
    // as its first engineering, that project with the evaluated instances.
    void PrintTable();

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void OperationBtn(const QString& caption, const QList<QVariant>& params);
    void SendPrintTemplateSelected(const QString& caption, const QVariant& value);

private:
    void FillTable();

    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned
    qav::core::XBaseEntity* engineering;
    QString printTemplateId_;
    QVBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
