// One extend function above a paged table: an extra button or a drop-down list.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::ui::custom {

// A button (type 0) or a labelled drop-down list of text-to-value entries (type 1).
class QAV_CORE_API XTableExtfun
{
public:
    enum XTE_Type : qint32
    {
        XTE_Button = 0,
        XTE_ComboBox = 1
    };

    explicit XTableExtfun(const QString& title);
    XTableExtfun(const QString& title, const QMap<QString, QVariant>& enumParam, const QVariant& value);
    XTableExtfun(const XTableExtfun&) = default;
    XTableExtfun& operator=(const XTableExtfun&) = default;
    virtual ~XTableExtfun();

    XTE_Type GetType() const { return type_; }
    const QString& GetTitle() const { return title_; }
    const QMap<QString, QVariant>& GetEnumParamMap() const { return enumParam_; }
    const QVariant& GetEnumValue() const { return value_; }
    XTableExtfun& SetEnumValue(const QVariant& value)
    {
        value_ = value;
        return *this;
    }

private:
    XTE_Type type_;
    QString title_;
    QMap<QString, QVariant> enumParam_;
    QVariant value_;
};

} // namespace qav::ui::custom
