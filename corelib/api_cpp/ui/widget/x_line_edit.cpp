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
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <limits>

namespace qav::ui::custom {

using qav::core::XFormatTool;
using qav::core::XLanguage;

namespace {
QString LimitText(const QVariant& limit)
{
    return limit.isValid() ? limit.toString() : QString();
}

// The keys a number field lets be typed: a sign, digits, and for a real number a point and four
// decimals. A number beyond the range (a sign below a bottom of 0 too) is let through, so that the
// field's check refuses it with the range instead of dropping the key unsaid.
QValidator* NumberKeysValidator(bool real, QObject* parent)
{
    return new QRegularExpressionValidator(
        QRegularExpression(real ? QStringLiteral("[+-]?\\d*(\\.\\d{0,4})?") : QStringLiteral("[+-]?\\d*")), parent);
}

QString CaptionOf(const QLabel* label)
{
    QString caption = label->text().trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    return caption;
}
} // namespace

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
            setValidator(NumberKeysValidator(false, this));
        break;
    case QVariant::Double:
        setText(XFormatTool::FormatDouble(value.toDouble(), 2));
        // Shows two decimals but accepts four.
        if (bounded)
            setValidator(NumberKeysValidator(true, this));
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
    editStart_ = text();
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
    editStart_ = text();
}

bool XLineEdit::IsNumberField() const
{
    return defValue_.type() == QVariant::Int || defValue_.type() == QVariant::Double;
}

QString XLineEdit::GetRefusal(const QString& text) const
{
    if (!IsNumberField()) {
        // A field with a bottom needs a text: one that its one line leaves empty (white space and
        // line breaks only) is refused, not taken as an empty text. A text emptied by the user is
        // the owner's to take.
        const bool needsText = bottom_.isValid() && bottom_.toInt() >= 1;
        const bool leftEmpty = !text.isEmpty() && TakenText(text).isEmpty();
        return needsText && leftEmpty ? LengthRefusal(0, bottom_, top_) : QString();
    }
    if (!bottom_.isValid() || !top_.isValid())
        return QString();
    return NumberRefusal(text, defValue_.type(), bottom_, top_);
}

QString XLineEdit::TakenText(const QString& text) const
{
    // A secret is taken as it was typed: a blank in it is part of it.
    if (IsNumberField() || echoMode() != QLineEdit::Normal)
        return text;
    return OneLineText(text);
}

void XLineEdit::ShowTaken()
{
    const QString taken = TakenText(text());
    if (taken != text())
        setText(taken);
}

bool XLineEdit::Accepts(const QVariant& value)
{
    lastSaid_.clear();
    const QString text = value.toString();
    const QString why = GetRefusal(text);
    if (why.isEmpty())
        return true;
    SayRefusal(text, why);
    return false;
}

double XLineEdit::LowerLimit(const QVariant& bottom)
{
    return bottom.isValid() ? qMax(bottom.toDouble(), -EXACT_LIMIT) : -EXACT_LIMIT;
}

double XLineEdit::UpperLimit(const QVariant& top)
{
    return top.isValid() ? qMin(top.toDouble(), EXACT_LIMIT) : EXACT_LIMIT;
}

QString XLineEdit::NumberRefusal(const QString& typed, int type, const QVariant& bottom, const QVariant& top)
{
    const QString text = typed.trimmed();
    bool ok = false;
    if (type == QVariant::Int) {
        const int n = text.toInt(&ok);
        // A whole number too large for an int lies outside the range (an int's without limits).
        if (!ok && QRegularExpression(QStringLiteral("\\A[+-]?\\d+\\z")).match(text).hasMatch())
            return OutOfRangeReason(
                bottom.isValid() ? LimitText(bottom) : QString::number(std::numeric_limits<int>::min()),
                top.isValid() ? LimitText(top) : QString::number(std::numeric_limits<int>::max()));
        if (!ok)
            return XLanguage::Tr(10155);
        if ((bottom.isValid() && n < bottom.toInt()) || (top.isValid() && top.toInt() < n))
            return OutOfRangeReason(LimitText(bottom), LimitText(top));
        return QString();
    }
    if (type == QVariant::Double) {
        const double d = text.toDouble(&ok);
        if (!ok || std::isnan(d))
            return XLanguage::Tr(10154);
        return RangeRefusal(d, bottom, top);
    }
    return QString();
}

QString XLineEdit::LengthRefusal(int length, const QVariant& bottom, const QVariant& top)
{
    if ((bottom.isValid() && length < bottom.toInt()) || (top.isValid() && top.toInt() < length))
        return OutOfRangeReason(LimitText(bottom), LimitText(top));
    return QString();
}

QString XLineEdit::RangeRefusal(double value, const QVariant& bottom, const QVariant& top)
{
    const double minimum = LowerLimit(bottom);
    const double maximum = UpperLimit(top);
    if (minimum <= value && value <= maximum)
        return QString();
    return OutOfRangeReason(XFormatTool::FormatDouble(minimum, 2), XFormatTool::FormatDouble(maximum, 2));
}

