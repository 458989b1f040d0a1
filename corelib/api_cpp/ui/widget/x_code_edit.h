// Plain-text editor of window-type scripts.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace qav::ui::custom {

class XCodeLineNumberArea;
class XTextLengthLimit;

// Line numbers, a highlight of the current line and of every occurrence of the word under the
// caret, tab indentation of selected lines, automatic indentation after Return, find and replace
// by key and a maximum length. TextUserEdited follows every key; TextEdited follows a focus loss
// after a change.
class QAV_CORE_API XCodeEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    XCodeEdit(QWidget* parent, const QString& text, const QString& propertyName, int minLength, int maxLength);
    // An empty editor without property name and without length limit.
    explicit XCodeEdit(QWidget* parent = nullptr);
    ~XCodeEdit() override;

    // Moves the caret to the next hit of the key (to the first for a new key) and colours all hits.
    void FindKey(const QString& key);
    // Replaces the current hit of the key and moves on to the next one.
    void ReplaceKey(const QString& key, const QString& replacement);
    // Sets the text without a later TextEdited.
    void SetTextNotSendEdited(const QString& text);

    QString GetPropertyName() const { return propertyName_; }
    int GetMinLength() const { return minLength_; }
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetLineNumberAreaWidth() const;
    void LineNumberAreaPaintEvent(QPaintEvent* event);
    XCodeLineNumberArea* GetLineNumberArea() const { return lineNumberArea_; }
    // The word that the caret stands in (letters, "." and "_").
    QString GetWordAtCaret() const;

signals:
    void TextEdited(const QVariant& text);
    void TextUserEdited(const QVariant& text);
    void SendEsc();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A paste or drop takes only the characters that fit, before they reach the document.
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;

    void FindRowByKey(const QString& key, const QColor& color, QList<QTextEdit::ExtraSelection>& list);
    // The hits of the key in the lines first to last (block numbers, inclusive).
    void FindRowByKeyInLines(const QString& key, const QColor& color, QList<QTextEdit::ExtraSelection>& list,
                             int first, int last);

private slots:
    void UpdateLineNumberAreaWidth(int blockCount);
    void HighlightCurrentLine();
    void UpdateLineNumberArea(const QRect& rect, int dy);
    void OnTextChanged();

private:
    // The current line and the lines around the screen that hold the word at the caret. Lines far
    // off screen are coloured when they scroll into view, so a caret move in a long script costs
    // the lines on screen, not the whole document.
    void HighlightWordAtCaret();
    void OnScrolled();
    int GetLineIndentCount(QTextCursor cursor);
    void SelectedCodeIndent(bool indent);
    void SendUserEdited();

    XCodeLineNumberArea* lineNumberArea_;
    bool isModified_ = false;
    QString propertyName_;
    int maxLength_;
    int minLength_;
    QString lastFindKey_;
    int findIndex_ = 0;
    XTextLengthLimit* limit_ = nullptr;
    bool showsFindHits_ = false; // the extra selections are the hits of the last FindKey
};

} // namespace qav::ui::custom
