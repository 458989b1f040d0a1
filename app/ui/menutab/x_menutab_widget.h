// One group of command buttons on a ribbon tab.
#pragma once
#include "api_cpp/other/x_command_need_type.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include <QIcon>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

class QAction;
class QFrame;
class QGridLayout;
class QLabel;

namespace qav::ui::menutab {

// Holds ribbon buttons in a grid (small buttons three to a column, a big one in a column of its
// own), a grey title strip under them and a separator at its right edge. It remembers the index of
// the ribbon tab it sits on, paints badges in the upper right quarter of its buttons and relays the
// buttons' clicks and help types to the ribbon.
class XMenutabWidget : public QWidget
{
    Q_OBJECT
public:
    XMenutabWidget(int index, const QString& title, const QIcon& icon, QWidget* parent);
    XMenutabWidget(int index, const QString& title, QWidget* parent);
    ~XMenutabWidget() override;

    qav::ui::custom::XToolButton* AddButton(const QIcon& icon, const QString& text,
                                            qav::core::XCommandType commandType, qav::core::XHelpType helpType,
                                            qav::ui::custom::XTB_Size size, bool isEnabled);
    qav::ui::custom::XToolButton* AddButton(const QIcon& icon, const QString& text,
                                            qav::core::XCommandType commandType, qav::core::XHelpType helpType,
                                            qav::ui::custom::XTB_Size size, qav::core::XCommandNeedType needType,
                                            bool isEnabled, bool checked);
    // Places the buttons, the title strip and the separator; a spacer pushes the tab's groups left.
    void InitLayout(bool addSpacer);

    // A badge on the first button of the command; an empty text is kept but not drawn.
    void SetLabel(qav::core::XCommandType commandType, const QString& text);
    // The number of badge entries removed (0 or 1); does not repaint.
    int RemoveLabel(qav::core::XCommandType commandType);
    bool GetIsHave(qav::core::XCommandType commandType) const;
    int GetIndex() const { return index; }
    const QString& GetTitle() const { return title; }
    const QIcon& GetIcon() const { return icon; }
    const QMap<int, QString>& GetLabelMap() const { return labelMap; }
    const QList<qav::ui::custom::XToolButton*>& GetButtons() const { return buttons; }
    // The first button of the command; null when the group has none.
    qav::ui::custom::XToolButton* GetButton(qav::core::XCommandType commandType) const;
    QLabel* GetTitleLabel() const { return titleLabel; }
    QFrame* GetSeparator() const { return separator; }
    QGridLayout* GetGrid() const { return grid; }
    // The rectangle in which the badge of a button of this geometry is drawn.
    static QRect BadgeRect(const QRect& buttonGeometry);

    void SetBtnsEnabled(bool isEnabled);
    void SetBtnEnabled(qav::core::XCommandType commandType, bool isEnabled);
    void SetBtnText(qav::core::XCommandType commandType, const QString& text);
    // Only a checkable button (need type 0) of the command is changed, on the button and its action.
    void SetBtnChecked(qav::core::XCommandType commandType, bool checked);

signals:
    void SendTriggered(QAction* action);
    void SendHelpType(qav::core::XHelpType helpType);

private slots:
    void OnTriggered(QAction* action);
    void OnToggled(bool checked);
    void OnBtnHelpType(qav::core::XHelpType helpType);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qav::ui::custom::XToolButton* SetUpButton(qav::ui::custom::XToolButton* button, qav::ui::custom::XTB_Size size,
                                              bool isEnabled);

    QGridLayout* grid = nullptr;
    QList<qav::ui::custom::XToolButton*> buttons;
    QLabel* titleLabel = nullptr;
    QFrame* separator = nullptr;
    int index = 0;
    QString title;
    QSize bigIconSize{32, 32};
    QSize smallIconSize{16, 16};
    QMap<int, QString> labelMap;
    QIcon icon;
    bool isClearOnClick = true;
};

} // namespace qav::ui::menutab
