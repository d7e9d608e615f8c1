/*
 * Reads PDF files back by running poppler's command-line tools as child processes and parsing
 * their standard output. Run is the one way out to a tool, and any failure there becomes an empty
 * byte array, so each public reader turns a missing tool or unreadable file into its own empty
 * text, -1 or null image.
 */
#include "pdf_probe.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Waits up to 60 seconds; a timeout, a crash or a nonzero exit code all give an empty array, never
// partial output.
QByteArray Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString InfoField(const std::string& path, const QString& field)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {QString::fromStdString(path)}));
    // Matches a line such as "Pages: 3" in pdfinfo's listing; MultilineOption lets ^ and $ bind to
    // each line, and a field that is not printed yields an empty text.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

QString PdfText(const std::string& path)
{
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")}));
}

int PdfPages(const std::string& path)
{
    bool ok = false;
    // An empty or non-numeric field fails toInt, so an unreadable file gives -1 rather than 0.
    const int pages = InfoField(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QString PdfTitle(const std::string& path) { return InfoField(path, QStringLiteral("Title")); }

QImage PdfPageImage(const std::string& path, int page, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    // With -singlefile pdftoppm writes exactly <prefix>.png for the page chosen by -f and -l; if
    // it fails, no file exists and the QImage is null, and the folder goes away only after the
    // image has been read.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), QString::fromStdString(path), prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
