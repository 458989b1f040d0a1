// Base class of every workspace view.
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

XBaseView::XBaseView(int openViewCommandType, const QString& entityId, QWidget* parent)
    : QWidget(parent), openViewCommandType_(openViewCommandType), entityId_(entityId)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

XBaseView::XBaseView(int openViewCommandType, QWidget* parent)
    : XBaseView(openViewCommandType, QStringLiteral("Null|*&Null"), parent)
{
}

XBaseView::~XBaseView() = default;

XBaseView* XBaseView::FindView(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<XBaseView*>(w))
            return view;
    }
    return nullptr;
}

QString XBaseView::FindViewClassName(QWidget* widget)
{
    XBaseView* view = FindView(widget);
    return view ? QString::fromLatin1(view->metaObject()->className()) : QString();
}

} // namespace qav::ui::view
