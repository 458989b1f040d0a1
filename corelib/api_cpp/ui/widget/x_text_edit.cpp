// Multi-line input field with a length limit and the field's input history.
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "api_cpp/ui/widget/x_text_length_limit.h"
#include <QKeyEvent>
#include <QMimeData>
#include <memory>
#include <limits>

namespace qav::ui::custom {

XTextEdit::XTextEdit(QWidget* parent, const QString& text, const QString& propertyName, int minLength,
                     int maxLength)
    : QTextEdit(parent)
    , initialText_(text)
    , propertyName_(propertyName)
    , maxLength_(maxLength)
    , minLength_(minLength)
    , lastReportedText_(text)
{
    viewClassName_ = qav::ui::view::XBaseView::FindViewClassName(parent);
    ownClassName_ = QString::fromLatin1(metaObject()->className());
    setAcceptRichText(false); // pastes arrive as plain text too
    setPlainText(text);
    limit_ = new XTextLengthLimit(document(), this);
    connect(this, &QTextEdit::textChanged, this, &XTextEdit::OnTextChanged);
    historyList_ = new XHistoryListWidget(this, viewClassName_, ownClassName_, propertyName_);
    historyList_->setWindowFlags(Qt::ToolTip);
    historyList_->hide();
    connect(historyList_, &QListWidget::itemClicked, this, &XTextEdit::InsertFromHistory);
}

XTextEdit::XTextEdit(QWidget* parent)
    : XTextEdit(parent, QString(), QString(), 0, std::numeric_limits<int>::max())
{
}

XTextEdit::~XTextEdit() = default;

void XTextEdit::SetTextNotSendEdited(const QString& text)
{
    setPlainText(text);
    historyList_->hide();
}

void XTextEdit::PlaceHistory()
{
    historyList_->move(mapToGlobal(QPoint(0, height())));
    historyList_->resize(width(), 100);
    historyList_->show();
}

void XTextEdit::OnTextChanged()
{
    if (limit_->IsCutting())
        return; // the cut's own change; the outer run reports the result once
    QTextCursor caret;
    if (limit_->Enforce(maxLength_, caret))
        setTextCursor(caret);
    const QString text = toPlainText();
    if (historyList_->SelectPartHistory(text.trimmed()) == 0)
        historyList_->hide();
    else
        PlaceHistory();
    emit TextEdited(QVariant(text));
}

void XTextEdit::keyPressEvent(QKeyEvent* event)
{
    QTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) {
        emit SendEsc();
        historyList_->hide();
    } else if (event->key() == Qt::Key_Down) {
        historyList_->SelectAllHistory();
        PlaceHistory();
    }
    const QString text = toPlainText();
    if (text != lastReportedText_) {
        lastReportedText_ = text;
        emit TextUserEdited(QVariant(text));
    }
}

void XTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    if (historyList_->isMouseInRect())
        return; // keep the list open so that a click on an entry still arrives
    historyList_->hide();
    historyList_->ModifyHistory(toPlainText().trimmed());
}

void XTextEdit::InsertFromHistory(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString text = item->text();
    setPlainText(text);
    historyList_->ModifyUsageCount(text);
    historyList_->hide();
}

void XTextEdit::insertFromMimeData(const QMimeData* source)
{
    const std::unique_ptr<QMimeData> fitted(XTextLengthLimit::FitMimeData(
        source, maxLength_, document()->characterCount() - 1, textCursor().selectedText().length()));
    QTextEdit::insertFromMimeData(fitted ? fitted.get() : source);
}

} // namespace qav::ui::custom
