// The petty cash of the enterprise's users.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::ui::view {

// The petty cash of the enterprise (view type 811): one row per user who belongs to the
// enterprise or holds its petty-cash records, with the money of the sealed and of the open
// records, the money used (written off and settled) and the balance; "明细" opens the user's
// account. It only reads.
class XPettyCashView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XPettyCashView(QWidget* parent);
    ~XPettyCashView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::basics::XUsersEntity*>& GetUsers() const { return users; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

private slots:
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    // Gives the users' records and written-off applications their lines.
    static void LoadLines(const QList<qav::entity::basics::XUsersEntity*>& loaded);
    void Fill();

    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QList<qav::entity::basics::XUsersEntity*> users; // owned
};

} // namespace qav::ui::view
