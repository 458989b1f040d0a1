// The voucher (attachment) dialog of purchase-sale-inventory documents.
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/dialog/x_multi_media_dialog.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_application.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XJxcFileEntity;

namespace qav::ui::dialog {

namespace {
// Keeps three things in step for each attachment: the database record, the file in the local store
// and the entry in the image list. The constructor loads the records into files_, which owns them,
// and the slots find them there by id. Adding copies the file first, uploads it in network mode
// and saves the record last, removing the copy if a later step fails; deleting starts with the
// record. Opening and saving a copy both go through MakeLocalCopyPresent, which downloads a
// missing file in network mode.
constexpr int MAX_FILE_MIB = 50;

// The folder in which the user last picked a file, kept by the application with its settings.
QString& LastFileDir() { return qav::X_APPLICATION.fileDialogFolder; }

bool IsNetworkMode() { return qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE; }

// Whether `dir` (existing) resolves inside the attachment store, links followed: a path built from
// records the cloud delivered must not lead a write or a read elsewhere.
bool IsInsideStore(const QString& dir)
{
    // canonicalFilePath resolves links and ".." parts and returns an empty string for a path that
    // does not exist. Both directories must therefore exist for the answer to be true.
    const QString store = QFileInfo(qav::core::XDataRoot::GetFolder(QStringLiteral("jxc"))).canonicalFilePath();
    const QString real = QFileInfo(dir).canonicalFilePath();
    // The added slash makes the match end at a folder boundary: with the store at /data/jxc,
    // /data/jxc/a is inside, but /data/jxc2 is not. The store folder itself does not count as
    // inside.
    return !store.isEmpty() && !real.isEmpty() && real.startsWith(store + QLatin1Char('/'));
}

// Copies `from` to `to` through a save file, so that a failed copy leaves no half file.
bool CopyFile(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        // Reads at most 1 MiB (1 << 20 = 1048576 bytes) at a time, so memory use does not grow
        // with the file; a file of 2.5 MiB takes three reads.
        const QByteArray block = source.read(1 << 20);
        // An empty block alone does not tell an error from the end of the file, so the error state
        // is asked as well.
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            return false;
        // A short write, for instance on a full disk, returns before the commit, and the save file
        // drops the partial data.
        if (target.write(block) != block.size())
            return false;
    }
    return qav::core::XFileTool::Commit(target);
}

// The record's directory, created when missing; empty when the record's path is not safe or the
// directory lies outside the store.
QString PrepareDir(const XJxcFileEntity& file)
{
    const QString dir = file.GetDir();
    // The folder is made before IsInsideStore is asked, because a missing folder has no canonical
    // path and would be refused. The test also catches a folder that leads out of the store
    // through a link.
    if (dir.isEmpty() || file.GetPath().isEmpty() || !qav::core::XDataRoot::MakeFolder(dir) || !IsInsideStore(dir))
        return QString();
    return dir;
}
} // namespace

// Wraps the one document in lists of one element, so the rest of the class deals with lists only.
XJxcFileDialog::XJxcFileDialog(const QString& enterpriseId, int sourceType, const QString& sourceId, bool editable,
                               QWidget* parent)
    : XJxcFileDialog(enterpriseId, QList<int>{sourceType}, QList<QString>{sourceId}, editable, parent)
{
}

