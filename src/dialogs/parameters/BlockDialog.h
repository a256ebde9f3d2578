#pragma once
// The frame every parameter-block dialog shares. The dialog reads the whole
// block when it is first shown, puts its fields into the controls of its
// rows, and on Set puts the controls the user changed back into its copy of
// the block and writes the whole copy: bytes no control shows, and controls
// the user left alone, go back to the printer as they came.
//
// A dialog derives from ParaBlockDialog, names its block route (ESC/POS with
// 256 or 512 bytes, CPCL, TSPL), its groups and its language-group layout,
// gives its rows (layoutRows: one per control, built again at every show so
// that they may follow model lists and printer answers; see BlockFields.h and
// the shared rows of SharedBlockRows.h), and calls buildForm() at the end of
// its constructor. Hooks let it read lists or ask the printer before the read
// (prepareShow), make its printer object or open the port itself and stop
// there (readyToRead), read without the sum test, note the result of the
// read, show more after the split, check the PIN its own way, bind an edit's
// input rule and decide what happens after a write.
//
// Show: icon, prepareShow, InitLanguage, form font, language-group layout,
// readyToRead, the block read; a failed read shows its text and closes the
// dialog 100 ms later (Timer1). Set (disabled until a block was read): PIN
// check, the changed controls into the image (ReplacePrintSetting), the
// write, "OK" or the failure text, then afterWrite (by default the dialog
// closes).
#include "BlockForm.h"
#include "Bytes.h"
#include "DialogControls.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTimer;

// The block routines of one printer family.
enum class BlockRoute {
    Esc,         // 256 bytes through the ESC/POS library
    EscVariable, // 256 or 512 bytes (gParamBlockSize) through the ESC/POS library
    Cpcl,        // 256 bytes through the CPCL library
    Tspl,        // 256 bytes through the TSPL library
};

// Reads the block: "OK" and the image (256 or 512 bytes), or the failure
// text and the image untouched. checkSum false skips the sum test (ESC/POS).
QString ReadParameterBlock(BlockRoute route, bool checkSum, BArr& image);
// Writes the whole image; true on success.
bool WriteParameterBlock(BlockRoute route, const BArr& image);

// Whether the selected model, followed by a comma, occurs in a [ParameterSet]
// list of the printer-type file.
bool ModelInParameterList(const char* key);

class ParaBlockDialog : public QDialog {
public:
    ~ParaBlockDialog() override;

    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;
    QTimer* Timer1 = nullptr;

    // The handlers every block dialog has.
    void FormShow();
    // The captions and items of the rows, the form caption and the buttons.
    virtual void InitLanguage();
    // Block image to controls; a dialog with more to show extends it.
    virtual void SplitSetting();
    // Controls the user changed to the block image; false, with a message and
    // the image unchanged, when a value does not fit its field.
    bool ReplacePrintSetting();
    void btnSetClick();
    void btnCloseClick();
    void Timer1Timer();
    // Input rules of the edits, typed and pasted text alike: the name rule
    // (printable ASCII without the blank), the PIN rule (digits) and the
    // number rule (digits within the edit's limits).
    void CheckImportBTN(QLineEdit* edit, int maxChars);
    void CheckImportBTP(QLineEdit* edit, int maxChars);
    void CheckImportNumber(QLineEdit* edit, const BlockField& field);
    // On leaving a number edit: an empty text becomes 0, then the value is
    // clamped to the edit's limits.
    void CheckValue(QLineEdit* edit);

    // The block as read (and as last written), empty before a successful read.
    const BArr& image() const { return image_; }

protected:
    // How hiding the language group for the models of the OnlyChinese list
    // changes the form.
    enum class LanguageLayout {
        None,       // nothing changes (no language group, or one that stays)
        Shrink,     // the form becomes lower by the group's height
        KeepHeight, // the groups below it move up; the form keeps its size
    };
    struct Frame {
        const char* className;
        BlockRoute route;
        std::vector<BlockGroup> groups;
        LanguageLayout languageLayout;
    };

    explicit ParaBlockDialog(Frame frame);
    // Makes the controls from layoutRows(); the derived constructor calls it last.
    void buildForm();

    // The rows for the current state (lists read, printer answers).
    virtual std::vector<BlockRow> layoutRows() const = 0;
    // Before InitLanguage: read model lists, ask the printer.
    virtual void prepareShow() {}
    // Right before the read: false leaves the dialog open without a block
    // (a dialog that makes its printer object or opens the port itself and
    // has reported why it could not).
    virtual bool readyToRead() { return true; }
    // Whether the block is read with its sum tested.
    virtual bool checkSum() const { return true; }
    // After the read, whatever its result ("OK" or the failure text).
    virtual void afterRead(const QString& result) { Q_UNUSED(result); }
    // Whether a failed read leaves the dialog open, without a block.
    virtual bool staysOpenWithoutBlock() const { return false; }
    // The PIN rule of Set, for a PIN the user changed: true to go on;
    // otherwise it has said why.
    virtual bool checkPin();
    // After the write and its message: by default the dialog closes.
    virtual void afterWrite(bool written);
    // Binds the input rule of a row's edit; a dialog may bind its own. A text
    // edit takes its rule's characters up to its limit; a text read back is
    // shown whole and may be shortened, never lengthened past the limit.
    virtual void bindEdit(QLineEdit* edit, const BlockRow& row);

    BlockForm& form() { return *form_; }
    BlockRoute route() const { return frame_.route; }
    // A named control of the dialog.
    template <typename Control> Control* named(const char* name) const {
        return findChild<Control*>(QString::fromLatin1(name));
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether the PIN edit holds what was read (false without one).
    bool pinLeftAsRead() const;
    void applyFrameTexts();
    void readBlock();
    void applyLanguageLayout();
    const BlockRow* rowOfEdit(const QLineEdit* edit) const;

    Frame frame_;
    std::unique_ptr<BlockForm> form_;
    BArr image_;
    OpeningShow opening_;
};
