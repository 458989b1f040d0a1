// The image item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QLabel;

namespace qav::ui::print {

// A picture of the printed entity; the designer shows a placeholder in its place.
class QAV_CORE_API XImgItem : public XBaseWidget
{
    Q_OBJECT

public:
    XImgItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

private:
    QLabel* m_label; // owned by the proxy
    QString m_placeholderPath = QStringLiteral(":/img/placeholder.png");
};

} // namespace qav::ui::print
