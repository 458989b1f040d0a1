// The typed one-line input field of the whole user interface.
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QClipboard>
#include <QDoubleValidator>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QToolTip>

namespace qav::ui::custom {

// The pop-up becomes a tool-tip window before it gets the line edit as parent. Made a window while
// inside the line edit's window, it would be taken out of that window's whole focus chain, a walk
// over every widget of the window; a table of a thousand editable rows then takes seconds to build.
void XLineEdit::AdoptPopup(QWidget* popup)
{
    popup->setWindowFlags(Qt::ToolTip);
    popup->setParent(this, Qt::ToolTip);
}

XLineEdit::XLineEdit(QWidget* parent, const QVariant& value, const QString& propertyName,
                     const QVariant& bottom, const QVariant& top, bool isInputPrompt)
    : QLineEdit(parent), defValue_(value), propertyName_(propertyName), bottom_(bottom), top_(top)
{
    const bool bounded = bottom.isValid() && top.isValid();
    switch (value.type()) {
    case QVariant::Int:
        setText(QString::number(value.toInt()));
        if (bounded)
            setValidator(new QIntValidator(bottom.toInt(), top.toInt(), this));
        break;
    case QVariant::Double:
        setText(qav::core::XFormatTool::FormatDouble(value.toDouble(), 2));
        // Shows two decimals but accepts four.
        if (bounded)
            setValidator(new QDoubleValidator(bottom.toDouble(), top.toDouble(), 4, this));
        break;
    default:
        if (value.type() != QVariant::String)
            X_LOG_INFO << "XLineEdit在接收参数时传入了不支持的类型：" << value.type()
                       << "，正式版将使用String处理这个类型";
        setText(value.toString());
        if (top.isValid())
            setMaxLength(top.toInt());
        break;
    }
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::textEdited, this, &XLineEdit::TextEditedSlot);
    connect(this, &QLineEdit::editingFinished, this, &XLineEdit::OnEditingFinished);
    isInputPrompt_ = isInputPrompt;
    if (!isInputPrompt) {
        // The history is keyed by the view the field is built in, so the view is found now.
        viewClassName_ = qav::ui::view::XBaseView::FindViewClassName(parent);
        ownClassName_ = QString::fromLatin1(metaObject()->className());
    }
}

QListWidget* XLineEdit::GetInputPromptWidget() const
{
    if (!isInputPrompt_ || inputPromptList_)
        return inputPromptList_;
    auto* self = const_cast<XLineEdit*>(this);
    self->inputPromptList_ = new QListWidget();
    self->AdoptPopup(inputPromptList_);
    connect(inputPromptList_, &QListWidget::itemActivated, self, &XLineEdit::OnInputPromptActivated);
    connect(inputPromptList_, &QListWidget::itemSelectionChanged, self, &XLineEdit::OnInputPromptSelectChanged);
    inputPromptList_->installEventFilter(self);
    return inputPromptList_;
}

XHistoryListWidget* XLineEdit::GetHistoryListWidget() const
{
    if (isInputPrompt_ || historyList_)
        return historyList_;
    auto* self = const_cast<XLineEdit*>(this);
    self->historyList_ = new XHistoryListWidget(nullptr, viewClassName_, ownClassName_, propertyName_);
    self->AdoptPopup(historyList_);
    historyList_->hide();
    connect(historyList_, &QListWidget::itemClicked, self, &XLineEdit::InsertFromHistory);
    return historyList_;
}

XLineEdit::XLineEdit(QWidget* parent, QVariant::Type type, bool isInputPrompt)
    : XLineEdit(parent, QVariant(type), QString(), QVariant(), QVariant(), isInputPrompt)
{
}

XLineEdit::~XLineEdit() = default;

QVariant XLineEdit::GetValue() const
{
    switch (defValue_.type()) {
    case QVariant::Int:
        return text().toInt(nullptr, 10);
    case QVariant::Double:
        return text().toDouble();
    default:
        return text();
    }
}

void XLineEdit::SetValue(const QVariant& value)
{
    setText(value.toString());
}

void XLineEdit::SetPropertyName(const QString& name)
{
    propertyName_ = name;
    if (historyList_)
        historyList_->SetPropertyName(name);
}

XHistoryListWidget* XLineEdit::UsableHistory() const
{
    return echoMode() == QLineEdit::Normal ? GetHistoryListWidget() : nullptr;
}

void XLineEdit::PlacePopup(QWidget* popup)
{
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->resize(width(), 100);
    popup->show();
}

