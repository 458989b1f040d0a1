// The write-offs of the current handler.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>
#include <QMap>

namespace qav::entity::jxc {
class XApplyCostEntity;
}

namespace qav::ui::view {

// The approved cost applications the current user handles (view type 814): their money and
// write-off money, the write-off remark edited in its cell, the lines opened for writing off,
// the application's and the write-off's vouchers, and the write-off submitted into review.
class XWriteOffView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XWriteOffView(QWidget* parent);
    ~XWriteOffView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    // Submits the write-off of `application`: refused while its lines view is open or while the
    // application cannot be submitted; after the question, one unit of the workflow.
    void Submit(qav::entity::jxc::XApplyCostEntity* application);

    const QList<qav::entity::jxc::XApplyCostEntity*>& GetApplications() const { return applications; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

public slots:
    void Save() override;

private slots:
    void Paging();
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XApplyCostEntity* application, qav::ui::custom::XTableRow* row);

    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QList<qav::entity::jxc::XApplyCostEntity*> applications; // owned
};

} // namespace qav::ui::view
