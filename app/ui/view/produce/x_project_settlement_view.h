// The settlement sheet of one project.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Lists a project's door/window instances and the processing sizes of its process drawings, both
// evaluated from their window type models first, in two read-only tables that each print the sheet.
class XProjectSettlementView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectSettlementView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectSettlementView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetDoorWindowTable() const { return doorWindowTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetProcessTable() const { return processTable_; }

    // Evaluates every instance and every process drawing of `project` (size text and unit
    // area); false at the first failure, `info` then naming where it failed and the window type to
    // open. The settlement print of a project it loads itself evaluates it the same way.
    static bool Evaluate(qav::entity::customer::XProjectEntity* project, qav::core::XInfo& info);

public slots:
    void OnExtendBtn(const QString& btnName);

private:
    qav::ui::custom::XEnhanceTableWidget* MakeTable(const QList<qav::core::XLanguageContentType>& title,
                                                   const QList<qav::core::XLanguageContentType>& captions);
    void FillTables();

    qav::entity::customer::XProjectEntity* project_; // owned
    qav::ui::custom::XEnhanceTableWidget* doorWindowTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* processTable_ = nullptr;
    bool printProcessSheet_ = false; // the table whose print button was pressed
    int areaDecimals_ = 4;
    int totalAreaDecimals_ = 2;
};

} // namespace qav::ui::view
