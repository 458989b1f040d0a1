// One column of a paged table.
#pragma once
#include "api_cpp/ui/table/x_table_head.h"

namespace qav::ui::custom {

// A column: caption, entity property, limits, width ratio (× 100 pixels), and whether it sorts by a
// caption click or shows its cells in the row's expand frame instead of a grid column. A money column
// shows an amount as text: its limits bound the amount typed, not the length of the text.
class QAV_CORE_API XTableColumn : public XTableHead
{
public:
    explicit XTableColumn(const QString& name);
    XTableColumn(const QString& name, const QString& propertyName);
    XTableColumn(const QString& name, const QString& propertyName, const QVariant& bottom, const QVariant& top);
    XTableColumn(const QString& name, const QString& propertyName, double ratio);
    XTableColumn(const QString& name, const QString& propertyName, double ratio, const QVariant& bottom,
                 const QVariant& top);
    XTableColumn(const QString& name, const QString& propertyName, double ratio, const QVariant& bottom,
                 const QVariant& top, bool isExtendWin);
    XTableColumn(const QString& name, const QString& propertyName, bool isExtendWin);
    XTableColumn(const QString& name, double ratio);
    XTableColumn(const QString& name, double ratio, bool isExtendWin);
    XTableColumn(const XTableColumn&) = default;
    XTableColumn& operator=(const XTableColumn&) = default;
    ~XTableColumn() override;

    double GetRatio() const { return ratio_; }
    void SetRatio(double ratio) { ratio_ = ratio; }
    bool GetIsExtendWin() const { return isExtendWin_; }
    void SetIsExtendWin(bool value) { isExtendWin_ = value; }
    bool GetIsSort() const { return isSort_; }
    XTableColumn& SetIsSort(bool value)
    {
        isSort_ = value;
        return *this;
    }
    bool GetIsMoney() const { return isMoney_; }
    XTableColumn& SetIsMoney(bool value)
    {
        isMoney_ = value;
        return *this;
    }

private:
    double ratio_ = 1.0;
    bool isExtendWin_ = false;
    bool isSort_ = false;
    bool isMoney_ = false;
};

} // namespace qav::ui::custom
