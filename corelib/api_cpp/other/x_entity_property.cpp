// One row of an entity's property sheet.
#include "api_cpp/other/x_entity_property.h"

namespace qav::core {

namespace {
// An int element is a language id, anything else its text.
void AppendParts(XInfo& target, const QVector<QVariant>& parts)
{
    for (const QVariant& part : parts) {
        // The stored type decides, not the content: QVariant(12) is appended as language id 12,
        // while the string "12" stays the text 12.
        if (part.userType() == QMetaType::Int)
            target.Append(XLanguageContentType(part.toInt()));
        else
            target.Append(part.toString());
    }
}
} // namespace

XEntityProperty::XEntityProperty(const QVector<QVariant>& titles, const QString& propertyName,
                                 const QVariant& value, const QVector<QVariant>& infos, bool isReadOnly,
                                 const QVariant& bottom, const QVariant& top, const QString& imagePath)
    : propertyName(propertyName), value(value), isReadOnly(isReadOnly), bottom(bottom), top(top)
{
    AppendParts(title, titles);
    AppendParts(info, infos);
    info.SetImagePath(imagePath);
    // Replaces the 480 by 480 default of XInfo, even when imagePath is empty.
    info.SetImageSize(300, 300);
}

// Builds a read-only row without property name or image. Its bottom and top hold null strings, so
// QVariant::isValid() is true for them, unlike in a default-constructed row, where both are
// invalid.
XEntityProperty::XEntityProperty(const QVector<QVariant>& titles, const QVariant& value,
                                 const QVector<QVariant>& infos)
    : XEntityProperty(titles, QString(), value, infos, true, QVariant(QString()), QVariant(QString()), QString())
{
}

XEntityProperty::XEntityProperty(const QVector<QVariant>& titles, const QVariant& value)
    : XEntityProperty(titles, value, QVector<QVariant>())
{
}

} // namespace qav::core
