// The lines and supplier replies of one procurement inquiry.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XProcurementInquiryEntity;
class XProcurementInquiryItemEntity;
} // namespace qav::entity::jxc
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The lines of one procurement inquiry in the upper table, with count, confirmed price and
// supplier and the average, lowest and highest quotation of each line, and the replies of the
// current line in the lower table, where one reply per line is chosen. Editable until the
// inquiry is submitted; closing asks the inquiry list to reload the inquiry.
class XProcurementInquiryItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `inquiry` with its lines and replies.
    XProcurementInquiryItemView(qav::entity::jxc::XProcurementInquiryEntity* inquiry, QWidget* parent);
    ~XProcurementInquiryItemView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::entity::jxc::XProcurementInquiryEntity* GetInquiry() const { return inquiry_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return lineTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetReplyTable() const { return replyTable_; }
    const QString& GetCurrentLineId() const { return currentLineId_; }
    bool GetIsEditable() const { return editable_; }
    // Shows the replies of the current line.
    void ReplyPaging();

public slots:
    void Save() override;
    void Paging();
    void Add();
    void AddReply();
    void Del(const QList<QVariant>& ids);
    void replyTableDel(const QList<QVariant>& ids);
    void Operation(const QString& caption, const QList<QVariant>& ids);
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void SelectBtn(const QString& id, const QString& property, bool& accepted, QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    qav::entity::material::XMaterialEntity* Material(const QString& id) const;
    qav::entity::material::XMaterialTypeEntity* Type(const qav::entity::material::XMaterialEntity* material) const;
    qav::entity::jxc::XProcurementInquiryItemEntity* NewLine(const qav::entity::material::XMaterialEntity* material) const;
    void Message(qav::core::XInfo info, qav::core::XInfoType type);
    // Reads the names of the quoting suppliers the view does not know yet.
    void LearnSuppliers();

    qav::entity::jxc::XProcurementInquiryEntity* inquiry_; // owned
    bool editable_ = false;
    QString currentLineId_;
    XNameLookup customers_;
    qav::ui::custom::XEnhanceTableWidget* lineTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* replyTable_ = nullptr;
};

} // namespace qav::ui::view
