// The small box that follows the cursor over a GL view and takes typed values.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QVariant>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace qav::ui::custom {

// Shows a command's prompt and collects comma-separated values, checks them against the kind of
// value expected (numbers, a point, a word) and hands them over with Complete; values that fit
// nothing leave the box open with a red border and two messages.
class QAV_CORE_API XOpenglUserInputWidget : public QWidget
{
    Q_OBJECT
public:
    enum State { Hide = 0, Prompt = 1, Input = 2 };
    enum ParamType { None = 0, Number = 1, TwoNumbers = 2, Point = 3, WordOrPoint = 4, Word = 5 };

    explicit XOpenglUserInputWidget(QWidget* parent);
    ~XOpenglUserInputWidget() override;

    void SetState(State state, const QString& prompt, ParamType type);
    void SetState(State state, const QString& prompt);
    State GetState() const { return state_; }
    ParamType GetParamType() const { return paramType_; }
    // Pre-fills the editor for the value at `index` (only the next one to be typed).
    void SetLineEditText(const QVariant& value, int index);
    // A whole line typed elsewhere (the command dock), checked as if typed here and ended with
    // Enter; false when the box waits for no input.
    bool EnterText(const QString& text);

signals:
    void Complete(const QList<QVariant>& values);
    void SendInfo(qav::core::XInfo& info);
    void SendCancel();

public slots:
    void LineEditChanged(const QString& text);
    void LineEditReturn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Check();
    void UpdateWidth();
    QString Format() const;

    QHBoxLayout* layout_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLabel* valuesLabel_ = nullptr;
    QLineEdit* lineEdit_ = nullptr;
    State state_ = Hide;
    QList<QString> valueList_;
    ParamType paramType_ = None;
};

} // namespace qav::ui::custom
