// Calculator for the joint length one bottle of sealant fills.
#include "ui/dialog/x_sealant_count_dialog.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

XSealantCountDialog::XSealantCountDialog(QWidget* parent)
    : XBaseDialog(parent)
    , resultPrefix(XLanguage::Tr(681) + QStringLiteral(":"))
    , resultSuffix(XLanguage::Tr(682))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    setWindowTitle(XLanguage::Tr(679));

    auto* layout = new QVBoxLayout(this);

    auto* pictureRow = new QHBoxLayout;
    pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(QPixmap(QStringLiteral(":/img/sealantCount.png"))
                                .scaled(500, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pictureRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pictureRow->addWidget(pictureLabel);
    pictureRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(pictureRow);

    auto* fieldRow = new QHBoxLayout;
    volumeEdit = new QLineEdit(QStringLiteral("500"), this);
    sizeEdit = new QLineEdit(QStringLiteral("15"), this);
    for (QLineEdit* edit : {volumeEdit, sizeEdit})
        edit->setValidator(new QIntValidator(1, 999999999, edit));
    fieldRow->addWidget(new QLabel(XLanguage::Tr(680) + QStringLiteral("(ml)"), this), 1);
    fieldRow->addWidget(volumeEdit, 2);
    fieldRow->addWidget(new QLabel(QStringLiteral("X(mm)"), this), 1);
    fieldRow->addWidget(sizeEdit, 2);
    layout->addLayout(fieldRow);

    resultLabel = new QLabel(this);
    QFont font = resultLabel->font();
    font.setWeight(75);
    font.setPixelSize(20);
    resultLabel->setFont(font);
    resultLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(resultLabel);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);

    connect(cancel, &QPushButton::clicked, this, &XSealantCountDialog::ExitBtnClicked);
    connect(volumeEdit, &QLineEdit::textChanged, this, &XSealantCountDialog::ParamChanged);
    connect(sizeEdit, &QLineEdit::textChanged, this, &XSealantCountDialog::ParamChanged);
    resultLabel->setText(GetResultText());
}

XSealantCountDialog::~XSealantCountDialog() = default;

QString XSealantCountDialog::GetResultText() const
{
    // A text that is not a number reads as 0.
    const qint64 volume = volumeEdit->text().toLongLong();
    const qint64 size = sizeEdit->text().toLongLong();
    if (volume < 1 || size < 1)
        return resultPrefix + QStringLiteral("0") + resultSuffix;
    const double square = double(size) * double(size);
    // A square of side X less a quarter circle of radius X, in mm²; V ml over it gives metres.
    const double crossSection = (square - square * 3.1415926 * 0.25) * 1000 * 0.001;
    const double metres = double(volume) / crossSection;
    return resultPrefix + QString::number(metres, 'f', 2) + resultSuffix;
}

void XSealantCountDialog::ExitBtnClicked(bool checked)
{
    Q_UNUSED(checked)
    accept();
}

void XSealantCountDialog::ParamChanged(const QString& text)
{
    Q_UNUSED(text)
    resultLabel->setText(GetResultText());
}

} // namespace qav::ui::dialog
