// SPDX-License-Identifier: GPL-3.0-or-later
// The handout as a file: where the PDF goes and what it may not replace, its default name and
// folder, the write checked to the last byte, the reasons of a failure in Polish, and the file
// dialog that takes the name as typed.
#include "handout.h"
#include "handoutpage.h"

#include "app/messageseam.h"
#include "version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace obrylan {

namespace {

const char *const SaveCaption = QT_TRANSLATE_NOOP("handout", "Zapisz jako PDF");
// Below a device, not a folder: no one, root included, can make a file there.
const QString UnwritableSettingsPath = QStringLiteral("/dev/null/obrylan");

// A text marked for the handout's context, in the language of the windows.
QString Translated(const char *text)
{
    return QCoreApplication::translate("handout", text);
}

QString FileNamePart(const QString &text)
{
    QString out;
    const QString plain = text.normalized(QString::NormalizationForm_D);
    for (QChar c : plain) {
        // "Newton's method": "newtons-method".
        if (c == QLatin1Char('\'') || c == QChar(0x2019))
            continue;
        if (c == QChar(0x0142) || c == QChar(0x0141)) // ł and Ł do not decompose
            c = QLatin1Char('l');
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            out += c.toLower();
        else if (c.category() != QChar::Mark_NonSpacing && !out.endsWith(QLatin1Char('-')))
            out += QLatin1Char('-');
    }
    while (out.endsWith(QLatin1Char('-')))
        out.chop(1);
    while (out.startsWith(QLatin1Char('-')))
        out.remove(0, 1);
    return out;
}

// What stands under a name, in the nominative ("pod tą nazwą jest …") and the genitive
// ("dowiązanie do …").
struct Kind {
    const char *is;
    const char *of;
};

Kind KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return {QT_TRANSLATE_NOOP("handout", "folder"), QT_TRANSLATE_NOOP("handout", "folderu")};
    if (S_ISFIFO(mode))
        return {QT_TRANSLATE_NOOP("handout", "potok (FIFO)"),
                QT_TRANSLATE_NOOP("handout", "potoku (FIFO)")};
    if (S_ISSOCK(mode))
        return {QT_TRANSLATE_NOOP("handout", "gniazdo"), QT_TRANSLATE_NOOP("handout", "gniazda")};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {QT_TRANSLATE_NOOP("handout", "urządzenie"),
                QT_TRANSLATE_NOOP("handout", "urządzenia")};
    return {QT_TRANSLATE_NOOP("handout", "coś innego niż plik"),
            QT_TRANSLATE_NOOP("handout", "czegoś innego niż plik")};
}

// The longest name of a file in `folder`, in bytes of the file system's encoding.
long NameLimit(const QString &folder)
{
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

QString NameTooLong(const QString &path)
{
    const QFileInfo info(path);
    const qsizetype bytes = QFile::encodeName(info.fileName()).size();
    const long limit = NameLimit(info.absolutePath());
    if (bytes > limit)
        return QCoreApplication::translate("handout",
                                           "nazwa pliku jest za długa: ma %1 bajtów, a może mieć najwyżej %2 "
                                           "(polska litera zajmuje dwa).")
            .arg(bytes)
            .arg(limit);
    if (QFile::encodeName(info.absoluteFilePath()).size() >= PATH_MAX)
        return QCoreApplication::translate("handout",
                                           "ścieżka pliku jest za długa: może mieć najwyżej %1 bajtów.")
            .arg(PATH_MAX - 1);
    return {};
}

// The reason in our own words for the error a write of `path` met (`error` the errno it
// left, `file` the file that met it); the causes that can be seen on the disk first, since
// a system call's number may not be the first cause.
QString FailureReason(const QString &path, const QFileDevice &file, int error)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return QCoreApplication::translate("handout", "folder „%1” nie istnieje.").arg(folderName);
    if (!folder.isDir())
        return QCoreApplication::translate("handout", "„%1” nie jest folderem.").arg(folderName);
    if (const QString refused = TargetRefusal(path); !refused.isEmpty())
        return refused;
    if (const QString tooLong = NameTooLong(path); !tooLong.isEmpty() || error == ENAMETOOLONG)
        return tooLong.isEmpty()
                   ? QCoreApplication::translate("handout", "nazwa pliku jest za długa.")
                   : tooLong;
    struct statvfs disk {
    };
    if (error == EROFS
        || (statvfs(QFile::encodeName(folder.filePath()).constData(), &disk) == 0
            && (disk.f_flag & ST_RDONLY)))
        return QCoreApplication::translate("handout",
                                           "folder „%1” leży w systemie plików tylko do odczytu.")
            .arg(folderName);
    if (!folder.isWritable() || (error == EACCES && !info.exists()))
        return QCoreApplication::translate("handout", "brak prawa zapisu w folderze „%1”.")
            .arg(folderName);
    if ((info.exists() && !info.isWritable()) || error == EACCES || error == EPERM)
        return QCoreApplication::translate("handout", "brak prawa zapisu do tego pliku.");
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("handout", "brak miejsca na dysku.");
    case EDQUOT:
        return QCoreApplication::translate("handout", "wyczerpany przydział miejsca na dysku.");
    case EFBIG:
        return QCoreApplication::translate(
            "handout", "plik byłby większy, niż system pozwala zapisać (brak miejsca).");
    case EIO:
        return QCoreApplication::translate(
            "handout", "błąd wejścia-wyjścia: dysk lub nośnik nie odpowiada poprawnie.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("handout", "folder „%1” nie istnieje.").arg(folderName);
    default:
        break;
    }
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("handout", "brak miejsca na dysku.");
    return error
               ? QCoreApplication::translate("handout", "zapis się nie powiódł (błąd systemu nr %1).")
                     .arg(error)
               : QCoreApplication::translate("handout", "zapis się nie powiódł.");
}

} // namespace

