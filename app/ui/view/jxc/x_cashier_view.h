// The full-screen cashier till.
#pragma once
#include "ui/view/jxc/x_cashier_pricing.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "ui/view/jxc/x_stock_records_loader.h"
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
class XInfo;
} // namespace qav::core
namespace qav::entity::customer {
class XCustomerEntity;
class XEnterpriseEntity;
} // namespace qav::entity::customer
namespace qav::entity::jxc {
class XJxcOrderEntity;
class XJxcOrderItemEntity;
} // namespace qav::entity::jxc
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::entity::print {
class XPrintTemplateEntity;
}
namespace qav::ui::custom {
class XComboBoxWidget;
class XEnhanceImageListWidget;
class XImageListView;
class XStringEditWidget;
} // namespace qav::ui::custom

namespace qav::ui::view {

// A point of sale worked from the keyboard alone: goods are filtered as the cashier types, a small
// line editor sets up each line, and one key settles the sale into an approved sales order whose
// receipt prints. It also marks returns and exchanges of a settled order, labels pre-packed goods
// and lists the display shelves that need restocking. Made once by the main window; it keeps ids,
// not pointers, of records that the enterprise's lists own, since each show reloads those lists.
class XCashierView : public QWidget
{
    Q_OBJECT
public:
    explicit XCashierView(QWidget* parent);
    ~XCashierView() override;

    // Handles one key of the till; true when it was used.
    bool OnKeyPress(int key, const QString& text);
    // Rebuilds the goods list from the filter text and opens a single match in the line editor.
    void RefreshMaterialList();
    // Rebuilds the order panel and, for an open sale, writes its customer, amount received and remark.
    void RefreshOrder();
    // Opens the line editor for the pending line.
    void ShowItemEdit(qav::entity::jxc::XJxcOrderItemEntity* line);
    // Keeps the pending line's unit price and subtotal consistent.
    void UpdateItemMoney();
    // Sizes and centres the line editor over the till for the texts it now shows.
    void PlaceItemEditor();
    // Lists the display shelves that need restocking under the goods list.
    void UpdateDisplayReplenishInfo();
    // Shows only the given input marker (none for null).
    void SetInputMarker(QWidget* marker);
    void ClearOrderItemFrames();
    // Prints the first page of `printTemplate` bound to `baseEntity`; false when nothing printed.
    bool PrintByTemplate(QPrinter* printer, qav::entity::print::XPrintTemplateEntity* printTemplate,
                         qav::core::XBaseEntity* baseEntity);