QString XLineEdit::OneLineText(const QString& text)
{
    // Lines pasted together (a column of spreadsheet cells) become one, a blank between each two;
    // a tab or any other control character (C0, DEL, C1) is such a break too: a cell cannot show
    // it, and a stored name with one is not the name the user sees.
    static const QRegularExpression breaks(
        QStringLiteral("\\s*[\\x{0}-\\x{1f}\\x{7f}-\\x{9f}\\x{2028}\\x{2029}]+\\s*"));
    QString line = text;
    return line.replace(breaks, QStringLiteral(" ")).trimmed();
}

QString XLineEdit::RefusalText(const QString& title, const QString& reason)
{
    return title.isEmpty() ? reason : title + QStringLiteral("：") + reason;
}

QString XLineEdit::OutOfRangeReason(const QString& low, const QString& high)
{
    return XLanguage::Tr(785) + QStringLiteral("->") + low + QStringLiteral("~") + high;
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
        lastSaid_.clear();
        const QString why = GetRefusal(text());
        if (!why.isEmpty()) {
            // Keystrokes on the way to the refused text were not sent: the field shows again what
            // the edit started from, and the refused text goes into no history.
            SayRefusal(text(), why);
            setText(editStart_);
            if (historyList_)
                historyList_->hide();
            if (inputPromptList_)
                inputPromptList_->hide();
            return;
        }
        ShowTaken();
        editStart_ = text();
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
    qav::core::XInfo info(XFormatTool::QuoteValue(incoming) + XLanguage::Tr(30008).arg(limit));
    info.SetWarning();
    Say(info);
}

void XLineEdit::SayIfDropped(const QString& incoming)
{
    if (isReadOnly() || !validator())
        return;
    QString result = text();
    result.replace(hasSelectedText() ? selectionStart() : cursorPosition(), selectedText().size(), incoming);
    int position = 0;
    if (validator()->validate(result, position) != QValidator::Invalid)
        return;
    const QString why = GetRefusal(result);
    if (!why.isEmpty())
        SayRefusal(result, why);
}

void XLineEdit::SayRefusal(const QString& text, const QString& reason)
{
    const QString caption = Caption();
    const QString said = RefusalText(caption.isEmpty() ? XFormatTool::QuoteValue(text) : caption, reason);
    // Each keystroke is tested: the same reason is said once, not once per key.
    if (said == lastSaid_)
        return;
    lastSaid_ = said;
    qav::core::XInfo info(said);
    info.SetError();
    Say(info);
}

void XLineEdit::Say(const qav::core::XInfo& info)
{
    if (auto* view = qav::ui::view::XBaseView::FindView(this)) {
        qav::core::XInfo said = info;
        emit view->SendCommandMsg(said);
    } else {
        // Shown once the focus has settled: a refusal said as the focus leaves would be hidden by
        // the focus arriving in the next field.
        const QString text = info.GetInfo();
        QTimer::singleShot(0, this, [this, text] { QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this); });
    }
}

// The label before the field in its form or grid; empty when it has none.
QString XLineEdit::Caption() const
{
    QWidget* holder = parentWidget();
    if (!holder)
        return QString();
    auto* self = const_cast<XLineEdit*>(this);
    for (QFormLayout* form : holder->findChildren<QFormLayout*>()) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(self)))
            return CaptionOf(label);
    }
    for (QGridLayout* grid : holder->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(self);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        if (auto* label = before ? qobject_cast<QLabel*>(before->widget()) : nullptr)
            return CaptionOf(label);
    }
    return QString();
}

// The text dialog and the history give a whole text at once: it passes the field's check before
// it is shown or sent.
void XLineEdit::CommitText(const QString& text)
{
    if (!Accepts(text))
        return;
    const QString taken = TakenText(text);
    SayIfCut(taken, true);
    isEdited_ = false; // committed here; the next editing finish has nothing more to report
    setText(taken);
    editStart_ = this->text();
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
    if (event->matches(QKeySequence::Paste)) {
        lastSaid_.clear();
        SayIfCut(QGuiApplication::clipboard()->text());
        SayIfDropped(QGuiApplication::clipboard()->text());
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()
               && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        SayIfDropped(event->text()); // a key the keys filter drops ("a" in a number field)
    }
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
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        SayIfCut(QGuiApplication::clipboard()->text(QClipboard::Selection));
        SayIfDropped(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    QLineEdit::mouseReleaseEvent(event);
}

void XLineEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasText()) {
        SayIfCut(event->mimeData()->text());
        SayIfDropped(event->mimeData()->text());
    }
    QLineEdit::dropEvent(event);
}

void XLineEdit::enterEvent(QEvent* event)
{
    selectAllOnPress_ = true;
    QLineEdit::enterEvent(event);
}

void XLineEdit::focusInEvent(QFocusEvent* event)
{
    // The owner may have set the text itself since the last edit.
    if (!isEdited_)
        editStart_ = text();
    lastSaid_.clear();
    QLineEdit::focusInEvent(event);
}

} // namespace qav::ui::custom
