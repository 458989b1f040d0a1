// Pop-up list of earlier input under a typed field.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>

namespace qav::ui::custom {

// Remembers what users typed into input fields, filed by view, widget and property (at most ten
// entries each, newest first), and lists the earlier entries while the user types. The owner
// connects to itemClicked to take a value.
class QAV_CORE_API XHistoryListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit XHistoryListWidget(QWidget* parent = nullptr, const QString& viewKey = QString(),
                                const QString& widgetKey = QString(), const QString& propertyKey = QString());
    ~XHistoryListWidget() override;

    // Records a newly entered value; a value already recorded stays where it is.
    void ModifyHistory(const QString& text);
    // Counts one more pick of an earlier value.
    void ModifyUsageCount(const QString& text);
    // Lists every entry of the field.
    void SelectAllHistory();
    // Lists the entries that contain `text` (any case) and are longer than it; returns their number.
    int SelectPartHistory(const QString& text);
    // Whether the mouse pointer is over the list.
    bool isMouseInRect();
    void SetPropertyName(const QString& propertyKey) { propertyKey_ = propertyKey; }

    const QString& GetViewKey() const { return viewKey_; }
    const QString& GetWidgetKey() const { return widgetKey_; }
    const QString& GetPropertyKey() const { return propertyKey_; }

    static constexpr int MAX_ENTRIES = 10;
    // Input history of every field: {view: {widget: {property: [{"text", "usageCount"}]}}}.
    // Used on the GUI thread only; the application loads and saves it with its state files.
    static QJsonObject FILE_OBJECT;

private:
    // Whether all three levels exist, and the field's array (empty when a level is missing).
    bool ReadEntries(QJsonArray& entries) const;
    void WriteEntries(const QJsonArray& entries) const;

    QString viewKey_;
    QString widgetKey_;
    QString propertyKey_;
};

} // namespace qav::ui::custom
