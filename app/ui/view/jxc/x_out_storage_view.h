// The goods issues of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include <QList>
#include <QMap>

namespace qav::ui::view {

// The goods issues of the enterprise (view type 813), paged newest first (only the user's own
// without privilege 820 or 825): created empty or from the lines other views handed over (command
// 825), deleted while new, edited in their cells, opened in their lines view, submitted into
// approval, given vouchers and confirmed as handed over by a holder of privilege 825.
class XOutStorageView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XOutStorageView(QWidget* parent);
    ~XOutStorageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    // Makes one new issue of the handed-over lines (taken over) and stores it with them. When the
    // store fails the issue stays listed, unsaved, and the view changed: saving again keeps the lines.
    void CreateOutStorage(const QList<qav::entity::jxc::XOutStorageItemEntity*>& lines);

    const QList<qav::entity::jxc::XOutStorageEntity*>& GetDocuments() const { return documents; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    // The caption of the receive-confirm button ("领用" followed by "确认").
    static QString ConfirmCaption();

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    // A new issue of the current user with a copy of the user as its applicant.
    qav::entity::jxc::XOutStorageEntity* NewDocument() const;
    QList<qav::ui::custom::XTableColumn> Columns() const;
    // Editable by its applicant while new or sent back, or by the enterprise's creator.
    bool IsEditableRow(const qav::entity::jxc::XOutStorageEntity* document) const;
    void FillRow(qav::entity::jxc::XOutStorageEntity* document, qav::ui::custom::XTableRow* row) const;
    // Refused while its lines view is open, when the record's own check fails or a line takes more
    // than its batch has left; otherwise asked and handed to the approval workflow as one unit.
    void Submit(qav::entity::jxc::XOutStorageEntity* document);
    // Reads the lines' batches afresh with their movements and checks the issue against them.
    bool IsWithinStock(qav::entity::jxc::XOutStorageEntity* document, qav::core::XInfo& info) const;
    void Confirm(qav::entity::jxc::XOutStorageEntity* document);

    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QList<qav::entity::jxc::XOutStorageEntity*> documents; // owned
    bool mayViewAll = false;
    bool mayConfirm = false;
};

} // namespace qav::ui::view
