// Common part of a table column and a table row: caption, position, property and value limits.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::ui::custom {

// What a column and a row share: the caption, the grid position, the entity property and the limits
// of typed values (for images the width and height in pixels).
class QAV_CORE_API XTableHead
{
public:
    XTableHead() = default;
    explicit XTableHead(const QString& name);
    XTableHead(const QString& name, const QString& propertyName);
    XTableHead(const QString& name, const QString& propertyName, const QVariant& bottom, const QVariant& top);
    XTableHead(const XTableHead&) = default;
    XTableHead& operator=(const XTableHead&) = default;
    virtual ~XTableHead();

    QString GetName() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    const QString& GetPropertyName() const { return propertyName_; }
    void SetPropertyName(const QString& name) { propertyName_ = name; }
    const QVariant& GetBottom() const { return bottom_; }
    void SetBottom(const QVariant& value) { bottom_ = value; }
    const QVariant& GetTop() const { return top_; }
    void SetTop(const QVariant& value) { top_ = value; }
    const QString& GetMsg() const { return msg_; }
    void SetMsg(const QString& msg) { msg_ = msg; }
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }

private:
    QString name_;
    int index_ = -1;
    QString propertyName_;
    QVariant bottom_;
    QVariant top_;
    QString msg_;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
