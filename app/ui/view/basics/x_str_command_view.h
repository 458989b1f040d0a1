// The typed command strings of the signed-in user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

namespace qav::entity::ui {
class XStrCommandUsersEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Lists every typed command with its command word and abbreviation and lets the user give each a
// custom string of his own. Save stores the strings (stopping at the first failure) and brings
// the program's command table and its help texts in line at once, so the command line accepts a
// new string without a restart.
class XStrCommandView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStrCommandView(QWidget* parent);
    ~XStrCommandView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QList<qav::entity::ui::XStrCommandUsersEntity*>& GetRows() const { return rows_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void Paging();

private:
    // The command table's custom strings from the user's stored rows; false when the read failed.
    bool UpdateCommandTable();

    QList<qav::entity::ui::XStrCommandUsersEntity*> rows_; // owned
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
