// One group of command buttons on a ribbon tab.
#include "ui/menutab/x_menutab_widget.h"
#include "api_cpp/ui/widget/x_action.h"
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>

namespace qav::ui::menutab {

using qav::ui::custom::XAction;
using qav::ui::custom::XToolButton;
using qav::ui::custom::XTB_Size;

// Qt's parent tree owns the widget's contents: the layout, the buttons, the title label and the
// separator are all created with this widget as parent, so the destructor has nothing to free. The
// icon is only stored here and handed out by GetIcon.
XMenutabWidget::XMenutabWidget(int index, const QString& title, const QIcon& icon, QWidget* parent)
    : QWidget(parent), index(index), title(title), icon(icon)
{
    grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    setLayout(grid);
}

XMenutabWidget::XMenutabWidget(int index, const QString& title, QWidget* parent)
    : XMenutabWidget(index, title, QIcon(), parent)
{
}

XMenutabWidget::~XMenutabWidget() = default;

XToolButton* XMenutabWidget::AddButton(const QIcon& icon, const QString& text, qav::core::XCommandType commandType,
                                       qav::core::XHelpType helpType, XTB_Size size, bool isEnabled)
{
    return SetUpButton(new XToolButton(icon, text, commandType, helpType, this), size, isEnabled);
}

XToolButton* XMenutabWidget::AddButton(const QIcon& icon, const QString& text, qav::core::XCommandType commandType,
                                       qav::core::XHelpType helpType, XTB_Size size,
                                       qav::core::XCommandNeedType needType, bool isEnabled, bool checked)
{
    // This overload also passes the need type and the initial checked state, which SetBtnChecked
    // depends on through GetIsNeed(0).
    return SetUpButton(new XToolButton(icon, text, commandType, helpType, needType, checked, this), size, isEnabled);
}

// Both AddButton overloads end here. The button is styled, connected and listed, but it gets its
// place in the grid only in InitLayout, so add every button before that call.
XToolButton* XMenutabWidget::SetUpButton(XToolButton* button, XTB_Size size, bool isEnabled)
{
    button->SetBtnSize(size);
    button->setEnabled(isEnabled);
    // Never narrower than its caption: a squeezed tool button elides it ("Doo...and").
    button->setSizePolicy(QSizePolicy::Minimum, button->sizePolicy().verticalPolicy());
    // Size 0 is a big button with its caption under a 32 pixel icon; size 1 is a small one with
    // its caption beside a 16 pixel icon.
    if (size == 0) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(bigIconSize);
    } else if (size == 1) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(smallIconSize);
    }
    connect(button, &QToolButton::triggered, this, &XMenutabWidget::OnTriggered);
    connect(button, &QToolButton::toggled, this, &XMenutabWidget::OnToggled);
    connect(button, &XToolButton::SendHelpType, this, &XMenutabWidget::OnBtnHelpType);
    buttons.append(button);
    return button;
}

void XMenutabWidget::InitLayout(bool addSpacer)
{
    // An empty group gets neither title strip nor separator, so GetTitleLabel and GetSeparator
    // keep returning null.
    if (buttons.isEmpty())
        return;
    int column = 0;
    int row = 0;
    for (XToolButton* button : qAsConst(buttons)) {
        if (button->GetBtnSize() == 0) {
            // A big button needs all three rows, so a partly filled column of small buttons is
            // closed first. With four small buttons and then a big one, the small ones take column
            // 0 and the top of column 1, and the big one goes to column 2.
            if (row != 0) {
                ++column;
                row = 0;
            }
            grid->addWidget(button, 0, column, 3, 1);
            ++column;
            row = 0;
        } else if (button->GetBtnSize() == 1) {
            grid->addWidget(button, row, column, 1, 1);
            if (row == 2) {
                ++column;
                row = 0;
            } else {
                ++row;
            }
        }
    }
    // Counts a last column that is only partly filled. From here on column is the number of
    // columns used: 3 in the example above, so the title spans columns 0 to 2, the separator
    // stands in column 3 and a spacer goes to column 4.
    if (row != 0)
        ++column;
    titleLabel = new QLabel(title, this);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{background:#b1b1b2;}"));
    titleLabel->setMargin(3);
    grid->addWidget(titleLabel, 3, 0, 1, column);
    separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setEnabled(false);
    grid->addWidget(separator, 0, column, 4, 1);
    if (addSpacer)
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, column + 1);
}