XJxcFileDialog::XJxcFileDialog(const QString& enterpriseId, const QList<int>& sourceTypes,
                               const QList<QString>& sourceIds, bool editable, QWidget* parent)
    : XBaseDialog(parent), enterpriseId_(enterpriseId), sourceTypes_(sourceTypes), sourceIds_(sourceIds),
      editable_(editable), service_(qav::service::jxc::XJxcFileService::GetService())
{
    resize(600, 300);
    setWindowTitle(XLanguage::Tr({1131, 140}));
    auto* layout = new QVBoxLayout(this);
    images_ = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr(1131), editable, editable, editable, false,
                                                           true, false);
    layout->addWidget(images_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    complete_ = new QPushButton(XLanguage::Tr(130), this);
    buttons->addWidget(complete_);
    layout->addLayout(buttons);
    status_ = new QLabel(this);
    layout->addWidget(status_);

    qav::ui::custom::XImageListView* view = images_->GetImageListView();
    view->SetImageSize(QSize(100, 80));
    view->SetIsDrag(false);
    // OnMenuClicked recognises the entry by this same translated text, so the two uses of 1132
    // must change together.
    view->AppendMenu({XLanguage::Tr(1132)});
    connect(images_, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this, &XJxcFileDialog::AddBtnClicked);
    connect(view, &qav::ui::custom::XImageListView::DelBtnClicked, this, &XJxcFileDialog::DelBtnClicked);
    connect(view, &qav::ui::custom::XImageListView::DoubleEntityClicked, this, &XJxcFileDialog::DoubleEntityClicked);
    // Limits the caption the user can type; the caption also holds the document kind that
    // AppendItem adds after the name.
    view->SetLabelMaxLength(XJxcFileEntity::NAME_MAX_LENGTH);
    connect(view, &qav::ui::custom::XImageListView::SendItemLabelChanged, this, &XJxcFileDialog::OnFileNameChanged);
    connect(view, &qav::ui::custom::XImageListView::SendMenuClicked, this, &XJxcFileDialog::OnMenuClicked);
    connect(complete_, &QPushButton::clicked, this, &XJxcFileDialog::CompleteBtnClicked);

    // The dialog takes over the returned records: the destructor deletes those still in files_,
    // and DelBtnClicked deletes a removed one itself. Pointers obtained through GetFiles or Find
    // must not be kept beyond that.
    files_ = service_.GetAllBy(enterpriseId_, sourceTypes_, sourceIds_);
    for (XJxcFileEntity* file : qAsConst(files_))
        AppendItem(file);
}

XJxcFileDialog::~XJxcFileDialog() { qDeleteAll(files_); }

void XJxcFileDialog::Exec(qav::ui::view::XBaseView* opener, const QString& enterpriseId, const QList<int>& sourceTypes,
                          const QList<QString>& sourceIds, bool editable)
{
    // The dialog lives on the stack and has no parent, so it and its records are destroyed when
    // this function returns.
    XJxcFileDialog dialog(enterpriseId, sourceTypes, sourceIds, editable, nullptr);
    connect(&dialog, &XBaseDialog::SendCommandInfo, opener, &qav::ui::view::XBaseView::SendCommandMsg);
    qav::ui::custom::XModalHook::Exec(&dialog);
}

// The info is a copy, so marking it as a warning does not touch the caller's object.
void XJxcFileDialog::Tell(XInfo info, bool warning)
{
    if (warning)
        info.SetWarning();
    emit SendCommandInfo(info);
}

void XJxcFileDialog::Status(const XInfo& info) { status_->setText(info.GetInfo()); }

void XJxcFileDialog::AppendItem(XJxcFileEntity* file)
{
    // The current number of entries is the insert position, which puts the new entry last: with
    // three entries it goes to position 3. The caption is the name followed by the kind in
    // parentheses, and OnFileNameChanged relies on this form.
    qav::ui::custom::XImageListView* view = images_->GetImageListView();
    view->InsertData(view->GetAllIdList().size(), file->GetId(), file->GetPixmap(),
                     file->GetName() + QStringLiteral("(") + file->GetSourceTypeTitle() + QStringLiteral(")"));
}

// Returns null for an unknown id, which the slots treat as nothing to do. The record still belongs
// to files_.
XJxcFileEntity* XJxcFileDialog::Find(const QString& id) const
{
    for (XJxcFileEntity* file : files_)
        if (file->GetId() == id)
            return file;
    return nullptr;
}

bool XJxcFileDialog::NetworkReady()
{
    qav::core::XBaseNetwork* network = qav::core::XObjectRepository::X_NETWORK;
    // The pointer is tested first, so a missing client ends in message 648 like a failed line
    // test.
    if (network && network->GetIsTestLink())
        return true;
    Status(XInfo(648));
    return false;
}

void XJxcFileDialog::CompleteBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

