// The text field item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QLineEdit;

namespace qav::ui::print {

// A fixed text, a field bound to a property of the printed entity (read-only here) or the page
// number; the content lives in the item entity's content column.
class QAV_CORE_API XLineEditItem : public XBaseWidget
{
    Q_OBJECT

public:
    XLineEditItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);
    ~XLineEditItem() override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;

    QLineEdit* GetLineEdit() const { return m_lineEdit; }
    bool GetPageNumber() const { return m_pageNumber; }

private slots:
    void OnFontChanged(const QFont& font);
    // Every change of the text, typed or set, becomes the entity's content and tells the canvas.
    void EditChange(const QString& text);
    void OnFontCenterChanged(Qt::AlignmentFlag alignment);
    void OnFontColorChanged(const QColor& color);
    void OnBackgroundColorChanged(const QColor& color);
    void OnBorderColorChanged(const QColor& color);
    void OnBorderWidthChanged(double width);
    void OnBorderStyleChanged(Qt::PenStyle style);

private:
    void SetEditStyle(const QString& property, const QString& value);

    QLineEdit* m_lineEdit; // owned by the proxy
    bool m_pageNumber = false;
};

} // namespace qav::ui::print
