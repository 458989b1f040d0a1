// One row of an entity's property sheet.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_map.h"
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// Caption, value, editor hints and tool tip of one editable (or shown) property of an entity; the
// property dock turns each row into a line of its table, sorted by `sort`.
struct QAV_CORE_API XEntityProperty
{
    XEntityProperty() = default;
    XEntityProperty(const QVector<QVariant>& titles, const QString& propertyName, const QVariant& value,
                    const QVector<QVariant>& infos, bool isReadOnly, const QVariant& bottom,
                    const QVariant& top, const QString& imagePath);
    XEntityProperty(const QVector<QVariant>& titles, const QVariant& value, const QVector<QVariant>& infos);
    XEntityProperty(const QVector<QVariant>& titles, const QVariant& value);

    XInfo title;
    QString propertyName;
    QVariant value;
    XMap<QVariant, QVariant> enumParams; // stored value -> display (language id or text), in order
    bool isEnumTextOnly = false;
    XInfo info;
    bool isReadOnly = false;
    QVariant bottom;
    QVariant top;
    bool isEnum = false;
    bool isEnumMult = false;
    bool isValueTextId = false; // the value is a language text id; the property dock shows its text
    bool isTitle = false;
    QMap<QString, QVariant> params;
    int sort = -1;
};

} // namespace qav::core
