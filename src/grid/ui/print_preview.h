#pragma once

#include "grid/print_layout.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <string>

class ArrowSpinBox;
class GridPrintJob;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QWidget;
class TCellEdi;

// The print preview of a table: title, margins, size, range, headers and
// colouring, one page at a time in the preview box, and printing a page
// range. With "Wysuń kartkę po wydrukowaniu tej tabeli." unchecked the print
// job stays open and the next table continues below on the same sheet; the
// preview then shows what that sheet already holds. One instance serves the
// whole run (see TableDialogs), so the open sheet survives between tables.
class Tffdruk final : public QDialog {
public:
    static constexpr int HelpContext = 30;
    static constexpr int BoxSize = 400; // the preview box's larger side
    // Colour of what is already on the open sheet, in the preview.
    static constexpr unsigned SheetInkColour = 0xC88080; // TColor

    // `printer` is the run's printer; it must outlive the dialog.
    explicit Tffdruk(QPrinter& printer, QWidget* parent = nullptr);
    ~Tffdruk() override;

    // Previews `grid` modally; returns the title as the user left it (the
    // window passes it again next time). Title in Windows-1250.
    std::string ShowPreview(TCellEdi& grid, const std::string& title);

    // "Drukuj": prints the chosen page range.
    void Print();
    // "Opcje": abandons an open job and runs the printer set-up.
    void SetupPrinter();
    // The printer is about to be set up elsewhere ("Ustawienia drukarki"):
    // an open job is abandoned and the box is refitted at the next preview.
    void PrinterChanging();
    void ShowPreviousPage();
    void ShowNextPage();

    // State and controls, for tests and the windows' tests.
    bool JobOpen() const { return job_ != nullptr; }
    int SheetOffset() const { return sheetOffset_; }
    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return pageCount_; }
    const QImage& SheetImage() const { return sheetImage_; }
    // The preview box as last painted.
    const QImage& PreviewImage() const { return previewImage_; }
    QLineEdit& TitleEdit() const { return *titleEdit_; }
    QSpinBox& MarginLeft() const { return *marginLeft_; }
    QSpinBox& MarginRight() const { return *marginRight_; }
    QSpinBox& MarginTop() const { return *marginTop_; }
    QSpinBox& MarginBottom() const { return *marginBottom_; }
    QSpinBox& SizePercent() const { return *sizePercent_; }
    QCheckBox& SelectionOnly() const { return *selectionOnly_; }
    QCheckBox& LeftHeaders() const { return *leftHeaders_; }
    QCheckBox& TopHeaders() const { return *topHeaders_; }
    QButtonGroup& ColouringButtons() const { return *colouring_; }
    ArrowSpinBox& FromPage() const { return *fromPage_; }
    ArrowSpinBox& ToPage() const { return *toPage_; }
    QCheckBox& EjectAfterTable() const { return *ejectAfterTable_; }
    QCheckBox& RepeatTitle() const { return *repeatTitle_; }
    QLabel& PageCountLabel() const { return *label2_; }
    QLabel& Status() const { return *panel4_; }
    QLabel& PrinterName() const { return *label6_; }
    // "Strona": pionowo / poziomo; "Dopasuj do strony": nie / do szerokości /
    // cała tabela na stronie (PrintFit's order).
    QComboBox& Orientation() const { return *orientation_; }
    QComboBox& Fit() const { return *fit_; }
    QCheckBox& RepeatHeaders() const { return *repeatHeaders_; }
    QCheckBox& GridLabels() const { return *gridLabels_; }

    // " strona", " strony" or " stron" after a page count, by the preview's
    // own rule: only 2 to 4 take " strony" (22 pages read "22 stron"), as
    // the page counter always showed them; the grammar's rule for other
    // counts is PluralForm in model/text.h.
    static const char* PageWord(int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class PreviewBox;

    // Enter prints and closes, Escape closes; true when the key was one of them.
    bool FormKey(QKeyEvent& event);

    void FitPreviewBox();
    void ClearSheetImage();
    void RecountPages();
    void OrientationChosen();
    PrintExtras Extras() const;
    void RenderPreview();
    bool StartJob();
    void EndJob();
    void AbortJob();
    void Failed();
    void PrintAndClose();

    QPrinter& printer_;
    TCellEdi* grid_ = nullptr;
    std::unique_ptr<GridPrintJob> job_;
    QImage sheetImage_;
    QImage previewImage_;
    int sheetOffset_ = 0;
    int currentPage_ = 0;
    int pageCount_ = 0;
    bool firstShow_ = true;
    // The PDF file name was asked for this job, not chosen in the set-up.
    bool askedPdfName_ = false;
    QString setUpPdfName_; // the printer set-up's PDF name, back after a job named its own
    // Why the last job failed (Polish, UTF-8), when it is known.
    std::string failure_;

    QLineEdit* titleEdit_;
    QSpinBox* marginLeft_;
    QSpinBox* marginRight_;
    QSpinBox* marginTop_;
    QSpinBox* marginBottom_;
    QSpinBox* sizePercent_;
    QCheckBox* selectionOnly_;
    QCheckBox* leftHeaders_;
    QCheckBox* topHeaders_;
    QButtonGroup* colouring_;
    QLabel* label2_;
    ArrowSpinBox* fromPage_;
    ArrowSpinBox* toPage_;
    QCheckBox* ejectAfterTable_;
    QCheckBox* repeatTitle_;
    QLabel* panel4_;
    QLabel* label6_;
    QLabel* label11_;
    QLabel* label12_;
    PreviewBox* paintBox1_;
    QWidget* boxArea_;
    QComboBox* orientation_;
    QComboBox* fit_;
    QCheckBox* repeatHeaders_;
    QCheckBox* gridLabels_;
};
