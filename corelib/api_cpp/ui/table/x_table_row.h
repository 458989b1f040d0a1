// One row of a paged table: the entities it stands for and the cells it owns.
#pragma once
#include "api_cpp/ui/table/x_table_head.h"
#include <QList>
#include <QVector>
#include <functional>

class QPushButton;
class QWidget;

namespace qav::ui::custom {

class XTableUnit;
class XTableRowExtendFrame;

// A row owns its cells and its expand frame and deletes them; it is handed around by pointer and
// cannot be copied (a copy would delete the same cells twice).
class QAV_CORE_API XTableRow : public XTableHead
{
public:
    XTableRow();
    XTableRow(const QString& entityId, const QString& msg, const QString& num);
    XTableRow(const QString& entityId, const QString& num);
    XTableRow(const QString& entityId, const QString& msg, int num);
    XTableRow(const QString& entityId, int num);
    explicit XTableRow(const QString& msg);
    explicit XTableRow(int num);
    XTableRow(const XTableRow&) = delete;
    XTableRow& operator=(const XTableRow&) = delete;
    ~XTableRow() override;

    const QString& GetNum() const { return num_; }
    void SetNum(const QString& num) { num_ = num; }
    void SetNum(int num) { num_ = QString::number(num); }

    // A cell of style 0 with the value, read-only.
    XTableRow& AppendUnit(const QVariant& value);
    // Takes ownership; the cell's column is the number of cells before it. A null cell is ignored.
    XTableRow& AppendUnit(XTableUnit* unit);
    QList<XTableUnit*>& GetUnitList() { return unitList_; }
    int GetUnitSize() const { return unitList_.size(); }

    const QVector<QString>& GetEntityIdVector() const { return entityIdVector_; }
    void SetEntityIdVector(const QVector<QString>& ids) { entityIdVector_ = ids; }
    void AppendEntityId(const QString& id) { entityIdVector_.append(id); }
    void SetEntityId(const QString& id) { entityIdVector_ = {id}; }
    // The first id, or the null marker "Null|*&Null" when the row has none.
    QString GetEntityId() const;
    bool GetIsMultEntity() const { return entityIdVector_.size() > 1; }

    const QList<QString>& GetIgnoreBtnNameList() const { return ignoreBtnNameList_; }
    void SetIgnoreBtnNameList(const QList<QString>& names) { ignoreBtnNameList_ = names; }
    bool GetIsIgnoreDelBtn() const { return isIgnoreDelBtn_; }
    void SetIsIgnoreDelBtn(bool value) { isIgnoreDelBtn_ = value; }
    // The row's own widgets: expand button, expand panel and operation cell. A table may leave a
    // row without its widgets until one of them is asked for (see SetWidgetBuilder): the first call
    // then builds them.
    QPushButton* GetExtendBtn() const;
    void SetExtendBtn(QPushButton* button) { extendBtn_ = button; }
    XTableRowExtendFrame* GetExtendFrame() const;
    // Deletes the frame held before and keeps the new one.
    XTableRow& SetExtendFrame(XTableRowExtendFrame* frame);
    // Gives the frame up to the caller (the row then holds none).
    XTableRowExtendFrame* TakeExtendFrame();
    QWidget* GetOperationBtnParentWidget() const;
    void SetOperationBtnParentWidget(QWidget* widget) { operationBtnParentWidget_ = widget; }
    // The widgets as they are, never building them.
    QPushButton* GetBuiltExtendBtn() const { return extendBtn_; }
    XTableRowExtendFrame* GetBuiltExtendFrame() const { return extendFrame_; }
    QWidget* GetBuiltOperationBtnParentWidget() const { return operationBtnParentWidget_; }
    // Lets the first call for one of the row's widgets (or TakeExtendFrame) build them with `build`,
    // which sets them; an empty function drops the builder.
    void SetWidgetBuilder(std::function<void()> build) { builder_ = std::move(build); }
    bool GetHasWidgetBuilder() const { return static_cast<bool>(builder_); }
    bool GetIsSelected() const { return isSelected_; }
    void SetIsSelected(bool value) { isSelected_ = value; }

private:
    // Runs the widget builder once, if there is one.
    void Build() const;

    QString num_;
    QList<XTableUnit*> unitList_;
    QVector<QString> entityIdVector_;
    QList<QString> ignoreBtnNameList_;
    bool isIgnoreDelBtn_ = false;
    QPushButton* extendBtn_ = nullptr;
    XTableRowExtendFrame* extendFrame_ = nullptr;
    mutable std::function<void()> builder_;
    QWidget* operationBtnParentWidget_ = nullptr;
    bool isSelected_ = false;
};

} // namespace qav::ui::custom
