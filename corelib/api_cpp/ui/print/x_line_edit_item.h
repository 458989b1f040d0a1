// The text box item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QLineEdit;

namespace qav::ui::print {

// Shows the item entity's content in a line edit, read-only when the item is bound to a property.
class QAV_CORE_API XLineEditItem : public XBaseWidget
{
    Q_OBJECT

public:
    XLineEditItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;

    QLineEdit* GetLineEdit() const { return m_lineEdit; }

private:
    // Restyles the line edit when the font, colours or border change.
    void ConnectStyleSignals();

    QLineEdit* m_lineEdit; // owned by the proxy
    bool m_pageNumber = false;
};

} // namespace qav::ui::print
