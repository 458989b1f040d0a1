// Small framed swatch that shows a colour.
#include "api_cpp/ui/widget/x_color_frame.h"
#include <QStringList>

namespace qav::ui::custom {

namespace {
// Keeps a swatch's colour as text in the style sheet: SetColor rewrites the background-color rule
// and GetColor parses it back, with no separate colour member. Both find the rule by this text and
// split the sheet at semicolons.
const QString BACKGROUND = QStringLiteral("background-color");
}

XColorFrame::XColorFrame(QWidget* parent) : QFrame(parent)
{
    resize(20, 10);
    setMinimumSize(20, 10);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setStyleSheet(QStringLiteral("border-color: rgb(0, 0, 0);border-width: 1;border-style: ridge;"
                                 "background-color: rgba(0, 0, 0, 255);"));
}

XColorFrame::~XColorFrame() = default;

void XColorFrame::SetColor(const QColor& color)
{
    QString sheet;
    // Dropping every old background rule before one is appended keeps repeated calls from piling
    // up rules.
    for (const QString& piece : styleSheet().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!piece.contains(BACKGROUND))
            sheet += piece + QLatin1Char(';');
    }
    sheet += QStringLiteral("background-color: rgba(%1, %2, %3, %4);")
                 .arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    setStyleSheet(sheet);
}

QColor XColorFrame::GetColor() const
{
    // Defaults for components the rule doesn't give: rgb(10, 20, 30) has three parts, so alpha
    // stays 255.
    int components[4] = {0, 0, 0, 255};
    for (const QString& piece : styleSheet().split(QLatin1Char(';'))) {
        if (!piece.contains(BACKGROUND))
            continue;
        const int open = piece.indexOf(QLatin1Char('('));
        const int close = piece.indexOf(QLatin1Char(')'));
        if (open >= 0 && close > open) {
            const QStringList parts = piece.mid(open + 1, close - open - 1).split(QLatin1Char(','));
            for (int i = 0; i < parts.size() && i < 4; ++i)
                components[i] = parts.at(i).trimmed().toInt(); // not a number counts as 0
        }
        // Only the first background rule counts, even if it has no parentheses.
        break;
    }
    return QColor(components[0], components[1], components[2], components[3]);
}

} // namespace qav::ui::custom
