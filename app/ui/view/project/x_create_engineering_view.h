// The create/edit view of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QVariant>

class QLabel;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEngineeringEntity;
}
namespace qav::ui::custom {
class XLineEdit;
class XTextEdit;
}

namespace qav::ui::view {

// Shows one engineering job of a project: its name, sort number, remark and process texts edited
// in place and saved under privilege 101, and the generation of the job's material plan (602).
class XCreateEngineeringView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over both entities.
    XCreateEngineeringView(qav::core::XBaseEntity* project, qav::core::XBaseEntity* engineering, QWidget* parent);
    ~XCreateEngineeringView() override;

    qav::core::XBaseEntity* GetProject() const { return project; }
    qav::core::XBaseEntity* GetEngineering() const { return engineering; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& text) override;

    QLabel* GetProjectNameLabel() const { return projectNameLabel_; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit_; }
    qav::ui::custom::XLineEdit* GetSortEdit() const { return sortEdit_; }
    qav::ui::custom::XTextEdit* GetRemarkEdit() const { return remarkEdit_; }
    qav::ui::custom::XTextEdit* GetMakeCraftEdit() const { return makeCraftEdit_; }
    qav::ui::custom::XTextEdit* GetInstallCraftEdit() const { return installCraftEdit_; }

public slots:
    void Save() override;
    // The edit of the editor bound to `propertyName`: 305 and modified when the job takes it;
    // a refused value changes nothing and shows nothing.
    void TextChanged(const QString& propertyName, const QVariant& value);

private:
    qav::entity::customer::XEngineeringEntity* Engineering() const;
    QString Caption() const;

    qav::core::XBaseEntity* project;     // owned
    qav::core::XBaseEntity* engineering; // owned
    QLabel* projectNameLabel_ = nullptr;
    qav::ui::custom::XLineEdit* nameEdit_ = nullptr;
    qav::ui::custom::XLineEdit* sortEdit_ = nullptr;
    qav::ui::custom::XTextEdit* remarkEdit_ = nullptr;
    qav::ui::custom::XTextEdit* makeCraftEdit_ = nullptr;
    qav::ui::custom::XTextEdit* installCraftEdit_ = nullptr;
};

} // namespace qav::ui::view
