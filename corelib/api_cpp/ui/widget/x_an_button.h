// A small button that draws a double chevron and folds a side panel away and back.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QPushButton>

namespace qav::ui::custom {

// Draws "<<" (state 0) or ">>" (state 1) in one colour, lighter while hovered; a left press
// announces the state it had and flips it. It never looks pressed and never sends clicked.
class QAV_CORE_API XAnButton : public QPushButton
{
    Q_OBJECT
public:
    typedef int IconState;
    typedef int AnState;

    XAnButton(QColor color, QWidget* parent);

    AnState GetAnState() const { return anState; }
    void SetAnState(AnState state) { anState = state; }
    IconState GetIconState() const { return iconState; }

signals:
    void BeginAn(qav::ui::custom::XAnButton::AnState state);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    IconState iconState = 0;
    AnState anState = 0;
    QColor color;
};

} // namespace qav::ui::custom