void XLineEdit::TextEditedSlot(const QString& text)
{
    isEdited_ = true;
    if (isInputPrompt_) {
        emit SendInputPrompt(text);
        // The owner fills the list through GetInputPromptWidget; one never asked for has nothing.
        if (inputPromptList_) {
            if (inputPromptList_->count() == 0)
                inputPromptList_->hide();
            else
                PlacePopup(inputPromptList_);
        }
    } else {
        XHistoryListWidget* history = UsableHistory();
        if (!history || history->SelectPartHistory(text.trimmed()) == 0) {
            if (historyList_)
                historyList_->hide();
        } else {
            PlacePopup(history);
        }
    }
    emit TextChange(GetValue());
}

void XLineEdit::OnEditingFinished()
{
    if (isEdited_) {
        isEdited_ = false;
        emit TextEdited(GetValue());
    }
    if (inputPromptList_)
        inputPromptList_->hide();
    if (!isInputPrompt_) {
        // While the pointer is over the list it stays open, so that a click on an entry arrives.
        if (XHistoryListWidget* history = UsableHistory()) {
            if (!history->isMouseInRect()) {
                history->hide();
                history->ModifyHistory(text().trimmed());
            }
        } else if (historyList_) {
            historyList_->hide();
        }
    }
    if (hasFocus())
        emit SendEnter();
}

void XLineEdit::OnInputPromptActivated(QListWidgetItem* item)
{
    if (item)
        emit SendPromptChanged(item->text());
    inputPromptList_->hide();
}

void XLineEdit::OnInputPromptSelectChanged()
{
    QListWidgetItem* item = inputPromptList_->currentItem();
    if (item && !item->toolTip().isEmpty())
        emit SendStatusInfo(item->toolTip());
}

void XLineEdit::SayIfCut(const QString& incoming, bool replacesAll)
{
    if (isReadOnly() || echoMode() != QLineEdit::Normal)
        return;
    const int limit = maxLength();
    const int kept = replacesAll ? 0 : text().size() - selectedText().size();
    if (incoming.size() <= limit - kept)
        return;
    qav::core::XInfo info(qav::core::XFormatTool::QuoteValue(incoming)
                          + qav::core::XLanguage::Tr(30008).arg(limit));
    info.SetWarning();
    if (auto* view = qav::ui::view::XBaseView::FindView(this))
        emit view->SendCommandMsg(info);
    else
        QToolTip::showText(mapToGlobal(QPoint(0, height())), info.GetInfo(), this);
}

void XLineEdit::CommitText(const QString& text)
{
    SayIfCut(text, true);
    isEdited_ = false; // committed here; the next editing finish has nothing more to report
    setText(text);
    emit TextEdited(GetValue());
    emit TextChange(GetValue());
}

void XLineEdit::InsertFromHistory(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString text = item->text();
    historyList_->ModifyUsageCount(text);
    historyList_->hide();
    CommitText(text);
}

bool XLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (inputPromptList_ && watched == inputPromptList_
        && (event->type() == QEvent::FocusOut || event->type() == QEvent::Leave)) {
        inputPromptList_->hide();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void XLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (selectAllOnPress_) {
        selectAllOnPress_ = false;
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void XLineEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!isMultEdit_ || echoMode() != QLineEdit::Normal)
        return;
    qav::ui::dialog::XTextEditDialog dialog;
    dialog.SetValue(text());
    dialog.setAutoFillBackground(true);
    if (XModalHook::Exec(&dialog) == 1) {
        setFocus(Qt::OtherFocusReason);
        CommitText(dialog.GetValue());
    }
}

void XLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        SayIfCut(QGuiApplication::clipboard()->text());
    QLineEdit::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        emit SendEsc();
        if (historyList_)
            historyList_->hide();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (inputPromptList_ && inputPromptList_->isVisible()) {
            const int count = inputPromptList_->count();
            const bool up = event->key() == Qt::Key_Up;
            for (int n = 0; n < count; ++n) {
                const int row = up ? count - 1 - n : n;
                if (!inputPromptList_->item(row)->isHidden()) {
                    inputPromptList_->setCurrentRow(row);
                    break;
                }
            }
            inputPromptList_->activateWindow();
        } else if (event->key() == Qt::Key_Down) {
            if (XHistoryListWidget* history = UsableHistory()) {
                history->SelectAllHistory();
                PlacePopup(history);
            }
        }
        break;
    default:
        break;
    }
}

void XLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection())
        SayIfCut(QGuiApplication::clipboard()->text(QClipboard::Selection));
    QLineEdit::mouseReleaseEvent(event);
}

void XLineEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasText())
        SayIfCut(event->mimeData()->text());
    QLineEdit::dropEvent(event);
}

void XLineEdit::enterEvent(QEvent* event)
{
    selectAllOnPress_ = true;
    QLineEdit::enterEvent(event);
}

} // namespace qav::ui::custom
