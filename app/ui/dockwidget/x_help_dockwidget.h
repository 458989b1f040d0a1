// The help dock: the user manual's pages with context help.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"

namespace qav::ui::dockwidget {

// Shows the help pages and, on F1, the page of the help type under the mouse. This form brings
// itself to the front on ToTag; the pages are built by the help work.
class XHelpDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XHelpDockwidget(QWidget* parent);
    ~XHelpDockwidget() override;

    // The help type the last ToTag asked for (-1 before any).
    int GetCurrentTag() const { return currentTag; }

public slots:
    void ToTag(int tag);

protected:
    int currentTag = -1;
};

} // namespace qav::ui::dockwidget
