// A print template: the page and the items placed on it.
#pragma once
#include "api_cpp/entity/print/x_print_type.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QPageLayout>
#include <QRectF>

namespace qav::entity::print {

class XPrintWidgetEntity;

// Paper, direction and grid settings of a template page, and the items on it (owned).
class QAV_CORE_API XPrintTemplateEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(int paper_type READ GetPaperType WRITE SetPaperType)
    Q_PROPERTY(double paper_width READ GetPaperWidth WRITE SetPaperWidth)
    Q_PROPERTY(double paper_height READ GetPaperHeight WRITE SetPaperHeight)
    Q_PROPERTY(bool is_gridline READ GetIsGridline WRITE SetIsGridline)
    Q_PROPERTY(double gridline_width READ GetGridlineWidth WRITE SetGridlineWidth)
    Q_PROPERTY(bool is_move_on_gridline READ GetIsMoveOnGridline WRITE SetIsMoveOnGridline)
    Q_PROPERTY(bool is_outline READ GetIsOutline WRITE SetIsOutline)
    Q_PROPERTY(int print_direction READ GetPrintDirection WRITE SetPrintDirection)

public:
    // Paper types: 0 custom size, 1 A4, 2 A3, 3 A5.
    typedef qint32 XPTE_PaperType;

    XPrintTemplateEntity();
    XPrintTemplateEntity(const QString& enterpriseId, const QString& name);
    // Copies the columns and clones every item; the print title starts empty.
    XPrintTemplateEntity(const XPrintTemplateEntity& other);
    ~XPrintTemplateEntity() override;
    XPrintTemplateEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XPrintTemplateEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XPrintTemplateEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XPrintTemplateEntity& SetType(int value);
    Q_INVOKABLE int GetPaperType() const { return paperType_; }
    // Also sets the size of the standard paper types.
    Q_INVOKABLE XPrintTemplateEntity& SetPaperType(int value);
    Q_INVOKABLE double GetPaperWidth() const { return paperWidth_; }
    Q_INVOKABLE XPrintTemplateEntity& SetPaperWidth(double value);
    Q_INVOKABLE double GetPaperHeight() const { return paperHeight_; }
    Q_INVOKABLE XPrintTemplateEntity& SetPaperHeight(double value);
    Q_INVOKABLE bool GetIsGridline() const { return isGridline_; }
    Q_INVOKABLE XPrintTemplateEntity& SetIsGridline(bool value);
    Q_INVOKABLE double GetGridlineWidth() const { return gridlineWidth_; }
    Q_INVOKABLE XPrintTemplateEntity& SetGridlineWidth(double value);
    Q_INVOKABLE bool GetIsMoveOnGridline() const { return isMoveOnGridline_; }
    Q_INVOKABLE XPrintTemplateEntity& SetIsMoveOnGridline(bool value);
    Q_INVOKABLE bool GetIsOutline() const { return isOutline_; }
    Q_INVOKABLE XPrintTemplateEntity& SetIsOutline(bool value);
    Q_INVOKABLE int GetPrintDirection() const { return printDirection_; }
    Q_INVOKABLE XPrintTemplateEntity& SetPrintDirection(int value);

    qav::core::XPrintTemplateType GetTypeToEnum() const { return type_; }
    XPTE_PaperType GetPaperTypeToEnum() const { return paperType_; }
    QPageLayout::Orientation GetPrintDirectionToEnum() const { return QPageLayout::Orientation(printDirection_); }
    XPrintTemplateEntity& SetTypeToEnum(qav::core::XPrintTemplateType value) { return SetType(value); }
    XPrintTemplateEntity& SetPaperTypeToEnum(XPTE_PaperType value) { return SetPaperType(value); }
    XPrintTemplateEntity& SetPrintDirectionToEnum(QPageLayout::Orientation value) { return SetPrintDirection(value); }
    XPrintTemplateEntity& SetPaperSize(double width, double height);
    // A paper of its own size: paper type 0 (custom) with this width and height, so the template
    // does not name a standard paper beside a size that is not that paper's.
    XPrintTemplateEntity& SetCustomPaperSize(double width, double height);
    // The paper type the stored size is: the stored type when its standard size is the width and
    // height, else 0 (custom). A template stored as "A4" at 80 x 150 mm prints and shows 80 x 150.
    int GetShownPaperType() const;
    // Width and height of a standard paper type in portrait; an invalid size for 0 and unknown types.
    static QSizeF GetStandardPaperSize(int paperType);

    QList<XPrintWidgetEntity*>& GetItemList() { return items_; }
    const QList<XPrintWidgetEntity*>& GetItemList() const { return items_; }
    // Deletes the current items, then takes ownership of `items`.
    void SetItemList(const QList<XPrintWidgetEntity*>& items);
    // Takes ownership of `item`; a null pointer is ignored.
    void AppendItem(XPrintWidgetEntity* item);
    const QString& GetPrintTitle() const { return printTitle_; }
    void SetPrintTitle(const QString& title) { printTitle_ = title; }

    // The entity whose values a fill prints (not owned).
    void SetBaseEntity(qav::core::XBaseEntity* entity) { baseEntity_ = entity; }
    qav::core::XBaseEntity* GetBaseEntity() const { return baseEntity_; }

    // Pages of the last fill (owned); replaced by the next InitData.
    const QList<XPrintTemplateEntity*>& GetPrintPageList() const { return pages_; }
    int GetTotalPages() const { return pages_.size(); }
    // Fills the page list with copies of this template carrying the bound entity's values. Reads the
    // parameters "jxcDecimal" (double, 0.01), "enterprise" (XEnterpriseEntity*) and "isPreview" (bool).
    void InitData(qav::core::XInfo& info);

    // The page in millimetres at (0, 0); width and height swapped in landscape.
    QRectF GetRectByPaper() const;
    // Live items whose content is one of the four border keywords, in list order.
    QList<XPrintWidgetEntity*> GetBorderList() const;

    QVector<qav::core::XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const override;
    qav::core::XBaseEntity* GetSubById(const QString& id) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the template and its items in one transaction; on any failure nothing is kept.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
    int type_ = 0;
    int paperType_ = 1;
    double paperWidth_ = 210.0;
    double paperHeight_ = 297.0;
    bool isGridline_ = true;
    double gridlineWidth_ = 20.0;
    bool isMoveOnGridline_ = false;
    bool isOutline_ = false;
    int printDirection_ = 0;
    QList<XPrintWidgetEntity*> items_; // owned
    QList<XPrintTemplateEntity*> pages_; // owned
    qav::core::XBaseEntity* baseEntity_ = nullptr;
    QString printTitle_;
};

} // namespace qav::entity::print
