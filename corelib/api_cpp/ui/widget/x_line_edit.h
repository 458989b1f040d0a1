// The typed one-line input field of the whole user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QLineEdit>
#include <QMap>
#include <QVariant>

class QListWidget;
class QListWidgetItem;

namespace qav::core {
class XInfo;
}

namespace qav::ui::custom {

class XHistoryListWidget;

// Edits an int, a double or a text, by the type of the value it is built with: validator and
// length limit from the range, values out of its signals in that type. Under it either an input
// prompt list that the owner fills while the user types, or the history of this field's earlier
// entries. A double-click opens the multi-line text dialog.
// A number field with a range takes a text only through its one check (GetRefusal), whichever way
// it comes in: typed, pasted, dropped, from the text dialog or from the history. A refused text is
// said with the field's range and is neither kept nor sent.
// A text field holds one line: whichever way an edit comes in, it is sent, and shown, as
// OneLineText makes it (a name pasted from a spreadsheet cell brings a line break); a field with a
// bottom refuses a text that only white space made (it is left empty so).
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
    // Why `text` is no value of this field (not of its type, or outside its range), empty when it is
    // one. A number field with a range checks its number; a text field with a bottom of at least 1
    // refuses a text that is not empty but whose one line is, and is otherwise cut at its length
    // limit.
    QString GetRefusal(const QString& text) const;
    // Whether `value`, given whole (by the text dialog, the history, or the owner, for a size typed
    // into a picture's dimension box that the field shows), passes the field's check; when not,
    // the refusal is said as for a typed text, and the field and its owner keep their value.
    bool Accepts(const QVariant& value);

    // A real field keeps what is typed only up to the 15 significant digits a double holds
    // (std::numeric_limits<double>::digits10): no real field takes a larger magnitude, whatever its
    // limits say, and one without a bottom or top limit takes this range.
    static constexpr double EXACT_LIMIT = 999999999999999.0;
    static double LowerLimit(const QVariant& bottom);
    static double UpperLimit(const QVariant& top);
    // The one check of a typed number: why `text` is no `type` (QVariant::Int or Double) between
    // `bottom` and `top` (an invalid limit leaves that side open), empty when it is one. The fields
    // and the table cells test their numbers by it.
    static QString NumberRefusal(const QString& text, int type, const QVariant& bottom, const QVariant& top);
    // The one check of a text's length: why a text of `length` characters lies outside
    // bottom..top (an invalid limit leaves that side open), empty when inside. The table's text
    // cells and the workbook imports of text fields test their texts by it.
    static QString LengthRefusal(int length, const QVariant& bottom, const QVariant& top);
    // Why a real number lies outside bottom..top (capped at the exact limit), empty when inside.
    static QString RangeRefusal(double value, const QVariant& bottom, const QVariant& top);
    // The text a one-line field takes: without the white space around it, where a cell copied from
    // a spreadsheet brings its line break, and with a blank for each line break, tab or other
    // control character inside it. Every text field of this class, the table's cells, the image
    // list's captions and the workbook imports take their edits through it, so that no stored
    // name, code or formula holds a line break or a character no cell can show.
    static QString OneLineText(const QString& text);
    // A refused value as it is said: "<title>：<reason>", the reason alone without a title.
    static QString RefusalText(const QString& title, const QString& reason);
    // The reason for a value outside its range: "超出范围->low~high".
    static QString OutOfRangeReason(const QString& low, const QString& high);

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
    void focusInEvent(QFocusEvent* event) override;

private:
    // The history list when this field may use it now (it exists and the echo mode is Normal).
    XHistoryListWidget* UsableHistory() const;
    void PlacePopup(QWidget* popup);
    bool IsNumberField() const;
    // The text an edit of this field commits: a shown text field's one line (OneLineText).
    QString TakenText(const QString& text) const;
    // Shows the text the finished edit took.
    void ShowTaken();
    void AdoptPopup(QWidget* popup);
    void CommitText(const QString& text);
    // Says once, in the view's command dock (or a tool tip outside a view), that `incoming`, put in
    // place of the selection (or of the whole text), is cut at the length limit.
    void SayIfCut(const QString& incoming, bool replacesAll = false);
    // Says the refusal of the text that `incoming`, put in place of the selection, would make, when
    // the keys filter drops it whole (a paste of "abc" into a number field).
    void SayIfDropped(const QString& incoming);
    // Says why `text` is refused, named by the field's caption in its form (or by the text itself).
    void SayRefusal(const QString& text, const QString& reason);
    // In the view's command dock, or in a tool tip at the field outside a view.
    void Say(const qav::core::XInfo& info);
    QString Caption() const;

    bool isEdited_ = false;
    // The text an edit started from: what a refused edit goes back to.
    QString editStart_;
    // The refusal said last in this edit, so that keystrokes repeat no word.
    QString lastSaid_;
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