void XMenutabWidget::SetLabel(qav::core::XCommandType commandType, const QString& text)
{
    // Inserting replaces an earlier badge of the same command. The command needs no button here,
    // since paintEvent skips entries without one.
    labelMap.insert(commandType, text);
    update();
}

int XMenutabWidget::RemoveLabel(qav::core::XCommandType commandType)
{
    return labelMap.remove(commandType);
}

bool XMenutabWidget::GetIsHave(qav::core::XCommandType commandType) const
{
    return GetButton(commandType) != nullptr;
}

XToolButton* XMenutabWidget::GetButton(qav::core::XCommandType commandType) const
{
    // A linear search in the order of adding; where two buttons share a command, SetBtnEnabled and
    // SetBtnText reach only the first.
    for (XToolButton* button : buttons)
        if (button->GetCommandType() == commandType)
            return button;
    return nullptr;
}

QRect XMenutabWidget::BadgeRect(const QRect& g)
{
    // The right half and the top three tenths, with the height cut to whole pixels: a 60 by 75
    // button at (10, 0) gives x 40, y 0, width 30, height 22.
    return QRect(g.x() + g.width() / 2, g.y(), g.width() / 2, static_cast<int>(g.height() * 0.3));
}

void XMenutabWidget::SetBtnsEnabled(bool isEnabled)
{
    for (XToolButton* button : qAsConst(buttons))
        button->setEnabled(isEnabled);
}

void XMenutabWidget::SetBtnEnabled(qav::core::XCommandType commandType, bool isEnabled)
{
    if (XToolButton* button = GetButton(commandType))
        button->setEnabled(isEnabled);
}

void XMenutabWidget::SetBtnText(qav::core::XCommandType commandType, const QString& text)
{
    if (XToolButton* button = GetButton(commandType))
        button->setText(text);
}

void XMenutabWidget::SetBtnChecked(qav::core::XCommandType commandType, bool checked)
{
    for (XToolButton* button : qAsConst(buttons)) {
        // Unlike GetButton, the search goes on past a button of the command that is not checkable.
        if (button->GetCommandType() != commandType || !button->GetIsNeed(0))
            continue;
        button->setChecked(checked);
        button->GetDefaultAction()->setChecked(checked);
        return;
    }
}

void XMenutabWidget::OnTriggered(QAction* action)
{
    // The signal goes out before the badge is cleared, so a directly connected slot still finds
    // the badge in the label map, and one it sets for the same command is removed right after.
    emit SendTriggered(action);
    if (!isClearOnClick)
        return;
    auto* xAction = qobject_cast<XAction*>(action);
    // An action that is no XAction carries no command type and leaves the badges alone; a repaint
    // is requested only if an entry was really removed.
    if (xAction && labelMap.remove(xAction->GetCommandType()) > 0)
        update();
}

void XMenutabWidget::OnToggled(bool)
{
}

void XMenutabWidget::OnBtnHelpType(qav::core::XHelpType helpType)
{
    emit SendHelpType(helpType);
}

void XMenutabWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (labelMap.isEmpty())
        return;
    QPainter painter(this);
    for (auto it = labelMap.cbegin(); it != labelMap.cend(); ++it) {
        XToolButton* button = GetButton(it.key());
        if (!button || it.value().isEmpty())
            continue;
        // The buttons are direct children, so their geometry is already in the coordinates of this
        // painter.
        const QRect rect = BadgeRect(button->geometry());
        painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
        painter.setPen(Qt::red);
        painter.drawRoundedRect(rect, 50, 50);
        // The pen draws both the outline and the text, so it changes from red to white between
        // them.
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, it.value());
    }
}

} // namespace qav::ui::menutab
