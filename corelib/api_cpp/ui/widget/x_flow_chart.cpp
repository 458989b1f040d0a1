// The project flow chart of the project-creation view.
#include "api_cpp/ui/widget/x_flow_chart.h"
#include "api_cpp/other/x_language.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace qav::ui::custom {

using qav::core::XLanguage;

namespace {
// Shows a grid of stage headings, a start label and command buttons, joined by painted arrows.
// InitUi fills the grid from the BUTTONS table, and a click emits SendCommand with the command of
// that button. paintEvent finds the widgets again by row and column and reads their current
// geometry, so the arrows follow each resize. The grid position is thus the link between buttons
// and arrows: moving a button in the table means changing the arrows that name its cell.
struct ButtonCell
{
    int row;
    int column;
    // Text number handed to XLanguage::Tr for the caption, unlike command, which is emitted on a
    // click.
    int text;
    qav::core::XCommandType command;
};

// The entry {2, 0, 399, 101} puts a button in row 2, column 0, captioned with text 399 and sending
// command 101. Rows 0 and 1 are taken by the headings and the start label.
const ButtonCell BUTTONS[] = {{2, 0, 399, 101}, {3, 0, 184, 110}, {4, 0, 874, 4},   {5, 0, 875, 6},
                              {6, 0, 912, 9},   {7, 0, 876, 7},   {5, 1, 90, 107},  {6, 1, 263, 114},
                              {5, 2, 602, 104}, {5, 3, 877, 5},   {6, 3, 278, 201}, {7, 3, 294, 206},
                              {8, 3, 527, 217}, {8, 4, 908, 8}};

// The point of the source cell where an arrow begins. Right70 and Right30 lie 70 and 30 percent
// down the right edge, so two arrows can leave one button without sharing a start.
enum Anchor { BottomCentre, RightMiddle, Right70, Right30 };

struct Arrow
{
    int fromRow, fromColumn;
    Anchor anchor;
    int toRow, toColumn;
    QColor color;
    // Directions handed to DrawArrow for the two ends: Direct for arrows within a column,
    // Horizontal and then Vertical for those that change column.
    XBaseChart::XChartDirection start, end;
};
} // namespace

XFlowChart::XFlowChart(const QString& title, QWidget* parent) : XBaseChart(parent), m_title(title) { InitUi(); }

XFlowChart::~XFlowChart() = default;

void XFlowChart::InitUi()
{
    m_grid = new QGridLayout;
    if (!m_title.isEmpty()) {
        m_outerLayout = new QHBoxLayout(this);
        // Zero margins place the group box at this widget's origin. The buttons' geometry is
        // relative to the box but painted in this widget's coordinates, so a margin here would
        // shift the arrows off the buttons.
        m_outerLayout->setContentsMargins(0, 0, 0, 0);
        m_groupBox = new QGroupBox(m_title, this);
        m_outerLayout->addWidget(m_groupBox);
        m_groupBox->setLayout(m_grid);
    } else {
        setLayout(m_grid);
    }
    m_grid->setContentsMargins(20, 20, 20, 20);
    // The spacing between cells is also the room in which the arrows are visible.
    m_grid->setHorizontalSpacing(60);
    m_grid->setVerticalSpacing(20);
    m_grid->setRowMinimumHeight(0, 60);

    const QVariant stages[] = {869, 870, QStringLiteral("待办阶段"), 872, 873};
    QFont stageFont;
    for (int i = 0; i < 5; ++i) {
        // A string entry is shown as it stands; a number is looked up through XLanguage.
        const QString text = stages[i].type() == QVariant::String ? stages[i].toString() : XLanguage::Tr(stages[i].toInt());
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        // The first label supplies the default font, which is enlarged once and then shared by all
        // the headings.
        if (i == 0) {
            stageFont = label->font();
            stageFont.setPixelSize(18);
        }
        label->setFont(stageFont);
        m_grid->addWidget(label, 0, i);
        m_stageLabels.append(label);
    }
    m_startLabel = new QLabel(XLanguage::Tr(255));
    m_startLabel->setAlignment(Qt::AlignCenter);
    m_startLabel->setMinimumHeight(30);
    m_startLabel->setStyleSheet(QStringLiteral("border:1px solid black;"));
    m_grid->addWidget(m_startLabel, 1, 0);
    for (const ButtonCell& cell : BUTTONS) {
        auto* button = new QPushButton(XLanguage::Tr(cell.text));
        button->setMinimumHeight(30);
        // Captured by value, as the lambda runs long after this loop has ended.
        const qav::core::XCommandType command = cell.command;
        connect(button, &QPushButton::clicked, this, [this, command]() { emit SendCommand(command); });
        m_grid->addWidget(button, cell.row, cell.column);
        m_buttons.append(button);
    }
}

QRect XFlowChart::CellRect(int row, int column) const
{
    QLayoutItem* item = m_grid->itemAtPosition(row, column);
    // An empty cell gives a null QRect, which would draw the arrow's end at (0, 0), so both cells
    // of an arrow must hold a widget.
    return item && item->widget() ? item->widget()->geometry() : QRect();
}

void XFlowChart::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QColor blue(0, 0, 255), green(0, 255, 0), gold(255, 215, 0), violet(148, 0, 211), red(139, 0, 0);
    const Arrow arrows[] = {
        {1, 0, BottomCentre, 2, 0, blue, Direct, Direct},     {2, 0, BottomCentre, 3, 0, blue, Direct, Direct},
        {3, 0, BottomCentre, 4, 0, blue, Direct, Direct},     {4, 0, BottomCentre, 5, 0, blue, Direct, Direct},
        {5, 0, BottomCentre, 6, 0, blue, Direct, Direct},     {6, 0, BottomCentre, 7, 0, blue, Direct, Direct},
        {3, 0, RightMiddle, 5, 1, green, Horizontal, Vertical}, {5, 1, BottomCentre, 6, 1, green, Direct, Direct},
        {4, 0, Right70, 5, 2, gold, Horizontal, Vertical},    {4, 0, Right30, 5, 3, violet, Horizontal, Vertical},
        {5, 3, BottomCentre, 6, 3, violet, Direct, Direct},   {6, 3, BottomCentre, 7, 3, violet, Direct, Direct},
        {7, 3, BottomCentre, 8, 3, violet, Direct, Direct},   {7, 3, RightMiddle, 8, 4, red, Horizontal, Vertical}};
    QPainter painter(this);
    for (const Arrow& arrow : arrows) {
        const QRect from = CellRect(arrow.fromRow, arrow.fromColumn);
        const QRect to = CellRect(arrow.toRow, arrow.toColumn);
        QPointF start;
        switch (arrow.anchor) {
        // For a button at (20, 100) sized 100 x 30, BottomCentre gives (70, 130), RightMiddle
        // (120, 115), Right70 (120, 121) and Right30 (120, 109).
        case BottomCentre: start = QPointF(from.x() + from.width() / 2, from.y() + from.height()); break;
        case RightMiddle: start = QPointF(from.x() + from.width(), from.y() + from.height() / 2); break;
        case Right70: start = QPointF(from.x() + from.width(), from.y() + from.height() * 0.7); break;
        case Right30: start = QPointF(from.x() + from.width(), from.y() + from.height() * 0.3); break;
        }
        // Every arrow ends at the middle of its target's top edge, so a target has to lie below
        // its source for the line to arrive from above.
        const QPointF end(to.x() + to.width() / 2, to.y());
        DrawArrow(painter, arrow.color, 10, QLineF(start, end), arrow.start, arrow.end);
    }
}

} // namespace qav::ui::custom
