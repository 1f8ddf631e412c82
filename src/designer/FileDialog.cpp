#include "designer/FileDialog.h"

#include "platform/FileLookup.h"
#include "platform/Format.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <unistd.h>

namespace {

// The dialog greys out Save for a name longer than the folder's file system
// takes, and says nothing; a line below the name says why. A dialog of the
// desktop's own, which has no such box, is left as it is.
void ExplainNamesTooLong(QFileDialog& box)
{
    auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (name == nullptr || grid == nullptr)
        return;
    auto* why = new QLabel(&box);
    why->setObjectName(QStringLiteral("lblNameTooLong"));
    why->setWordWrap(true);
    why->hide();
    grid->addWidget(why, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(name, &QLineEdit::textChanged, why, [&box, why](const QString& text) {
        const qsizetype length = QFile::encodeName(QFileInfo(text).fileName()).size();
        const long most = pathconf(QFile::encodeName(box.directory().absolutePath()).constData(), _PC_NAME_MAX);
        const qsizetype limit = most > 0 ? most : 255;
        why->setText(
            Format(QStringLiteral("The name is too long: it takes %d bytes, and a file name here may take %d."),
                   {qint64(length), qint64(limit)}));
        why->setVisible(length > limit);
    });
}

} // namespace

TFileDialog::TRunner TFileDialog::Runner = &TFileDialog::RunFileDialog;

bool TFileDialog::Execute(QWidget* parent)
{
    return Runner(*this, parent);
}

bool TFileDialog::RunFileDialog(TFileDialog& dialog, QWidget* parent)
{
    QFileDialog box(parent, dialog.Title);
    box.setNameFilter(dialog.Filter);
    box.setDefaultSuffix(dialog.DefaultExt);
    if (dialog.Kind == fdOpen) {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode(QFileDialog::ExistingFile);
    } else {
        // Save as asks its own overwrite question.
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        box.setOption(QFileDialog::DontConfirmOverwrite);
        ExplainNamesTooLong(box);
    }
    if (dialog.FileName.contains(QLatin1Char('/'))) {
        box.selectFile(QFileInfo(dialog.FileName).absoluteFilePath());
    } else {
        box.setDirectory(QFileInfo(ResolvePath(dialog.InitialDir)).absoluteFilePath());
        box.selectFile(dialog.FileName);
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    dialog.FileName = box.selectedFiles().first();
    return true;
}
