// Dialog that plays a video or sound, or shows a picture or animation, attached to a record.
#include "api_cpp/ui/dialog/x_multi_media_dialog.h"
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QMovie>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace qav::ui::dialog {

namespace {
// The placeholder takes the suffix: "mp3" gives ":/img/fileType/mp3FileType.png". Each sound
// suffix accepted in the constructor therefore needs an icon of that name.
const QString SOUND_ICON = QStringLiteral(":/img/fileType/%1FileType.png");
const QString UNKNOWN_ICON = QStringLiteral(":/img/fileType/unknownFileType.png");
} // namespace

XMultiMediaDialog::XMultiMediaDialog(const QString& filePath, QWidget* parent) : XBaseDialog(parent)
{
    resize(800, 600);
    mainLayout = new QVBoxLayout(this);
    scrollArea = new QScrollArea(this);

    // Just the part after the last dot, without a change of case: "a.b.gif" gives "gif", while
    // "clip.MP4" gives "MP4", matches no branch and ends at the unknown-type icon.
    const QString suffix = QFileInfo(filePath).suffix();
    if (suffix == QLatin1String("mp4"))
        ShowVideo(filePath);
    else if (suffix == QLatin1String("mp3") || suffix == QLatin1String("wav") || suffix == QLatin1String("wma"))
        PlaySound(filePath, SOUND_ICON.arg(suffix));
    else if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") || suffix == QLatin1String("png"))
        ShowPicture(QPixmap(filePath));
    else if (suffix == QLatin1String("gif"))
        ShowMovie(filePath);
    else
        ShowPicture(QPixmap(UNKNOWN_ICON));

    mainLayout->addWidget(scrollArea);
}

// The player is a child and dies with the dialog; stopping it first ends the sound at once, before
// the rest of the dialog is torn down.
XMultiMediaDialog::~XMultiMediaDialog()
{
    // Stays null for pictures, animations and unknown types.
    if (mediaPlayer)
        mediaPlayer->stop();
}

bool XMultiMediaDialog::GetIsShow(const QString& suffix)
{
    static const QStringList shown{QStringLiteral("mp4"), QStringLiteral("mp3"), QStringLiteral("wav"),
                                   QStringLiteral("wma"), QStringLiteral("bmp"), QStringLiteral("jpg"),
                                   QStringLiteral("png"), QStringLiteral("gif")};
    // The list repeats the suffixes tested in the constructor, and both compare case-sensitively;
    // a new type has to be added in both places.
    return shown.contains(suffix, Qt::CaseSensitive);
}

void XMultiMediaDialog::ShowVideo(const QString& filePath)
{
    videoWidget = new QVideoWidget(scrollArea);
    // The scroll area does not resize its widget by default, so the video keeps this explicit
    // size, equal to the dialog's initial one.
    videoWidget->resize(800, 600);
    scrollArea->setWidget(videoWidget);
    mediaPlayer = new QMediaPlayer(this, QMediaPlayer::VideoSurface);
    mediaPlayer->setVideoOutput(videoWidget);
    mediaPlayer->setMedia(QUrl::fromLocalFile(filePath));
    mediaPlayer->play();
}

void XMultiMediaDialog::PlaySound(const QString& filePath, const QString& iconPath)
{
    // Sound has nothing to show, so the icon fills the scroll area; this also sets the label,
    // which is why GetLabel is not null for sound.
    ShowPicture(QPixmap(iconPath));
    mediaPlayer = new QMediaPlayer(this, QMediaPlayer::VideoSurface);
    mediaPlayer->setMedia(QUrl::fromLocalFile(filePath));
    mediaPlayer->play();
}

void XMultiMediaDialog::ShowPicture(const QPixmap& pixmap)
{
    label = new QLabel(scrollArea);
    // The pixmap goes in before setWidget, because the scroll area sizes the label from its size
    // hint at that moment. A file that cannot be loaded gives a null pixmap and an empty label.
    label->setPixmap(pixmap);
    scrollArea->setWidget(label);
}

void XMultiMediaDialog::ShowMovie(const QString& filePath)
{
    label = new QLabel(scrollArea);
    // The label is the movie's parent, so the animation is freed with it. The empty format leaves
    // Qt to detect the format itself.
    auto* movie = new QMovie(filePath, QByteArray(), label);
    label->setMovie(movie);
    scrollArea->setWidget(label);
    movie->start();
}

} // namespace qav::ui::dialog
