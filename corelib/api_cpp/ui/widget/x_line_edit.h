// The typed one-line input field of the whole user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QLineEdit>
#include <QMap>
#include <QVariant>

class QListWidget;
class QListWidgetItem;

namespace qav::ui::custom {

class XHistoryListWidget;

// Edits an int, a double or a text, by the type of the value it is built with: validator and
// length limit from the range, values out of its signals in that type. Under it either an input
// prompt list that the owner fills while the user types, or the history of this field's earlier
// entries. A double-click opens the multi-line text dialog.
// A field whose echo mode is not Normal (passwords) keeps no history, offers none and opens no
// text dialog: secrets never reach the saved history or another window.
class QAV_CORE_API XLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    XLineEdit(QWidget* parent, const QVariant& value, const QString& propertyName, const QVariant& bottom,
              const QVariant& top, bool isInputPrompt = false);
    XLineEdit(QWidget* parent, QVariant::Type type, bool isInputPrompt = false);
    ~XLineEdit() override;

    // The text converted to the value type (a number that does not parse gives 0).
    QVariant GetValue() const;
    // Shows the value's text as it is (no rounding) and sends nothing.
    void SetValue(const QVariant& value);
    // Drops the pending commit of what the user typed: the next editing finish sends no TextEdited.
    void CancelEdit() { isEdited_ = false; }

    const QString& GetPropertyName() const { return propertyName_; }
    void SetPropertyName(const QString& name);
    const QVariant& GetDefValue() const { return defValue_; }
    const QVariant& GetBottom() const { return bottom_; }
    const QVariant& GetTop() const { return top_; }
    bool GetIsInputPrompt() const { return isInputPrompt_; }
    // The pop-up lists are made on first use: a table of many editable cells would otherwise build a
    // list widget (with its viewport and scroll bars) per cell that the user never opens.
    QListWidget* GetInputPromptWidget() const;
    XHistoryListWidget* GetHistoryListWidget() const;
    bool GetIsMultEdit() const { return isMultEdit_; }
    void SetIsMultEdit(bool value) { isMultEdit_ = value; }
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }

signals:
    void TextEdited(const QVariant& value);
    void TextChange(const QVariant& value);
    void SendEsc();
    void SendInputPrompt(const QString& text);
    void SendPromptChanged(const QString& text);
    void SendStatusInfo(const QString& toolTip);
    void SendEnter();

private slots:
    void TextEditedSlot(const QString& text);
    void OnEditingFinished();
    void OnInputPromptActivated(QListWidgetItem* item);
    void OnInputPromptSelectChanged();
    void InsertFromHistory(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    // The history list when this field may use it now (it exists and the echo mode is Normal).
    XHistoryListWidget* UsableHistory() const;
    void PlacePopup(QWidget* popup);
    void AdoptPopup(QWidget* popup);
    void CommitText(const QString& text);
    // Says once, in the view's command dock (or a tool tip outside a view), that `incoming`, put in
    // place of the selection (or of the whole text), is cut at the length limit.
    void SayIfCut(const QString& incoming, bool replacesAll = false);

    bool isEdited_ = false;
    bool isMultEdit_ = true;
    QVariant defValue_;
    QString propertyName_;
    QVariant bottom_;
    QVariant top_;
    bool selectAllOnPress_ = false;
    bool isInputPrompt_ = false;
    QListWidget* inputPromptList_ = nullptr;
    XHistoryListWidget* historyList_ = nullptr;
    QString viewClassName_;
    QString ownClassName_;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
