// The project flow chart of the project-creation view.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/ui/widget/x_base_chart.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qav::ui::custom {

// Five stage headings, the start box and fourteen command buttons joined by coloured arrows; each
// button sends its command type.
class QAV_CORE_API XFlowChart : public XBaseChart
{
    Q_OBJECT

public:
    explicit XFlowChart(const QString& title = QString(), QWidget* parent = nullptr);
    ~XFlowChart() override;

    QGridLayout* GetGridLayout() const { return m_grid; }
    QGroupBox* GetGroupBox() const { return m_groupBox; }

signals:
    void SendCommand(qav::core::XCommandType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitUi();
    // The geometry of the widget in a grid cell (in the grid's parent).
    QRect CellRect(int row, int column) const;

    QString m_title;
    QHBoxLayout* m_outerLayout = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QGridLayout* m_grid = nullptr;
    QList<QLabel*> m_stageLabels;
    QLabel* m_startLabel = nullptr;
    QList<QPushButton*> m_buttons;
};

} // namespace qav::ui::custom
