/*
 * Builds a fixed-size window entirely in its constructor, in three areas: the download group, the
 * print placement to its right, and below them three columns for images, templates and auto
 * templates. Each control is created under its parent widget and kept in a member, then placed in
 * that parent's grid. Two local helpers make the filled combo boxes and lay out the columns. The
 * area widgets must exist before their contents, and FormCreate runs last, on the finished window.
 */
#include "FormDLFile.h"

#include "DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The box belongs to its parent, which deletes it. Its first item is selected, so the order of the
// items decides the default.
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items) {
    auto* made = MakeNamed<QComboBox>(parent, name);
    made->addItems(items);
    made->setCurrentIndex(0);
    return made;
}

// A column of a list and its four buttons under a caption.
void column(QGridLayout* layout, int at, QLabel* caption, QWidget* list,
            std::initializer_list<QPushButton*> buttons) {
    layout->addWidget(caption, 0, at);
    layout->addWidget(list, 1, at);
    // Caption and list take rows 0 and 1, so four buttons fill rows 2 to 5. Columns in the same
    // grid share these rows, which keeps their buttons level.
    int row = 2;
    for (QPushButton* b : buttons)
        layout->addWidget(b, row++, at);
}

} // namespace

TfrmDLFile::TfrmDLFile(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmDLFile");
    setFixedSize(669, 548);
    // These three are the parents of everything made below and so come first.
    pnlFiles = MakeNamed<QWidget>(this, "pnlFiles");
    Panel1 = MakeNamed<QWidget>(this, "Panel1");
    Panel2 = MakeNamed<QWidget>(this, "Panel2");

    gpbDLFiles = MakeNamed<QGroupBox>(pnlFiles, "gpbDLFiles");
    lblFT_File = MakeNamed<QLabel>(gpbDLFiles, "lblFT_File", "File type");
    cmbFileType = combo(gpbDLFiles, "cmbFileType", {"Image", "Template", "Auto template"});
    lblPPL_File = MakeNamed<QLabel>(gpbDLFiles, "lblPPL_File", "Command set");
    cmbPPL = combo(gpbDLFiles, "cmbPPL", {"ZPL", "DPL", "EPL", "TSPL"});
    lblImageTimes = MakeNamed<QLabel>(gpbDLFiles, "lblImageTimes", "Scale");
    cmbImageTimes = combo(gpbDLFiles, "cmbImageTimes", {"1.0", "1.5", "2.0", "2.5", "3.0"});
    Label3 = MakeNamed<QLabel>(gpbDLFiles, "Label3", "Memory");
    ComboBox1 = combo(gpbDLFiles, "ComboBox1", {"RAM", "Flash"});
    lblFN_File = MakeNamed<QLabel>(gpbDLFiles, "lblFN_File", "File");
    txtFilePath = MakeNamed<QLineEdit>(gpbDLFiles, "txtFilePath", "");
    Button7 = MakeNamed<QPushButton>(gpbDLFiles, "Button7", "...");
    btnDLFile = MakeNamed<QPushButton>(gpbDLFiles, "btnDLFile", "Download");
    ProgressBar2 = MakeNamed<QProgressBar>(gpbDLFiles, "ProgressBar2");
    lblProgressInfo_F = MakeNamed<QLabel>(gpbDLFiles, "lblProgressInfo_F", "");
    Label1 = MakeNamed<QLabel>(gpbDLFiles, "Label1", "0");
    Label2 = MakeNamed<QLabel>(gpbDLFiles, "Label2", "0");
    lblSpace_File = MakeNamed<QLabel>(gpbDLFiles, "lblSpace_File", "");
    auto* group = new QGridLayout(gpbDLFiles);
    int row = 0;
    // The pair type is written out as plain widgets so that labels, combo boxes and the line edit
    // fit into one list. Its five entries fill rows 0 to 4 and leave row at 5.
    for (auto [caption, field] : {std::pair<QWidget*, QWidget*>{lblFT_File, cmbFileType},
                                  {lblPPL_File, cmbPPL},
                                  {lblImageTimes, cmbImageTimes},
                                  {Label3, ComboBox1},
                                  {lblFN_File, txtFilePath}}) {
        group->addWidget(caption, row, 0);
        group->addWidget(field, row++, 1);
    }
    // Row 4 is the row of the file path, the last entry above. The number is fixed, so it must
    // change if an entry is added or removed.
    group->addWidget(Button7, 4, 2);
    // The button takes row 5 alone and moves row to 6. The three progress labels share row 6, the
    // bar gets row 7 and the space label row 8.
    group->addWidget(btnDLFile, row++, 2);
    group->addWidget(lblProgressInfo_F, row, 0);
    group->addWidget(Label1, row, 1);
    // Only the last of the three labels advances the row, since they stand side by side.
    group->addWidget(Label2, row++, 2);
    group->addWidget(ProgressBar2, row++, 0, 1, 3);
    group->addWidget(lblSpace_File, row, 0, 1, 3);

    lblImage_File = MakeNamed<QLabel>(Panel1, "lblImage_File", "Images");
    lvFonts = MakeNamed<QTreeWidget>(Panel1, "lvFonts");
    btnGetAllImage = MakeNamed<QPushButton>(Panel1, "btnGetAllImage", "List");
    btnPrintImage = MakeNamed<QPushButton>(Panel1, "btnPrintImage", "Print");
    btnDelCurImage = MakeNamed<QPushButton>(Panel1, "btnDelCurImage", "Delete");
    btnDelAllImage = MakeNamed<QPushButton>(Panel1, "btnDelAllImage", "Delete all");
    lblTemplate_File = MakeNamed<QLabel>(Panel1, "lblTemplate_File", "Templates");
    ListView1 = MakeNamed<QTreeWidget>(Panel1, "ListView1");
    btnGetAllTmp = MakeNamed<QPushButton>(Panel1, "btnGetAllTmp", "List");
    btnPrintTmp = MakeNamed<QPushButton>(Panel1, "btnPrintTmp", "Print");
    btnDelCurTmp = MakeNamed<QPushButton>(Panel1, "btnDelCurTmp", "Delete");
    btnDelAllTmp = MakeNamed<QPushButton>(Panel1, "btnDelAllTmp", "Delete all");
    lblAutoTmp_File = MakeNamed<QLabel>(Panel1, "lblAutoTmp_File", "Auto templates");
    lsbAutoTmp = MakeNamed<QListWidget>(Panel1, "lsbAutoTmp");
    btnGetAutoTmp = MakeNamed<QPushButton>(Panel1, "btnGetAutoTmp", "List");
    btnPrintAutoTmp = MakeNamed<QPushButton>(Panel1, "btnPrintAutoTmp", "Print");
    btnDeleteAutoTmp = MakeNamed<QPushButton>(Panel1, "btnDeleteAutoTmp", "Delete");
    btnSwitchAutoform = MakeNamed<QPushButton>(Panel1, "btnSwitchAutoform", "Switch");
    // One grid holds all three columns; the first number passed to column is the grid column.
    auto* columns = new QGridLayout(Panel1);
    column(columns, 0, lblImage_File, lvFonts,
           {btnGetAllImage, btnPrintImage, btnDelCurImage, btnDelAllImage});
    column(columns, 1, lblTemplate_File, ListView1, {btnGetAllTmp, btnPrintTmp, btnDelCurTmp, btnDelAllTmp});
    // This list is a QListWidget and the other two are trees, which is why column takes any
    // widget.
    column(columns, 2, lblAutoTmp_File, lsbAutoTmp,
           {btnGetAutoTmp, btnPrintAutoTmp, btnDeleteAutoTmp, btnSwitchAutoform});

    // Each placement value with its label and, for the size, its unit.
    const struct {
        // A reference to the member pointer, so the loop below sets the member itself. A plain
        // pointer would receive the new field and leave the member null.
        QLineEdit*& edit;
        const char* name;
        const char* value;
        const char* label;
        const char* caption;
        bool millimetres;
    } placements[] = {
        {txtPrintWidth, "txtPrintWidth", "100", "lblPrintWidth", "Width", true},
        {txtPrintHeight, "txtPrintHeight", "80", "lblPrintHeight", "Height", true},
        {txtXPosition, "txtXPosition", "100", "lblXPosition", "X", false},
        {txtYPosition, "txtYPosition", "100", "lblYPosition", "Y", false},
    };
    auto* placement = new QGridLayout(Panel2);
    // The counter is used again and still holds the last row of the download group.
    row = 0;
    for (const auto& p : placements) {
        // The member is null until this line, so it has to come before the field is placed.
        p.edit = MakeNamed<QLineEdit>(Panel2, p.name, p.value);
        placement->addWidget(MakeNamed<QLabel>(Panel2, p.label, p.caption), row, 0);
        placement->addWidget(p.edit, row, 1);
        // Width and height get a third cell with the unit; X and Y have none. The unit's object
        // name is built from the label's, for example lblPrintWidthUnit, and the temporary string
        // lives until the whole statement has ended.
        if (p.millimetres)
            placement->addWidget(MakeNamed<QLabel>(Panel2, (std::string(p.label) + "Unit").c_str(), "mm"),
                                 row, 2);
        ++row;
    }

    (new QGridLayout(pnlFiles))->addWidget(gpbDLFiles, 0, 0);
    auto* layout = new QGridLayout(this);
    layout->addWidget(pnlFiles, 0, 0);
    layout->addWidget(Panel2, 0, 1);
    // The lower area spans both columns, under the download group and the placement together.
    layout->addWidget(Panel1, 1, 0, 1, 2);
    FormCreate();
}

void TfrmDLFile::FormCreate() {
    // Qt hides a visible window when its flags change, so this is done during creation, before the
    // window can be shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}
