// The small box that follows the cursor over a GL view and takes typed values.
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace qav::ui::custom {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
const char* const kBorder = "border:1px solid rgba(0,0,0,255);";
const char* const kRedBorder = "border:1px solid rgba(255,0,0,255)";

// Each pattern lists, per position, whether a number (true) or a text (false) is expected.
QVector<QVector<bool>> Patterns(XOpenglUserInputWidget::ParamType type)
{
    // Check takes the first pattern that fits, so the order matters: for WordOrPoint a single
    // value "12" is handed over as the text "12", and only two or three values are read as a
    // point.
    switch (type) {
    case XOpenglUserInputWidget::Number: return {{true}};
    case XOpenglUserInputWidget::TwoNumbers: return {{true, true}};
    case XOpenglUserInputWidget::Point: return {{true, true, true}};
    case XOpenglUserInputWidget::WordOrPoint: return {{false}, {true, true, true}};
    case XOpenglUserInputWidget::Word: return {{false}};
    default: return {};
    }
}

// How many comma-ended values make LineEditChanged call Check without waiting for Enter.
// WordOrPoint waits for three, so a lone word is ended with Enter.
int CompletingCount(XOpenglUserInputWidget::ParamType type)
{
    switch (type) {
    case XOpenglUserInputWidget::Number:
    case XOpenglUserInputWidget::Word: return 1;
    case XOpenglUserInputWidget::TwoNumbers: return 2;
    case XOpenglUserInputWidget::Point:
    case XOpenglUserInputWidget::WordOrPoint: return 3;
    // With 0 the first comma already triggers Check, which has no pattern to fit and reports the
    // input.
    default:
        X_LOG_INFO << "不支持的参数数量";
        return 0;
    }
}
} // namespace

// Qt::Window makes the box a top-level window although it has a parent; the parent still owns and
// deletes it.
XOpenglUserInputWidget::XOpenglUserInputWidget(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    promptLabel_ = new QLabel(this);
    promptLabel_->setStyleSheet(QStringLiteral("background-color: rgba(80, 80, 80, 100);"));
    valuesLabel_ = new QLabel(this);
    // Shown again by LineEditChanged once a first value has been stored.
    valuesLabel_->hide();
    lineEdit_ = new QLineEdit(this);
    lineEdit_->setFixedWidth(50);
    lineEdit_->setStyleSheet(QString::fromLatin1(kBorder));
    layout_->addWidget(promptLabel_);
    layout_->addWidget(valuesLabel_);
    layout_->addWidget(lineEdit_);
    connect(lineEdit_, &QLineEdit::textChanged, this, &XOpenglUserInputWidget::LineEditChanged);
    connect(lineEdit_, &QLineEdit::returnPressed, this, &XOpenglUserInputWidget::LineEditReturn);
    // The filter sees key presses before the editor does, which is how Escape is caught in
    // eventFilter.
    lineEdit_->installEventFilter(this);
    hide();
}

XOpenglUserInputWidget::~XOpenglUserInputWidget() = default;

void XOpenglUserInputWidget::SetState(State state, const QString& prompt) { SetState(state, prompt, None); }

// Every change of state starts from scratch: values already stored are dropped and all parts are
// hidden, then the parts the new state needs are shown. For Hide nothing is shown again.
void XOpenglUserInputWidget::SetState(State state, const QString& prompt, ParamType type)
{
    state_ = state;
    paramType_ = type;
    promptLabel_->setText(prompt);
    valuesLabel_->clear();
    valuesLabel_->hide();
    lineEdit_->hide();
    valueList_.clear();
    hide();
    if (state == Prompt) {
        show();
        promptLabel_->show();
    } else if (state == Input) {
        show();
        promptLabel_->show();
        lineEdit_->show();
        // Blocked so that emptying the editor does not run LineEditChanged in the middle of the
        // change of state.
        lineEdit_->blockSignals(true);
        lineEdit_->clear();
        lineEdit_->blockSignals(false);
        lineEdit_->setFocus();
        if (type == None)
            X_LOG_INFO << "需要指定用户输入参数类型";
    }
    UpdateWidth();
}

void XOpenglUserInputWidget::UpdateWidth()
{
    for (QLabel* label : {promptLabel_, valuesLabel_})
        label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
}

void XOpenglUserInputWidget::LineEditChanged(const QString& text)
{
    // A comma ends a value: typing "12," stores "12", empties the editor and appends "12," to the
    // values label. The text is not tested as a number here; that waits for Check.
    if (text.endsWith(QLatin1Char(','))) {
        valueList_.append(text.chopped(1));
        lineEdit_->blockSignals(true);
        lineEdit_->clear();
        lineEdit_->blockSignals(false);
        valuesLabel_->setText(valuesLabel_->text() + text);
        valuesLabel_->show();
        // For a Point the third comma completes the input, so "1,2,3," is checked without Enter.
        if (valueList_.size() >= CompletingCount(paramType_))
            Check();
    }
    UpdateWidth();
}

void XOpenglUserInputWidget::LineEditReturn()
{
    // An empty editor adds no value, so "1,2," followed by Enter counts as two values and Check
    // fills in the rest. Enter with nothing typed passes an empty list.
    if (!lineEdit_->text().isEmpty())
        valueList_.append(lineEdit_->text());
    Check();
}

