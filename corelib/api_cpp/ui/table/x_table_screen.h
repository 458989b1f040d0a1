// One filter field ("screen") above a paged table.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::ui::custom {

// A filter on one query property: its editor follows the value type (or the enumeration, or a select
// button), and the paged table turns its value into a query condition when it is added to the query.
class QAV_CORE_API XTableScreen
{
public:
    XTableScreen(const QString& title, const QString& propertyName, const QMap<int, QString>& enumParam,
                 bool isAddQueryObject);
    XTableScreen(const QString& title, const QString& propertyName, QVariant::Type type,
                 const QMap<QVariant, QString>& enumParam, bool isAddQueryObject);
    XTableScreen(const QString& title, const QString& propertyName, QVariant::Type type, bool isAddQueryObject);
    XTableScreen(const XTableScreen&) = default;
    XTableScreen& operator=(const XTableScreen&) = default;
    virtual ~XTableScreen();

    QString GetTitle() const { return title_; }
    QString GetPropertyName() const { return propertyName_; }
    QVariant::Type GetPropertyType() const { return type_; }
    const QMap<QVariant, QString>& GetEnumParamMap() const { return enumParam_; }
    const QVariant& GetValue() const { return value_; }
    void SetValue(const QVariant& value) { value_ = value; }
    bool GetIsSelectBtn() const { return isSelectBtn_; }
    void SetIsSelectBtn(bool value) { isSelectBtn_ = value; }
    bool GetIsAddQueryObject() const { return isAddQueryObject_; }
    void SetIsAddQueryObject(bool value) { isAddQueryObject_ = value; }

private:
    QString title_;
    QString propertyName_;
    QVariant::Type type_;
    QMap<QVariant, QString> enumParam_;
    QVariant value_;
    bool isSelectBtn_ = false;
    bool isAddQueryObject_;
};

} // namespace qav::ui::custom
