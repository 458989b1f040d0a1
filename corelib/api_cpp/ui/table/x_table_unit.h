// One cell of a paged table and the cell display styles.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace qav::ui::custom {

class XTableRow;

// How the table shows a cell.
enum XTableUnitStyle : qint32
{
    XTUS_Normal = 0,        // by the value's type
    XTUS_EditColorBlock = 1, // one colour editor per editable block
    XTUS_ColorBlock = 2,    // rounded colour badges, title to colour
    XTUS_Enum = 3,          // enumeration: combo box, multi-select box or label
    XTUS_Image = 4,         // a picture, or up to three of a list of paths
    XTUS_Button = 5,        // push buttons
    XTUS_SelectBtn = 6,     // text with a "..." button that asks the owner
    XTUS_Progress = 7       // progress bar 0..100
};

// A cell: its value, style and editability, the enumeration and colour data of the styles that use
// them, a note shown when the mouse is over the row, decimals and alignment.
class QAV_CORE_API XTableUnit
{
public:
    // A block of an editable colour-block cell; the id comes back with a colour change.
    struct XTU_EditColorBlock
    {
        QString id;
        QString text;
        QColor color;
    };

    XTableUnit();
    XTableUnit(XTableUnitStyle style, const QVariant& value, bool isEdit);
    XTableUnit(const QVariant& value, bool isEdit);
    XTableUnit(const QVariant& value, const QMap<QVariant, QString>& enumParam, bool isEdit, bool isEnumMult);
    explicit XTableUnit(const QMap<QString, QString>& blockTitleColorMap);
    // A progress cell: part / total as a whole percentage, 0 for a total that is 0 or negative.
    XTableUnit(double total, double part, const QString& title);
    XTableUnit(const XTableUnit&) = default;
    XTableUnit& operator=(const XTableUnit&) = default;
    virtual ~XTableUnit();

    // A new badge cell with one title and colour; the caller owns it.
    static XTableUnit* GetBlock(const QString& title, const QString& color);
    // A new badge cell whose blocks (title, colour) show in the given order, not in the order of
    // their titles; a repeated title keeps its first place and its last colour. The caller owns it.
    static XTableUnit* GetBlocks(const QList<QPair<QString, QString>>& titleColors);

    XTableUnitStyle GetStyle() const { return style_; }
    void SetStyle(XTableUnitStyle style) { style_ = style; }
    XTableRow* GetRow() const { return row_; }
    XTableUnit& SetRow(XTableRow* row)
    {
        row_ = row;
        return *this;
    }
    // The widget that shows the cell (or carries its value). A table may leave a cell without a
    // widget until it is asked for one (see SetWidgetBuilder): the first call then builds it.
    QObject* GetWidget() const;
    XTableUnit& SetWidget(QObject* widget)
    {
        widget_ = widget;
        builder_.make = nullptr;
        return *this;
    }
    // The widget when it is built, never building one.
    QObject* GetBuiltWidget() const { return widget_; }
    // Lets the first GetWidget() build the cell's widget with `build`, which returns it (and may set
    // it itself). A copy of the unit gets no builder: it would build into the original's cell.
    void SetWidgetBuilder(std::function<QObject*()> build)
    {
        widget_ = nullptr;
        builder_.make = std::move(build);
    }
    bool GetHasWidgetBuilder() const { return static_cast<bool>(builder_.make); }
    QVariant GetValue() const { return value_; }
    void SetValue(const QVariant& value) { value_ = value; }
    bool GetIsEdit() const { return isEdit_; }
    void SetIsEdit(bool value) { isEdit_ = value; }
    bool GetIsEnumMult() const { return isEnumMult_; }
    void SetIsEnumMult(bool value) { isEnumMult_ = value; }
    const QMap<QVariant, QString>& GetEnumParam() const { return enumParam_; }
    void SetEnumParam(const QMap<QVariant, QString>& map) { enumParam_ = map; }
    void AppendEnumParam(const QVariant& key, const QString& text) { enumParam_.insert(key, text); }
    const qav::core::XInfo& GetInfo() const { return info_; }
    void SetInfo(const qav::core::XInfo& info) { info_ = info; }
    int GetDecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int value) { decimalPlaces_ = value; }
    bool GetIsInputPrompt() const { return isInputPrompt_; }
    void SetIsInputPrompt(bool value) { isInputPrompt_ = value; }
    Qt::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment value) { alignment_ = value; }
    const QMap<QString, QString>& GetBlockTitleColorMap() const { return blockTitleColorMap_; }
    XTableUnit& SetBlockTitleColorMap(const QMap<QString, QString>& map);
    // The block titles in the order the cell shows them.
    QStringList GetBlockTitles() const { return blockOrder_.isEmpty() ? QStringList(blockTitleColorMap_.keys()) : blockOrder_; }
    const QVector<XTU_EditColorBlock>& GetEditColorBlockVector() const { return editColorBlockVector_; }
    XTableUnit& AppendEditColorBlock(const QString& id, const QString& text, const QColor& color);
    int GetColIndex() const { return colIndex_; }
    void SetColIndex(int index) { colIndex_ = index; }
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    const QMap<QString, QVariant>& GetParamMap() const { return paramMap_; }
    // Style 6 when true, style 0 when false.
    void SetIsSelectBtn(bool value) { style_ = value ? XTUS_SelectBtn : XTUS_Normal; }

private:
    // Copies (with the unit) as empty.
    struct XWidgetBuilder
    {
        std::function<QObject*()> make;
        XWidgetBuilder() = default;
        XWidgetBuilder(const XWidgetBuilder&) {}
        XWidgetBuilder& operator=(const XWidgetBuilder&)
        {
            make = nullptr;
            return *this;
        }
    };

    XTableUnitStyle style_ = XTUS_Normal;
    XTableRow* row_ = nullptr;
    mutable QObject* widget_ = nullptr;
    mutable XWidgetBuilder builder_;
    QVariant value_ = QString();
    bool isEdit_ = false;
    bool isEnumMult_ = false;
    QMap<QVariant, QString> enumParam_;
    qav::core::XInfo info_;
    int decimalPlaces_ = 2;
    bool isInputPrompt_ = false;
    Qt::Alignment alignment_ = Qt::AlignHCenter | Qt::AlignVCenter;
    QMap<QString, QString> blockTitleColorMap_;
    QStringList blockOrder_; // empty: the map's order
    QVector<XTU_EditColorBlock> editColorBlockVector_;
    int colIndex_ = -1;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