// Values go behind any already stored in the box. The result only says that the box was waiting
// for input; values that do not fit still return true and are reported by Check.
bool XOpenglUserInputWidget::EnterText(const QString& text)
{
    if (state_ != Input)
        return false;
    // Splitting an empty text gives one empty part, so parts.last() below exists. For "1,2,3" the
    // list takes "1" and "2" and the editor "3", which LineEditReturn then adds.
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i + 1 < parts.size(); ++i)
        valueList_.append(parts.at(i));
    lineEdit_->blockSignals(true);
    lineEdit_->setText(parts.last());
    lineEdit_->blockSignals(false);
    LineEditReturn();
    return true;
}

// Describes the expected input for the message Check sends; its cases have to be kept in step with
// Patterns.
QString XOpenglUserInputWidget::Format() const
{
    const QString n = XLanguage::Tr(1331);
    const QString three = QLatin1Char('[') + n + QLatin1Char(',') + n + QLatin1Char(',') + n + QLatin1Char(']');
    switch (paramType_) {
    case Number: return QLatin1Char('[') + n + QLatin1Char(']');
    case TwoNumbers: return QLatin1Char('[') + n + QLatin1Char(',') + n + QLatin1Char(']');
    case Point: return three;
    case WordOrPoint: return QLatin1Char('[') + XLanguage::Tr(1332) + QLatin1Char(']') + XLanguage::Tr(941) + three;
    case Word: return QLatin1Char('[') + XLanguage::Tr(1332) + QLatin1Char(']');
    default: return QString();
    }
}

// Tries the patterns in order and emits Complete for the first that fits. If none fits, the state
// stays Input and the stored values are dropped, so that typing can start over.
void XOpenglUserInputWidget::Check()
{
    const int m = valueList_.size();
    const QVector<QVector<bool>> patterns = Patterns(paramType_);
    if (patterns.isEmpty())
        X_LOG_INFO << "不支持的参数类型";
    for (const QVector<bool>& pattern : patterns) {
        // A pattern with fewer places than values cannot hold them all; one with more places is
        // completed with defaults.
        if (pattern.size() < m)
            continue;
        QList<QVariant> values;
        bool fits = true;
        for (int i = 0; i < pattern.size() && fits; ++i) {
            if (i >= m) {
                // A missing number becomes 0 and a missing text an empty string: "5" for a Point
                // gives 5, 0, 0.
                values.append(pattern[i] ? QVariant(0.0) : QVariant(QString()));
            } else if (pattern[i]) {
                bool ok = false;
                // An empty text is not a number, so "1,,3" fails for a Point: only values missing
                // at the end are filled in, not gaps.
                const double v = valueList_[i].toDouble(&ok);
                fits = ok;
                values.append(v);
            } else {
                values.append(valueList_[i]);
            }
        }
        if (!fits)
            continue;
        lineEdit_->setStyleSheet(QString::fromLatin1(kBorder));
        lineEdit_->blockSignals(true);
        lineEdit_->clear();
        lineEdit_->blockSignals(false);
        // The box is reset before the signal goes out, so a slot that calls SetState for the next
        // input is not overridden afterwards. The local list keeps the values although valueList_
        // is cleared here.
        SetState(Hide, QString(), None);
        emit Complete(values);
        return;
    }
    lineEdit_->setStyleSheet(QString::fromLatin1(kRedBorder));
    if (!patterns.isEmpty()) {
        // SendInfo takes a non-const reference, hence the named object instead of a temporary.
        XInfo format(promptLabel_->text() + QLatin1Char(',') + XLanguage::Tr(396) + QLatin1Char(':') + Format());
        format.SetWarning();
        emit SendInfo(format);
    }
    // Built before valueList_ is cleared below, since it quotes the rejected values.
    XInfo content(XLanguage::Tr(405) + QLatin1Char(':') + QStringList(valueList_).join(QLatin1Char(',')));
    content.SetInfo();
    emit SendInfo(content);
    valueList_.clear();
    valuesLabel_->clear();
    valuesLabel_->hide();
}

void XOpenglUserInputWidget::SetLineEditText(const QVariant& value, int index)
{
    // With two values stored only index 2 is accepted, so a late call cannot overwrite the editor
    // with a value for another place.
    if (index != valueList_.size())
        return;
    // Doubles and texts that parse as a number are shown with two decimals: "3.14159" becomes
    // "3.14", and accepting it unchanged enters 3.14.
    bool number = value.userType() == QMetaType::Double;
    double v = value.toDouble();
    if (!number)
        v = value.toString().toDouble(&number);
    lineEdit_->setText(number ? QString::number(v, 'f', 2) : value.toString());
    // Selected so that the first key typed replaces the suggestion.
    lineEdit_->selectAll();
}

bool XOpenglUserInputWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, because only a key event may be read as QKeyEvent.
    if (watched == lineEdit_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The box neither hides nor clears itself here; that is left to whoever receives the
        // signal. Returning true keeps the key from the editor.
        emit SendCancel();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void XOpenglUserInputWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moving the box gives the focus back to the editor, so typing goes on while the box changes
    // place.
    if (state_ == Input)
        lineEdit_->setFocus();
}

} // namespace qav::ui::custom
