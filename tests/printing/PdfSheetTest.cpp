#include "common/RecordingErrorSink.h"
#include "common/WorkingFolder.h"

#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "gamecar/LayoutPlan.h"
#include "model/Global.h"
#include "model/RulesReaders.h"
#include "model/SettingsVariables.h"
#include "model/Vehicle.h"
#include "platform/widgets/MessageDlg.h"
#include "printing/PrintForm.h"
#include "printing/PrintUtils.h"
#include "printing/QtPrinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A sample design printed through the program's own printer on a machine
// without printers: the sheet goes to the PDF file the user names.
class PdfSheetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
        SetSettingsDefaults(QStringLiteral(RIGSMITH_RUNTIME_DIR));
        ReadAllTypes();
        LoadGraphics();
    }

    static void TearDownTestSuite() { FreeGraphics(); }

    PdfSheetTest() : FKeptInstalled(PrinterInstalled), FKeptAsk(AskPdfFileName)
    {
        PrinterInstalled = [] { return false; };
    }

    ~PdfSheetTest() override
    {
        PrinterInstalled = FKeptInstalled;
        AskPdfFileName = FKeptAsk;
    }

    // Prints the sheet of that kind for the design file into a PDF and
    // returns the PDF's text.
    QString PrintToPdf(const QString& design, int kind)
    {
        const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
        TGameCar car;
        QString err;
        car.Vehicle->Load(QStringLiteral("Designs/") + design, err);
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        car.Reset();
        CrewBuffer = car.Vehicle->Crew;
        TBitmap32 plan(365, 373);
        DrawLayout(car, plan);
        TfrmPrint form(nullptr, plan);
        form.SetupPrint(&car, true);
        const QString pdf = FDir.filePath(QStringLiteral("sheet.pdf"));
        // Each sheet is a new file: nothing is asked about the one before.
        QFile::remove(pdf);
        AskPdfFileName = [pdf] { return pdf; };
        form.PrintSheet(kind, nullptr);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // The print form of a plain design, set up in the runtime folder.
    struct TPlainForm
    {
        TWorkingFolder Folder{QStringLiteral(RIGSMITH_RUNTIME_DIR)};
        TGameCar Car;
        TBitmap32 Plan{365, 373};
        TfrmPrint Form{nullptr, Plan};
        TPlainForm() { Form.SetupPrint(&Car, true); }
    };

    // Answers the program's file dialog, once it shows, with the name typed
    // in the test's folder; next, if given, answers what shows after it.
    void AnswerFileDialog(const QString& typed, const std::function<void()>& next = {})
    {
        FDialogShown = false;
        QTimer::singleShot(0, [this, typed, next] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            FDialogShown = true;
            dialog->setDirectory(FDir.path());
            dialog->selectFile(typed);
            if (next)
                QTimer::singleShot(0, next);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    QTemporaryDir FDir;
    bool FDialogShown = false;
    std::function<bool()> FKeptInstalled;
    std::function<QString()> FKeptAsk;
};

// The part of a page rendered from the PDF that holds ink (darker than mid
// grey), in the rendering's pixels.
QRect InkedPart(const QImage& page)
{
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

TEST_F(PdfSheetTest, TheSheetKeepsItsProportionsCentredOnAnyPageShape)
{
    QPrinter& device = static_cast<TQtPrinter&>(Printer()).Device();
    const QPageLayout kept = device.pageLayout();
    // What the sheet inks on a portrait A4 page, the shape it is laid out for.
    const struct {
        QPageSize::PageSizeId Size;
        QPageLayout::Orientation Orientation;
    } pages[] = {{QPageSize::A4, QPageLayout::Portrait},  {QPageSize::A4, QPageLayout::Landscape},
                 {QPageSize::Letter, QPageLayout::Portrait}, {QPageSize::A5, QPageLayout::Landscape},
                 {QPageSize::Tabloid, QPageLayout::Portrait}};
    double portraitShape = 0;
    for (const auto& p : pages) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QPageSize::name(p.Size)).arg(p.Orientation).toStdString());
        device.setPageSize(QPageSize(p.Size));
        device.setPageOrientation(p.Orientation);
        for (const int kind : {0, 1}) {
            PrintToPdf(QStringLiteral("Thunderwagon.vx"), kind);
            QProcess render;
            const QString png = FDir.filePath(QStringLiteral("sheet"));
            render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                      QStringLiteral("-singlefile"),
                                                      FDir.filePath(QStringLiteral("sheet.pdf")), png});
            ASSERT_TRUE(render.waitForFinished(30000));
            const QImage page(png + QStringLiteral(".png"));
            ASSERT_FALSE(page.isNull());
            const QRect inked = InkedPart(page);
            const double shape = double(inked.width()) / inked.height();
            if (portraitShape == 0)
                portraitShape = shape;
            // Scaled alike in x and y: the shape of the portrait A4 sheet,
            // within a pixel of the rendering either way.
            EXPECT_NEAR(shape, portraitShape, 2.0 / inked.height() + 2.0 / inked.width()) << inked.width() << "x" << inked.height();
            // Centred across the page, and as high or as wide as the
            // printable page holds it (the margins of the page are the
            // printer's own).
            const QMarginsF margins = device.pageLayout().margins(QPageLayout::Inch);
            const double across = page.width() - inked.right() - 1 - inked.left() - 60 * (margins.right() - margins.left());
            EXPECT_LE(std::abs(across), 3) << inked.left() << " " << page.width() - inked.right() - 1;
            const QRectF printable = device.pageLayout().paintRect(QPageLayout::Inch);
            EXPECT_TRUE(std::abs(inked.width() - 60 * printable.width()) < 4
                        || std::abs(inked.height() - 60 * printable.height()) < 4)
                << inked.width() << "x" << inked.height() << " in " << 60 * printable.width() << "x"
                << 60 * printable.height();
        }
    }
    device.setPageLayout(kept);
}

