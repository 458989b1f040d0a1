// The text box item of the print designer.
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include <QLineEdit>

namespace qav::ui::print {

XLineEditItem::XLineEditItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_lineEdit(new QLineEdit)
{
    m_lineEdit->setMinimumSize(1, 1); // the page layout, not the font, decides the size
    if (entity) {
        m_lineEdit->setText(entity->GetContent());
        m_lineEdit->setReadOnly(!entity->GetEntityPropertyName().isEmpty());
    }
    setWidget(m_lineEdit);
    ConnectStyleSignals();
    UpdatePropertyByJson();
}

void XLineEditItem::ConnectStyleSignals()
{
    const QString edit = QStringLiteral("QLineEdit");
    connect(this, &XBaseWidget::SendFontChanged, m_lineEdit, &QLineEdit::setFont);
    connect(this, &XBaseWidget::SendFontCenterChanged, m_lineEdit,
            [this](Qt::AlignmentFlag alignment) { m_lineEdit->setAlignment(Qt::Alignment(int(alignment))); });
    FollowColor(&XBaseWidget::SendFontColorChanged, edit, QStringLiteral("color"));
    FollowColor(&XBaseWidget::SendBackgroundColorChanged, edit, QStringLiteral("background-color"));
    FollowLines(edit, false);
}

bool XLineEditItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("content")) {
        m_lineEdit->setText(value.toString());
        if (auto* entity = GetPrintWidgetEntity())
            entity->SetContent(value.toString());
        return true;
    }
    if (key == QLatin1String("pageNumber")) {
        m_pageNumber = value.toBool();
        if (m_pageNumber)
            SetProperty(QStringLiteral("content"), qav::core::XLanguage::Tr(597).arg(1).arg(1));
        return true;
    }
    return false;
}

int XLineEditItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("pageNumber"), m_pageNumber, sort++);
    return sort;
}

} // namespace qav::ui::print
