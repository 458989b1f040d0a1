// Layout pieces shared by the coin and experience dialogs.
#pragma once
#include <QList>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace qav::ui::dialog {

// The three balance dialogs stack the same rows: spacers around the content, centred texts and a
// cancel button at the right.
class XCoinDialogLayout
{
public:
    // A vertical spacer 20 by 40 that takes the free height.
    static void AddVerticalSpacer(QBoxLayout* layout);
    // A row with `inner` between two expanding horizontal spacers.
    static QHBoxLayout* Centred(QLayout* inner);
    // A row of expanding spacer, `widget`... and a closing spacer when `closing` is set.
    static QHBoxLayout* Row(const QList<QWidget*>& widgets, bool closing);
    // A label centred both ways.
    static QLabel* CentredLabel(const QString& text, QWidget* parent);
    // The balance row: the coin's picture and the balance in large digits; returns the balance label.
    static QLabel* AddBalanceRow(QBoxLayout* layout, const QString& picture, int balance, QWidget* parent);
    // The row of the cancel button (text 16) at the right; returns the button.
    static QPushButton* AddCancelRow(QBoxLayout* layout, QWidget* parent);
};

} // namespace qav::ui::dialog
