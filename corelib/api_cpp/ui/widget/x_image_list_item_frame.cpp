// A card for one picture with its texts and buttons.
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::custom {

XImageListItemFrame::XImageListItemFrame(const QString& id, const QPixmap& pixmap, const QString& title,
                                         const QString& subtitle, const QString& description,
                                         const QList<QString>& buttonTexts, QWidget* parent)
    : QFrame(parent), id(id), buttonTexts(buttonTexts)
{
    setMouseTracking(true);
    setMinimumSize(300, 100);
    mainLayout = new QHBoxLayout(this);
    imageLabel = new XImageLabel(pixmap, 100, 100, this);
    mainLayout->addWidget(imageLabel, 1);
    imageLabel->installEventFilter(this);

    textLayout = new QVBoxLayout;
    mainLayout->addLayout(textLayout, 3);
    auto addLabel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        textLayout->addWidget(label);
        label->setHidden(text.isEmpty());
        return label;
    };
    titleLabel = addLabel(title);
    QFont bold = titleLabel->font();
    bold.setWeight(75);
    titleLabel->setFont(bold);
    subtitleLabel = addLabel(subtitle);
    subtitleLabel->setStyleSheet(QStringLiteral("color:red;"));
    descriptionLabel = addLabel(description);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setAlignment(Qt::AlignTop);

    buttonLayout = new QHBoxLayout;
    textLayout->addLayout(buttonLayout);
    if (!buttonTexts.isEmpty())
        buttonLayout->addStretch();
    for (const QString& text : buttonTexts) {
        auto* button = new QPushButton(text, this);
        buttonLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, text]() { emit SendBtnClicked(this->id, text); });
    }
}

XImageListItemFrame::XImageListItemFrame(const QString& id, const QImage& image, const QString& title,
                                         const QString& subtitle, const QString& description,
                                         const QList<QString>& buttonTexts, QWidget* parent)
    : XImageListItemFrame(id, QPixmap::fromImage(image), title, subtitle, description, buttonTexts, parent)
{
}

XImageListItemFrame::~XImageListItemFrame() = default;

const QPixmap* XImageListItemFrame::GetPixmap() const { return imageLabel->GetPixmap(); }

void XImageListItemFrame::SetPixmap(const QPixmap& pixmap) { imageLabel->setPixmap(pixmap); }

void XImageListItemFrame::SetSubtitleColor(const QString& color)
{
    subtitleLabel->setStyleSheet(QStringLiteral("color:") + color + QStringLiteral(";"));
}

bool XImageListItemFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageLabel) {
        if (event->type() == QEvent::MouseButtonPress)
            emit SendClicked(id);
        else if (event->type() == QEvent::MouseButtonDblClick)
            emit SendDoubleClicked(id);
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qav::ui::custom