TEST_F(PdfSheetTest, TheDuelSheetOfASampleDesignCarriesItsWeaponsAndTurnGrid)
{
    const QString text = PrintToPdf(QStringLiteral("Gadfly.vx"), 1);
    for (const char* key : {"Weapon", "To Hit", "Dmg.", "Ammo", "SD", "SmD", "Turn", "Speed", "Handling Status (HC: ",
                            "1:", "30:", "-8"})
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key << "\n" << text.toStdString();
}

TEST_F(PdfSheetTest, EveryWordOfTheRecordSheetLiesOnThePage)
{
    PrintToPdf(QStringLiteral("Thunderwagon.vx"), 0);
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), FDir.filePath(QStringLiteral("sheet.pdf")),
                                              QStringLiteral("-")});
    ASSERT_TRUE(boxes.waitForFinished(30000));
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch size = page.match(html);
    ASSERT_TRUE(size.hasMatch());
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    int words = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 0) << m.captured(5).toStdString();
        EXPECT_GE(m.captured(2).toDouble(), 0) << m.captured(5).toStdString();
        EXPECT_LE(m.captured(3).toDouble(), width) << m.captured(5).toStdString();
        EXPECT_LE(m.captured(4).toDouble(), height) << m.captured(5).toStdString();
    }
    EXPECT_GT(words, 300);
}

TEST_F(PdfSheetTest, NamingNoFilePrintsNothing)
{
    AskPdfFileName = [] { return QString(); };
    TPlainForm plain;
    TfrmPrint& form = plain.Form;
    form.PrintSheet(1, nullptr);
    EXPECT_TRUE(QDir(FDir.path()).isEmpty());
}

TEST_F(PdfSheetTest, AFileThatCannotBeWrittenIsReported)
{
    const QString pdf = FDir.filePath(QStringLiteral("no such folder/sheet.pdf"));
    AskPdfFileName = [pdf] { return pdf; };
    TPlainForm plain;
    TfrmPrint& form = plain.Form;
    const TRecordingErrorSink errors;
    form.PrintSheet(1, nullptr);
    EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("An error occured in PrintSheet:\r\nThe sheet could not be "
                                                         "written to %1.").arg(pdf)});
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The next job starts afresh.
    const QString good = FDir.filePath(QStringLiteral("sheet.pdf"));
    AskPdfFileName = [good] { return good; };
    form.PrintSheet(1, nullptr);
    EXPECT_GT(QFileInfo(good).size(), 0);
    EXPECT_EQ(errors.Texts().size(), 1);
}

