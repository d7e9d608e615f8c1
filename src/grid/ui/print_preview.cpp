/*
 * Implements the print dialog with a live preview. The form's choices feed IniStrony, which
 * paginates the table for the chosen printer at the preview's size, and RenderPreview draws the
 * current page with DrukujStrone into an image that the preview box paints. Printing goes through
 * a GridPrintJob that can stay open across calls to ShowPreview, so several tables can share one
 * sheet. sheetOffset_ marks where the last table ended, and sheetImage_ keeps a picture of what
 * that sheet already holds. ShowPreview must set grid_ before anything is counted or drawn.
 * StartJob, EndJob and AbortJob own the job and put back a PDF name the dialog asked for; errors
 * reach the user through Failed.
 */
#include "grid/ui/print_preview.h"

#include "grid/cell_edi.h"
#include "grid/ui/arrow_spin_box.h"
#include "grid/ui/grid_printing.h"
#include "model/klepsydr.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QPageLayout>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

namespace {

const QString FailedText = QStringLiteral("Wydruk się nie powiódł...");

// "plan.pdf" when no such file exists, else the first free "plan-2.pdf",
// "plan-3.pdf", ... in the same folder.
QString FreeFileNameBeside(const QString& name)
{
    // A name that does not exist yet is returned unchanged.
    const QFileInfo info(name);
    if (!info.exists())
        return name;
    // completeBaseName keeps inner dots, so "a.b.pdf" gives "a.b-2.pdf"; a name without a suffix
    // gets no dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    // Counts up without limit until some name is free, checking only whether the file exists.
    for (int n = 2;; ++n) {
        const QString candidate = info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1").arg(n) + suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// A label that acts on a mouse press: the page arrows above the preview.
class ClickLabel final : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setCursor(Qt::PointingHandCursor); }
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Accepted, so the press is not passed on to the parent.
        event->accept();
        if (OnClick)
            OnClick();
    }
};

QSpinBox* MarginSpinner(QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // Margins in millimetres, 0 to 200 in steps of 5.
    spin->setRange(0, 200);
    spin->setSingleStep(5);
    spin->setValue(0);
    return spin;
}

} // namespace

// The preview box shows the page last rendered into PreviewImage.
class Tffdruk::PreviewBox final : public QWidget {
public:
    PreviewBox(const Tffdruk& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, owner_.PreviewImage());
    }

private:
    const Tffdruk& owner_;
};

const char* Tffdruk::PageWord(int count)
{
    // Only counts 1 and 2–4 get their own forms; 0, 5 and every count above 4, such as 22, take "
    // stron".
    if (count == 1)
        return " strona";
    if (count >= 2 && count <= 4)
        return " strony";
    return " stron";
}

