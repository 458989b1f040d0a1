// The image item of the print designer.
#include "api_cpp/ui/print/x_img_item.h"
#include <QLabel>
#include <QPixmap>

namespace qav::ui::print {

XImgItem::XImgItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_label(new QLabel)
{
    m_label->setMinimumSize(1, 1);
    m_label->setScaledContents(true);
    m_label->setPixmap(QPixmap(QStringLiteral(":/img/placeholder.png")));
    setWidget(m_label);
    UpdatePropertyByJson();
}

} // namespace qav::ui::print
