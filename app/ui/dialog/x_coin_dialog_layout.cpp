// Layout pieces shared by the coin and experience dialogs.
#include "ui/dialog/x_coin_dialog_layout.h"
#include "api_cpp/other/x_language.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

namespace qav::ui::dialog {

// Stateless builders for rows that dialogs stack in a box layout. Row does the main work:
// AddBalanceRow and AddCancelRow make their widgets, pass them through it and append the result to
// the caller's layout. Widgets are created with the given parent, which owns them, and the
// returned labels and buttons are for updating or connecting.
void XCoinDialogLayout::AddVerticalSpacer(QBoxLayout* layout)
{
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// The new row takes over `inner`, but has no parent itself until the caller adds it to a layout.
QHBoxLayout* XCoinDialogLayout::Centred(QLayout* inner)
{
    auto* row = new QHBoxLayout();
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(inner);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// With `closing`, equal spacers on both sides centre the widgets; without it, the leading spacer
// alone pushes them to the right.
QHBoxLayout* XCoinDialogLayout::Row(const QList<QWidget*>& widgets, bool closing)
{
    auto* row = new QHBoxLayout();
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    if (closing)
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QLabel* XCoinDialogLayout::CentredLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

QLabel* XCoinDialogLayout::AddBalanceRow(QBoxLayout* layout, const QString& picture, int balance, QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setPixmap(QPixmap(picture));
    auto* value = new QLabel(QString::number(balance), parent);
    value->setObjectName(QStringLiteral("balanceLabel"));
    // font() gives a copy, so the changed size takes effect only through setFont.
    QFont font = value->font();
    font.setPixelSize(90);
    value->setFont(font);
    layout->addLayout(Row({image, value}, true));
    return value;
}

QPushButton* XCoinDialogLayout::AddCancelRow(QBoxLayout* layout, QWidget* parent)
{
    auto* cancel = new QPushButton(qav::core::XLanguage::Tr(16), parent);
    layout->addLayout(Row({cancel}, false));
    return cancel;
}

} // namespace qav::ui::dialog