Tffdruk::Tffdruk(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer)
{
    setWindowTitle(QStringLiteral("Wydruk"));
    setModal(true);

    titleEdit_ = new QLineEdit(this);
    marginLeft_ = MarginSpinner(this);
    marginRight_ = MarginSpinner(this);
    marginTop_ = MarginSpinner(this);
    marginBottom_ = MarginSpinner(this);
    sizePercent_ = new QSpinBox(this);
    // Percent from 10 to 900, divided by 100 into the scale factor when pages are counted.
    sizePercent_->setRange(10, 900);
    sizePercent_->setSingleStep(10);
    sizePercent_->setValue(100);
    selectionOnly_ = new QCheckBox(QStringLiteral("Tylko zaznaczony obszar"), this);
    leftHeaders_ = new QCheckBox(QStringLiteral("Drukuj lewe nagłówki"), this);
    leftHeaders_->setChecked(true);
    topHeaders_ = new QCheckBox(QStringLiteral("Drukuj górne nagłówki"), this);
    topHeaders_->setChecked(true);

    auto* colouring = new QGroupBox(QStringLiteral("Sposób kolorowania"), this);
    auto* colouringLayout = new QVBoxLayout(colouring);
    colouring_ = new QButtonGroup(colouring);
    const QString modes[3] = {QStringLiteral("Nie koloruj, drukuj czarno-biało"),
                              QStringLiteral("Koloruj jak na ekranie"),
                              QStringLiteral("Koloruj czcionkę, nie tło (oszczędzaj barwnik)")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(modes[i], colouring);
        // Button ids 0 to 2 are the colour mode that checkedId() passes to IniStrony.
        colouring_->addButton(radio, i);
        colouringLayout->addWidget(radio);
    }
    // Black and white (mode 0) is chosen at the start.
    colouring_->button(0)->setChecked(true);

    label2_ = new QLabel(this);
    fromPage_ = new ArrowSpinBox(this);
    fromPage_->setRange(1, 1);
    toPage_ = new ArrowSpinBox(this);
    toPage_->setRange(1, 1);
    ejectAfterTable_ = new QCheckBox(QStringLiteral("Wysuń kartkę po wydrukowaniu tej tabeli."), this);
    ejectAfterTable_->setChecked(true);
    repeatTitle_ = new QCheckBox(QStringLiteral("Powtarzaj tytuł na każdej stronie"), this);
    orientation_ = new QComboBox(this);
    orientation_->addItems({QStringLiteral("pionowo"), QStringLiteral("poziomo")});
    fit_ = new QComboBox(this);
    fit_->addItems({QStringLiteral("nie"), QStringLiteral("do szerokości"), QStringLiteral("cała tabela na stronie")});
    repeatHeaders_ = new QCheckBox(QStringLiteral("Powtarzaj nagłówki na każdej stronie"), this);
    gridLabels_ = new QCheckBox(QStringLiteral("Drukuj oznaczenia siatki (A, B, … i 1, 2, …)"), this);
    panel4_ = new QLabel(QStringLiteral(" Strona "), this);
    panel4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label6_ = new QLabel(this);
    auto* button3 = new QPushButton(QStringLiteral("Opcje"), this);
    auto* button1 = new QPushButton(QStringLiteral("Drukuj"), this);
    auto* button2 = new QPushButton(QStringLiteral("Zamknij"), this);
    // No button becomes the default on Enter; FormKey handles Enter instead.
    for (QPushButton* b : {button1, button2, button3})
        b->setAutoDefault(false);

    auto* form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("Tytuł"), this), row, 0);
    form->addWidget(titleEdit_, row++, 1, 1, 3);
    const std::pair<const char*, QSpinBox*> margins[4] = {
        {"Lewy [mm]", marginLeft_}, {"Prawy [mm]", marginRight_}, {"Górny [mm]", marginTop_}, {"Dolny [mm]", marginBottom_}};
    for (int i = 0; i < 4; ++i) {
        // Two margins per row: i / 2 picks the row and (i % 2) * 2 the column pair, so Right sits
        // at columns 2–3 of the first row and Bottom at columns 2–3 of the next.
        form->addWidget(new QLabel(QString::fromUtf8(margins[i].first), this), row + i / 2, (i % 2) * 2);
        form->addWidget(margins[i].second, row + i / 2, (i % 2) * 2 + 1);
    }
    row += 2;
    form->addWidget(new QLabel(QStringLiteral("Rozmiar [%]"), this), row, 0);
    form->addWidget(sizePercent_, row++, 1);
    form->addWidget(new QLabel(QStringLiteral("Strona"), this), row, 0);
    form->addWidget(orientation_, row++, 1);
    form->addWidget(new QLabel(QStringLiteral("Dopasuj do strony"), this), row, 0);
    form->addWidget(fit_, row++, 1, 1, 3);
    form->addWidget(selectionOnly_, row++, 0, 1, 4);
    form->addWidget(leftHeaders_, row++, 0, 1, 4);
    form->addWidget(topHeaders_, row++, 0, 1, 4);
    form->addWidget(repeatHeaders_, row++, 0, 1, 4);
    form->addWidget(gridLabels_, row++, 0, 1, 4);
    form->addWidget(colouring, row++, 0, 1, 4);
    form->addWidget(label2_, row++, 0, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Drukuj od"), this), row, 0);
    form->addWidget(fromPage_, row, 1);
    form->addWidget(new QLabel(QStringLiteral("do strony"), this), row, 2);
    form->addWidget(toPage_, row++, 3);
    form->addWidget(ejectAfterTable_, row++, 0, 1, 4);
    form->addWidget(repeatTitle_, row++, 0, 1, 4);
    form->addWidget(label6_, row++, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button3);
    buttons->addStretch();
    buttons->addWidget(button1);
    buttons->addWidget(button2);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    left->addLayout(buttons);
    left->addWidget(panel4_);

    auto* previous = new ClickLabel(QStringLiteral("<<"), this);
    previous->OnClick = [this] { ShowPreviousPage(); };
    auto* next = new ClickLabel(QStringLiteral("Strona 1  >>"), this);
    next->OnClick = [this] { ShowNextPage(); };
    label11_ = previous;
    label12_ = next;
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(label11_);
    arrows->addStretch();
    arrows->addWidget(label12_);
    boxArea_ = new QWidget(this);
    // The square box area has a fixed size; FitPreviewBox places the page inside it with the
    // page's proportions.
    boxArea_->setFixedSize(BoxSize, BoxSize);
    paintBox1_ = new PreviewBox(*this, boxArea_);
    paintBox1_->setGeometry(0, 0, BoxSize, BoxSize);
    auto* right = new QVBoxLayout;
    right->addLayout(arrows);
    right->addWidget(boxArea_);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(8);
    layout->addLayout(right);

    // Everything that changes the pagination counts the pages again; the
    // eject box, the repeated title and the title act at the next drawing.
    for (QSpinBox* spin : {marginLeft_, marginRight_, marginTop_, marginBottom_, sizePercent_})
        connect(spin, &QSpinBox::valueChanged, this, [this] { RecountPages(); });
    for (QCheckBox* box : {selectionOnly_, leftHeaders_, topHeaders_, repeatHeaders_, gridLabels_})
        connect(box, &QCheckBox::toggled, this, [this] { RecountPages(); });
    connect(fit_, &QComboBox::currentIndexChanged, this, [this] { RecountPages(); });
    connect(orientation_, &QComboBox::currentIndexChanged, this, [this] { OrientationChosen(); });
    connect(colouring_, &QButtonGroup::idClicked, this, [this] { RecountPages(); });
    connect(repeatTitle_, &QCheckBox::toggled, this, [this] { RenderPreview(); });
    connect(titleEdit_, &QLineEdit::textChanged, this, [this] { RenderPreview(); });
    // The first page to print decides whether the sheet's earlier contents show under the current
    // page, so a change only redraws.
    connect(fromPage_, &QSpinBox::valueChanged, this, [this] { RenderPreview(); });
    // The range stays ordered: a field is brought into line before it changes.
    fromPage_->OnBeforeStep = [this] {
        // For example, with from at 5 and to at 3, from is set to 3 before its arrow steps.
        if (fromPage_->value() > toPage_->value())
            fromPage_->setValue(toPage_->value());
    };
    toPage_->OnBeforeStep = [this] {
        if (toPage_->value() < fromPage_->value())
            toPage_->setValue(fromPage_->value());
    };
    connect(button1, &QPushButton::clicked, this, &Tffdruk::Print);
    connect(button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(button3, &QPushButton::clicked, this, &Tffdruk::SetupPrinter);

    // The form sees Enter and Escape before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool Tffdruk::FormKey(QKeyEvent& event)
{
    // Enter prints and closes, and Escape closes without printing, whichever control has the
    // focus.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PrintAndClose();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool Tffdruk::eventFilter(QObject* watched, QEvent* event)
{
    // Handled keys are swallowed, so the focused spin box or line edit never sees them.
    if (event->type() == QEvent::KeyPress && FormKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void Tffdruk::keyPressEvent(QKeyEvent* event)
{
    if (!FormKey(*event))
        QDialog::keyPressEvent(event);
}

// An open job is abandoned, not finished, when the dialog is destroyed.
Tffdruk::~Tffdruk() { AbortJob(); }

std::string Tffdruk::ShowPreview(TCellEdi& grid, const std::string& title)
{
    grid_ = &grid;
    titleEdit_->setText(ToQString(title));
    // Orientation cannot be changed while a job is open.
    orientation_->setEnabled(!job_);
    {
        const QSignalBlocker block(orientation_);
        // Set with signals blocked, so showing the dialog does not run OrientationChosen and
        // change the printer.
        orientation_->setCurrentIndex(printer_.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
    }
    panel4_->setText(QStringLiteral(" "));
    try {
        if (!job_)
            printer_.setDocName(ToQString(title));
        // The box is fitted to the page on the first show, and again after PrinterChanging sets
        // firstShow_.
        if (firstShow_) {
            FitPreviewBox();
            firstShow_ = false;
        }
        RecountPages();
        // exec blocks until the dialog closes; grid_ is only valid until then, so it is cleared
        // right after.
        exec();
    } catch (const std::exception&) {
        // Any std::exception that reaches this point is reported through Failed.
        Failed();
    }
    grid_ = nullptr;
    // The title, possibly edited, goes back to the caller.
    return FromQString(titleEdit_->text());
}

PrintExtras Tffdruk::Extras() const
{
    PrintExtras extras;
    // The combo's item order is taken directly as the PrintFit value.
    extras.Fit = static_cast<PrintFit>(fit_->currentIndex());
    extras.RepeatHeaders = repeatHeaders_->isChecked();
    extras.GridLabels = gridLabels_->isChecked();
    return extras;
}

void Tffdruk::OrientationChosen()
{
    // A sheet in the middle of a job keeps its orientation.
    if (job_)
        return;
    printer_.setPageOrientation(orientation_->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    FitPreviewBox();
    RecountPages();
}

void Tffdruk::FitPreviewBox()
{
    const PrinterInfo info = DescribePrinter(printer_);
    // A printer without a valid size counts as a square page, 1 by 1.
    const long long w = info.Valid() ? info.PageWidth : 1;
    const long long h = info.Valid() ? info.PageHeight : 1;
    QRect box;
    // A tall page takes the full box height. For a page 2100 by 2970 pixels, the width is 2100 *
    // BoxSize / 2970, about 0.71 of the box, centred across it.
    if (w < h) {
        const int width = static_cast<int>(w * BoxSize / h);
        box = QRect((BoxSize - width) / 2, 0, width, BoxSize);
    } else {
        const int height = static_cast<int>(h * BoxSize / w);
        box = QRect(0, (BoxSize - height) / 2, BoxSize, height);
    }
    paintBox1_->setGeometry(box);
    // The sheet picture takes the box's size and starts blank, so refitting discards whatever the
    // open sheet showed.
    sheetImage_ = QImage(box.size(), QImage::Format_RGB32);
    ClearSheetImage();
}

void Tffdruk::ClearSheetImage() { sheetImage_.fill(Qt::white); }

void Tffdruk::RecountPages()
{
    // There is nothing to count before ShowPreview sets the grid or before the box has been
    // fitted.
    if (!grid_ || sheetImage_.isNull())
        return;
    KlepsydrKursor busy;
    // Outside a job the table starts at the top of the page; inside one it starts where the last
    // table ended.
    if (!job_)
        sheetOffset_ = 0;
    // The sheet picture's width and height are passed as the page size together with the printer's
    // description, so pages are laid out at preview scale.
    pageCount_ = grid_->IniStrony(DescribePrinter(printer_), sheetImage_.width(), sheetImage_.height(), sheetOffset_,
                                  static_cast<float>(sizePercent_->value() * 0.01), selectionOnly_->isChecked(),
                                  marginLeft_->value(), marginRight_->value(), marginTop_->value(), marginBottom_->value(),
                                  leftHeaders_->isChecked(), topHeaders_->isChecked(), colouring_->checkedId(),
                                  Extras());
    label2_->setText(QString::number(pageCount_) + QString::fromUtf8(PageWord(pageCount_)));
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        label6_->setText(printer_.outputFileName().isEmpty() ? QStringLiteral("PDF")
                                                            : QStringLiteral("PDF: ") + printer_.outputFileName());
    else
        label6_->setText(printer_.printerName());
    // At least 1, so the spin boxes keep a valid range when there are no pages; "to" is reset to
    // the last page on every recount.
    const int last = std::max(pageCount_, 1);
    fromPage_->setMaximum(last);
    toPage_->setMaximum(last);
    toPage_->setValue(last);
    // Keeps the page being viewed within the new count, or at 0 when there are no pages.
    if (currentPage_ > pageCount_ - 1)
        currentPage_ = std::max(pageCount_ - 1, 0);
    RenderPreview();
}

void Tffdruk::RenderPreview()
{
    if (sheetImage_.isNull())
        return;
    label12_->setText(QStringLiteral("Strona ") + QString::number(currentPage_ + 1) + QStringLiteral("    >>"));
    // A fresh image is framed black on white each time, so the previous page leaves nothing
    // behind.
    previewImage_ = QImage(sheetImage_.size(), QImage::Format_RGB32);
    QPainter painter(&previewImage_);
    QtCanvas canvas(painter);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle({0, 0, previewImage_.width(), previewImage_.height()});
    // What the open sheet already holds, in its own colour under this page.
    if (fromPage_->value() == currentPage_ + 1) {
        // Shown only on the page that printing would start with. Every non-white pixel of the
        // sheet picture is painted in SheetInkColour, whatever its own colour was.
        const QRgb ink = ToQColor(SheetInkColour).rgb();
        for (int y = 0; y < sheetImage_.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(sheetImage_.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(previewImage_.scanLine(y));
            for (int x = 0; x < sheetImage_.width(); ++x) {
                if ((from[x] & 0xFFFFFF) != 0xFFFFFF)
                    to[x] = ink;
            }
        }
    }
    if (grid_) {
        int bottom = sheetOffset_;
        // Drawn from the sheet offset with the preview flag set; the local bottom is discarded, so
        // previewing never moves sheetOffset_.
        grid_->DrukujStrone(canvas, currentPage_, bottom, FromQString(titleEdit_->text()), true, repeatTitle_->isChecked());
    }
    painter.end();
    paintBox1_->update();
}

bool Tffdruk::StartJob()
{
    failure_.clear();
    // Without a printer (or with PDF chosen but no file named) the pages go
    // to a PDF file the user names now. A file the printer set-up named that
    // exists already (an earlier print) is never written over unasked: the
    // user names the file, a free name beside it proposed, and the file
    // dialog confirms an overwrite.
    const QString setUpName = printer_.outputFileName();
    if (printer_.outputFormat() == QPrinter::PdfFormat && (setUpName.isEmpty() || QFileInfo::exists(setUpName))) {
        const QString file = CurrentDialogs().SaveFile(
            this, {QStringLiteral("Zapisz wydruk do pliku PDF"), QStringLiteral("Dokumenty PDF (*.pdf)"),
                   QStringLiteral("pdf"), setUpName.isEmpty() ? QString() : FreeFileNameBeside(setUpName)});
        // Cancelling the file dialog ends the print with no job and no error.
        if (file.isEmpty())
            return false;
        // The set-up name is kept, and EndJob or AbortJob puts it back, so the next print asks
        // again.
        setUpPdfName_ = setUpName;
        printer_.setOutputFileName(file);
        askedPdfName_ = true;
    }
    printer_.setDocName(titleEdit_->text());
    job_ = std::make_unique<GridPrintJob>(printer_);
    if (!job_->Ok()) {
        job_.reset();
        // Thrown so that the caller's handler reports the failure through Failed.
        throw std::runtime_error("print job not started");
    }
    return true;
}

void Tffdruk::EndJob()
{
    if (!job_)
        return;
    const bool ok = job_->End();
    // The cause is read before the job is destroyed, so that Failed can show it.
    failure_ = job_->Problem();
    job_.reset();
    if (askedPdfName_)
        printer_.setOutputFileName(setUpPdfName_);
    askedPdfName_ = false;
    // The file name is restored before the failure is thrown.
    if (!ok)
        throw std::runtime_error("print job failed");
}

void Tffdruk::AbortJob()
{
    if (!job_)
        return;
    job_->Abort();
    job_.reset();
    if (askedPdfName_)
        printer_.setOutputFileName(setUpPdfName_);
    askedPdfName_ = false;
    // What was drawn so far is forgotten, so the next print starts on a blank sheet.
    sheetOffset_ = 0;
    ClearSheetImage();
}

void Tffdruk::Failed()
{
    panel4_->setText(FailedText);
    // With eject on, a failed job is ended so its sheet goes out; with it off, the job stays open.
    if (job_ && ejectAfterTable_->isChecked()) {
        sheetOffset_ = 0;
        try {
            EndJob();
        } catch (const std::exception&) {
            // Already reported.
        }
        ClearSheetImage();
    }
    // The cause of a PDF that could not be written (no space, the file-size
    // limit, a read-only file) follows the message.
    if (!failure_.empty())
        panel4_->setText(FailedText + QStringLiteral(" ") + QString::fromStdString(failure_));
    // Cleared so an old cause is not shown with a later failure.
    failure_.clear();
}

void Tffdruk::Print()
{
    // Nothing is printed without a grid or without pages.
    if (!grid_ || pageCount_ <= 0)
        return;
    try {
        // The spin boxes count from 1. Both ends are clamped into 0..pageCount_-1 with to never
        // below from, so from 3 and to 2 print page 3 only.
        const int from = std::clamp(fromPage_->value() - 1, 0, pageCount_ - 1);
        const int to = std::clamp(toPage_->value() - 1, from, pageCount_ - 1);
        const std::string title = FromQString(titleEdit_->text());
        const bool repeat = repeatTitle_->isChecked();
        // A new job starts on a blank sheet at the top.
        if (!job_) {
            sheetOffset_ = 0;
            ClearSheetImage();
            if (!StartJob())
                return;
        }
        // A page of a later row strip is placed at the top margin, so it
        // cannot share a sheet with the table printed before it.
        bool fresh = false;
        // Checked only for the first page of the range; sheetOffset_ > 0 means the open sheet
        // already holds something.
        if (sheetOffset_ > 0 && grid_->OpisStrony(from).RowStrip != 0) {
            sheetOffset_ = 0;
            job_->NewSheet();
            ClearSheetImage();
            fresh = true;
        }
        Canvas& canvas = job_->SheetCanvas();
        for (int i = from; i <= to; ++i) {
            panel4_->setText(QStringLiteral(" Strona ") + QString::number(i + 1));
            const int before = sheetOffset_;
            bool drawn = grid_->DrukujStrone(canvas, i, sheetOffset_, title, false, repeat);
            // When the sheet was fed just above for a later strip, the draw is retried on it
            // without feeding another.
            if (!drawn && i == from && (before > 0 || fresh)) {
                // The first row did not fit below the previous table.
                if (!fresh) {
                    sheetOffset_ = 0;
                    job_->NewSheet();
                    ClearSheetImage();
                }
                drawn = grid_->DrukujStrone(canvas, i, sheetOffset_, title, false, repeat);
            }
            // A page that fails even on an empty sheet ends the print through Failed.
            if (!drawn)
                throw std::runtime_error("page not drawn");
            // Every page of the range except the last gets a sheet of its own.
            if (i < to) {
                sheetOffset_ = 0;
                ClearSheetImage();
                job_->NewSheet();
            }
        }
        // The job ends when eject is checked or when the range stops before the table's last page,
        // so only a table printed to its end can leave the sheet open.
        if (ejectAfterTable_->isChecked() || to < pageCount_ - 1) {
            sheetOffset_ = 0;
            EndJob();
            ClearSheetImage();
        } else {
            // The sheet stays in the printer for the next table: keep a
            // picture of what it holds.
            QPainter painter(&sheetImage_);
            QtCanvas sheet(painter);
            // Drawn onto sheetImage_ with the preview flag and a copy of the offset, so
            // sheetOffset_ stays where printing left it.
            int scratch = sheetOffset_;
            grid_->DrukujStrone(sheet, to, scratch, title, true, repeat);
        }
        // A second print of this table starts where the sheet now ends.
        RecountPages();
    } catch (const std::exception&) {
        Failed();
    }
}

void Tffdruk::PrintAndClose()
{
    Print();
    // accept runs whether or not Print printed anything.
    accept();
}

void Tffdruk::SetupPrinter()
{
    // The open job is abandoned before the set-up dialog can change the printer.
    AbortJob();
    CurrentDialogs().SetupPrinter(this, printer_);
    // The page may have a new size or orientation, so the box is refitted and the pages are
    // counted again.
    FitPreviewBox();
    RecountPages();
}

void Tffdruk::PrinterChanging()
{
    // The sheet already printed on goes out before the printer changes; a
    // job that cannot end leaves the old file as it was.
    try {
        EndJob();
    } catch (const std::exception&) {
        AbortJob();
    }
    // The next ShowPreview refits the box to the new printer's page.
    firstShow_ = true;
}

void Tffdruk::ShowPreviousPage()
{
    // Stays at 0 or above; on the first page the click does nothing.
    if (currentPage_ > 0) {
        --currentPage_;
        RenderPreview();
    }
}

void Tffdruk::ShowNextPage()
{
    // Stays below pageCount_; on the last page the click does nothing.
    if (currentPage_ < pageCount_ - 1) {
        ++currentPage_;
        RenderPreview();
    }
}