QString TargetRefusal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target {
    };
    if (stat(name.constData(), &target) != 0)
        return errno == ELOOP ? QCoreApplication::translate(
                   "handout", "dowiązania symboliczne pod tą nazwą prowadzą w kółko.")
                              : QString();
    if (S_ISREG(target.st_mode))
        return {};
    struct stat link {
    };
    if (lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        //: %1 is what the link leads to (folderu, potoku (FIFO), gniazda, urządzenia, czegoś
        //: innego niż plik), %2 its path.
        return QCoreApplication::translate("handout",
                                           "to dowiązanie symboliczne do %1 „%2”, nie do zwykłego pliku; "
                                           "PDF zapisuje się tylko do zwykłego pliku.")
            .arg(Translated(KindOf(target.st_mode).of),
                 QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath()));
    //: %1 is what stands under the name: folder, potok (FIFO), gniazdo, urządzenie, coś innego
    //: niż plik.
    return QCoreApplication::translate("handout", "pod tą nazwą jest %1, nie zwykły plik.")
        .arg(Translated(KindOf(target.st_mode).is));
}

QString DefaultPdfName(const ResultsTable &results)
{
    QStringList parts{QStringLiteral("obrylan")};
    const QString method = FileNamePart(results.method);
    if (!method.isEmpty())
        parts.append(method);
    // The zero a part of its own, its sign a word: "zero-1.0" and "zero-minus-1.0". The words
    // in the language of the page, as the method's name is (the same in English).
    if (IsNumberText(results.zero)) {
        //: A word of the PDF's proposed file name ("obrylan-metoda-newtona-zero-minus-2.0.pdf"):
        //: lower-case letters without diacritics.
        parts.append(FileNamePart(QCoreApplication::translate("handout", "zero")));
        QString zero = results.zero;
        if (zero.startsWith(QLatin1Char('-'))) {
            //: A word of the PDF's proposed file name, for the sign of a negative zero.
            parts.append(FileNamePart(QCoreApplication::translate("handout", "minus")));
            zero.remove(0, 1);
        }
        parts.append(zero);
    }
    return parts.join(QLatin1Char('-')) + QStringLiteral(".pdf");
}

QString DefaultPdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool WriteHandoutPdf(const Handout &handout, const QString &path, QString *reason)
{
    // The page is made in memory first: the PDF engine does not look at what its writes
    // return, so a disk that fills up would leave a page cut short that reads as saved.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(PageResolution(handout));
        SetUpPage(pdf);
        pdf.setTitle(PageTitle());
        pdf.setCreator(QStringLiteral("Obrylan " OBRYLAN_VERSION));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            *reason = QCoreApplication::translate("handout", "nie udało się utworzyć strony PDF.");
            return false;
        }
        PaintHandout(painter, PaintArea(pdf, pdf.resolution()), handout);
        painter.end();
    }
    // QSaveFile would replace a device or a FIFO under the name by a regular file.
    if (const QString refused = TargetRefusal(path); !refused.isEmpty()) {
        *reason = refused;
        return false;
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = FailureReason(path, file, errno);
        return false;
    }
    // A write cut short is the disk refusing the rest; writing on says why. An unfinished file
    // is discarded, and the one it was to replace stays as it was.
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            *reason = FailureReason(path, file, errno);
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    errno = 0;
    if (!file.commit()) {
        *reason = FailureReason(path, file, errno);
        return false;
    }
    return true;
}

