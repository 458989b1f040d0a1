// Titled colour button that edits a colour.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QColor>
#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qav::ui::custom {

// A button filled with the colour; a click tells the colour's ARGB code and, when editable, opens
// the colour dialog. Carries a free parameter map for its owner and forwards mouse moves.
class QAV_CORE_API XColorEditWidget : public QWidget
{
    Q_OBJECT
public:
    XColorEditWidget(const QString& title, const QColor& color, bool isAlpha, QWidget* parent = nullptr);
    ~XColorEditWidget() override;

    const QColor& GetColor() const { return color_; }
    // Stores and shows the colour; sends nothing.
    XColorEditWidget& SetColor(const QColor& color);
    bool GetIsEdit() const { return isEdit_; }
    XColorEditWidget& SetIsEdit(bool isEdit);
    XColorEditWidget& AppendParam(const QString& key, const QVariant& value);
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    void SetMouseEvent(bool on);
    // true hides the button for good; false does nothing.
    void isHideBtn(bool hide);
    QPushButton* GetButton() const { return button_; }
    QLabel* GetTitleLabel() const { return titleLabel_; }

signals:
    void Changed();
    void SendInfo(qav::core::XInfo& info);
    void SendMouseMove(const QPoint& pos);

private slots:
    void ButtonClicked(bool checked = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restyle();

    QHBoxLayout* layout_;
    QLabel* titleLabel_ = nullptr;
    QPushButton* button_;
    bool isAlpha_;
    QColor color_;
    bool isEdit_ = true;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
