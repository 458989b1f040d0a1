// A card for one picture with its texts and buttons.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFrame>
#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qav::ui::custom {

class XImageLabel;

// A picture on the left and, on the right, a bold title, a highlighted subtitle, a wrapped
// description and a row of buttons; clicks on the picture and the buttons are reported with the id.
class QAV_CORE_API XImageListItemFrame : public QFrame
{
    Q_OBJECT
public:
    XImageListItemFrame(const QString& id, const QPixmap& pixmap, const QString& title, const QString& subtitle,
                        const QString& description, const QList<QString>& buttonTexts, QWidget* parent);
    XImageListItemFrame(const QString& id, const QImage& image, const QString& title, const QString& subtitle,
                        const QString& description, const QList<QString>& buttonTexts, QWidget* parent);
    ~XImageListItemFrame() override;

    const QPixmap* GetPixmap() const;
    void SetPixmap(const QPixmap& pixmap);
    void SetSubtitleColor(const QString& color);

    XImageLabel* GetImageLabel() const { return imageLabel; }
    QLabel* GetTitleLabel() const { return titleLabel; }
    QLabel* GetSubtitleLabel() const { return subtitleLabel; }
    QLabel* GetDescriptionLabel() const { return descriptionLabel; }
    QHBoxLayout* GetButtonLayout() const { return buttonLayout; }

signals:
    void SendClicked(const QString& id);
    void SendDoubleClicked(const QString& id);
    void SendBtnClicked(const QString& id, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* mainLayout = nullptr;
    XImageLabel* imageLabel = nullptr;
    QVBoxLayout* textLayout = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QString id;
    QList<QString> buttonTexts;
};

} // namespace qav::ui::custom