    // ---- what the cashier sees, for the program's tests
    qav::entity::jxc::XJxcOrderEntity* GetCurrentOrder() const { return order_; }
    qav::entity::jxc::XJxcOrderItemEntity* GetPendingLine() const { return pending_; }
    qav::entity::customer::XCustomerEntity* GetMember() const;
    qav::entity::customer::XCustomerEntity* GetDefaultCustomer() const;
    QWidget* GetItemEditor() const { return editor_; }
    qav::ui::custom::XImageListView* GetGoodsView() const;
    qav::ui::custom::XStringEditWidget* GetFilterEdit() const { return filterEdit_; }
    qav::ui::custom::XStringEditWidget* GetPhoneEdit() const { return phoneEdit_; }
    // The cash the customer hands over, typed after F4; empty means exactly the amount received.
    qav::ui::custom::XStringEditWidget* GetTenderedEdit() const { return tenderedEdit_; }
    qav::ui::custom::XStringEditWidget* GetQuantityEdit() const { return quantityEdit_; }
    qav::ui::custom::XStringEditWidget* GetPriceEdit() const { return priceEdit_; }
    qav::ui::custom::XStringEditWidget* GetSubtotalEdit() const { return subtotalEdit_; }
    qav::ui::custom::XStringEditWidget* GetRemarkEdit() const { return remarkEdit_; }
    qav::ui::custom::XComboBoxWidget* GetUnitBox() const { return unitBox_; }
    QLabel* GetPriceLabel() const { return priceLabel_; }
    QLabel* GetParamLabel() const { return paramLabel_; }
    QLabel* GetKindsLabel() const { return kindsLabel_; }
    QLabel* GetSettlementLabel() const { return settlementLabel_; }
    QLabel* GetReceivableLabel() const { return receivableLabel_; }
    QLabel* GetReceivedLabel() const { return receivedLabel_; }
    QLabel* GetMemberLabel() const { return memberLabel_; }
    QLabel* GetRemarkLabel() const { return remarkLabel_; }
    QLabel* GetReplenishLabel() const { return replenishLabel_; }
    QLabel* GetStorageLabel() const { return storageLabel_; }
    // The last settled sale ("已结算", its number, total, the amount received, the cash handed over
    // and the change); empty once a new sale starts.
    QLabel* GetSettledLabel() const { return settledLabel_; }
    // What was not printed for want of a printer, and where to choose one; empty after a print.
    QLabel* GetPrinterLabel() const { return printerLabel_; }
    QWidget* GetCardsWidget() const { return cardsWidget_; }
    // The visible input marker, and those of the fields by name ("filter", "phone", "tendered",
    // "quantity", "unit", "price", "subtotal", "remark").
    QWidget* GetInputMarker() const { return marker_; }
    QWidget* GetMarker(const QString& field) const;
    const XCashierPricing::Tiers& GetTiers() const { return tiers_; }
    int GetFocusArea() const { return area_; }
    const QString& GetSelectionId() const { return selectionId_; }
    const QSet<QString>& GetFlaggedMaterialIds() const { return flagged_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildGoodsColumn();
    QWidget* BuildOrderColumn();
    void BuildItemEditor();
    QLabel* NewMarker(QWidget* parent);
    void FindDefaultCustomer();

    // ---- show
    void LoadEnterpriseData();
    void LoadTemplates();
    qav::entity::print::XPrintTemplateEntity* ReceiptTemplate();
    qav::entity::print::XPrintTemplateEntity* RestockTemplate();
    qav::entity::print::XPrintTemplateEntity* LabelTemplate();
    void ReadTiers();

    // ---- lookups in the enterprise's lists
    qav::entity::customer::XEnterpriseEntity* Enterprise() const;
    qav::entity::material::XMaterialEntity* Material(const QString& id) const;
    qav::entity::material::XMaterialTypeEntity* MaterialType(const QString& id) const;
    qav::entity::customer::XCustomerEntity* Customer(const QString& id) const;
    qav::entity::customer::XCustomerEntity* CustomerByPhone(const QString& phone) const;
    qav::entity::jxc::XJxcOrderEntity* ListedOrder(const QString& id) const;
    // The listed material of that id: found at its position of the last refresh, else by id.
    qav::entity::material::XMaterialEntity* ListedMaterial(const QString& id) const;
    QPixmap MaterialPixmap(const qav::entity::material::XMaterialEntity* material) const;
    // The goods list's copy of a picture at the list's item size, scaled once per picture.
    QPixmap ListPicture(const QPixmap& picture);

    // ---- order and line ownership
    qav::entity::jxc::XJxcOrderItemEntity* NewLine(const qav::entity::material::XMaterialEntity* material) const;
    bool IsOrderLine(const qav::entity::jxc::XJxcOrderItemEntity* line) const;
    void DiscardPendingLine();
    void ReleaseOrder();
    void TakeListedOrder(qav::entity::jxc::XJxcOrderEntity* order);
    bool IsStoredOrder() const;
    // False when the cashier declined to sell a sold label again: its code is then gone from the
    // filter, and the goods list is still the one of the code.
    bool FindScannedLine(const QString& text);
    // The id of the order a labelled line was sold in, from its remark; empty when it was not sold.
    static QString SoldInOrderId(const qav::entity::jxc::XJxcOrderItemEntity* label);
    // Asks whether the labelled line sold in `orderId` (named by its number) is sold once more.
    bool ConfirmSoldAgain(const qav::entity::jxc::XJxcOrderItemEntity* label, const QString& orderId);
    // The name of the order stored only to label pre-packed goods, and the remark a sold label gets
    // before the selling order's id.
    static QString TemporaryOrderName();
    static QString SoldMark();

    // ---- key table
    bool CommandKey(int key);
    bool TypeKey(int key, const QString& text);
    bool TypeFilter(int key, const QString& text);
    bool TypePhone(int key, const QString& text);
    bool TypeTendered(int key, const QString& text);
    bool TypeEditor(int key, const QString& text);
    // The text a number field holds after a digit, point, Delete or Backspace key: the first digit
    // or point after the first-key flag replaces `before` and resets the flag. False for other keys.
    bool NumberKey(const QString& before, int key, const QString& text, QString& after);
    bool MoveUnit(int key);
    // A field's typed text into the pending line; the refusal to say, the line untouched, when the
    // text is no amount or LineRefusal refuses it; empty when the line took it.
    QString ApplyTypedQuantity(const QString& typed);
    QString ApplyTypedPrice(const QString& typed);
    QString ApplyTypedSubtotal(const QString& typed);
    QString LineRefusal(double quantity, qint64& unitMoney, qint64 subtotal) const;
    void MoveCursor(int delta, bool byRow);

    // ---- sale workflow
    void CancelLine();
    void OpenSelection();
    void ConfirmLine();
    void ConfirmLineAndPrintLabel();
    bool CheckPendingLine();
    bool ConfirmBeyondStock();
    void CloseEditor();
    void MemberByPhone();
    void Settle();
    bool CheckTendered(qint64 received, qint64& tendered);
    void ClearTendered();
    bool StoreSettledOrder(qav::core::XInfo& info);
    // ---- stock batches of the sale's lines
    // What booking the lines on batches changed: each line's batch and amount before, the parts it
    // split off, and what is to be said of stock sold beyond the batches.
    struct XBooking
    {
        QList<QPair<qav::entity::jxc::XJxcOrderItemEntity*, QPair<QString, double>>> before;
        QList<qav::entity::jxc::XJxcOrderItemEntity*> added;
        QStringList said;
    };
    void BookOnBatches(XBooking& booking);
    void UndoBooking(const XBooking& booking);
    void SayBooking(const XBooking& booking) const;
    void ToggleMark(int key);
    void ResetOrder();
    qav::entity::jxc::XJxcOrderEntity* NewOrder(const QString& name, const QString& customerId) const;
    void PrintRestockingList();
    // Prints `printed` (text id: receipt, restocking list, label) on the role's printer as the
    // settings name it now; a printer that fails is named in a box, a printer not set up is said on
    // the till (CheckPrinter).
    void PrintOrWarn(XCashierPrinterFactory::Role role, qav::entity::print::XPrintTemplateEntity* printTemplate,
                     qav::core::XBaseEntity* baseEntity, int printed);
    // The printer the role prints on now (the one chosen in the settings or the system's default);
    // when there is none, the till says so on its screen with where to choose one, `printed` was not
    // printed, and the name is empty.
    QString CheckPrinter(XCashierPrinterFactory::Role role, int printed);

    // ---- messages through the modal hook
    bool Ask(const QString& text, const QString& accept, const QString& reject);
    void Warn(const QString& text);

    // ---- line editor texts
    QString PriceText(const qav::entity::material::XMaterialEntity* material,
                      const qav::entity::material::XMaterialTypeEntity* type) const;
    QString UnitName(const qav::entity::jxc::XJxcOrderItemEntity* line,
                     const qav::entity::material::XMaterialEntity* material,
                     const qav::entity::material::XMaterialTypeEntity* type) const;
    void AddOrderCard(int index, qav::entity::jxc::XJxcOrderItemEntity* line);
    void ShowOpenOrderAmounts(qint64 settlement);

    // ---- state
    qav::entity::jxc::XJxcOrderEntity* order_ = nullptr; // owned while orderOwned_
    bool orderOwned_ = false;
    // The id of an order taken from the enterprise's list: a reload of that list replaces it.
    QString listedOrderId_;
    qav::entity::jxc::XJxcOrderItemEntity* pending_ = nullptr; // owned unless a line of order_
    QList<qav::entity::jxc::XJxcOrderItemEntity*> soldLabels_;  // owned
    QString defaultCustomerId_;
    QString memberId_;
    bool firstKey_ = false;
    XCashierPricing::Tiers tiers_;
    int roundOff_ = 0;
    int area_ = 0;
    int cursor_ = 0;
    QString selectionId_;
    QString highlight_ = QStringLiteral("#3498DB");
    QTimer* typingTimer_ = nullptr;
    QString receiptTemplateId_; // settings 262, 264 and 265 as read at show
    QString restockTemplateId_;
    QString labelTemplateId_;
    std::unique_ptr<qav::entity::print::XPrintTemplateEntity> receiptTemplate_; // built when first printed
    std::unique_ptr<qav::entity::print::XPrintTemplateEntity> restockTemplate_;
    std::unique_ptr<qav::entity::print::XPrintTemplateEntity> labelTemplate_;
    // Materials listed as needing display restocking at the last check, by id.
    QSet<QString> flagged_;
    QPixmap notImage_;
    QHash<qint64, QPixmap> listPictures_; // by the source picture's cache key
    // The goods list's materials by id, at their positions in the enterprise's material list.
    QHash<QString, int> listedPositions_;
    // The material of the line editor, by id (the unit box's "pMaterial").
    QString editedMaterialId_;
    // The stock documents' load of the show, and the deletion of the records it replaced.
    XStockRecordsLoader stockLoader_;

    // ---- widgets (children of the till)
    qav::ui::custom::XStringEditWidget* filterEdit_ = nullptr;
    qav::ui::custom::XEnhanceImageListWidget* goodsList_ = nullptr;
    QLabel* replenishLabel_ = nullptr;
    QScrollArea* cardsArea_ = nullptr;
    QWidget* cardsWidget_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    QLabel* kindsLabel_ = nullptr;
    QLabel* settlementLabel_ = nullptr;
    QLabel* receivableLabel_ = nullptr;
    QLabel* receivedLabel_ = nullptr;
    QLabel* memberLabel_ = nullptr;
    QLabel* remarkLabel_ = nullptr;
    QLabel* settledLabel_ = nullptr;
    QLabel* printerLabel_ = nullptr;
    qav::ui::custom::XStringEditWidget* phoneEdit_ = nullptr;
    qav::ui::custom::XStringEditWidget* tenderedEdit_ = nullptr;
    QWidget* editor_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* itemRemarkLabel_ = nullptr;
    QLabel* priceLabel_ = nullptr;
    QLabel* barcodeLabel_ = nullptr;
    QLabel* paramLabel_ = nullptr;
    QPushButton* setButton_ = nullptr;
    qav::ui::custom::XStringEditWidget* quantityEdit_ = nullptr;
    qav::ui::custom::XComboBoxWidget* unitBox_ = nullptr;
    qav::ui::custom::XStringEditWidget* priceEdit_ = nullptr;
    qav::ui::custom::XStringEditWidget* subtotalEdit_ = nullptr;
    qav::ui::custom::XStringEditWidget* remarkEdit_ = nullptr;
    QLabel* storageLabel_ = nullptr;
    QWidget* marker_ = nullptr;
    QLabel* filterMarker_ = nullptr;
    QLabel* phoneMarker_ = nullptr;
    QLabel* tenderedMarker_ = nullptr;
    QLabel* quantityMarker_ = nullptr;
    QLabel* unitMarker_ = nullptr;
    QLabel* priceMarker_ = nullptr;
    QLabel* subtotalMarker_ = nullptr;
    QLabel* remarkMarker_ = nullptr;
};

} // namespace qav::ui::view