void XJxcFileDialog::AddBtnClicked()
{
    // Types and ids are parallel lists, and first() needs a non-empty list. Equal lengths with a
    // non-empty type list guarantee that both calls to first() below have an element.
    if (!editable_ || sourceTypes_.isEmpty() || sourceTypes_.size() != sourceIds_.size())
        return;
    const QString start = qav::core::XFileTool::GetStartFolder(LastFileDir());
    const QString path = qav::ui::custom::XModalHook::GetOpenFileName(nullptr, XLanguage::Tr(10329), start,
                                                                      XLanguage::Tr(1) + QStringLiteral("(*.*)"));
    const QFileInfo picked(path);
    if (path.isEmpty() || !picked.isFile()) {
        Tell(XInfo(10329), true);
        return;
    }
    // Stored before the size check, so the next file dialog starts in this folder even if the file
    // is refused as too large.
    LastFileDir() = picked.absolutePath();
    XInfo refusal;
    if (!qav::core::XFileTool::GetIsSizeInRange(picked.size(), MAX_FILE_MIB, refusal)) {
        Tell(refusal, true);
        return;
    }
    // Without a usable cloud client nothing could be stored: stop before anything is copied.
    if (IsNetworkMode() && !NetworkReady())
        return;
    // The record exists only in memory until Save. The unique_ptr frees it on each early return
    // below.
    auto file = std::make_unique<XJxcFileEntity>(enterpriseId_, sourceIds_.first(), sourceTypes_.first(),
                                                 picked.baseName(), picked.suffix());
    // The path comes from the new record, not from the picked name, and is kept because both
    // failure branches below remove this file.
    const QString target = file->GetPath();
    if (PrepareDir(*file).isEmpty() || !CopyFile(path, target)) {
        Status(XInfo(10330));
        return;
    }
    // The upload comes before Save, so a failed upload leaves no record behind. The file id
    // travels with it, and MakeLocalCopyPresent later asks for the file by the same id.
    if (IsNetworkMode()) {
        XInfo uploaded;
        qav::core::XObjectRepository::X_NETWORK->Upload(QStringLiteral("/client/uploadJxcFile"),
                                                         {{QStringLiteral("enterpriseId"), enterpriseId_},
                                                          {QStringLiteral("sourceType"), QString::number(sourceTypes_.first())},
                                                          {QStringLiteral("sourceId"), sourceIds_.first()},
                                                          {QStringLiteral("fileId"), file->GetId()}},
                                                         path, uploaded);
        if (!uploaded.GetIsFunResult()) {
            QFile::remove(target);
            Status(uploaded);
            return;
        }
    }
    XInfo saved;
    if (!service_.Save(file.get(), false, saved)) {
        // No record, no copy: the store keeps only files that a record names.
        QFile::remove(target);
        Status(saved);
        return;
    }
    AppendItem(file.get());
    // Ownership passes to files_ only here, after copy, upload and record have all succeeded.
    files_ << file.release();
}

// The record goes and, once it is gone, its local copy too (it used to stay behind).
void XJxcFileDialog::DelBtnClicked(const QString& fileId)
{
    XJxcFileEntity* file = Find(fileId);
    if (!editable_ || !file)
        return;
    // The dialog may list attachments of several documents, but only those of the first can be
    // deleted. Id and type must both match, since the same id under another type is a different
    // document.
    if (sourceIds_.isEmpty() || file->GetSourceId() != sourceIds_.first()
        || file->GetSourceType() != sourceTypes_.first()) {
        Status(XInfo(1092));
        return;
    }
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, QVariant(fileId), true));
    XInfo removed;
    // The record goes first: if the service refuses, the file, the entry and the object all stay
    // as they were.
    if (!service_.Remove(query, false, removed)) {
        Status(removed);
        return;
    }
    // The path is taken while the record object still exists. The file is removed only if its
    // folder lies inside the store, because the path is built from record data.
    const QString path = file->GetPath();
    if (!path.isEmpty() && QFileInfo(path).isFile() && IsInsideStore(QFileInfo(path).absolutePath()))
        QFile::remove(path);
    images_->GetImageListView()->RemoveData(fileId);
    // The pointer leaves the list before the object is deleted, so that Find and the destructor do
    // not meet a dangling pointer.
    files_.removeOne(file);
    delete file;
}

void XJxcFileDialog::OnFileNameChanged(const QString& strEntityId, const QString& text)
{
    XJxcFileEntity* file = Find(strEntityId);
    if (!editable_ || !file)
        return;
    // The caption carries the document kind in parentheses; the record keeps the name alone.
    QString name = text;
    const QString kind = QStringLiteral("(") + file->GetSourceTypeTitle() + QStringLiteral(")");
    // With the kind "(Order)" the caption "invoice(Order)" gives the name "invoice". If the user
    // has deleted or altered the ending, nothing is cut and the whole text becomes the name.
    if (name.endsWith(kind))
        name.chop(kind.size());
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, QVariant(strEntityId), true));
    XInfo updated;
    if (!service_.Update({QStringLiteral("name")}, {QVariant(name)}, query, false, updated)) {
        Status(updated);
        return;
    }
    // The object in memory follows only after the stored record has changed, so a failed update
    // leaves both with the old name.
    file->SetName(name);
}

