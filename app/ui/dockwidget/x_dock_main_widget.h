// The content widget of every dock.
#pragma once
#include <QSize>
#include <QWidget>

namespace qav::ui::custom {

// Holds a dock's children; it states no preferred size of its own, so the main window's dock layout
// decides the docks' sizes.
class XDockMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit XDockMainWidget(QWidget* parent);

    QSize sizeHint() const override { return sizeHint_; }

private:
    QSize sizeHint_;
};

} // namespace qav::ui::custom
