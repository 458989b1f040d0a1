// Multi-line input field with a length limit and the field's input history.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QTextEdit>
#include <QVariant>

class QListWidgetItem;

namespace qav::ui::custom {

class XHistoryListWidget;
class XTextLengthLimit;

// Multi-line remarks and descriptions bound to an entity property by name. Text goes in and out
// as plain text; a change that makes it too long loses only its own excess.
class QAV_CORE_API XTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    XTextEdit(QWidget* parent, const QString& text, const QString& propertyName, int minLength, int maxLength);
    // An empty edit without property name and without length limit.
    explicit XTextEdit(QWidget* parent = nullptr);
    ~XTextEdit() override;

    const QString& GetPropertyName() const { return propertyName_; }
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetMinLength() const { return minLength_; }
    XHistoryListWidget* GetHistoryListWidget() const { return historyList_; }

    // Sets the text; TextEdited still follows, TextUserEdited never does.
    void SetTextNotSendEdited(const QString& text);

signals:
    void TextEdited(const QVariant& text);
    void TextUserEdited(const QVariant& text);
    void SendEsc();

private slots:
    void OnTextChanged();
    void InsertFromHistory(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A paste or drop takes only the characters that fit, before they reach the document.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void PlaceHistory();

    QString initialText_;
    QString propertyName_;
    int maxLength_;
    int minLength_;
    QString lastReportedText_;
    XHistoryListWidget* historyList_ = nullptr;
    XTextLengthLimit* limit_ = nullptr;
    QString viewClassName_;
    QString ownClassName_;
};

} // namespace qav::ui::custom