bool XJxcFileDialog::MakeLocalCopyPresent(const XJxcFileEntity* file)
{
    const QString path = file->GetPath();
    // Without a path there is nothing to look for and nowhere to download to; the message names
    // the record so the user can tell which one it is.
    if (path.isEmpty()) {
        XInfo refused(10111);
        refused.Append(QStringLiteral(":") + file->GetName());
        Status(refused);
        return false;
    }
    // A file already on disk is used without asking the network, so in network mode it opens even
    // when the connection is down.
    if (QFileInfo(path).isFile())
        return IsInsideStore(QFileInfo(path).absolutePath());
    // In local mode there is no other source from which the file could be fetched.
    if (!IsNetworkMode()) {
        Status(XInfo(10331));
        return false;
    }
    if (!NetworkReady())
        return false;
    const QString dir = PrepareDir(*file);
    XInfo downloaded;
    if (dir.isEmpty()) {
        downloaded.Append(10111);
        Status(downloaded);
        return false;
    }
    // Type and id come from the record and not from the dialog's first document, because the list
    // may hold attachments of the other documents too.
    qav::core::XObjectRepository::X_NETWORK->Download(QStringLiteral("/client/downloadJxcFile"),
                                                       {{QStringLiteral("enterpriseId"), enterpriseId_},
                                                        {QStringLiteral("sourceType"), QString::number(file->GetSourceType())},
                                                        {QStringLiteral("sourceId"), file->GetSourceId()},
                                                        {QStringLiteral("fileId"), file->GetId()},
                                                        {QStringLiteral("fileType"), file->GetFileType()}},
                                                       dir, downloaded);
    // A download reported as done that left no file at the record's path is a failure as well.
    if (downloaded.GetIsFunResult() && QFileInfo(path).isFile())
        return true;
    // The general message 10111 comes first and the reason reported by the download follows it.
    XInfo failed(10111);
    failed.Append(downloaded);
    Status(failed);
    return false;
}

void XJxcFileDialog::SaveCopy(const XJxcFileEntity* file)
{
    // The callers have run MakeLocalCopyPresent first, so the source file is there. The type
    // serves twice: for a record "scan" of type "pdf" the suggested name ends in /scan.pdf and the
    // filter is (*.pdf).
    const QString type = file->GetFileType();
    const QString target = qav::ui::custom::XModalHook::GetSaveFileName(
        nullptr, XLanguage::Tr(10329), LastFileDir() + QStringLiteral("/") + file->GetName() + QStringLiteral(".") + type,
        XLanguage::Tr(1) + QStringLiteral("(*.") + type + QStringLiteral(")"));
    // An empty target means that no name was chosen; the slot ends without a message.
    if (target.isEmpty())
        return;
    // The existence test is needed because CopyFile writes through a save file, whose commit would
    // replace an existing target.
    if (QFileInfo::exists(target) || !CopyFile(file->GetPath(), target))
        Status(XInfo(10330));
}

void XJxcFileDialog::DoubleEntityClicked(const QString& strEntityId)
{
    const XJxcFileEntity* file = Find(strEntityId);
    if (!file || !MakeLocalCopyPresent(file))
        return;
    // File types the media dialog can show are opened there from the local copy; for the others a
    // double click offers to save a copy instead.
    if (XMultiMediaDialog::GetIsShow(file->GetFileType())) {
        XMultiMediaDialog media(file->GetPath(), this);
        qav::ui::custom::XModalHook::Exec(&media);
        return;
    }
    SaveCopy(file);
}

void XJxcFileDialog::OnMenuClicked(const QString& strMenuTitle, const QString& strEntityId)
{
    // The signal identifies the menu entry by its text alone, so texts of other entries are
    // ignored here.
    if (strMenuTitle != XLanguage::Tr(1132))
        return;
    const XJxcFileEntity* file = Find(strEntityId);
    if (file && MakeLocalCopyPresent(file))
        SaveCopy(file);
}

} // namespace qav::ui::dialog
