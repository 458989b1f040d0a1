// Pop-up list of earlier input under a typed field.
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include <QCursor>

namespace qav::ui::custom {

QJsonObject XHistoryListWidget::FILE_OBJECT;

namespace {
const QString TEXT_KEY = QStringLiteral("text");
const QString COUNT_KEY = QStringLiteral("usageCount");
} // namespace

XHistoryListWidget::XHistoryListWidget(QWidget* parent, const QString& viewKey, const QString& widgetKey,
                                       const QString& propertyKey)
    : QListWidget(parent), viewKey_(viewKey), widgetKey_(widgetKey), propertyKey_(propertyKey)
{
    setMouseTracking(true);
}

XHistoryListWidget::~XHistoryListWidget() = default;

bool XHistoryListWidget::ReadEntries(QJsonArray& entries) const
{
    entries = QJsonArray();
    const QJsonValue view = FILE_OBJECT.value(viewKey_);
    if (!view.isObject())
        return false;
    const QJsonValue widget = view.toObject().value(widgetKey_);
    if (!widget.isObject())
        return false;
    const QJsonValue property = widget.toObject().value(propertyKey_);
    if (!property.isArray())
        return false;
    entries = property.toArray();
    return true;
}

void XHistoryListWidget::WriteEntries(const QJsonArray& entries) const
{
    QJsonObject view = FILE_OBJECT.value(viewKey_).toObject();
    QJsonObject widget = view.value(widgetKey_).toObject();
    widget.insert(propertyKey_, entries);
    view.insert(widgetKey_, widget);
    FILE_OBJECT.insert(viewKey_, view);
}

void XHistoryListWidget::ModifyHistory(const QString& text)
{
    if (text.isEmpty())
        return;
    QJsonArray entries;
    ReadEntries(entries);
    for (const QJsonValue& entry : entries) {
        if (entry.toObject().value(TEXT_KEY).toString() == text)
            return;
    }
    // A full list gives up its least used entry; of equals the front-most (most recent) goes.
    while (entries.size() >= MAX_ENTRIES) {
        int least = 0;
        for (int i = 1; i < entries.size(); ++i) {
            if (entries.at(i).toObject().value(COUNT_KEY).toDouble() < entries.at(least).toObject().value(COUNT_KEY).toDouble())
                least = i;
        }
        entries.removeAt(least);
    }
    QJsonObject entry;
    entry.insert(TEXT_KEY, text);
    entry.insert(COUNT_KEY, 0);
    entries.prepend(entry);
    WriteEntries(entries);
}

void XHistoryListWidget::ModifyUsageCount(const QString& text)
{
    QJsonArray entries;
    ReadEntries(entries);
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        if (entry.value(TEXT_KEY).toString() == text) {
            entry.insert(COUNT_KEY, entry.value(COUNT_KEY).toInt() + 1);
            entries.replace(i, entry);
            break;
        }
    }
    WriteEntries(entries);
}

void XHistoryListWidget::SelectAllHistory()
{
    QJsonArray entries;
    if (!ReadEntries(entries))
        return;
    clear();
    for (const QJsonValue& entry : entries)
        addItem(entry.toObject().value(TEXT_KEY).toString());
}

int XHistoryListWidget::SelectPartHistory(const QString& text)
{
    clear();
    QJsonArray entries;
    if (!ReadEntries(entries))
        return 0;
    for (const QJsonValue& entry : entries) {
        const QString value = entry.toObject().value(TEXT_KEY).toString();
        if (value.length() > text.length() && value.contains(text, Qt::CaseInsensitive))
            addItem(value);
    }
    return count();
}

bool XHistoryListWidget::isMouseInRect()
{
    // A hidden list cannot be clicked, wherever the pointer is.
    return isVisible() && childrenRect().contains(mapFromGlobal(QCursor::pos()));
}

} // namespace qav::ui::custom
