/*
 * Shows an error box with only an OK button: a line naming the file without its folder, then a
 * line break and the given reason.
 */
#include "designer/LoadError.h"

#include "platform/Format.h"
#include "platform/ProfileFile.h"
#include "platform/widgets/MessageDlg.h"

#include <QFileInfo>

void ReportLoadError(const QString& name, const QString& err)
{
    MessageDlg(Format(QStringLiteral("Error loading file %s:"), {ValueOnOneLine(QFileInfo(name).fileName())})
                   + QStringLiteral("\r\n") + err,
               mtError, mbOK, 0);
}