TEST_F(PdfSheetTest, AFileNameTypedWithoutThePdfExtensionGetsIt)
{
    // The program's own dialog, answered as a user would type the names.
    AskPdfFileName = FKeptAsk;
    TPlainForm plain;
    TfrmPrint& form = plain.Form;
    // A dot of the name's own does not pass for an extension.
    for (const char* typed : {"sheet", "other.pdf", "third.PDF", "St. Louis Special", "Thunderwagon v1.2", "fifth.Pdf"}) {
        SCOPED_TRACE(typed);
        AnswerFileDialog(QString::fromLatin1(typed));
        form.PrintSheet(1, nullptr);
        EXPECT_TRUE(FDialogShown);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("St. Louis Special.pdf"), QStringLiteral("Thunderwagon v1.2.pdf"),
                           QStringLiteral("fifth.Pdf"), QStringLiteral("other.pdf"), QStringLiteral("sheet.pdf"),
                           QStringLiteral("third.PDF")}));
    EXPECT_GT(QFileInfo(FDir.filePath(QStringLiteral("sheet.pdf"))).size(), 0);
}

// The program's own dialog and question, answered as a user would: a file
// that the sheet would write over is asked about by the name it really
// gets, whether or not the typed name has a dot of its own, and a name that
// merely matches the typed one is left alone.
TEST_F(PdfSheetTest, AFileTheSheetWouldReplaceIsAskedAboutByTheNameItGets)
{
    AskPdfFileName = FKeptAsk;
    TPlainForm plain;
    TfrmPrint& form = plain.Form;
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    struct TCase
    {
        const char* Typed;
        const char* Gets;
        bool Replace;
    };
    const TCase cases[] = {
        {"my.car", "my.car.pdf", false},         {"my.car", "my.car.pdf", true},
        {"my.car.pdf", "my.car.pdf", false},     {"plain", "plain.pdf", true},
        {"St. Louis Special", "St. Louis Special.pdf", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + (c.Replace ? " replaced" : " kept"));
        const QString gets = FDir.filePath(QString::fromLatin1(c.Gets));
        write(gets, "earlier");
        QStringList seen;
        AnswerFileDialog(QString::fromLatin1(c.Typed), [&] {
            auto* box = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen << box->MessageLabel()->text();
            box->Buttons()[c.Replace ? 0 : 1]->click();
        });
        form.PrintSheet(1, nullptr);
        EXPECT_EQ(seen, QStringList{QStringLiteral("The file %1 already exists - are you sure you want to overwrite it?")
                                        .arg(QString::fromLatin1(c.Gets))});
        if (c.Replace)
            EXPECT_TRUE(read(gets).startsWith("%PDF"));
        else
            EXPECT_EQ(read(gets), QByteArray("earlier"));
    }
    // Only the typed name exists: the file the sheet gets is new, and
    // nothing is asked.
    QFile::remove(FDir.filePath(QStringLiteral("plain.pdf")));
    write(FDir.filePath(QStringLiteral("plain")), "kept");
    AnswerFileDialog(QStringLiteral("plain"));
    form.PrintSheet(1, nullptr);
    EXPECT_TRUE(read(FDir.filePath(QStringLiteral("plain.pdf"))).startsWith("%PDF"));
    EXPECT_EQ(read(FDir.filePath(QStringLiteral("plain"))), QByteArray("kept"));
}

TEST_F(PdfSheetTest, AHandSetResolutionTooLargeToComputeLeavesNoFileBehind)
{
    const QString pdf = FDir.filePath(QStringLiteral("sheet.pdf"));
    AskPdfFileName = [pdf] { return pdf; };
    const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
    TGameCar car;
    TBitmap32 plan(365, 373);
    plan.Clear(clWhite32);
    TfrmPrint form(nullptr, plan);
    form.SetupPrint(&car, true);
    PrinterRes = true;
    PrinterResX = 4761;
    PrinterResY = 2147483647;
    const TRecordingErrorSink errors;
    form.PrintSheet(0, nullptr);
    PrinterRes = false;
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_TRUE(errors.Texts()[0].contains(QLatin1String("\"Set printer resolution\""))) << errors.Texts()[0].toStdString();
    EXPECT_TRUE(QDir(FDir.path()).isEmpty());
}

} // namespace
