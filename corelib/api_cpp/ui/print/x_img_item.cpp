// The image item of the print designer.
#include "api_cpp/ui/print/x_img_item.h"
#include <QLabel>
#include <QPixmap>

namespace qav::ui::print {

// Puts a label with the placeholder picture into the item; UpdatePropertyByJson runs last, when
// the label is in place.
XImgItem::XImgItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_label(new QLabel)
{
    m_label->setMinimumSize(1, 1);
    // The label stretches its picture to its own size, so the 20 by 20 below fixes the detail, not
    // the shown size.
    m_label->setScaledContents(true);
    const QPixmap placeholder(m_placeholderPath);
    if (!placeholder.isNull())
        m_label->setPixmap(placeholder.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_label->setAlignment(Qt::AlignCenter);
    setWidget(m_label);
    UpdatePropertyByJson();
}

} // namespace qav::ui::print
