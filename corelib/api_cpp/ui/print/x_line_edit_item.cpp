// The text field item of the print designer.
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include <QLineEdit>

namespace qav::ui::print {

using qav::core::XDataTypeTool;
using qav::core::XEntityProperty;

// Shows a line edit as the item's widget and keeps its text and the entity's content in step.
// Typed text goes through EditChange to the entity and the view, while SetProperty works from the
// other side and writes both the edit and the entity. Looks arrive as signals of the base class;
// the font, colour and border slots turn them into style sheet properties, whereas the alignment
// is set on the widget itself. The constructor makes the connections before it calls
// UpdatePropertyByJson, so that changes signalled from there reach the slots.
XLineEditItem::XLineEditItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_lineEdit(new QLineEdit)
{
    setWidget(m_lineEdit);
    m_lineEdit->setAutoFillBackground(false);
    // The text is set before textChanged is connected, so filling the field at construction does
    // not report a change to the view.
    if (entity)
        m_lineEdit->setText(entity->GetContent());
    m_lineEdit->setMinimumSize(1, 1); // the page layout, not the font, decides the size
    m_lineEdit->resize(30, 10);
    resize(30, 10);
    // Decided once, here: a field bound to a property cannot be typed into, while an item without
    // an entity stays editable.
    m_lineEdit->setReadOnly(entity && !entity->GetEntityPropertyName().isEmpty());
    m_lineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineEdit->setAlignment(Qt::AlignLeft);
    // Nothing is connected yet, so the slots are called directly to give the style sheet its
    // starting border.
    OnBorderWidthChanged(m_borderWidth);
    OnBorderColorChanged(m_borderColor);
    OnBorderStyleChanged(Qt::PenStyle(m_borderStyle));

    connect(m_lineEdit, &QLineEdit::textChanged, this, &XLineEditItem::EditChange);
    connect(this, &XBaseWidget::SendFontCenterChanged, this, &XLineEditItem::OnFontCenterChanged);
    connect(this, &XBaseWidget::SendFontChanged, this, &XLineEditItem::OnFontChanged);
    connect(this, &XBaseWidget::SendFontColorChanged, this, &XLineEditItem::OnFontColorChanged);
    connect(this, &XBaseWidget::SendBackgroundColorChanged, this, &XLineEditItem::OnBackgroundColorChanged);
    connect(this, &XBaseWidget::SendBorderColorChanged, this, &XLineEditItem::OnBorderColorChanged);
    connect(this, &XBaseWidget::SendBorderWidthChanged, this, &XLineEditItem::OnBorderWidthChanged);
    connect(this, &XBaseWidget::SendBorderStyleChanged, this, &XLineEditItem::OnBorderStyleChanged);
    UpdatePropertyByJson();
}

XLineEditItem::~XLineEditItem() = default;

// Runs when the text really differs from before, since QLineEdit emits textChanged only then. Both
// the entity and the view may be null.
void XLineEditItem::EditChange(const QString& text)
{
    if (auto* entity = GetPrintWidgetEntity())
        entity->SetContent(text);
    if (XGraphicsView* view = GetGraphicsView())
        emit view->OnChanged();
}

// The base class gets the first look at a key; just the keys it refuses are compared here, and
// false tells the caller that nobody took it.
bool XLineEditItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("content")) {
        m_lineEdit->setText(value.toString());
        // Setting a text the edit already shows emits no signal, so the entity is written here as
        // well and does not depend on EditChange.
        if (auto* entity = GetPrintWidgetEntity())
            entity->SetContent(value.toString());
        return true;
    }
    if (key == QLatin1String("pageNumber")) {
        // Switching on replaces the content with the page text filled in with 1 and 1 as a sample.
        // Switching off leaves that text where it is.
        m_pageNumber = value.toBool();
        if (m_pageNumber)
            SetProperty(QStringLiteral("content"), qav::core::XLanguage::Tr(597).arg(1).arg(1));
        return true;
    }
    return false;
}

// Continues the numbering where the base class stopped and returns the next free number, so a
// further subclass can append in the same way.
int XLineEditItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("pageNumber"), m_pageNumber, sort++);
    return sort;
}

void XLineEditItem::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseWidget::GetEntityProperty(rows);
    const auto* entity = GetPrintWidgetEntity();
    // The content row is offered just for free text: a bound field and a page number get their
    // text from elsewhere.
    if ((!entity || entity->GetEntityPropertyName().isEmpty()) && !m_pageNumber)
        rows.append(XEntityProperty({405}, QStringLiteral("content"), entity ? entity->GetContent() : QString(), {},
                                    false, 0, 50, QString()));
    rows.append(XEntityProperty({329, 364}, QStringLiteral("pageNumber"), m_pageNumber, {}, false, 0, 0, QString()));
}

void XLineEditItem::SetEditStyle(const QString& property, const QString& value)
{
    SetStyleSheetProperty(QStringLiteral("QLineEdit"), property, value);
}

void XLineEditItem::OnFontChanged(const QFont& font)
{
    // Both flags may be set at once, which gives "line-through underline "; CSS accepts the list
    // and the trailing space.
    QString decoration;
    if (font.strikeOut())
        decoration += QStringLiteral("line-through ");
    if (font.underline())
        decoration += QStringLiteral("underline ");
    SetEditStyle(QStringLiteral("font-family"), font.family());
    // pixelSize() is -1 for a font that was sized in points, so senders must set the size in
    // pixels.
    SetEditStyle(QStringLiteral("font-size"), QString::number(font.pixelSize()) + QStringLiteral("px"));
    SetEditStyle(QStringLiteral("font-weight"), QString::number(font.weight()));
    // With neither flag set the value is the word none, as an empty value would not be valid CSS.
    SetEditStyle(QStringLiteral("text-decoration"), decoration.isEmpty() ? QStringLiteral("none") : decoration);
    UpdateStyleSheet();
}

void XLineEditItem::OnFontCenterChanged(Qt::AlignmentFlag alignment)
{
    m_lineEdit->setAlignment(Qt::Alignment(int(alignment)));
}

void XLineEditItem::OnFontColorChanged(const QColor& color)
{
    SetEditStyle(QStringLiteral("color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XLineEditItem::OnBackgroundColorChanged(const QColor& color)
{
    SetEditStyle(QStringLiteral("background-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XLineEditItem::OnBorderColorChanged(const QColor& color)
{
    SetEditStyle(QStringLiteral("border-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XLineEditItem::OnBorderWidthChanged(double width)
{
    // The width is rounded to whole pixels: 1.5 becomes 2px, and 0.4 becomes 0px, which shows no
    // border.
    SetEditStyle(QStringLiteral("border-width"), QString::number(qRound(width)) + QStringLiteral("px"));
    UpdateStyleSheet();
}

void XLineEditItem::OnBorderStyleChanged(Qt::PenStyle style)
{
    SetEditStyle(QStringLiteral("border-style"), XDataTypeTool::QtPenStyleToCssStyle(style));
    UpdateStyleSheet();
}

} // namespace qav::ui::print