bool SaveHandoutPdf(QWidget *parent, const Handout &handout, const QString &path)
{
    QString reason;
    if (WriteHandoutPdf(handout, path, &reason))
        return true;
    ShowMessage(parent, Translated(SaveCaption),
                QCoreApplication::translate("handout", "Nie można zapisać pliku\n%1\n\nPowód: %2")
                    .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

namespace {

// Qt's own file dialog, with the typed name read as typed. Qt reads a `"` in it as quoting
// a list of names and takes the first, another file; and a name longer than the file system
// takes disables Save, so that Return does nothing.
class PdfFileDialog : public QFileDialog
{
public:
    explicit PdfFileDialog(QWidget *parent) : QFileDialog(parent, Translated(SaveCaption))
    {
        setObjectName(QStringLiteral("PlikPDF"));
        // The question before replacing a file is the program's own box, like every other.
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        WriteTexts();
        setDefaultSuffix(QStringLiteral("pdf"));
        m_edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (m_edit)
            m_edit->installEventFilter(this);
    }

    // The file to write, ".pdf" added to a name without it; empty until accepted.
    QString chosenPath() const { return m_path; }

    // Put back in the dialog for another name.
    void offerAgain(const QString &path)
    {
        m_path.clear();
        selectFile(QFileInfo(path).fileName());
    }

    void accept() override
    {
        const QString typed = m_edit ? m_edit->text() : QString();
        if (typed.isEmpty())
            return;
        QString path = typed;
        if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + path.mid(1);
        path = QDir(directory().absolutePath()).absoluteFilePath(path);
        if (QFileInfo(path).isDir()) {
            // A folder's name opens it, as in Qt's dialog.
            setDirectory(path);
            m_edit->clear();
            return;
        }
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        // A name too long is not repeated: it would widen the box beyond the screen.
        if (const QString tooLong = NameTooLong(path); !tooLong.isEmpty()) {
            ShowMessage(this, Translated(SaveCaption),
                        QCoreApplication::translate("handout",
                                                    "Nie można zapisać pliku pod tą nazwą.\n\nPowód: %1\n\n"
                                                    "Wybierz krótszą nazwę.")
                            .arg(tooLong));
            return;
        }
        if (const QString refused = TargetRefusal(path); !refused.isEmpty()) {
            ShowMessage(this, Translated(SaveCaption),
                        QCoreApplication::translate(
                            "handout",
                            "Nie można zapisać pliku\n%1\n\nPowód: %2\n\nWybierz inną nazwę.")
                            .arg(QDir::toNativeSeparators(path), refused));
            return;
        }
        m_path = path;
        QDialog::accept();
    }

protected:
    // Qt's dialog writes its own texts again; the caption and the filter are ours.
    void changeEvent(QEvent *event) override
    {
        QFileDialog::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            WriteTexts();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Return in the name's field is ours even while Qt has disabled Save.
        if (watched == m_edit && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                accept();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

private:
    void WriteTexts()
    {
        setWindowTitle(Translated(SaveCaption));
        setNameFilter(QCoreApplication::translate("handout", "Dokument PDF (*.pdf)"));
    }

    QLineEdit *m_edit = nullptr;
    QString m_path;
};

} // namespace

void SaveHandoutAsPdf(QWidget *parent, const Handout &handout)
{
    // Qt's file dialog writes its history into the user's settings as it closes; the program
    // keeps nothing between runs. A folder of our own for them would outlive a kill, so they
    // go where no file can be made: the dialog then keeps its history in memory only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, UnwritableSettingsPath);
    PdfFileDialog dialog(parent);
    dialog.setDirectory(DefaultPdfFolder());
    dialog.selectFile(DefaultPdfName(handout.results));
    while (dialog.exec() == QDialog::Accepted && !dialog.chosenPath().isEmpty()) {
        const QString path = dialog.chosenPath();
        // Cancel goes back to the dialog, for another name.
        if (QFileInfo::exists(path)
            && ShowMessage(parent, Translated(SaveCaption),
                           QCoreApplication::translate("handout", "Plik\n%1\njuż istnieje. Zastąpić go?")
                               .arg(QDir::toNativeSeparators(path)),
                           MessageButtons::OkCancel)
                   != MessageAnswer::Ok) {
            dialog.offerAgain(path);
            continue;
        }
        SaveHandoutPdf(parent, handout, path);
        return;
    }
}

} // namespace obrylan
